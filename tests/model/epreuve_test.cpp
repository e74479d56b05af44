#include <gtest/gtest.h>

#include <string>

#include "hotemodele.h"
#include "model/epreuve.h"
#include "platform/random.h"

namespace {

class Epreuve : public ::testing::Test {
protected:
    CEpreuve Nouvelle(std::uint32_t flags, std::int16_t categorie = 0, bool consolation = false) {
        CEpreuve e(&hote.m_types, 1);
        e.m_Flags = flags;
        if (categorie) e.m_Categorie->SetCode(categorie, 0);
        e.m_Consolation = consolation;
        return e;
    }
    CTableau Tableau(int colonnes, int sortants = 1) {
        CTableau t(&hote.m_types, 5);
        t.SetDimensions(colonnes, sortants);
        t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, colonnes, sortants),
                        CFormatMatch(&hote.m_types));
        return t;
    }

    CHoteModele hote;
};

TEST_F(Epreuve, WhoMayEnter) {
    struct Cas {
        std::uint32_t epreuve;
        std::uint8_t joueur;
        bool admis;
    };
    const Cas cas[] = {
        {0, 0, true},  {0, 1, false}, {1, 1, true},  {2, 0, true},  {2, 1, true}, {2, 4, false},
        {2, 6, false}, {6, 6, true},  {6, 4, false}, {6, 2, false}, {4, 4, true}, {5, 4, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Nouvelle(c.epreuve).IsCompatible(c.joueur), c.admis)
            << c.epreuve << " " << int(c.joueur);
}

TEST_F(Epreuve, NameAndCodeComeFromItsFields) {
    struct Cas {
        std::uint32_t flags;
        std::int16_t categorie;
        bool consolation;
        const char* nom;
        const char* code;
    };
    const Cas cas[] = {
        {1, 20, false, "Filles 12 ans", "F12"},
        {0, 20, false, "Gar\xE7ons 12 ans", "G12"},
        {1, 10, false, "Dames Seniors", "DS"},
        {0, 10, true, "Messieurs Seniors Consolation", "MSC"},
        {2, 30, false, "Mixte V\xE9t\xE9rans", "MV"},
        {4, 10, false, "Double Messieurs Seniors", "EMS"},
        {6, 20, true, "Double Mixte 12 ans Consolation", "EM12C"},
    };
    for (const Cas& c : cas) {
        const CEpreuve e = Nouvelle(c.flags, c.categorie, c.consolation);
        EXPECT_EQ(e.GetNom(), c.nom);
        EXPECT_EQ(e.GetCode(), c.code);
    }
}

TEST_F(Epreuve, CopiesCarryTheDrawsAssignmentOnlyTheOwnFields) {
    CEpreuve e = Nouvelle(1, 10);
    e.m_Couleur = 0xFF00;
    ASSERT_TRUE(e.AjouterTableau(0, Tableau(2)));
    ASSERT_TRUE(e.AjouterTableau(1, Tableau(3)));
    CEpreuve copie(e);
    EXPECT_EQ(copie.GetNbTableaux(), 2);
    EXPECT_EQ(copie.GetTableau(0)->m_Suivant, copie.GetTableau(1));
    EXPECT_EQ(copie.GetTableau(1)->m_Precedent, copie.GetTableau(0));
    EXPECT_NE(copie.GetTableau(0), e.GetTableau(0));
    EXPECT_EQ(copie.m_Couleur, 0xFF00u);
    CEpreuve autre(&hote.m_types, 9);
    autre = e;
    EXPECT_EQ(autre.GetNbTableaux(), 0);
    EXPECT_EQ(autre.m_Identifiant, 1);
    EXPECT_EQ(autre.m_Categorie->GetCode(), 10);
}

TEST_F(Epreuve, DrawsAreLinkedInOrderUpToTheLimit) {
    CEpreuve e = Nouvelle(0);
    EXPECT_FALSE(e.AjouterTableau(1, Tableau(1)));
    for (int i = 0; i < CEpreuve::NB_TABLEAUX_MAX; ++i)
        ASSERT_TRUE(e.AjouterTableau(i / 2, Tableau(1)));
    EXPECT_TRUE(hote.Boites().empty());
    EXPECT_FALSE(e.AjouterTableau(0, Tableau(1)));
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2062});
    for (int i = 0; i < e.GetNbTableaux(); ++i) {
        EXPECT_EQ(e.GetTableau(i)->m_Precedent, e.GetTableau(i - 1));
        EXPECT_EQ(e.GetTableau(i)->m_Suivant, e.GetTableau(i + 1));
        EXPECT_EQ(e.GetIndexTableau(e.GetTableau(i)), i);
    }
    EXPECT_EQ(e.GetIndexTableau(nullptr), -1);
    EXPECT_EQ(e.GetTableau(0)->m_DateModif, CDate::Aujourdhui());
}

TEST_F(Epreuve, AGroupOfDrawsBeginsAtItsFirstDraw) {
    CEpreuve e = Nouvelle(0);
    for (int i = 0; i < 5; ++i) {
        CTableau t = Tableau(1);
        t.m_Suite = i == 2 || i == 3;
        e.AjouterTableau(i, t);
    }
    EXPECT_EQ(e.GetDebutSuite(3), 1);
    EXPECT_EQ(e.GetDebutSuite(2), 1);
    EXPECT_EQ(e.GetDebutSuite(4), 4);
    EXPECT_EQ(e.GetDebutSuite(0), 0);
    EXPECT_EQ(e.GetDebutSuite(5), -1);
}

TEST_F(Epreuve, EntriesAreNumberedFromTheLastBoxDown) {
    CEpreuve e = Nouvelle(0);
    e.AjouterTableau(0, Tableau(2));
    e.AjouterTableau(1, Tableau(1));
    CTableau& t = *e.GetTableau(0);
    // Player 7 enters in box 2 and wins box 0; player 3 enters in box 1.
    t.GetBoite(2)->m_Joueur = 7;
    t.GetBoite(1)->m_Joueur = 3;
    t.GetBoite(0)->m_Joueur = 7;
    e.GetTableau(1)->GetBoite(0)->m_Joueur = 3;
    ASSERT_TRUE(e.NumeroterEntrees());
    EXPECT_EQ(t.GetBoite(2)->m_NumeroEntree, 1);
    EXPECT_EQ(t.GetBoite(1)->m_NumeroEntree, 2);
    EXPECT_EQ(t.GetBoite(0)->m_NumeroEntree, -1);
    EXPECT_EQ(e.GetTableau(1)->GetBoite(0)->m_NumeroEntree, -2);
}

TEST_F(Epreuve, NewIdentifiersForTheEventAndItsDraws) {
    vtr::random().seed(1);
    CEpreuve e = Nouvelle(0);
    e.AjouterTableau(0, Tableau(1));
    e.RenouvelerIdentifiants();
    const std::uint16_t id = e.m_Identifiant;
    EXPECT_LE(id, 0x7FFF);
    EXPECT_NE(e.GetTableau(0)->m_Identifiant, 5);
}

} // namespace
