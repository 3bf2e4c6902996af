#pragma once

#include <array>
#include <cstddef>

// A menu is a table of options, numbered from 1 in its order: the number read
// picks its line of the table, and no other.

// Writes "%d - %s" and a line feed.
void escreverOpcao(int numero, const char* nome);

// Asks for an option after "Opcao: ", from 1 to quantas; returns its index in the table.
std::size_t lerOpcao(std::size_t quantas);

// Writes each option with its number and its nome.
template <typename Opcao, std::size_t N>
void listarOpcoes(const std::array<Opcao, N>& opcoes) {
    for (std::size_t i = 0; i < N; ++i) {
        escreverOpcao(static_cast<int>(i + 1), opcoes[i].nome);
    }
}

// Asks for an option and returns the line chosen.
template <typename Opcao, std::size_t N>
const Opcao& escolherOpcao(const std::array<Opcao, N>& opcoes) {
    return opcoes[lerOpcao(N)];
}
