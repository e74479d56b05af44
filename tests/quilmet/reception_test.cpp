// Files of the companion program taken back: winners and scores only where
// the tournament has none, notes merged once, the summons of the boxes the
// winners go to, the players merged with their licence conflicts listed;
// and every kind of bad file, each with its outcome and nothing half done.
#include <filesystem>
#include <functional>

#include "model/commande.h"
#include "model/listecommandes.h"

#include "model/docvantrel.h"
#include "print/common/recordshote.h"
#include "tests/common/commandes.h"
#include "tests/quilmet/compagnon.h"
#include "tests/quilmet/fixture.h"
#include "tools/toolbox/quilmettextes.h"

namespace {

using namespace quilmettest;
using namespace vtr::quilmet;
using vtr::extension::Texte;

std::string S(std::string_view v) {
    return std::string(v);
}

class Reception : public Echange {
protected:
    // The file the companion gives back for the day sent, with results on
    // four matches and edited players.
    compagnon::Fichier Retour() {
        compagnon::Fichier f;
        f.id = p.Doc().GetIdentifiant();
        f.nom = "Open d'\xE9t\xE9";
        const long ep = p.Doc().GetEpreuve(0)->m_Identifiant;
        const long ta = p.Doc().GetTableau(0, 0)->m_Identifiant;
        // Each row names its box by indices and again by the identifiers of event and draw. Boxes
        // 3 and 4 carry a 1 after the score, and the first test expects both sides of box 1 to be
        // notified from them; the other rows carry 0.
        f.matches = {
            {0, 0, 3, ep, ta, 0, "6/4 6/4", 1, "Court lent"},
            {0, 0, 4, ep, ta, 3, "7/5 6/2", 1, ""},
            // Neither side of the match.
            {0, 0, 5, ep, ta, 2, "6/0 6/0", 0, ""},
            // Decided already in the tournament.
            {0, 0, 6, ep, ta, 6, "6/0 6/0", 0, "Revanche"},
            {0, 0, 1, ep, ta, -1, "", 0, ""},
        };
        for (int i = 0; i < 8; ++i) {
            compagnon::Joueur j;
            j.id = i;
            // Copied within the statement, while the temporary record returned by Joueur still
            // exists.
            j.nom = S(Texte(Joueur(i).nom));
            j.prenom = "Jean";
            // Only player 0 keeps the tournament's licence. Players 1 to 7 come back with 9001 to
            // 9007 against 1001 to 1007.
            j.licence = std::to_string(i == 0 ? 1000 : 9000 + i);
            f.joueurs.push_back(j);
        }
        f.joueurs[0].commentaire = "Gaucher";
        // Renumbered on the companion's side: another player at index 7.
        f.joueurs[7].nom = "INCONNU";
        return f;
    }
    int Lignes(const std::string& debut) {
        int n = 0;
        // This overload hides the fixture's Lignes, hence the qualified name here and in the tests
        // below.
        for (const std::string& l : Echange::Lignes())
            n += l.starts_with(debut) ? 1 : 0;
        return n;
    }
};

TEST_F(Reception, ResultsWhereNoneNotesOnceSummonsAndFivePlayerConflicts) {
    const compagnon::Fichier retour = Retour();
    const std::string f = Compagnon(compagnon::Ecrire(retour));
    if (essai::Disponible("xmllint")) {
        const essai::Resultat r = essai::Executer(
            {"xmllint", "--noout", "--relaxng",
             std::string(VTR_SOURCE_DIR_BUILD) + "/tests/quilmet/planning.rng", f});
        EXPECT_EQ(r.code, 0) << r.erreurs;
    }
    const int etapes = Etapes();
    // Entries that are passed over don't spoil the outcome: one match and one player of this file
    // are ignored and the result is still OK.
    ASSERT_EQ(Recevoir(f), kRecuOk);
    // The file's day is the one the window shows, so no confirmation is asked.
    EXPECT_TRUE(questions.empty());

    EXPECT_EQ(Boite(0, 0, 3).joueur, 0);
    EXPECT_EQ(Texte(Boite(0, 0, 3).score), "6/4 6/4");
    EXPECT_EQ(Texte(Boite(0, 0, 3).note), "Court lent");
    EXPECT_EQ(Boite(0, 0, 4).joueur, 3);
    // Player 2 belongs to box 4, so he can't win box 5, and the score is dropped along with him.
    EXPECT_EQ(Boite(0, 0, 5).joueur, -1);
    EXPECT_EQ(Texte(Boite(0, 0, 5).score), "");
    // The winner and score already there stay, but the file's note is still merged: notes don't
    // depend on the result being taken.
    EXPECT_EQ(Boite(0, 0, 6).joueur, 7);
    EXPECT_EQ(Texte(Boite(0, 0, 6).score), "6/1 6/1");
    EXPECT_EQ(Texte(Boite(0, 0, 6).note), "Revanche");
    // Both sides of the semi-final were told.
    EXPECT_EQ(Boite(0, 0, 1).notifie1, 1);
    EXPECT_EQ(Boite(0, 0, 1).notifie2, 1);
    // Box 2 is fed by boxes 5 and 6, and neither row carries the mark.
    EXPECT_EQ(Boite(0, 0, 2).notifie1, 0);

    // Licences stay the tournament's; five of the six conflicts listed.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Texte(Joueur(i).licenceLongue), std::to_string(1000 + i));
    EXPECT_NE(Texte(Joueur(0).commentaire).find("Gaucher"), std::string::npos);
    // Players 1 to 6 conflict, which makes six; player 7 is rejected for his name before his
    // licence counts. The list stops after five, so 1005 is the last shown and 1006 is not.
    EXPECT_EQ(Lignes("Erreur licence "), 5);
    EXPECT_EQ(Lignes("Erreur licence 1001 --> 9001"), 1);
    EXPECT_EQ(Lignes("Erreur licence 1006 --> 9006"), 0);
    EXPECT_EQ(Lignes("---> joueur ignor\xE9 (INCONNU) : ce n'est pas HUBERT"), 1);
    EXPECT_EQ(Lignes("---> match ignor\xE9 : \xE9preuve 0, tableau 0, bo\xEEte 5 (vainqueur 2)"), 1);
    EXPECT_EQ(Lignes("Mise \xE0 jour du Planning de Mardi 02/06/2026 - Open d'\xE9t\xE9"), 1);
    EXPECT_EQ(Lignes("OK"), 1);

    // Results in one step, summons and players in another; each undoes whole.
    ASSERT_EQ(Etapes(), etapes + 2);
    CListeCommandes& l = p.Doc().GetListeCommandes();
    EXPECT_EQ(l.GetCourante()->GetNom(), "Mise \xE0 jour joueurs");
    ASSERT_TRUE(l.Annuler());
    // The summons go with the players' step, while the result of box 3 belongs to the step below
    // and survives the first undo.
    EXPECT_EQ(Boite(0, 0, 1).notifie1, 0);
    EXPECT_EQ(Boite(0, 0, 3).joueur, 0);
    EXPECT_EQ(l.GetCourante()->GetNom(), "Mise \xE0 jour scores");
    ASSERT_TRUE(l.Annuler());
    EXPECT_EQ(Boite(0, 0, 3).joueur, -1);
    EXPECT_EQ(Texte(Boite(0, 0, 3).note), "");
    // Redone so that the second reception meets a tournament that already has these results and
    // notes.
    ASSERT_TRUE(l.Refaire());
    ASSERT_TRUE(l.Refaire());

    // The same file again: nothing more, the note not twice.
    ASSERT_EQ(Recevoir(f), kRecuOk);
    EXPECT_EQ(Texte(Boite(0, 0, 3).note), "Court lent");
    EXPECT_EQ(Texte(Boite(0, 0, 6).note), "Revanche");
    // A note of the tournament gets the file's on a line of its own.
    compagnon::Fichier autre = Retour();
    autre.matches[0].note = "Pluie";
    ASSERT_EQ(Recevoir(Compagnon(compagnon::Ecrire(autre), "autre.pqm")), kRecuOk);
    EXPECT_EQ(Texte(Boite(0, 0, 3).note), "Court lent\r\nPluie");
}

TEST_F(Reception, ResultsFollowTheIdentitiesOfRenumberedEventsAndDraws) {
    // Identifiers of another draw: refused, whatever the indices say.
    compagnon::Fichier g = Retour();
    g.matches = {g.matches[1]};
    g.matches[0].idTableau += 1;
    // Without players, the one match left decides alone what happens.
    g.joueurs.clear();
    ASSERT_EQ(Recevoir(Compagnon(compagnon::Ecrire(g), "g.pqm")), kRecuOk);
    EXPECT_EQ(Boite(0, 0, 4).joueur, -1);
    EXPECT_EQ(Lignes("---> match ignor\xE9 : \xE9preuve 0, tableau 0, bo\xEEte 4"), 1);
    // An event inserted before ours on the referee's side: the file's
    // indices are one behind, its identifiers still name our draw.
    compagnon::Fichier f = Retour();
    // The tournament has a single event, at index 0. Index 1 therefore leads nowhere, and the
    // match can be found only through its identifiers.
    for (compagnon::Match& m : f.matches)
        m.epreuve = 1;
    ASSERT_EQ(Recevoir(Compagnon(compagnon::Ecrire(f))), kRecuOk);
    EXPECT_EQ(Boite(0, 0, 3).joueur, 0);
    EXPECT_EQ(Boite(0, 0, 4).joueur, 3);
}

TEST_F(Reception, AFileOfAnotherDayAsksFirstThenShowsThatDay) {
    compagnon::Fichier f = Retour();
    f.joueurs.clear();
    const std::string chemin = Compagnon(compagnon::Ecrire(f));
    // The window shows 1 June while the file is for 2 June, which is what triggers the question.
    fenetre.jour = 0;
    reponse = false;
    const std::string avant = Etat();
    EXPECT_EQ(Recevoir(chemin), kAnnulation);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Mardi 02/06/2026"), std::string::npos);
    // Refusing must leave each box and player byte for byte as it was.
    EXPECT_EQ(Etat(), avant);
    reponse = true;
    EXPECT_EQ(Recevoir(chemin), kRecuOk);
    EXPECT_EQ(Boite(0, 0, 3).joueur, 0);
    ASSERT_FALSE(fenetre.montre.empty());
    // The window is moved to the file's day, index 1, so the referee sees what was updated.
    EXPECT_EQ(fenetre.montre.back(), 1);
}

// Each bad file gives its outcome; what was not committed is gone and no
// step is left half made.
TEST_F(Reception, BadFilesGiveTheirOutcomeAndLeaveTheTournamentWhole) {
    // fabriquer receives a fresh good file, spoils it and returns the bytes to write. issue is the
    // expected outcome.
    struct Cas {
        const char* nom;
        std::function<std::string(compagnon::Fichier&)> fabriquer;
        int issue;
        int etapes; // steps committed
    };
    const auto ecrire = [](compagnon::Fichier& f) { return compagnon::Ecrire(f); };
    // Results are committed before the players are read. A fault among the matches therefore
    // leaves 0 steps, and one among the players leaves 1. The binary case passes its length
    // because a plain literal would end at the leading zero byte.
    const Cas cas[] = {
        {"another source", [&](compagnon::Fichier& f) { f.source = "Vantrel"; return ecrire(f); },
         kPasDePlanning, 0},
        {"no prolog", [](compagnon::Fichier&) { return std::string("<planning src=\"Quilmet\">"); },
         kPasDePlanning, 0},
        {"empty", [](compagnon::Fichier&) { return std::string(); }, kPasDePlanning, 0},
        {"binary", [](compagnon::Fichier&) { return std::string("\x00\xFF<?xml\x01<<<>>", 12); },
         kPasDePlanning, 0},
        {"one revision newer", [&](compagnon::Fichier& f) { f.version = "1.12.0.1"; return ecrire(f); },
         kVersionIncompatible, 0},
        {"a newer major version", [&](compagnon::Fichier& f) { f.version = "2.0.0.0"; return ecrire(f); },
         kVersionIncompatible, 0},
        {"no version", [&](compagnon::Fichier& f) { f.version = "x"; return ecrire(f); },
         kVersionIncompatible, 0},
        {"another tournament", [&](compagnon::Fichier& f) { f.id += 1; return ecrire(f); },
         kAutreTournoi, 0},
        {"no matches element",
         [&](compagnon::Fichier& f) {
             const std::string s = ecrire(f);
             return s.substr(0, s.find("<matches"));
         },
         kRienAImporter, 0},
        {"truncated among the matches",
         [&](compagnon::Fichier& f) {
             const std::string s = ecrire(f);
             // The inner search finds the first match and 10 characters more go past its tag; the
             // cut then falls three characters into the second. The trailing blank in the pattern
             // keeps it from stopping at the matches element.
             return s.substr(0, s.find("<match ", s.find("<match ") + 10) + 3);
         },
         kStructureIncorrecte, 0},
        {"more matches announced", [&](compagnon::Fichier& f) { f.nbMatches = 9; return ecrire(f); },
         kStructureIncorrecte, 0},
        {"more players announced", [&](compagnon::Fichier& f) { f.nbJoueurs = 12; return ecrire(f); },
         kStructureIncorrecte, 1},
        {"truncated among the players",
         [&](compagnon::Fichier& f) {
             const std::string s = ecrire(f);
             // The last such element belongs to the last player, so the matches are complete and
             // already committed when the text breaks off.
             return s.substr(0, s.rfind("<montantCheque"));
         },
         kStructureIncorrecte, 1},
        {"indices outside the tournament",
         [&](compagnon::Fichier& f) {
             // Box 400 lies outside the 15 boxes however the draw is looked up. With nothing to
             // change, no empty step may appear in the undo list.
             for (auto& m : f.matches) {
                 m.epreuve = 99;
                 m.boite = 400;
             }
             for (auto& j : f.joueurs)
                 j.id = 5000;
             return ecrire(f);
         },
         kRecuOk, 0},
        {"a day outside the tournament", [&](compagnon::Fichier& f) { f.jour = 77; return ecrire(f); },
         kRecuOk, 1},
        {"overlong texts",
         [&](compagnon::Fichier& f) {
             f.matches[0].score = std::string(400, '6');
             f.matches[0].note = std::string(3000, 'n');
             f.joueurs[0].commentaire = std::string(5000, 'c');
             f.joueurs[1].nom = std::string(600, 'Z');
             return ecrire(f);
         },
         kRecuOk, 2},
        {"a team with too many members",
         [&](compagnon::Fichier& f) {
             f.joueurs[0].type = "equipe";
             f.joueurs[0].equipiers = {1, 2, 3, 4, 5, 6, 7};
             return ecrire(f);
         },
         kStructureIncorrecte, 1},
    };
    CListeCommandes& liste = p.Doc().GetListeCommandes();
    // Emptied so that Etapes gives the steps of one case directly, without a difference to
    // compute.
    liste.Vider();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        compagnon::Fichier f = Retour();
        const std::string chemin = Compagnon(c.fabriquer(f), "mauvais.pqm");
        // Taken before the reception; it serves twice, at once for cases without a step and after
        // the undo for all.
        const std::string avant = Etat();
        reponse = true;
        EXPECT_EQ(Recevoir(chemin), c.issue);
        EXPECT_EQ(Etapes(), c.etapes);
        // No working copy may remain, whether the reception ended well or broke off in the middle.
        EXPECT_TRUE(p.Doc().m_Copie == nullptr);
        if (c.etapes == 0) {
            EXPECT_TRUE(Etat() == avant) << Echange::Lignes().back();
        }
        EXPECT_EQ(Echange::Lignes().back().empty(), false);
        // Undo takes back whatever was committed, whole.
        for (int k = 0; k < c.etapes; ++k)
            EXPECT_TRUE(liste.Annuler());
        EXPECT_TRUE(Etat() == avant) << "after undo";
        // Clears the undone steps too, so the next case starts from the same tournament and a
        // count of zero.
        liste.Vider();
    }
}

TEST_F(Reception, OverlongTextsAreCutToWhatTheRecordsHold) {
    compagnon::Fichier f = Retour();
    f.matches[0].note = std::string(3000, 'n');
    // The score is far too long, yet the winner must still be taken, as checked below.
    f.matches[0].score = "6/4 6/4" + std::string(400, ' ') + "x";
    f.joueurs[0].commentaire = std::string(5000, 'c');
    ASSERT_EQ(Recevoir(Compagnon(compagnon::Ecrire(f))), kRecuOk);
    // 99 characters remain, as FusionnerTexte leaves under a limit of 100: the limit includes the
    // closing zero.
    EXPECT_EQ(Texte(Boite(0, 0, 3).note), std::string(99, 'n'));
    EXPECT_EQ(Boite(0, 0, 3).joueur, 0);
    EXPECT_EQ(Texte(Joueur(0).commentaire), std::string(99, 'c'));
}

TEST_F(Reception, MissingFileOldHostAndTheTextMerge) {
    // A file that isn't there gives the same outcome as one that holds no planning.
    EXPECT_EQ(Recevoir(p.Sortie("absent.pqm")), kPasDePlanning);
    EXPECT_EQ(Echange::Lignes().back(), TexteQuilmet(kPasDePlanning));
    // Lower than the version the fixture sets. The path is still the absent one, so the different
    // outcome shows that the host is checked before the file is opened.
    table.version = 0x00090907;
    EXPECT_EQ(Recevoir(p.Sortie("absent.pqm")), kHoteAncien);
    EXPECT_EQ(FusionnerTexte("", "b", 100), "b");
    EXPECT_EQ(FusionnerTexte("a", "", 100), "a");
    // A text already contained in the other is not added again, which is why receiving a file
    // twice changes nothing.
    EXPECT_EQ(FusionnerTexte("abc", "b", 100), "abc");
    EXPECT_EQ(FusionnerTexte("a", "b", 100), "a\r\nb");
    // The reverse case: the file's text contains ours, so it replaces it instead of following on a
    // new line.
    EXPECT_EQ(FusionnerTexte("Court lent", "Court lent, pluie", 100), "Court lent, pluie");
    // 98 characters, the line break and the b make 101; cut to 99, only the first half of the line
    // break is left.
    EXPECT_EQ(FusionnerTexte(std::string(98, 'x'), "b", 100), std::string(98, 'x') + "\r");
    // The program's version comes first, the file's second. Parts are compared as numbers from the
    // left: 11 is below 12, so the later 9.9 doesn't matter.
    EXPECT_TRUE(VersionCompatible("1.12.0.0", "1.11.9.9"));
    EXPECT_TRUE(VersionCompatible("1.12.0.0", "1.12.0.0"));
    EXPECT_FALSE(VersionCompatible("1.12.0.0", "1.12.0.1"));
    // Three parts are not completed with a zero; a version that isn't whole is refused.
    EXPECT_FALSE(VersionCompatible("1.12.0.0", "1.12.0"));
    // Minutes since midnight: 9 x 60 + 30 = 570. An empty time gives 32767, the largest signed
    // 16-bit value, later than any time of day.
    EXPECT_EQ(ConvertirHeure("09:30"), 570);
    EXPECT_EQ(ConvertirHeure(""), 32767);
}

} // namespace
