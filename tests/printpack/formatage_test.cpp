// Ranking weights and name lines of players and pairs.
#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/formatage.h"
#include "tests/printpack/fixture.h"

using namespace factice;
using namespace vtr::printpack;

// A pair's index is 36 less the sum of its members' weights. The weakest sum here is twice -6,
// which gives 36 + 12 = 48, and a team of three gets -1 whatever its weights.
TEST_F(Pack, PairsRankingIndexStaysInsideTheTable) {
    Joueur("MARTIN", "Luc", "15/2");  // index 11, weight 7
    Joueur("DURAND", "Paul", "-2/6"); // index 20, weight -2
    Joueur("PETIT", "Max", "");       // no ranking
    Joueur("GRAND", "Tom", "1S");     // index 25, weight -6 (at least)
    Equipe("Paire", {0, 1});
    Equipe("Paire2", {0, 2});
    Equipe("Paire3", {3, 3});
    Equipe("Trio", {0, 1, 3});
    const Contexte c = PreparerContexte(M().jeton, nullptr, &hote);
    CNomsClassements noms;
    EXPECT_EQ(GetIndexClassement(c, noms, M().joueurs[0]), 11);
    EXPECT_EQ(GetIndexClassement(c, noms, M().joueurs[4]), 36 - (7 - 2));
    // An unranked member: no index, rather than 36 - 262.
    EXPECT_EQ(GetIndexClassement(c, noms, M().joueurs[5]), -1);
    EXPECT_EQ(GetIndexClassement(c, noms, M().joueurs[6]), 48);
    EXPECT_EQ(GetIndexClassement(c, noms, M().joueurs[7]), -1);

    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[0], true), "MARTIN Luc _ 15/2");
    // The minus sign is written as character 0xAD. The literal is cut in two because the 2 would
    // otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[1], true),
              "DURAND Paul _ \xAD" "2/6");
    // A pair shows both family names and the summed weight, 7 - 2 = 5. When a member has no
    // ranking, the separator goes along with the weight.
    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[4], true), "MARTIN / DURAND _ 5");
    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[4], false), "MARTIN / DURAND");
    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[5], true), "MARTIN / PETIT");
    // Three members show the team's own name, with 7 - 2 - 6 = -1, although the team has no index.
    EXPECT_EQ(FormaterNomClassement(c, noms, M().joueurs[7], true), "Trio _ \xAD" "1");
    std::string nom, cl;
    SeparerNomClassement("MARTIN Luc _ 15/2", nom, cl);
    EXPECT_EQ(nom, "MARTIN Luc");
    EXPECT_EQ(cl, "15/2");

    DllEpreuve e{};
    Ecrire(e.nom, "Simple Messieurs 35 ans");
    e.sexe = 'H';
    e.consolante = 1;
    // The code is built from the sex, H giving M, then the age found in the name, then "c" for a
    // consolation event.
    EXPECT_EQ(FormaterCodeEpreuve(c, e), "M 35c");
    Ecrire(e.nom, "Filles 13 ans");
    e.sexe = 'F';
    e.consolante = 0;
    EXPECT_EQ(FormaterCodeEpreuve(c, e), "F 13");
}
