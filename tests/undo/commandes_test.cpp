// Every command code: done, undone and redone, the tournament compared as a
// whole with its state before and after.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "etat.h"
#include "hote.h"
#include "model/commandeboite.h"
#include "model/commandecourt.h"
#include "model/commandedocument.h"
#include "model/commandeepreuve.h"
#include "model/commandeinfos.h"
#include "model/commandejoueur.h"
#include "model/commandepoules.h"
#include "model/commandetableau.h"
#include "model/documentactif.h"
#include "petit.h"

namespace {

using Fabrique = std::function<std::unique_ptr<CCommande>(CDocVantrel&)>;

// One command to try. The expected hint has a high bit for the kind of change and a position in
// its low part: 0x10003 is a player inserted at 3, 0x20010 player 16 deleted, 0x1000001 a change
// in draw 1. For draws and boxes the event is not in it: deleting draw 0 gives 0x800000 in event 0
// and in event 1 alike.
struct Cas {
    std::string nom;
    // Gets the freshly built tournament and may alter it before returning the command; the state
    // to undo to is taken after it has run.
    Fabrique fabrique;
    // The hint of the first run.
    std::uint32_t indice;
};

// Where a command takes a new value, the lambda makes it as a local. The command runs after the
// lambda has returned, so it may keep nothing that points at such a local.
std::vector<Cas> TousLesCas() {
    std::vector<Cas> cas;
    cas.push_back({"10 new dates and names",
                   [](CDocVantrel& d) {
                       InfosTournoi infos = d.m_Infos;
                       infos.m_Debut = petit::Debut() + 3;
                       infos.m_Fin = petit::Debut() + 15;
                       infos.m_Nom = "Autre nom";
                       return std::make_unique<CCommandeInfos>("", CMD_MODIFIER_INFOS, d, &infos);
                   },
                   0});
    cas.push_back({"10 an end before the start",
                   [](CDocVantrel& d) {
                       InfosTournoi infos = d.m_Infos;
                       // Two days before petit::Debut(): the command has to accept such an end,
                       // since the test requires each case to run.
                       infos.m_Fin = petit::Debut() + -2;
                       return std::make_unique<CCommandeInfos>("", CMD_MODIFIER_INFOS, d, &infos);
                   },
                   0});
    cas.push_back({"20 an individual in the middle",
                   [](CDocVantrel& d) {
                       CJoueur j = petit::Individu(d.GetTypes(), 40);
                       // Inserting at 3 moves the players from 3 on up by one, so the numbers held
                       // in boxes and teams have to follow, and go back on undo.
                       return std::make_unique<CCommandeJoueur>("", CMD_AJOUTER_JOUEUR, d, &j, 3);
                   },
                   0x10003});
    cas.push_back({"20 a team at the end",
                   [](CDocVantrel& d) {
                       CJoueur e(d.GetTypes(), true);
                       e.m_Nom = "EQUIPE9";
                       e.m_Flags = JOUEUR_EQUIPE;
                       e.AjouterEquipier(0, 10, true);
                       e.AjouterEquipier(1, 12, true);
                       // The position equals the number of players, which appends: 0x12 in the
                       // hint is 18, the sixteen individuals and two teams already there.
                       return std::make_unique<CCommandeJoueur>("", CMD_AJOUTER_JOUEUR, d, &e,
                                                                d.GetNbJoueurs());
                   },
                   0x10012});
    cas.push_back({"21 new values and registrations",
                   [](CDocVantrel& d) {
                       CJoueur j = *d.GetJoueur(3);
                       j.m_Nom = "CHANGE";
                       j.m_Classement->SetValeur(5, 1);
                       // Player 3 is registered in event 1, so a registration is lost here and has
                       // to return on undo.
                       j.SetInscription(1, false);
                       return std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, d, &j, 3);
                   },
                   0x40003});
    cas.push_back({"22 a qualified player in two draws and a team",
                   [](CDocVantrel& d) {
                       // Player 4 stands in box 3 of draws 0 and 1 of event 0 and in team 16; the
                       // command gets just the number and has to find and keep all of that itself.
                       return std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, d,
                                                                nullptr, 4);
                   },
                   0x20004});
    cas.push_back({"22 a team in a draw",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, d,
                                                                nullptr, 16);
                   },
                   0x20010});
    cas.push_back({"30 an event between two",
                   [](CDocVantrel& d) {
                       // Inserted as event 1, which moves the later events, and with them the
                       // registrations that name them, up by one.
                       CEpreuve e(d.GetTypes(), 900);
                       e.m_Flags = EPREUVE_MIXTE;
                       return std::make_unique<CCommandeEpreuve>("", CMD_AJOUTER_EPREUVE, d, &e, 1);
                   },
                   0x80001});
    cas.push_back({"31 new own fields",
                   [](CDocVantrel& d) {
                       CEpreuve e(d.GetTypes(), 0);
                       e = *d.GetEpreuve(0);
                       e.m_Consolation = 1;
                       e.m_Couleur = 0x123456;
                       return std::make_unique<CCommandeEpreuve>("", CMD_MODIFIER_EPREUVE, d, &e,
                                                                 0);
                   },
                   0x200000});
    cas.push_back({"32 an event with draws and registrations",
                   [](CDocVantrel& d) {
                       // The event takes its draws with it, and the players' registrations for the
                       // events behind it shift down; undo has to rebuild both.
                       return std::make_unique<CCommandeEpreuve>("", CMD_SUPPRIMER_EPREUVE, d,
                                                                 nullptr, 0);
                   },
                   0x100000});
    cas.push_back({"40 a draw between two",
                   [](CDocVantrel& d) {
                       CTableau t = petit::Elimination(d.GetTypes(), 3, 1, TABLEAU_NORMAL, 800);
                       t.GetBoite(3)->m_Joueur = 14;
                       return std::make_unique<CCommandeTableau>("", CMD_AJOUTER_TABLEAU, d, &t, 0,
                                                                 1);
                   },
                   0x400001});
    cas.push_back({"41 new settings",
                   [](CDocVantrel& d) {
                       CTableau t(*d.GetTableau(0, 1));
                       t.SetTitre("Finale");
                       t.m_Verrouille = true;
                       t.GetBoite(4)->m_Joueur = 6;
                       return std::make_unique<CCommandeTableau>("", CMD_MODIFIER_TABLEAU, d, &t, 0,
                                                                 1);
                   },
                   0x1000001});
    cas.push_back({"43 a draw whose qualifier the next one holds",
                   [](CDocVantrel& d) {
                       // Draw 1 holds the qualifier coming out of this draw, so the deletion
                       // reaches into a draw that stays, and undo has to repair it as well.
                       return std::make_unique<CCommandeTableau>("", CMD_SUPPRIMER_TABLEAU, d,
                                                                 nullptr, 0, 0);
                   },
                   0x800000});
    cas.push_back({"43 a group feeding a final draw",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeTableau>("", CMD_SUPPRIMER_TABLEAU, d,
                                                                 nullptr, 1, 0);
                   },
                   0x800000});
    cas.push_back({"70 a court before the others",
                   [](CDocVantrel& d) {
                       // Matches keep their court as a number, so a new court 0 moves the numbers
                       // stored in the planned boxes.
                       return std::make_unique<CCommandeCourt>("", CMD_AJOUTER_COURT, d, "Neuf", 0);
                   },
                   0x8000000});
    cas.push_back({"71 a court with matches on and off the tournament days",
                   [](CDocVantrel& d) {
                       // Undo has to put matches back on court 1 and tell them from those that the
                       // renumbering brought down from court 2.
                       return std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, d, "", 1);
                   },
                   0x10000001});
    cas.push_back({"71 the first court",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, d, "", 0);
                   },
                   0x10000000});
    cas.push_back({"72 a new name",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeCourt>("", CMD_RENOMMER_COURT, d, "Annexe",
                                                               2);
                   },
                   0x20000002});
    // ---- Groups (event 1: a group of women 1, 3, 5, 7 feeding a final) ----
    cas.push_back({"33 two new groups before the others",
                   [](CDocVantrel& d) {
                       const CTableau modele = petit::ModelePoule(d.GetTypes(), 4, 650);
                       // The hint names the changed event, 1, and not a draw, even though what the
                       // command adds are draws.
                       return std::make_unique<CCommandePoules>("", CMD_CREER_POULES, d, modele, 1,
                                                                0);
                   },
                   0x200001});
    cas.push_back({"34 the group made again from the entries",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandePoules>("", CMD_GENERER_POULES, d,
                                                                *d.GetTableau(1, 0), 1, 0);
                   },
                   0x200001});
    cas.push_back({"37 the group's players shuffled",
                   [](CDocVantrel& d) {
                       // The redo is compared with the state the first run left, so a command that
                       // shuffles must restore that order and not draw a new one.
                       return std::make_unique<CCommandePoules>("", CMD_MELANGER_POULES, d,
                                                                *d.GetTableau(1, 0), 1, 0);
                   },
                   0x200001});
    // ---- Draw layouts (event 0: the qualifying draw feeds the final) ----
    cas.push_back({"42 a draw shrunk by a level",
                   [](CDocVantrel& d) {
                       // The draw has three levels: the first number of the size asks for two
                       // here, and for four in the next case.
                       return std::make_unique<CCommandeTableau>("", CMD_DIMENSIONNER_TABLEAU, d,
                                                                 nullptr, 0, 0, 2, 2);
                   },
                   0x1000000});
    cas.push_back({"42 a draw grown by a level",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeTableau>("", CMD_DIMENSIONNER_TABLEAU, d,
                                                                 nullptr, 0, 0, 4, 2);
                   },
                   0x1000000});
    cas.push_back({"42 a group of one more player",
                   [](CDocVantrel& d) {
                       // For a group the number counts players: five where the group has four.
                       return std::make_unique<CCommandeTableau>("", CMD_DIMENSIONNER_TABLEAU, d,
                                                                 nullptr, 1, 0, 5, 1);
                   },
                   0x1000000});
    // The final draw generated from the registrations, then staggered once
    // for the alignment, leaves room for either layout.
    const auto generer = [](CDocVantrel& d, bool echelonner) {
        CDocumentActifFixe actif(&d);
        CTableau& t = *d.GetTableau(0, 1);
        // Generating alone gives case 45 something to stagger. For case 46 the entries are
        // recomputed and staggered, and the draw's players are then listed and placed again, in
        // that order, because the placing follows the new entries.
        t.Generer(d, 0, d.GetEpreuve(0)->m_FormatMatch);
        if (!echelonner) return;
        t.RecalculerEntrees();
        t.EntreesEchelonnees();
        std::vector<std::int16_t> liste;
        t.ListerJoueurs(liste);
        t.PlacerJoueurs(d, liste);
    };
    // generer is captured by value: the cases outlive this function, and a reference to the local
    // would dangle.
    cas.push_back({"45 a generated draw staggered",
                   [generer](CDocVantrel& d) {
                       generer(d, false);
                       return std::make_unique<CCommandeTableau>("", CMD_ECHELONNER_TABLEAU, d,
                                                                 nullptr, 0, 1);
                   },
                   0x1000001});
    cas.push_back({"46 a staggered draw aligned",
                   [generer](CDocVantrel& d) {
                       // Alters the tournament outside the history, so undo must come back to the
                       // staggered draw and not to the one petit built.
                       generer(d, true);
                       return std::make_unique<CCommandeTableau>("", CMD_ALIGNER_TABLEAU, d,
                                                                 nullptr, 0, 1);
                   },
                   0x1000001});
    cas.push_back({"47 the qualifying draw shuffled",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeTableau>("", CMD_MELANGER_TABLEAU, d,
                                                                 nullptr, 0, 0);
                   },
                   0x1000000});
    cas.push_back({"48 the final draw generated",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeTableau>("", CMD_GENERER_TABLEAU, d,
                                                                 nullptr, 0, 1);
                   },
                   0x1000001});
    // ---- Boxes ----
    cas.push_back({"50 a player in an empty entry",
                   [](CDocVantrel& d) {
                       return CCommandeBoite::Joueur("", CMD_PROGRAMMER_JOUEUR, d, 0, 0, 13, 14,
                                                     nullptr);
                   },
                   0x4000000});
    cas.push_back({"50 a player over an incoming qualifier",
                   [](CDocVantrel& d) {
                       return CCommandeBoite::Joueur("", CMD_PROGRAMMER_JOUEUR, d, 0, 1, 5, 12,
                                                     nullptr);
                   },
                   0x4000001});
    cas.push_back({"51 a player taken out",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeBoite>("", CMD_ENLEVER_JOUEUR, d, 0, 0, 11);
                   },
                   0x4000000});
    // Both codes run the same change. The result also locks the draw, so the lock is part of what
    // undo takes back.
    for (const std::uint16_t code : {CMD_RESULTAT_MATCH, CMD_RESULTAT_MATCH_2})
        cas.push_back({"52, 53 a result that locks the draw",
                       [code](CDocVantrel& d) {
                           // Copie hands over a whole box, so it starts as a copy of box 4 and
                           // only the result is changed: the winner goes into the match's own box,
                           // beside the score and the note.
                           CBoite b(*d.GetBoite(0, 0, 4));
                           b.m_Joueur = 8;
                           b.m_Score->SetTexte("6/3 7/5", 0, 0, 0);
                           b.m_Note = "long match";
                           return CCommandeBoite::Copie("", code, d, 0, 0, 4, &b);
                       },
                       0x4000000});
    cas.push_back({"52 a group result that ranks the group",
                   [](CDocVantrel& d) {
                       CBoite b(*d.GetBoite(1, 0, 2));
                       // The winner is read from box 18 of the group, so it is one of its players
                       // whatever number petit gave it.
                       b.m_Joueur = d.GetBoite(1, 0, 18)->m_Joueur;
                       b.m_Score->SetTexte("6/2 6/2", 0, 0, 0);
                       return CCommandeBoite::Copie("", CMD_RESULTAT_MATCH, d, 1, 0, 2, &b);
                   },
                   0x4000000});
    cas.push_back({"54 a match planned",
                   [](CDocVantrel& d) {
                       CHeure h;
                       h.Set(16, 30);
                       // Box 1 of draw 1 goes to court 2, four days after petit::Debut(), at
                       // 16:30; all three values change in one command.
                       return CCommandeBoite::Programmation("", CMD_PLANIFIER_MATCH, d, 0, 1, 1, 2,
                                                            petit::Debut() + 4, h);
                   },
                   0x4000001});
    cas.push_back({"56 an incoming qualifier",
                   [](CDocVantrel& d) {
                       return CCommandeBoite::Marque("", CMD_AJOUTER_QUALIFIE_ENTRANT, d, 0, 0, 13,
                                                     3);
                   },
                   0x4000000});
    cas.push_back({"57 an incoming qualifier taken off with its player",
                   [](CDocVantrel& d) {
                       // Box 3 of draw 1 holds player 4 besides the mark, so undo has to bring
                       // back two things.
                       return std::make_unique<CCommandeBoite>("", CMD_ENLEVER_QUALIFIE_ENTRANT, d,
                                                               0, 1, 3);
                   },
                   0x4000001});
    cas.push_back({"58 a group's second qualifier",
                   [](CDocVantrel& d) {
                       return CCommandeBoite::Marque("", CMD_AJOUTER_QUALIFIE_SORTANT, d, 1, 0, 17,
                                                     2);
                   },
                   0x4000000});
    cas.push_back({"59 an outgoing qualifier the next draw holds",
                   [](CDocVantrel& d) {
                       // The next draw holds this qualifier; comparing the whole tournament covers
                       // both draws, while the hint names draw 0.
                       return std::make_unique<CCommandeBoite>("", CMD_ENLEVER_QUALIFIE_SORTANT, d,
                                                               0, 0, 1);
                   },
                   0x4000000});
    cas.push_back({"60 a seed",
                   [](CDocVantrel& d) {
                       return CCommandeBoite::Marque("", CMD_AJOUTER_TETE_SERIE, d, 0, 1, 4, 1);
                   },
                   0x4000001});
    cas.push_back({"61 a group's seed taken off",
                   [](CDocVantrel& d) {
                       return std::make_unique<CCommandeBoite>("", CMD_ENLEVER_TETE_SERIE, d, 1, 0,
                                                               19);
                   },
                   0x4000000});
    for (const std::uint16_t code : {CMD_DEPLACER_JOUEUR, CMD_REPLACER_JOUEUR})
        cas.push_back({"62, 63 a player moved to an empty entry",
                       [code](CDocVantrel& d) {
                           // The source box 11 comes before the event and the draw, the target box
                           // 13 after them.
                           return CCommandeBoite::Deplacement("", code, d, 11, 0, 0, 13);
                       },
                       0x4000000});
    cas.push_back({"64 a box pasted",
                   [](CDocVantrel& d) {
                       // Built empty and not copied from box 14, so the paste replaces the whole
                       // content.
                       CBoite b(d.GetTypes());
                       b.m_Joueur = 14;
                       b.m_Note = "coll\xE9"
                                  "e";
                       return CCommandeBoite::Copie("", CMD_RESTAURER_BOITE, d, 0, 0, 14, &b);
                   },
                   0x4000000});
    for (const std::uint16_t code : {CMD_PERMUTER_JOUEURS, CMD_REPERMUTER_JOUEURS})
        cas.push_back({"65, 66 two players swapped",
                       [code](CDocVantrel& d) {
                           return CCommandeBoite::Deplacement("", code, d, 12, 0, 0, 11);
                       },
                       0x4000000});
    // ---- Whole tournament ----
    cas.push_back({"82 the listed players deleted",
                   [](CDocVantrel& d) {
                       // The rows come from the host's list, here out of order. Each deletion
                       // shifts the players behind it: with 1 gone, 3 becomes 2 and 9 becomes 8,
                       // so the command cannot simply work through the numbers as listed.
                       CHoteUndo::Installe().m_lignes = {1, 16, 3, 9};
                       return std::make_unique<CCommandeDocument>("", CMD_SUPPRIMER_JOUEURS_LISTES,
                                                                  d, -1, -1);
                   },
                   0});
    cas.push_back({"83 the players of the draws registered",
                   [](CDocVantrel& d) {
                       d.GetEpreuve(0)->NumeroterEntrees();
                       // Two players of the draws are unregistered first, so the command finds
                       // someone to register.
                       d.InscrireJoueur(4, 0, false);
                       d.InscrireJoueur(0, 0, false);
                       return std::make_unique<CCommandeDocument>(
                           "", CMD_INSCRIRE_JOUEURS_PROGRAMMES, d, 0, -1);
                   },
                   0});
    cas.push_back({"84 the event's match format in every match",
                   [](CDocVantrel& d) {
                       // Only the event's format changes here, before the state is recorded; the
                       // command then has to carry it into the matches.
                       d.GetEpreuve(0)->m_FormatMatch->SetCle(3);
                       return std::make_unique<CCommandeDocument>("", CMD_MODIFIER_FORMAT_MATCHES,
                                                                  d, 0, -1);
                   },
                   0});
    // Relies on the clearing codes being consecutive; both ends are included.
    for (std::uint16_t code = CMD_EFFACER_ADRESSES; code <= CMD_EFFACER_TELEPHONES; ++code)
        cas.push_back({"clearing " + std::to_string(code) + " of listed players",
                       [code](CDocVantrel& d) {
                           CHoteUndo::Installe().m_lignes = {0, 3, 16};
                           return std::make_unique<CCommandeDocument>("", code, d, -1, -1);
                       },
                       0x40000});
    return cas;
}

// Gives each test a new small tournament and a host that collects hints, selections and list rows.
// The count of live type objects is taken before the tournament exists and compared once it is
// gone, so a command that leaks one shows up.
class Commandes : public ::testing::Test {
protected:
    void SetUp() override {
        vivants = typetest::ObjetsVivants();
        doc = std::make_unique<CDocVantrel>();
        petit::Construire(*doc);
        // Reads away the hints that building left behind, so that a test sees those of its own
        // commands.
        hote.Indices();
    }
    void TearDown() override {
        // The history lives in the document, so this also destroys the commands and the values
        // they keep; counting earlier would include them.
        doc.reset();
        EXPECT_EQ(typetest::ObjetsVivants(), vivants);
    }
    CListeCommandes& liste() { return doc->GetListeCommandes(); }

    CHoteUndo hote;
    std::unique_ptr<CDocVantrel> doc;
    std::int32_t vivants = 0;
};

TEST_F(Commandes, EachCodeUndoesAndRedoesToTheSameState) {
    for (const Cas& c : TousLesCas()) {
        SCOPED_TRACE(c.nom);
        // A new tournament per case keeps one command's effects and history out of the next.
        doc = std::make_unique<CDocVantrel>();
        petit::Construire(*doc);
        hote.Indices();
        // The host outlives the cases, and rows set by an earlier one must not reach this one.
        // Cleared before the fabrique runs, as that may set its own.
        hote.m_lignes.clear();
        // Some cases prepare the tournament as they make their command.
        std::unique_ptr<CCommande> commande = c.fabrique(*doc);
        // Taken after the fabrique has run, so its preparations count as the starting point and
        // are not undone.
        const std::string avant = etat::Etat(*doc);
        ASSERT_TRUE(liste().Executer(std::move(commande)));
        EXPECT_TRUE(doc->IsModified());
        const std::vector<std::uint32_t> indices = hote.Indices();
        ASSERT_FALSE(indices.empty());
        // A command may send several hints; the last one alone is checked.
        EXPECT_EQ(indices.back(), c.indice);
        const std::string apres = etat::Etat(*doc);
        // Without a visible change the undo comparison below would pass for a command that did
        // nothing.
        EXPECT_NE(avant, apres);
        // The second round undoes a redone command, which shows that redo keeps the old values as
        // the first run did.
        for (int tour = 0; tour < 2; ++tour) {
            ASSERT_TRUE(liste().Annuler());
            EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
            ASSERT_TRUE(liste().Refaire());
            EXPECT_EQ(etat::Ecart(apres, etat::Etat(*doc)), "");
        }
    }
}

} // namespace

namespace {

// A refused inverse run leaves the command holding what it held: once the
// obstacle is gone, undo still brings the old values back.
TEST_F(Commandes, ARefusedUndoOfAPlayerChangeKeepsTheOldValues) {
    const std::string avant = etat::Etat(*doc);
    // Player 3, a woman of the women's event, becomes an unregistered man.
    CJoueur j = *doc->GetJoueur(3);
    j.m_Flags = 0;
    j.m_Nom = "CHANGE";
    // Without this the change itself would be refused, as a man cannot be registered in the
    // women's event; ARefusedCommandIsNotKept relies on that.
    j.SetInscription(1, false);
    ASSERT_TRUE(
        liste().Executer(std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, *doc, &j, 3)));
    // The women's event turns men's outside the history: the old values,
    // a woman registered in it, are refused.
    doc->GetEpreuve(1)->m_Flags = 0;
    EXPECT_FALSE(liste().Annuler());
    // A refused undo changes nothing: the new name still stands, and the command stays the one to
    // undo next.
    EXPECT_EQ(doc->GetJoueur(3)->m_Nom.GetTexte(), "CHANGE");
    // Put back by hand, so that the remaining undo alone decides whether the states match.
    doc->GetEpreuve(1)->m_Flags = EPREUVE_FEMMES;
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, ARefusedUndoOfAnEventChangeKeepsTheOldFields) {
    const std::string avant = etat::Etat(*doc);
    CEpreuve e(doc->GetTypes(), 0);
    e = *doc->GetEpreuve(1);
    // Women stay allowed in a mixed event, so this change passes with the registrations in place.
    e.m_Flags = EPREUVE_MIXTE;
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeEpreuve>("", CMD_MODIFIER_EPREUVE, *doc, &e, 1)));
    // A man enters the mixed event: going back to women is refused.
    doc->InscrireJoueur(0, 1, true);
    EXPECT_FALSE(liste().Annuler());
    EXPECT_EQ(doc->GetEpreuve(1)->m_Flags, EPREUVE_MIXTE);
    // Taken off directly as well, which both removes the obstacle and lets the final state equal
    // the first.
    doc->InscrireJoueur(0, 1, false);
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, ARefusedCommandIsNotKept) {
    // A man would stand registered in the women's event.
    CJoueur j = *doc->GetJoueur(3);
    // The registration in event 1 is left on, which is what makes the change refused.
    j.m_Flags = 0;
    const std::string avant = etat::Etat(*doc);
    EXPECT_FALSE(
        liste().Executer(std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, *doc, &j, 3)));
    // Court 7 and, below, player 99 do not exist: a bad position is refused, not clamped.
    EXPECT_FALSE(
        liste().Executer(std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, *doc, "", 7)));
    EXPECT_FALSE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 99)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, ARefusedLayoutLeavesTheDrawsAsTheyWere) {
    // Three levels leave no room to stagger.
    const std::string avant = etat::Etat(*doc);
    EXPECT_FALSE(liste().Executer(
        std::make_unique<CCommandeTableau>("", CMD_ECHELONNER_TABLEAU, *doc, nullptr, 0, 0)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, DeletingAPlayerInALockedDrawIsRefusedAndNotKept) {
    // Player 4 stands in box 3 of this draw, so the lock blocks the deletion.
    doc->GetTableau(0, 0)->m_Verrouille = true;
    EXPECT_FALSE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 4)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_EQ(doc->GetNbJoueurs(), petit::NB_INDIVIDUS + 2);
}

TEST_F(Commandes, UndoingAPlayerDeletionPutsBackItsBoxesAndTeam) {
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 4)));
    // With player 4 gone, team 16 has become player 15 and keeps two of its three members.
    EXPECT_EQ(doc->GetJoueur(15)->GetNbEquipiers(), 2);
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(3)->m_Joueur, -1);
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(doc->GetJoueur(16)->GetEquipier(2), 4);
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(3)->m_Joueur, 4);
    EXPECT_EQ(GetTexteType(doc->GetTableau(0, 0)->GetBoite(3)->m_Score), "6/4 6/4");
    // The next draw, which held the player as a qualifier, gets it back too.
    EXPECT_EQ(doc->GetTableau(0, 1)->GetBoite(3)->m_Joueur, 4);
}

TEST_F(Commandes, CommandsShowWhatTheyChange) {
    hote.m_selections.clear();
    // Deleting event 2 selects event 1, the one before it; deleting court 2 likewise selects court
    // 1. Fields that do not apply are -1.
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeEpreuve>("", CMD_SUPPRIMER_EPREUVE, *doc, nullptr, 2)));
    ASSERT_TRUE(
        liste().Executer(std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, *doc, "", 2)));
    const std::vector<SelectionVue> attendues = {{SELECTION_EPREUVES, 1, -1, -1},
                                                 {SELECTION_PLANNING, -1, -1, 1}};
    EXPECT_EQ(hote.m_selections, attendues);
}

} // namespace
