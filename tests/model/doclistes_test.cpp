/*
 * Checks the lists a tournament document writes into its message list: a player's matches,
 * results, notes, and warnings for players already told of a match time, along with the draw
 * queries and titles these rest on. The fixture sets boxes directly, without the propagation that
 * placing a player would bring, so a test decides exactly what the draw holds. In the knock-out
 * draw, match b is fed by boxes 2b+1 and 2b+2, and the player in box b is its winner. A list
 * starts afresh, replacing the lines of the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotemodele.h"
#include "model/lecturetableau.h"
#include "tableaux.h"

namespace {

using Lignes = std::vector<std::string>;

// One men's event with a knock-out draw of three columns (boxes 0-6):
// A (0) beat B (1) in box 1, C (2) and D (3) still to play in box 2.
class DocListes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nom : {"A", "B", "C", "D"}) {
            CJoueur j(&hote.m_types, false);
            j.m_Nom = nom;
            j.m_Prenom = "x";
            doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        }
        CEpreuve e(&hote.m_types, 1);
        e.m_Categorie->SetCode(10, 0);
        doc.AjouterEpreuve(0, e);
        doc.GetEpreuve(0)->AjouterTableau(0, TableauElimination(&hote.m_types, 3));
        Boite(3).m_Joueur = 0;
        Boite(4).m_Joueur = 1;
        Boite(5).m_Joueur = 2;
        Boite(6).m_Joueur = 3;
        // A in box 1 is what makes match 1 played. Box 2 is left without a winner, so C against D
        // is still open.
        Boite(1).m_Joueur = 0;
        Boite(1).m_Score->SetTexte("6/1 6/2", 0, 0, 0);
        doc.m_NbCourts = 1;
        doc.m_Courts[0].m_Nom = "Central";
    }
    CTableau& Tableau() { return *doc.GetTableau(0, 0); }
    CBoite& Boite(int i) { return *Tableau().GetBoite(i); }

    CHoteModele hote;
    CDocVantrel doc;
};

TEST_F(DocListes, DrawQueries) {
    // Box 0 is a match although just one of its sides, A from box 1, is known.
    EXPECT_TRUE(Tableau().IsMatch(0));
    EXPECT_TRUE(Tableau().IsMatchJoue(1));
    EXPECT_FALSE(Tableau().IsMatchJoue(2));
    EXPECT_TRUE(Tableau().IsMatch(2));
    EXPECT_FALSE(Tableau().IsMatch(3));
    EXPECT_FALSE(Tableau().IsMatch(7));
    // A stands in box 3 and in box 1; the search gives the box nearer the final.
    EXPECT_EQ(Tableau().ChercherJoueur(0), 1);
    EXPECT_EQ(Tableau().ChercherJoueur(9), -1);
    // An empty side with an incoming qualifier below still makes a match.
    for (int i = 3; i <= 6; ++i)
        Boite(i).m_Joueur = -1;
    Boite(1).m_Joueur = -1;
    EXPECT_FALSE(Tableau().IsMatch(1));
    Boite(4).SetQualifieEntrant(2);
    EXPECT_TRUE(Tableau().IsMatch(1));
    EXPECT_TRUE(Tableau().IsMatch(0));
}

TEST_F(DocListes, TitlesOfDraws) {
    EXPECT_EQ(GetTitre(Tableau()), "");
    Tableau().m_ClassementMin->SetValeur(30, 0);
    Tableau().m_ClassementMax->SetValeur(20, 0);
    // The title falls back in steps: a title of its own comes first, then the final type, then the
    // ranking range, which shrinks to one value when both ends are equal. Value 30 reads "30", 20
    // reads "15/1" and 10 reads "15". A group puts "Poule" in front.
    EXPECT_EQ(GetTitre(Tableau()), "30 \xE0 15/1");
    Tableau().m_ClassementMax->SetValeur(30, 0);
    EXPECT_EQ(GetTitre(Tableau()), "30");
    CTableau poule = Poule(&hote.m_types, 3);
    poule.m_ClassementMin->SetValeur(20, 0);
    poule.m_ClassementMax->SetValeur(10, 0);
    EXPECT_EQ(GetTitre(poule), "Poule 15/1 \xE0 15");
    Tableau().SetType(TABLEAU_FINAL);
    EXPECT_EQ(GetTitre(Tableau()), "Tableau final");
    Tableau().SetTitre("Principal");
    EXPECT_EQ(GetTitre(Tableau()), "Principal");
}

TEST_F(DocListes, APlayersMatches) {
    Boite(2).m_Date = CDate(6, 5, 2024);
    Boite(2).m_Heure.Set(14, 30);
    Boite(2).m_Court = 0;
    EXPECT_TRUE(doc.AfficherMatchesJoueur(2));
    // The label's own blanks and the one before the match's text.
    EXPECT_EQ(TextesLignes(doc), Lignes{"D x (\xE0 jouer)  Lundi 6 Mai 14h30 Central"});
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetBoite(), 2);
    EXPECT_EQ(doc.GetMessages().GetTitre(), "Messages d'erreurs - ");

    EXPECT_TRUE(doc.AfficherMatchesJoueur(0));
    // A won match 1 and waits in the final. The opponent there is not known yet, so the line
    // starts with an empty name.
    EXPECT_EQ(TextesLignes(doc), (Lignes{"B x (victoire)  6/1 6/2", " (\xE0 jouer) "}));
    EXPECT_TRUE(doc.AfficherMatchesJoueur(1));
    // The literal is cut in two because the f that follows is a hexadecimal digit and would be
    // read as part of the \xE9 escape.
    EXPECT_EQ(TextesLignes(doc), Lignes{"A x (d\xE9"
                                        "faite)  6/1 6/2"});
    // A winner who defaulted lost.
    Boite(1).m_Score->SetTexte("WO", 0, 0, 1);
    EXPECT_TRUE(doc.AfficherMatchesJoueur(1));
    EXPECT_EQ(TextesLignes(doc), Lignes{"A x (victoire)  WO"});

    CJoueur seul(&hote.m_types, false);
    seul.m_Nom = "E";
    doc.AjouterJoueur(4, seul, nullptr, false);
    doc.AfficherMessage("avant", -1, -1, -1, -1, POSITION_DOCUMENT);
    EXPECT_FALSE(doc.AfficherMatchesJoueur(4));
    // A player without matches still clears the former list, so "avant" is gone.
    EXPECT_TRUE(TextesLignes(doc).empty());
    EXPECT_FALSE(doc.AfficherMatchesJoueur(40));
}

TEST_F(DocListes, AGroupPlayersMatches) {
    CTableau poule = Poule(&hote.m_types, 3);
    // A group of three has 3 x 3 cells in boxes 0 to 8; its players come after them, in boxes 9 to
    // 11. Cell (row, column) is box 3 x row + column, so (0, 1) is box 1.
    poule.GetBoite(9)->m_Joueur = 0;
    poule.GetBoite(10)->m_Joueur = 1;
    poule.GetBoite(11)->m_Joueur = 2;
    // Cell (0, 1): A against B, won by B; cell (0, 2): A against C.
    poule.GetBoite(1)->m_Joueur = 1;
    doc.GetEpreuve(0)->AjouterTableau(1, poule);
    EXPECT_TRUE(doc.AfficherMatchesJoueur(1));
    EXPECT_EQ(TextesLignes(doc), (Lignes{"A x (d\xE9"
                                         "faite)  6/1 6/2",
                                         "C x (\xE0 jouer) ", "A x (victoire) "}));
    EXPECT_EQ(doc.GetMessages().GetLigne(2)->m_Reference.GetTableau(), 1);
    EXPECT_EQ(doc.GetMessages().GetLigne(2)->m_Reference.GetBoite(), 1);
    EXPECT_TRUE(doc.AfficherMatchesJoueur(2));
    EXPECT_EQ(TextesLignes(doc),
              (Lignes{"D x (\xE0 jouer) ", "B x (\xE0 jouer) ", "A x (\xE0 jouer) "}));
}

TEST_F(DocListes, ResultsList) {
    Boite(2).m_Joueur = 2;
    Boite(0).m_Joueur = 2;
    Boite(0).m_Score->SetTexte("7/5", 0, 0, 0);
    doc.AfficherPalmares(-1);
    EXPECT_EQ(doc.GetMessages().GetTitre(), "Palmar\xE8s");
    // C won match 0, so the other finalist is A from box 1. The semi-finalists are the losers of
    // matches 2 and 1, D and B. An empty line closes the event.
    EXPECT_EQ(TextesLignes(doc),
              (Lignes{"Messieurs Seniors - ", "Vainqueur: C x (7/5)", "Finaliste: A x",
                      "1/2 finaliste: D x", "1/2 finaliste: B x", ""}));
    EXPECT_EQ(doc.GetMessages().GetLigne(2)->m_Reference.GetBoite(), 1);

    CEpreuve autre(&hote.m_types, 2);
    autre.m_Flags = EPREUVE_FEMMES;
    autre.m_Categorie->SetCode(10, 0);
    doc.AjouterEpreuve(1, autre);
    doc.AfficherPalmares(1);
    EXPECT_EQ(TextesLignes(doc), (Lignes{"Dames Seniors -", "Pas de tableau final", ""}));
}

TEST_F(DocListes, NotesOfTheMatches) {
    Boite(2).m_Note = "pluie";
    Boite(5).m_Note = "retard";
    doc.AfficherCommentaires(-1, -1);
    // Box 2 has no winner yet, so its note stands alone; box 5 holds C, whose name follows the
    // note.
    EXPECT_EQ(TextesLignes(doc), (Lignes{"Messieurs Seniors - ", "pluie", "retard (C x)", ""}));
    doc.AfficherCommentaires(0, 0);
    EXPECT_EQ(TextesLignes(doc).size(), 3u);
    doc.AfficherCommentaires(0, 3);
    EXPECT_TRUE(TextesLignes(doc).empty());
}

TEST_F(DocListes, UnplanningANotifiedSideWritesALineAndANote) {
    Boite(2).m_Date = CDate(7, 5, 2024);
    Boite(2).m_Heure.Set(9, 0);
    ReferenceBoite ref{0, 0, 5};
    doc.SignalerDeprogrammation(ref);
    EXPECT_TRUE(TextesLignes(doc).empty());
    EXPECT_TRUE(Boite(2).m_Note.empty());
    // Box 5 feeds player 1 of match 2.
    Boite(2).SetPrevenu(1, PREVENU_OUI);
    Boite(2).m_Note = "vu";
    doc.SignalerDeprogrammation(ref);
    // Hours are padded to two places, hence the two blanks before 9h, and zero minutes are left
    // out.
    const std::string texte = "Match d\xE9programm\xE9 Mardi 7 Mai  9h, pr\xE9venir le joueur";
    EXPECT_EQ(TextesLignes(doc), Lignes{texte + " (C x)"});
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetJoueur(), 2);
    // An existing note is kept and the warning goes on a new line after it. The first call, with
    // nobody notified, left both the list and the note empty.
    EXPECT_EQ(Boite(2).m_Note, "vu\r\n" + texte + " C x");
    // Not below the outgoing level, or in no such draw: nothing.
    doc.SignalerDeprogrammation({0, 0, 0});
    doc.SignalerDeprogrammation({0, 4, 5});
    EXPECT_EQ(TextesLignes(doc).size(), 1u);
}

TEST_F(DocListes, ANewTimeForANotifiedMatch) {
    Boite(2).m_Date = CDate(7, 5, 2024);
    Boite(2).m_Heure.Set(9, 0);
    Boite(2).SetPrevenu(0, PREVENU_REPONDEUR);
    CHeure dix;
    dix.Set(10, 0);
    doc.SignalerChangementHoraire({0, 0, 2}, Boite(2).m_Date, Boite(2).m_Heure);
    EXPECT_TRUE(TextesLignes(doc).empty());
    // The text gives the old time, read from the box, while the new one comes as an argument. The
    // call must therefore be made before the box is changed. Side 0 of match 2 is box 6, which is
    // why D is named.
    doc.SignalerChangementHoraire({0, 0, 2}, Boite(2).m_Date, dix);
    const std::string texte = "Match d\xE9programm\xE9 Mardi 7 Mai  9h, pr\xE9venir le joueur";
    EXPECT_EQ(TextesLignes(doc), Lignes{texte + " (D x)"});
    EXPECT_EQ(Boite(2).m_Note, texte + " D x");
    doc.SignalerChangementHoraire({0, 0, 3}, Boite(2).m_Date, dix);
    EXPECT_EQ(TextesLignes(doc).size(), 1u);
}

} // namespace
