/*
 * Tests the single-player game. Each test fixes the secret, feeds a scripted name, level and
 * guesses, and checks the screens written, the ranking entry and the input left unread. In these
 * cases the score is ten points per life left, so a first-guess win on easy, with 10 lives, is
 * worth 100. Other tests check that the drawn secret stays in range and that input running out
 * names the screen it ran out on.
 */
#include "game/jogo.hpp"
#include "jogo_apoio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Each guess prompt is a freshly cleared screen with the name and the lives left, so a redraw
// after a miss shows one life fewer.
std::string telaSolo(const std::string& nome, int vidas) {
    return LIMPA + "====== SOLO ======\nJogador: " + nome + "\nVidas: " + std::to_string(vidas) +
           "\n\nPalpite: ";
}

const std::string INICIO_SOLO = LIMPA + "Nome: " + MENU_DIFICULDADE;

TEST(Solo, AcertoNoPrimeiroPalpiteDoFacilValeCem) {
    const int secreto = 23;
    const SegredoDado dado(secreto);
    Sessao sessao("Ana\n1\n" + std::to_string(secreto) + "\n\n");
    sessao.rodar(jogarSolo);
    EXPECT_EQ(sessao.saida(), INICIO_SOLO + telaSolo("Ana", 10) + "\nVoce acertou!\n" + ENTER);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Ana", 100, "Vencedor"}}));
    EXPECT_EQ(sessao.restante(), "");
}

// Both menus read their options from their tables: 0 and 4 lie outside both.
TEST(Solo, OsMenusDeJogoEDeDificuldadeRecusamZeroEQuatro) {
    const int secreto = 8;
    const SegredoDado dado(secreto);
    // Zero and four are each refused twice: first by the play menu, then by the difficulty menu
    // after the name.
    Sessao sessao("0\n4\n1\nAna\n0\n4\n1\n" + std::to_string(secreto) + "\n\n");
    sessao.rodar(menuJogar);
    const std::string recusas = repetir(reperguntar(1, 3), 2);
    EXPECT_EQ(sessao.saida(), MENU_JOGAR + recusas + INICIO_SOLO + recusas + telaSolo("Ana", 10) +
                                  "\nVoce acertou!\n" + ENTER);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Ana", 100, "Vencedor"}}));
}

TEST(Solo, CincoErrosNoDificilPerdemEMostramONumero) {
    const int secreto = 150;
    const SegredoDado dado(secreto);
    const std::string erro = std::to_string(errar(secreto, 200)) + "\n";
    // Hard gives 5 lives; the X after the last ENTER checks that the game stops reading once it
    // ends.
    Sessao sessao("Bia\n3\n" + repetir(erro + "\n", 4) + erro + "\nX");
    sessao.rodar(jogarSolo);
    std::string esperado = INICIO_SOLO;
    for (int vidas = 5; vidas >= 1; --vidas) {
        esperado += telaSolo("Bia", vidas) + "\nO numero e " + dicaDoErro(secreto) + ".\n";
        // No pause follows the fifth hint: the loss message and the secret come straight after it.
        if (vidas > 1) {
            esperado += ENTER;
        }
    }
    esperado += "\nVoce perdeu!\nNumero: " + std::to_string(secreto) + "\n" + ENTER;
    EXPECT_EQ(sessao.saida(), esperado);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Bia", 0, "Derrotado"}}));
    EXPECT_EQ(sessao.restante(), "X");
    EXPECT_EQ(dado.sorteios(), 1);
}

TEST(Solo, AcertoComUmaVidaValeDez) {
    const int secreto = 42;
    const SegredoDado dado(secreto);
    const std::string erro = std::to_string(errar(secreto, 50)) + "\n\n";
    // Nine misses on easy leave 1 of 10 lives, so the win scores 10.
    Sessao sessao("Caio\n1\n" + repetir(erro, 9) + std::to_string(secreto) + "\n\n");
    sessao.rodar(jogarSolo);
    EXPECT_TRUE(sessao.saida().ends_with(telaSolo("Caio", 1) + "\nVoce acertou!\n" + ENTER));
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Caio", 10, "Vencedor"}}));
}

TEST(Solo, PalpiteForaDoIntervaloNaoCustaVida) {
    const int secreto = 199;
    const SegredoDado dado(secreto);
    // 201 and 0 lie outside 1 to 200 and are asked again on the same screen, so the win keeps all
    // 5 lives, for 50 points.
    Sessao sessao("Duda\n3\n201\n0\n" + std::to_string(secreto) + "\n\n");
    sessao.rodar(jogarSolo);
    EXPECT_EQ(sessao.saida(), INICIO_SOLO + telaSolo("Duda", 5) + repetir(reperguntar(1, 200), 2) +
                                  "\nVoce acertou!\n" + ENTER);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Duda", 50, "Vencedor"}}));
}

TEST(Solo, CadaErroMostraADicaPausaERedesenhaComUmaVidaAMenos) {
    const int secreto = 64;
    const SegredoDado dado(secreto);
    // Medium starts with 7 lives: 1 lies below 64 and 100 above it.
    Sessao sessao("Eva\n2\n1\n\n100\n\n" + std::to_string(secreto) + "\n\n");
    sessao.rodar(jogarSolo);
    EXPECT_EQ(sessao.saida(), INICIO_SOLO + telaSolo("Eva", 7) + "\nO numero e MAIOR.\n" + ENTER +
                                  telaSolo("Eva", 6) + "\nO numero e MENOR.\n" + ENTER + telaSolo("Eva", 5) +
                                  "\nVoce acertou!\n" + ENTER);
    EXPECT_EQ(lerRanking(), (std::vector<Registro>{{"Eva", 50, "Vencedor"}}));
}

// Whatever value the generator gives, the secret lies in the level's range: its
// least and greatest secrets, and the generator's greatest value, each from one draw.
TEST(Sorteio, OSegredoFicaEntreUmEOMaximo) {
    for (const Dificuldade& nivel : DIFICULDADES) {
        for (const int valor : {0, nivel.maximo - 1, nivel.maximo, RAND_MAX}) {
            SCOPED_TRACE(std::string(nivel.nome) + ", " + std::to_string(valor));
            const GeradorDado gerador(valor);
            const int secreto = sortearNumero(nivel.maximo);
            EXPECT_GE(secreto, 1);
            EXPECT_LE(secreto, nivel.maximo);
            // Exactly one draw per secret, so no value is rejected and drawn again.
            EXPECT_EQ(gerador.sorteios(), 1);
        }
    }
}

// A test whose input runs out says where, rather than that something was thrown.
TEST(FimDaEntrada, NumTesteNomeiaATelaEAEntradaLida) {
    const SegredoDado dado(7);
    // The input stops after the level, so the first guess prompt finds nothing to read.
    Sessao sessao("Ana\n1\n");
    try {
        sessao.rodar(jogarSolo);
        ADD_FAILURE() << "the input ran out, and the test was not told";
    } catch (const std::runtime_error& falha) {
        // The message holds only the screen written after the last clear, followed by the input
        // read, shown on one line with its line feeds escaped.
        EXPECT_EQ(std::string(falha.what()), "the input ran out on this screen:\n" +
                                                 telaSolo("Ana", 10).substr(LIMPA.size()) +
                                                 "\nafter the program read all its input: \"Ana\\n1\\n\"");
    }
}

}  // namespace
