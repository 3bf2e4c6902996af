/*
 * Tests the mode where one player picks the secret and another guesses it. Each test feeds
 * scripted input and checks the screens written and the ranking left behind.
 */
#include "game/jogo.hpp"
#include "jogo_apoio.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string INICIO =
    LIMPA + "Nome do mestre: Nome do jogador: " + MENU_DIFICULDADE + "\nMia escolha o numero: ";

TEST(PassaControle, ONumeroDoMestreSaiDaTelaEAsRodadasSeSeguem) {
    // On the medium level the master's 101 is refused before 40 is taken, then Leo's 10, 90 and 40
    // each end with ENTER.
    Sessao sessao("Mia\nLeo\n2\n101\n40\n10\n\n90\n\n40\n\n");
    sessao.rodar(passaControle);
    EXPECT_EQ(sessao.saida(), INICIO + reperguntar(1, 100) + LIMPA +
                                  "Jogador: Leo\nVidas: 7\nPalpite: MAIOR\n" + ENTER +
                                  "Jogador: Leo\nVidas: 6\nPalpite: MENOR\n" + ENTER +
                                  "Jogador: Leo\nVidas: 5\nPalpite: \nAcertou!\n" + ENTER);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Leo", 50, "Vencedor"}, {"Mia", 0, "Mestre"}}));
}

TEST(PassaControle, NaoSorteiaONumero) {
    const GeradorDado gerador(0);
    // On hard, Leo's five misses use up his lives, so Mia wins 100 and no number is drawn.
    Sessao sessao("Mia\nLeo\n3\n5\n1\n\n2\n\n3\n\n4\n\n6\n\n");
    sessao.rodar(passaControle);
    EXPECT_EQ(gerador.sorteios(), 0);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Mia", 100, "Vencedor"}, {"Leo", 0, "Derrotado"}}));
}

}  // namespace
