// The common part of the ranking types, tested directly where the
// interfaces do not reach: best-of-five completion, category lines, layout.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "types/common/categorie.h"
#include "types/common/classementfft.h"
#include "types/common/etatscore.h"
#include "types/common/pointspoule.h"
#include "types/common/reglesscore.h"
#include "types/common/tablecategories.h"

namespace {

using namespace vtrtypes;

// Calls the shared scoring, category and standings rules directly, without loading a library. This
// helper parses a score text and fails the test if the parser reports it as unread; the resulting
// state then goes to completer or to kReglesTennis, which finish an abandoned match in the
// winner's favour. The remaining tests take category lines apart, check where the enumeration base
// lies inside an object, and feed extreme totals to the sort keys.
EtatScore lire(const char* texte, bool abandon = false) {
    bool nonLu = false;
    EtatScore e = lireTexteScore(texte, false, abandon, false, nonLu);
    EXPECT_FALSE(nonLu) << texte;
    return e;
}

TEST(Completion, BestOfFiveSets) {
    // No shipped format plays five sets, but the rules know the key bit.
    const struct {
        // Key bits used here: 16 for five sets, 4 for a last set played as a tie-break, 2 for sets
        // of 4 games.
        std::uint8_t cle;
        const char* texte;
        // sets is twice the margin in sets: 3 to 0 gives 6 and 3 to 2 gives 2. jeux is the plain
        // margin in games: 6/4 6/4 6/1 gives 2 + 2 + 5 = 9. A deciding tie-break adds no games, so
        // the third case comes to 0.
        int sets, jeux;
    } cas[] = {
        {16, "6/4 6/4 2/1", 6, 9},             // 6/4 6/4 6/1
        {16, "4/6 4/6 1/0", 2, 14},            // 4/6 4/6 6/0 6/0 6/0
        {16 | 4, "6/4 4/6 6/4 4/6 3/2", 2, 0}, // the fifth set is the tie-break
        {16 | 2, "4/1", 6, 11},                // sets of 4: 4/1 4/0 4/0
    };
    for (const auto& c : cas) {
        const EtatScore e = lire(c.texte, true);
        EXPECT_EQ(kReglesTennis.differenceSets(e, true, c.cle), c.sets) << c.texte;
        EXPECT_EQ(kReglesTennis.differenceJeux(e, true, c.cle), c.jeux) << c.texte;
        // From the loser's side the same completed score has the opposite sign.
        EXPECT_EQ(kReglesTennis.differenceSets(e, false, c.cle), -c.sets) << c.texte;
    }
    // The unfinished 1/0 becomes 6/0, then two more sets are added until the winner has three.
    // Index 0 of each set is the winner's side.
    const ScoreComplete c = completer(lire("4/6 4/6 1/0", true), 16);
    ASSERT_EQ(c.nombre, 5);
    EXPECT_EQ(c.jeux[2][0], 6);
    EXPECT_EQ(c.jeux[2][1], 0);
    EXPECT_EQ(c.setsGagnant, 3);
    EXPECT_EQ(c.setsAutre, 2);
}

TEST(Completion, AnAdvantageSetStaysWithTheWinner) {
    // 7/7 in a set without tie-break: the winner's side needs two more.
    const ScoreComplete c = completer(lire("7/7", true), 0);
    // Guards the reading of jeux[0]; how many sets follow it is left open.
    ASSERT_GE(c.nombre, 1);
    EXPECT_EQ(c.jeux[0][0], 9);
    EXPECT_EQ(c.jeux[0][1], 7);
}

TEST(Completion, NonsenseScoresStayBounded) {
    // The loser already "won" every set: the completion stops within its array.
    EtatScore e;
    for (auto& s : e.sets)
        s = 0xF0;
    e.drapeaux = EtatScore::kAbandon;
    // The bits are tried alone, combined (20 is 16 | 4) and all at once (255). Only the bound on
    // the number of sets is checked, as such a score has no right result.
    for (std::uint8_t cle : {0, 4, 16, 20, 32, 255}) {
        const ScoreComplete c = completer(e, cle);
        EXPECT_LE(c.nombre, ScoreComplete::kMax);
    }
}

TEST(LignesCategories, FieldsOfAValue) {
    // A value reads as youngest age, oldest age, flags, name and label, split at semicolons and
    // trimmed. A leading small "e" sets flag 1 and a "-" after it adds 2, while a capital "E" sets
    // nothing. Text that is no number gives 0, a sixth field is ignored, and the code is cut to a
    // byte: 300 - 256 = 44. A value without a semicolon, such as "5", fills no field at all.
    const struct {
        const char* cle;
        const char* valeur;
        int code, drapeaux, ageMin, ageMax;
        const char* nom;
        const char* libelle;
    } cas[] = {
        {"15", "11;12;e;Benjamins;Joueurs de 11 et 12 ans", 15, 1, 11, 12, "Benjamins",
         "Joueurs de 11 et 12 ans"},
        {"15", "11;12;e-;Benjamins;Joueurs", 15, 3, 11, 12, "Benjamins", "Joueurs"},
        {"15", "11;12; e- ;\t Benjamins \t; Joueurs ", 15, 3, 11, 12, "Benjamins", "Joueurs"},
        {"15", "11;12;E;B;L", 15, 0, 11, 12, "B", "L"},
        {"15", "11;12;ex;B;L;en trop", 15, 1, 11, 12, "B", "L"},
        {"300", "1;2;;;", 44, 0, 1, 2, "", ""},
        {"abc", "x;12;;B;L", 0, 0, 0, 12, "B", "L"},
        {"7", "", 7, 0, 0, 0, "", ""},
        {"7", "5", 7, 0, 0, 0, "", ""},
    };
    for (const auto& c : cas) {
        const EntreeCategorie e = TableCategories::analyserEntree(c.cle, c.valeur);
        EXPECT_EQ(e.code, c.code) << c.valeur;
        EXPECT_EQ(e.drapeaux, c.drapeaux) << c.valeur;
        EXPECT_EQ(e.ageMin, c.ageMin) << c.valeur;
        EXPECT_EQ(e.ageMax, c.ageMax) << c.valeur;
        EXPECT_EQ(e.nom, c.nom) << c.valeur;
        EXPECT_EQ(e.libelle, c.libelle) << c.valeur;
    }
}

TEST(LignesCategories, SeniorEntry) {
    const auto t = TableCategories::depuisLignes(
        {{"10", "0;17;;A;"}, {"20", "18;24;;B;"}, {"30", "18;34;;C;"}, {"40", "35;99;;D;"}});
    // Four lines make five entries, one more than was read, while a table built without lines has
    // none.
    EXPECT_EQ(t.taille(), 5u);
    // Two of the lines start at age 18, and the index points to a single entry. 0 is the answer
    // when no line qualifies, as with the lone 0 to 17 line below.
    EXPECT_EQ(t.indexSenior(), 3u);
    EXPECT_EQ(TableCategories::depuisLignes({{"10", "0;17;;A;"}}).indexSenior(), 0u);
    EXPECT_EQ(TableCategories().taille(), 0u);
}

TEST(Disposition, TheEnumerationTableFollowsTheMainOne) {
    auto table = std::make_shared<const TableCategories>();
    Categorie c(table);
    // static_cast moves the pointer to the base, and the char pointers turn the distance into
    // bytes. Callers that hold only a void pointer find the enumeration by this offset, so adding
    // a base or changing their order would break them.
    EXPECT_EQ(reinterpret_cast<char*>(static_cast<IEnumType*>(&c)) -
                  reinterpret_cast<char*>(static_cast<ICategorie*>(&c)),
              static_cast<std::ptrdiff_t>(sizeof(void*)));
    EXPECT_EQ(static_cast<void*>(static_cast<ICategorie*>(&c)), static_cast<void*>(&c));
    Bibliotheque b{"FFT", 2, nullptr, 0, 2};
    // This scale is the one from vtrtypes, not a test table. b is declared first and so outlives
    // k, which is built from it.
    ClassementFft k(kEchelleFft, b);
    EXPECT_EQ(reinterpret_cast<char*>(static_cast<IEnumType*>(&k)) -
                  reinterpret_cast<char*>(static_cast<IClassement*>(&k)),
              static_cast<std::ptrdiff_t>(sizeof(void*)));
}

TEST(ClePoule, ExtremeTotalsDoNotOverflow) {
    // Damaged standings read from a file: the key is worked out in range.
    for (const EtatPoule e : {EtatPoule{-128, -128, -32768}, EtatPoule{127, 127, 32767}}) {
        // The results are dropped: the calls are made for the arithmetic at both ends of the field
        // ranges.
        kPouleTennis.cleTri(e);
        kPouleEquipes.cleTri(e);
    }
    // The first field decides before the others: 3 against 2 outweighs 126 more in the second and
    // 301 more in the third.
    EXPECT_GT(kPouleTennis.cleTri({3, 0, -1}), kPouleTennis.cleTri({2, 126, 300}));
}

} // namespace
