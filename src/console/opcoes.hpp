#pragma once

#include "console/console.hpp"

#include <array>
#include <cstddef>

// A menu is a table of options, numbered from 1 in its order: the number read
// picks its line of the table, and no other.

// Writes "%d - %s" for each option, with its number and its nome.
template <typename Opcao, std::size_t N>
void listarOpcoes(const std::array<Opcao, N>& opcoes) {
    for (std::size_t i = 0; i < N; ++i) {
        escrever("%d - %s\n", static_cast<int>(i + 1), opcoes[i].nome);
    }
}

// Asks for an option after "Opcao: " and returns the line chosen.
template <typename Opcao, std::size_t N>
const Opcao& escolherOpcao(const std::array<Opcao, N>& opcoes) {
    escrever("Opcao: ");
    return opcoes[static_cast<std::size_t>(VerificarNum(1, static_cast<int>(N)) - 1)];
}
