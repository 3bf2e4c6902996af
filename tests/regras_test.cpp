/*
 * Checks that the rules screen and the difficulty menu both agree with the level table, and so
 * with each other.
 */
#include "info/regras.hpp"
#include "game/jogo.hpp"
#include "sessao.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rules restate the difficulty menu: both must tell the same levels.
TEST(MostrarRegras, ContaOsMesmosNiveisQueOMenuDeDificuldade) {
    Sessao regras("\n");
    regras.rodar(mostrarRegras);
    const std::string telaRegras = regras.saida();
    Sessao menu("1\n");
    int maximo = 0;
    // Choosing option 1 lets the menu screen finish, so its whole output can be compared.
    menu.rodar([&] { return escolherDificuldade(maximo); });
    const std::string telaMenu = menu.saida();
    int opcao = 1;
    for (const Dificuldade& nivel : DIFICULDADES) {
        const std::string faixa = "1 a " + std::to_string(nivel.maximo);
        const std::string vidas = std::to_string(nivel.vidas) + " vidas";
        EXPECT_NE(telaRegras.find(std::string(nivel.nome) + ": " + faixa + " - " + vidas + "\n"),
                  std::string::npos);
        // Menu options count from 1 in table order, so the first level in DIFICULDADES is option
        // 1.
        EXPECT_NE(telaMenu.find(std::to_string(opcao++) + " - " + nivel.nome + " (" + faixa + " / " + vidas +
                                ")\n"),
                  std::string::npos);
    }
    // Beyond containing each level, both screens must match their expected text exactly.
    EXPECT_EQ(telaRegras, REGRAS);
    EXPECT_EQ(telaMenu, MENU_DIFICULDADE);
}

}  // namespace
