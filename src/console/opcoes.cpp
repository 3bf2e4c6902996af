#include "console/opcoes.hpp"

#include "console/console.hpp"

#include <cstddef>

// Plain functions under the templates, so that each menu's table adds no copy of them.
void escreverOpcao(int numero, const char* nome) {
    escrever("%d - %s\n", numero, nome);
}

std::size_t lerOpcao(std::size_t quantas) {
    escrever("Opcao: ");
    return static_cast<std::size_t>(VerificarNum(1, static_cast<int>(quantas)) - 1);
}
