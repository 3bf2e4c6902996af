// The documents that tell the game's rules tell them as the game has them: the
// levels and the scoring as its rules screen shows them, and the facts no screen
// shows (the ranking's size, the master's points) as the code has them.
#include "game/jogo.hpp"
#include "info/ranking.hpp"
#include "info/regras.hpp"
#include "sessao.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

enum class Lingua { ingles, portugues };

struct Documento {
    const char* caminho;  // from the source tree's top
    Lingua lingua;
    bool contaOsNiveis;  // with a line for each level; the others may not name them
};

const Documento DOCUMENTOS[] = {
    {"README.md", Lingua::ingles, true},
    {"LEIAME.txt", Lingua::portugues, true},
    {"adivinhe.6.in", Lingua::ingles, true},
    {"adivinhe.pt.6.in", Lingua::portugues, true},
    {"packaging/invalid.adivinhe.adivinhe.metainfo.xml.in", Lingua::portugues, false},
    {"packaging/descricao.txt", Lingua::ingles, false},
};

struct Nivel {
    std::string nome;
    int maximo;
    int vidas;
};

// A level as the rules screen writes it.
std::string comoNaTela(const Nivel& nivel) {
    return nivel.nome + ": 1 a " + std::to_string(nivel.maximo) + " - " + std::to_string(nivel.vidas) +
           " vidas";
}

struct Regras {
    std::vector<Nivel> niveis;
    int pontosPorVida = 0;
};

// The rules as the game's own rules screen shows them.
Regras lerATelaDeRegras() {
    Sessao sessao("\n");
    sessao.rodar(mostrarRegras);
    const std::string tela = sessao.saida();
    Regras regras;
    const std::regex nivel(R"(\n([A-Za-z]+): 1 a ([0-9]+) - ([0-9]+) vidas(?=\n))");
    for (auto i = std::sregex_iterator(tela.begin(), tela.end(), nivel); i != std::sregex_iterator(); ++i) {
        regras.niveis.push_back({(*i)[1], std::stoi((*i)[2]), std::stoi((*i)[3])});
    }
    std::smatch pontuacao;
    if (std::regex_search(tela, pontuacao, std::regex(R"(\nPontuacao = vidas restantes x ([0-9]+)\n)"))) {
        regras.pontosPorVida = std::stoi(pontuacao[1]);
    }
    return regras;
}

std::string numeroPorExtenso(int n, Lingua lingua) {
    static const std::array<const char*, 6> INGLES{"zero", "one", "two", "three", "four", "five"};
    static const std::array<const char*, 6> PORTUGUES{"zero", "um", "dois", "três", "quatro", "cinco"};
    const auto& nomes = lingua == Lingua::ingles ? INGLES : PORTUGUES;
    return n >= 0 && n < static_cast<int>(nomes.size()) ? nomes[static_cast<std::size_t>(n)]
                                                        : std::to_string(n);
}

// A sentence of the rules: where a document says it, the number it says must be the game's.
struct Frase {
    std::regex padrao;  // its one group is the number, in digits or in words
    std::string esperado;
    const char* oQue;
    bool obrigatoria;  // every document tells it
};

std::vector<Frase> frasesDasRegras(Lingua lingua, const Regras& regras) {
    const std::string pontos = std::to_string(regras.pontosPorVida);
    const std::string primeiroAcerto = std::to_string(regras.niveis.at(0).vidas * regras.pontosPorVida);
    const std::string tamanho = numeroPorExtenso(MAX_RANKING, lingua);
    const std::string mestre = std::to_string(PONTOS_DO_MESTRE);
    if (lingua == Lingua::ingles) {
        return {
            {std::regex(R"(times ([0-9]+))"), pontos, "the points for each life left", true},
            {std::regex(R"(first (\S+) results)"), tamanho, "the results the ranking keeps", true},
            {std::regex(R"(first guess of an easy game scores ([0-9]+))"), primeiroAcerto,
             "a first-guess hit", false},
            {std::regex(R"(master whose number is not found scores ([0-9]+))"), mestre, "the master's points",
             false},
        };
    }
    return {
        {std::regex(R"(vezes ([0-9]+))"), pontos, "the points for each life left", true},
        {std::regex(R"((\S+) primeiros resultados)"), tamanho, "the results the ranking keeps", true},
        {std::regex(R"(primeiro palpite do nível Fácil vale ([0-9]+))"), primeiroAcerto, "a first-guess hit",
         false},
        {std::regex(R"(mestre cujo número não é encontrado marca ([0-9]+))"), mestre, "the master's points",
         false},
    };
}

// A document as one line of text, each run of blanks and line feeds one space,
// so that a sentence reads whole across the lines it is written on; and where
// each of its characters came from.
struct Texto {
    std::vector<std::string> linhas;
    std::string corrido;
    std::vector<int> linhaDe;
};

Texto lerDocumento(const std::string& caminho) {
    std::ifstream arquivo(caminho);
    EXPECT_TRUE(arquivo) << caminho << ": cannot be read";
    Texto texto;
    for (std::string linha; std::getline(arquivo, linha);) {
        texto.linhas.push_back(linha);
        for (const char c : linha + "\n") {
            const bool branco = c == ' ' || c == '\t' || c == '\n';
            if (!branco || (!texto.corrido.empty() && texto.corrido.back() != ' ')) {
                texto.corrido += branco ? ' ' : c;
                texto.linhaDe.push_back(static_cast<int>(texto.linhas.size()));
            }
        }
    }
    return texto;
}

void conferirFrases(const Documento& documento, const Texto& texto, const Regras& regras) {
    for (const Frase& frase : frasesDasRegras(documento.lingua, regras)) {
        bool dita = false;
        for (auto i = std::sregex_iterator(texto.corrido.begin(), texto.corrido.end(), frase.padrao);
             i != std::sregex_iterator(); ++i) {
            dita = true;
            const std::string dito = (*i)[1];
            if (dito != frase.esperado) {
                ADD_FAILURE() << documento.caminho << ":"
                              << texto.linhaDe[static_cast<std::size_t>(i->position(1))] << ": says " << dito
                              << " of " << frase.oQue << ", where the game has " << frase.esperado << ": \""
                              << i->str() << "\"";
            }
        }
        if (!dita && frase.obrigatoria) {
            ADD_FAILURE() << documento.caminho << ": tells nothing of " << frase.oQue;
        }
    }
}

// A level's line is one that tells a range, "1 to N" or "1 a N": it names one of
// the game's levels, then its range, then its lives; and the game's levels are
// there, each once, in the game's order.
void conferirNiveis(const Documento& documento, const Texto& texto, const Regras& regras) {
    const std::regex faixa(R"(\b1 (?:a|to) ([0-9]+)\b\D*([0-9]+)?)");
    std::size_t proximo = 0;
    int ultimaLinha = 0;
    for (std::size_t n = 0; n < texto.linhas.size(); ++n) {
        const std::string& linha = texto.linhas[n];
        std::smatch dito;
        if (!std::regex_search(linha, dito, faixa)) {
            continue;
        }
        ultimaLinha = static_cast<int>(n + 1);
        const std::string onde = std::string(documento.caminho) + ":" + std::to_string(ultimaLinha) + ": ";
        if (proximo == regras.niveis.size()) {
            ADD_FAILURE() << onde << "tells a level the game does not have: " << linha;
            continue;
        }
        const Nivel& nivel = regras.niveis[proximo++];
        const std::string esperado = std::to_string(nivel.maximo) + " " + std::to_string(nivel.vidas);
        const bool comONome = std::regex_search(dito.prefix().str(), std::regex("\\b" + nivel.nome + "\\b"));
        if (!comONome || std::string(dito[1]) + " " + std::string(dito[2]) != esperado) {
            ADD_FAILURE() << onde << "tells \"" << linha << "\" where the game has " << comoNaTela(nivel);
        }
    }
    for (; proximo < regras.niveis.size() && documento.contaOsNiveis; ++proximo) {
        ADD_FAILURE() << documento.caminho << ":" << ultimaLinha << ": no line tells the level "
                      << comoNaTela(regras.niveis[proximo]) << ", which the game has";
    }
}

TEST(Documentos, ContamAsRegrasComoOJogo) {
    const Regras regras = lerATelaDeRegras();
    ASSERT_FALSE(regras.niveis.empty()) << "the rules screen shows no level";
    ASSERT_GT(regras.pontosPorVida, 0) << "the rules screen shows no scoring";
    for (const Documento& documento : DOCUMENTOS) {
        const Texto texto = lerDocumento(std::string(ADIVINHE_FONTE) + "/" + documento.caminho);
        conferirNiveis(documento, texto, regras);
        conferirFrases(documento, texto, regras);
    }
}

}  // namespace
