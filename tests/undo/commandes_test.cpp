// Every command code: done, undone and redone, the tournament compared as a
// whole with its state before and after.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "etat.h"
#include "hote.h"
#include "model/commandecourt.h"
#include "model/commandeepreuve.h"
#include "model/commandeinfos.h"
#include "model/commandejoueur.h"
#include "model/commandetableau.h"
#include "petit.h"

namespace {

using Fabrique = std::function<std::unique_ptr<CCommande>(CDocVantrel&)>;

struct Cas {
    const char* nom;
    Fabrique fabrique;
    // The hint of the first run.
    std::uint32_t indice;
};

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
                       infos.m_Fin = petit::Debut() + -2;
                       return std::make_unique<CCommandeInfos>("", CMD_MODIFIER_INFOS, d, &infos);
                   },
                   0});
    cas.push_back({"20 an individual in the middle",
                   [](CDocVantrel& d) {
                       CJoueur j = petit::Individu(d.GetTypes(), 40);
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
                       return std::make_unique<CCommandeJoueur>("", CMD_AJOUTER_JOUEUR, d, &e,
                                                                d.GetNbJoueurs());
                   },
                   0x10012});
    cas.push_back({"21 new values and registrations",
                   [](CDocVantrel& d) {
                       CJoueur j = *d.GetJoueur(3);
                       j.m_Nom = "CHANGE";
                       j.m_Classement->SetValeur(5, 1);
                       j.SetInscription(1, false);
                       return std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, d, &j, 3);
                   },
                   0x40003});
    cas.push_back({"22 a qualified player in two draws and a team",
                   [](CDocVantrel& d) {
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
                       return std::make_unique<CCommandeCourt>("", CMD_AJOUTER_COURT, d, "Neuf", 0);
                   },
                   0x8000000});
    cas.push_back({"71 a court with matches on and off the tournament days",
                   [](CDocVantrel& d) {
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
    return cas;
}

class Commandes : public ::testing::Test {
protected:
    void SetUp() override {
        vivants = typetest::ObjetsVivants();
        doc = std::make_unique<CDocVantrel>();
        petit::Construire(*doc);
        hote.Indices();
    }
    void TearDown() override {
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
        doc = std::make_unique<CDocVantrel>();
        petit::Construire(*doc);
        hote.Indices();
        const std::string avant = etat::Etat(*doc);
        ASSERT_TRUE(liste().Executer(c.fabrique(*doc)));
        EXPECT_TRUE(doc->IsModified());
        const std::vector<std::uint32_t> indices = hote.Indices();
        ASSERT_FALSE(indices.empty());
        EXPECT_EQ(indices.back(), c.indice);
        const std::string apres = etat::Etat(*doc);
        EXPECT_NE(avant, apres);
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
    j.SetInscription(1, false);
    ASSERT_TRUE(
        liste().Executer(std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, *doc, &j, 3)));
    // The women's event turns men's outside the history: the old values,
    // a woman registered in it, are refused.
    doc->GetEpreuve(1)->m_Flags = 0;
    EXPECT_FALSE(liste().Annuler());
    EXPECT_EQ(doc->GetJoueur(3)->m_Nom.GetTexte(), "CHANGE");
    doc->GetEpreuve(1)->m_Flags = EPREUVE_FEMMES;
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, ARefusedUndoOfAnEventChangeKeepsTheOldFields) {
    const std::string avant = etat::Etat(*doc);
    CEpreuve e(doc->GetTypes(), 0);
    e = *doc->GetEpreuve(1);
    e.m_Flags = EPREUVE_MIXTE;
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeEpreuve>("", CMD_MODIFIER_EPREUVE, *doc, &e, 1)));
    // A man enters the mixed event: going back to women is refused.
    doc->InscrireJoueur(0, 1, true);
    EXPECT_FALSE(liste().Annuler());
    EXPECT_EQ(doc->GetEpreuve(1)->m_Flags, EPREUVE_MIXTE);
    doc->InscrireJoueur(0, 1, false);
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, ARefusedCommandIsNotKept) {
    // A man would stand registered in the women's event.
    CJoueur j = *doc->GetJoueur(3);
    j.m_Flags = 0;
    const std::string avant = etat::Etat(*doc);
    EXPECT_FALSE(
        liste().Executer(std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, *doc, &j, 3)));
    EXPECT_FALSE(
        liste().Executer(std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, *doc, "", 7)));
    EXPECT_FALSE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 99)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(etat::Ecart(avant, etat::Etat(*doc)), "");
}

TEST_F(Commandes, DeletingAPlayerInALockedDrawIsRefusedAndNotKept) {
    doc->GetTableau(0, 0)->m_Verrouille = true;
    EXPECT_FALSE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 4)));
    EXPECT_EQ(liste().GetNbCommandes(), 0);
    EXPECT_EQ(doc->GetNbJoueurs(), petit::NB_INDIVIDUS + 2);
}

TEST_F(Commandes, UndoingAPlayerDeletionPutsBackItsBoxesAndTeam) {
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, *doc, nullptr, 4)));
    EXPECT_EQ(doc->GetJoueur(15)->GetNbEquipiers(), 2);
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(3)->m_Joueur, -1);
    ASSERT_TRUE(liste().Annuler());
    EXPECT_EQ(doc->GetJoueur(16)->GetEquipier(2), 4);
    EXPECT_EQ(doc->GetTableau(0, 0)->GetBoite(3)->m_Joueur, 4);
    EXPECT_EQ(GetTexteType(doc->GetTableau(0, 0)->GetBoite(3)->m_Score), "6/4 6/4");
    EXPECT_EQ(doc->GetTableau(0, 1)->GetBoite(3)->m_Joueur, 4);
}

TEST_F(Commandes, CommandsShowWhatTheyChange) {
    hote.m_selections.clear();
    ASSERT_TRUE(liste().Executer(
        std::make_unique<CCommandeEpreuve>("", CMD_SUPPRIMER_EPREUVE, *doc, nullptr, 2)));
    ASSERT_TRUE(
        liste().Executer(std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, *doc, "", 2)));
    const std::vector<SelectionVue> attendues = {{SELECTION_EPREUVES, 1, -1, -1},
                                                 {SELECTION_PLANNING, -1, -1, 1}};
    EXPECT_EQ(hote.m_selections, attendues);
}

} // namespace
