/*
 * Calls the card library's exported Print against a fake host and examines the recorded drawing
 * operations. Tests first enter events and players in the fake host, then print and count texts by
 * page. Cards stand four to a page, and places left over are filled with blank forms, recognisable
 * by the text "H  F" that a filled card does not have.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/sharedlibrary.h"
#include "tests/printpack/hotefactice.h"
#include "tests/printpack/travail.h"

using namespace factice;

namespace {

// The fake host keeps its data outside the fixture, hence the reset in SetUp. The print pointer is
// usable as long as bib stays open.
class Fiches : public ::testing::Test {
protected:
    void SetUp() override {
        Reinitialiser();
        hote = Table();
        ASSERT_TRUE(bib.open(VTR_CARDS_SO)) << bib.message();
        print = bib.function<FonctionPrint>("Print");
        ASSERT_NE(print, nullptr);
    }
    FonctionsHote hote{};
    vtr::SharedLibrary bib;
    FonctionPrint print = nullptr;
};

// Counts texts that equal s as a whole; a text that merely contains it is not counted.
int Compter(const std::vector<std::string>& t, const std::string& s) {
    return static_cast<int>(std::count(t.begin(), t.end(), s));
}

} // namespace

TEST_F(Fiches, NinePlayersGiveThreePagesTheLastWithThreeBlankForms) {
    // 9 players are 4 + 4 + 1, so the third page has one filled card and three blank ones.
    for (int i = 0; i < 9; ++i)
        Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean", "15/2", i % 2 ? 'F' : 'H');
    const Resultat r = Imprimer(print, hote, 0, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 3);
    EXPECT_EQ(r.orientation, 1);
    EXPECT_EQ(Compter(r.Textes(0), "H  F"), 0);
    const std::vector<std::string> t = r.Textes(2);
    EXPECT_EQ(Compter(t, "JOUEUR8"), 1);
    EXPECT_EQ(Compter(t, "H  F"), 3);
    // The tournament's title appears on all four cards, blank forms included.
    EXPECT_EQ(Compter(t, "Open de Printemps"), 4);
    // Mode 2: four blank cards.
    const Resultat v = Imprimer(print, hote, 0, IMP_MODE_VIERGE);
    ASSERT_EQ(v.pages, 1);
    EXPECT_EQ(Compter(v.Textes(0), "H  F"), 4);
}

TEST_F(Fiches, TwentyEventsPrintInColumnsOfEightEightAndFour) {
    for (int i = 0; i < 20; ++i) {
        DllEpreuve& e = Epreuve(("Epreuve " + std::to_string(i)).c_str(), 'H');
        Ecrire(e.categorie, "Senior");
    }
    DllJoueur& j = Joueur("MARTIN", "Luc");
    // Bit n enters the player in event n. Events 0, 9 and 19 fall into the first, second and third
    // column, so a cross is expected in each.
    j.epreuves = (1u << 0) | (1u << 9) | (1u << 19);
    const Resultat r = Imprimer(print, hote, 0, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 1);
    // The first card's event lines: "." by column.
    std::map<int, int> colonnes;
    int croix = 0;
    for (const vtr::OperationSurface& o : r.operations[0]) {
        if (o.dessin.rectP.gauche >= 1000) continue; // the second column of cards
        if (o.dessin.rectP.haut >= 1400) continue;   // the second row of cards
        // The left edge serves as the key, so events printed below each other add up under one
        // entry.
        if (o.dessin.texte == ".") ++colonnes[o.dessin.rectP.gauche];
        if (o.dessin.texte == "X") ++croix;
        // More than 16 events: sex letter and category.
        EXPECT_EQ(o.dessin.texte.find("Epreuve"), std::string::npos);
    }
    ASSERT_EQ(colonnes.size(), 3u);
    std::vector<int> n;
    // A std::map runs through its keys in ascending order, so the counts come out from the left
    // column to the right.
    for (auto [x, k] : colonnes)
        n.push_back(k);
    EXPECT_EQ(n, (std::vector<int>{8, 8, 4}));
    EXPECT_EQ(croix, 3);
    // The 20 events are listed on the player's card and on the three blank ones, 80 times in all.
    EXPECT_EQ(Compter(r.Textes(0), "HSenior"), 20 * 4);
}

TEST_F(Fiches, SelectionModeFollowsTheListLines) {
    // The array is indexed by player and holds list lines, 0 meaning not shown. Read by line, the
    // order is 7, 0, 1, 4, then 2 and 5 on the second page with two blank forms.
    for (int i = 0; i < 8; ++i) {
        DllJoueur& j = Joueur(("JOUEUR" + std::to_string(i)).c_str(), "Jean");
        // Six shown; player 7 is on line 1, player 2 on line 5.
        const int lignes[8] = {2, 3, 5, 0, 4, 6, 0, 1};
        j.ligneListe = static_cast<std::int16_t>(lignes[i]);
    }
    const Resultat r = Imprimer(print, hote, 0, IMP_MODE_SELECTION);
    ASSERT_EQ(r.pages, 2);
    const std::vector<std::string> p1 = r.Textes(0);
    EXPECT_EQ(Compter(p1, "JOUEUR7"), 1);
    const std::vector<std::string> p2 = r.Textes(1);
    EXPECT_EQ(Compter(p2, "JOUEUR2"), 1);
    EXPECT_EQ(Compter(p2, "JOUEUR5"), 1);
    EXPECT_EQ(Compter(p2, "H  F"), 2);
}
