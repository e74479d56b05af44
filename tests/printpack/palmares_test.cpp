// The player's record of the player selected in the main window.
#include <algorithm>

#include "tests/printpack/fixture.h"

using namespace factice;
using vtr::printpack::ENTREE_PALMARES;

namespace {

// A final draw of 8 (boxes 7-14): player 1 (box 9) lost to player 0
// (box 10 -> no: box 9's sibling is box 10) in the quarter-final.
void Finale() {
    Epreuve("Simple Messieurs");
    Tableau(0, 0, 1, 4, 1);
    const char* noms[8] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL"};
    for (int i = 0; i < 8; ++i) {
        DllJoueur& j = Joueur(noms[i], "Jean", "15/2");
        j.epreuves = 1;
        Ecrire(j.licenceLongue, "123456A");
        Boite(0, 0, 7 + i, i).ordre = static_cast<std::int16_t>(i + 1);
    }
    for (int b = 0; b < 7; ++b)
        Boite(0, 0, b);
    // Box 9 (CHARLIE) lost to box 10 (DELTA) in match box 4.
    DllBoite& m = Boite(0, 0, 4, 3);
    Ecrire(m.score, "6/3 6/4");
}

} // namespace

TEST_F(Pack, RecordOfABoxSelectedInTheDrawEditor) {
    Finale();
    M().selection.vues = VUE_PLANNING | VUE_TABLEAU;
    M().selection.epreuve = 0;
    M().selection.tableau = 0;
    M().selection.boite = 9;
    const Resultat r = Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION);
    ASSERT_EQ(r.pages, 1);
    EXPECT_TRUE(r.Contient(0, "CHARLIE Jean"));
    EXPECT_TRUE(r.Contient(0, "D\xE9" "faite"));
    EXPECT_TRUE(r.Contient(0, "\xBC Finale"));
    EXPECT_TRUE(r.Contient(0, "DELTA Jean"));
    EXPECT_TRUE(r.Contient(0, "6/3 6/4"));
    EXPECT_FALSE(r.Contient(0, "Victoire"));

    // The winner's record: a victory, and box 0 of an undecided final adds
    // nothing (the final does not lead to itself).
    M().selection.boite = 10;
    const Resultat w = Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION);
    ASSERT_EQ(w.pages, 1);
    const std::vector<std::string> t = w.Textes(0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Victoire"), 1);
    EXPECT_TRUE(w.Contient(0, "CHARLIE Jean"));

    // Box 0 holding the winner gives no spurious line either.
    Boite(0, 0, 1, 3);
    Boite(0, 0, 0, 3);
    const Resultat f = Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION);
    const std::vector<std::string> tf = f.Textes(0);
    EXPECT_EQ(std::count(tf.begin(), tf.end(), "Victoire"), 3);
}

TEST_F(Pack, AmbiguousSelectionIsToldAndPrintsNothing) {
    Finale();
    M().selection.vues = VUE_JOUEURS | VUE_TABLEAU;
    M().selection.joueur = 5;
    M().selection.epreuve = 0;
    M().selection.tableau = 0;
    M().selection.boite = 9;
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION).pages, 0);
    const std::vector<Message>& m = M().messages;
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(m[0].texte, "Information palmar\xE8s joueur");
    EXPECT_EQ(m[1].texte, "S\xE9lection ambig\xFC" "e du joueur");
    EXPECT_TRUE(m[1].ref);
    const int j1 = m[1].sel.joueur, j2 = m[2].sel.joueur;
    EXPECT_EQ(j1, 5);
    EXPECT_EQ(j2, 2);
    EXPECT_NE(m[3].texte.find("dans la liste"), std::string::npos);
    EXPECT_NE(m[4].texte.find("mode planning"), std::string::npos);

    // The same player in both places is no ambiguity.
    M().messages.clear();
    M().selection.joueur = 2;
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION).pages, 1);
    EXPECT_TRUE(M().messages.empty());
}

TEST_F(Pack, RecordNeedsARegisteredPlayerAndARecentHost) {
    Finale();
    Joueur("SANS", "Epreuve");
    M().selection.vues = VUE_JOUEURS;
    M().selection.joueur = 8;
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION).pages, 0);
    const std::vector<std::string> t = Textes();
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "Vous n'avez pas s\xE9lectionn\xE9 un joueur inscrit dans une \xE9preuve du "
                        "tournoi"),
              t.end());
    M().messages.clear();
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_TOUT).pages, 0);
    EXPECT_NE(Textes().back().find("Impression du palmar"), std::string::npos);
    hote = factice::Table(0x00090907);
    M().selection.joueur = 0;
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_SELECTION).pages, 0);
    EXPECT_EQ(Imprimer(ENTREE_PALMARES, IMP_MODE_VIERGE).pages, 0);
}
