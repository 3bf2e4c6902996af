#include "app/menu_principal.hpp"

#include "console/console.hpp"
#include "console/opcoes.hpp"
#include "game/jogo.hpp"
#include "info/ranking.hpp"
#include "info/regras.hpp"

#include <array>

namespace {

using Tela = void (*)();

// The members are read through listarOpcoes and escolherOpcao, where cppcheck does not look.
struct OpcaoPrincipal {
    // cppcheck-suppress unusedStructMember
    const char* nome;
    // The screen the option opens; none for the one that leaves.
    // cppcheck-suppress unusedStructMember
    Tela abrir;
};

constexpr std::array<OpcaoPrincipal, 4> OPCOES{{
    {"Jogar", menuJogar},
    {"Ranking", mostrarRanking},
    {"Regras", mostrarRegras},
    {"Sair", nullptr},
}};

Tela escolherNoMenu() {
    limparTela();
    imprimirLinha("======= ADIVINHE O NUMERO =======");
    listarOpcoes(OPCOES);
    return escolherOpcao(OPCOES).abrir;
}

// Returns 0 after "4 - Sair" and 1 when input ends. When input ends or fails,
// the last line is closed, so that what follows starts on a line of its own.
int jogarAteOFim() {
    try {
        for (Tela tela = escolherNoMenu(); tela != nullptr; tela = escolherNoMenu()) {
            tela();
        }
        return 0;
    } catch (const FimDaEntrada&) {
        escrever("\n");
        return 1;
    } catch (const FalhaDoSistema& falha) {
        if (falha.em == FalhaDoSistema::Em::leitura) {
            escrever("\n");
            descarregarSaida();
        }
        throw;
    }
}

}  // namespace

int menuPrincipal() {
    try {
        const int status = jogarAteOFim();
        descarregarSaida();
        return status;
    } catch (const FalhaDoSistema& falha) {
        relatarFalha(falha);
        return 2;
    }
}
