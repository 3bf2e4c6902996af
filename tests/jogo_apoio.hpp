#pragma once

#include "game/jogo.hpp"
#include "sessao.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// While it lives, the generator behind every draw is the test's, handed in
// through the draw's seam: it gives valor each time, and counts the times.
class GeradorDado {
public:
    explicit GeradorDado(int valor) : anterior_(usarGerador(proximo)) {
        estado() = {valor, 0};
    }
    GeradorDado(const GeradorDado&) = delete;
    GeradorDado& operator=(const GeradorDado&) = delete;
    ~GeradorDado() {
        usarGerador(anterior_);
    }

    int sorteios() const {
        return estado().vezes;
    }

private:
    struct Estado {
        int valor;
        int vezes;
    };
    static Estado& estado() {
        static Estado dado{};
        return dado;
    }
    static int proximo() {
        ++estado().vezes;
        return estado().valor;
    }
    Gerador anterior_;
};

// The secret that every game draws while it lives, from 1 to the level's maximum:
// the generator gives the value that the draw makes that secret.
class SegredoDado : public GeradorDado {
public:
    explicit SegredoDado(int secreto) : GeradorDado(secreto - 1) {}
};

// A guess that misses the secret: below it when it can be.
inline int errar(int secreto, int maximo) {
    return secreto > 1 ? 1 : maximo;
}

inline const char* dicaDoErro(int secreto) {
    return secreto > 1 ? "MAIOR" : "MENOR";
}

struct Registro {
    std::string nome;
    int pontos;
    std::string resultado;

    bool operator==(const Registro&) const = default;
};

inline void PrintTo(const Registro& r, std::ostream* os) {
    *os << '(' << r.nome << ", " << r.pontos << ", " << r.resultado << ')';
}

inline std::vector<Registro> lerRanking() {
    std::vector<Registro> linhas;
    for (int i = 0; i < qtd_ranking; ++i) {
        const Jogador& jogador = ranking[static_cast<std::size_t>(i)];
        linhas.push_back({jogador.nome.data(), jogador.pontos, jogador.resultado.data()});
    }
    return linhas;
}
