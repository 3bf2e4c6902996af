#include "game/jogo.hpp"

#include "console/console.hpp"
#include "console/opcoes.hpp"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

Gerador geradorEmUso = nullptr;

// The members are read through listarOpcoes and escolherOpcao, where cppcheck does not look.
struct Modo {
    // cppcheck-suppress unusedStructMember
    const char* nome;
    // cppcheck-suppress unusedStructMember
    void (*jogar)();
};

constexpr std::array<Modo, 3> MODOS{{
    {"Solo", jogarSolo},
    {"Dupla", jogarDupla},
    {"Passa o Controle", passaControle},
}};

}  // namespace

void listarModos() {
    listarOpcoes(MODOS);
}

void menuJogar() {
    limparTela();
    listarModos();
    escolherOpcao(MODOS).jogar();
}

// The menu goes below what the screen already shows, after an empty line.
int escolherDificuldade(int& maximo) {
    escrever("\n");
    int opcao = 1;
    for (const Dificuldade& nivel : DIFICULDADES) {
        escrever("%d - %s (1 a %d / %d vidas)\n", opcao++, nivel.nome, nivel.maximo, nivel.vidas);
    }
    const Dificuldade& escolhido = escolherOpcao(DIFICULDADES);
    maximo = escolhido.maximo;
    return escolhido.vidas;
}

// The standard library's generator, not <random>'s: the game's draw is rand's next
// value, from the one sequence that main seeds with the time.
int sortearNumero(int maximo) {
    const int valor =
        geradorEmUso != nullptr ? geradorEmUso() : std::rand();  // NOLINT(cert-msc30-c,cert-msc50-cpp)
    return (valor % maximo) + 1;
}

Gerador usarGerador(Gerador novo) {
    return std::exchange(geradorEmUso, novo);
}

int lerPalpite(int maximo) {
    escrever("Palpite: ");
    return VerificarNum(1, maximo);
}

// Which way the secret lies from a wrong guess.
const char* obterDica(int palpite, int secreto) {
    return palpite < secreto ? "MAIOR" : "MENOR";
}

int calcularPontos(int vidas) {
    return vidas * PONTOS_POR_VIDA;
}

void pausarJogo() {
    pausar("\nENTER...");
}
