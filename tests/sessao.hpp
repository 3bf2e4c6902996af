#pragma once

#include "console/console.hpp"
#include "info/ranking.hpp"
#include "telas.hpp"
#include "terminal_de_teste.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Runs part of the program in-process: standard input reads from a string and
// standard output and error are collected. Each session starts with an empty ranking.
class Sessao {
public:
    explicit Sessao(std::string entrada) : terminal_({std::move(entrada)}) {
        qtd_ranking = 0;
    }

    std::string saida() {
        descarregarSaida();
        return terminal_.saida;
    }

    const std::vector<std::size_t>& escritas() const {
        return terminal_.escritas;
    }

    // The input that the program has not read.
    std::string restante() const {
        return terminal_.restante();
    }

    // Runs a screen, or any read, on the session's input and returns what it
    // returns. Input that runs out first fails the test, naming the screen it
    // ran out on and the input the program read.
    template <typename Tela>
    decltype(auto) rodar(Tela&& tela) {
        try {
            return std::forward<Tela>(tela)();
        } catch (const FimDaEntrada&) {
            throw std::runtime_error("the input ran out on this screen:\n" + telaAtual() +
                                     "\nafter the program read all its input: " + visivel(terminal_.lido()));
        }
    }

private:
    // What the program wrote since it last cleared the screen.
    std::string telaAtual() {
        const std::string escrito = saida();
        const std::size_t limpeza = escrito.rfind(LIMPA);
        return limpeza == std::string::npos ? escrito : escrito.substr(limpeza + LIMPA.size());
    }

    // The text on one line, each line feed written as \n.
    static std::string visivel(const std::string& texto) {
        std::string linha = "\"";
        for (const char c : texto) {
            linha += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        return linha + "\"";
    }

    TerminalDeTeste terminal_;
    TerminalEmUso emUso_{terminal_};
};
