#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotemodele.h"
#include "tableaux.h"

namespace {

class EpreuveTableaux : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 12; ++i) {
            CJoueur j(&hote.m_types, false);
            j.m_Nom = "J" + std::to_string(i);
            j.m_Licence->SetTexte(("L" + std::to_string(i)).c_str(), 0);
            j.m_Classement->SetValeur(40, 0);
            ASSERT_EQ(doc.AjouterJoueur(i, j, nullptr, false), i);
        }
        CEpreuve e(&hote.m_types, 1);
        e.m_ClassementMax->SetValeur(10, 0);
        ASSERT_TRUE(doc.AjouterEpreuve(0, e));
    }
    CEpreuve& Epreuve() { return *doc.GetEpreuve(0); }
    std::vector<std::string> Verifier() {
        doc.FermerMessages();
        resultat = Epreuve().Verifier(doc, 0);
        return TextesLignes(doc);
    }

    CHoteModele hote;
    CDocVantrel doc;
    bool resultat = false;
};

TEST_F(EpreuveTableaux, GroupsAreDealtFromTheLastRowUp) {
    const std::vector<std::int16_t> entrees{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(Epreuve().CreerPoules(doc, 0, entrees, Poule(&hote.m_types, 4)), 3);
    ASSERT_EQ(Epreuve().GetNbTableaux(), 3);
    const int attendus[3][4] = {{9, 6, 3, 0}, {-1, 7, 4, 1}, {-1, 8, 5, 2}};
    for (int g = 0; g < 3; ++g) {
        const CTableau& poule = *Epreuve().GetTableau(g);
        EXPECT_EQ(poule.m_Suite, g > 0);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(poule.GetBoite(16 + r)->m_Joueur, attendus[g][r]) << g << " " << r;
        EXPECT_EQ(poule.GetBoite(19)->GetTeteSerie(), g + 1);
        EXPECT_EQ(poule.GetBoite(18)->GetTeteSerie(), 0);
    }
    EXPECT_EQ(Epreuve().GetDebutSuite(2), 0);
}

TEST_F(EpreuveTableaux, QualifiersOfGroupsComeFromThePreviousGroup) {
    CTableau tableau = TableauElimination(&hote.m_types, 2, 2);
    // Boxes 1 and 2 are the outgoing boxes.
    tableau.GetBoite(1)->SetQualifieSortant(1);
    tableau.GetBoite(1)->m_Joueur = 4;
    tableau.GetBoite(2)->SetQualifieSortant(2);
    ASSERT_TRUE(Epreuve().AjouterTableau(0, tableau));
    const std::vector<std::int16_t> entrees{3, 5, -1, -2, -1, QUALIFIE_NON_NUMEROTE};
    ASSERT_EQ(Epreuve().CreerPoules(doc, 1, entrees, Poule(&hote.m_types, 3)), 2);
    const CTableau& p0 = *Epreuve().GetTableau(1);
    const CTableau& p1 = *Epreuve().GetTableau(2);
    // Group 0 gets entries 0, 2, 4 in rows 2, 1, 0; group 1 entries 1, 3, 5.
    EXPECT_EQ(p0.GetBoite(11)->m_Joueur, 3);
    EXPECT_EQ(p0.GetBoite(11)->GetTeteSerie(), 1);
    EXPECT_EQ(p0.GetBoite(10)->GetQualifieEntrant(), 1);
    EXPECT_EQ(p0.GetBoite(10)->m_Joueur, 4);
    // A number the group already has: the player, no mark.
    EXPECT_EQ(p0.GetBoite(9)->GetQualifieEntrant(), 0);
    EXPECT_EQ(p0.GetBoite(9)->m_Joueur, 4);
    EXPECT_EQ(p1.GetBoite(11)->GetTeteSerie(), 2);
    EXPECT_EQ(p1.GetBoite(10)->GetQualifieEntrant(), 2);
    EXPECT_EQ(p1.GetBoite(10)->m_Joueur, -1);
    EXPECT_EQ(p1.GetBoite(9)->GetQualifieEntrant(), -1);

    // Deleting the knock-out draw takes its qualifier out of the groups.
    ASSERT_TRUE(Epreuve().SupprimerTableau(0));
    EXPECT_EQ(Epreuve().GetTableau(0)->GetBoite(10)->m_Joueur, -1);
    EXPECT_EQ(Epreuve().GetTableau(0)->GetBoite(10)->GetQualifieEntrant(), 1);
    EXPECT_EQ(Epreuve().GetTableau(0)->m_Precedent, nullptr);
}

TEST_F(EpreuveTableaux, GroupCreationRefusesWhatDoesNotFit) {
    const std::vector<std::int16_t> inconnu{0, 50};
    EXPECT_EQ(Epreuve().CreerPoules(doc, 0, inconnu, Poule(&hote.m_types, 2)), 0);
    EXPECT_EQ(Epreuve().CreerPoules(doc, 0, {}, TableauElimination(&hote.m_types, 2)), 0);
    EXPECT_EQ(Epreuve().CreerPoules(doc, 5, {}, Poule(&hote.m_types, 2)), 0);
    // No entry still makes one group.
    EXPECT_EQ(Epreuve().CreerPoules(doc, 0, {}, Poule(&hote.m_types, 2)), 1);
    for (int i = Epreuve().GetNbTableaux(); i < 61; ++i)
        Epreuve().AjouterTableau(0, TableauElimination(&hote.m_types, 1));
    std::vector<std::int16_t> quatre{0, 1, 2, 3};
    EXPECT_TRUE(hote.Boites().empty());
    EXPECT_EQ(Epreuve().CreerPoules(doc, 0, quatre, Poule(&hote.m_types, 2)), 0);
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2062});
    EXPECT_EQ(Epreuve().GetNbTableaux(), 61);
}

TEST_F(EpreuveTableaux, ReplacingADrawKeepsItsPlaceAndLinks) {
    Epreuve().AjouterTableau(0, TableauElimination(&hote.m_types, 1));
    Epreuve().AjouterTableau(1, TableauElimination(&hote.m_types, 1));
    Epreuve().AjouterTableau(2, TableauElimination(&hote.m_types, 1));
    CTableau grand = TableauElimination(&hote.m_types, 4);
    grand.SetTitre("Grand");
    ASSERT_TRUE(Epreuve().ModifierTableau(1, grand));
    const CTableau& t = *Epreuve().GetTableau(1);
    EXPECT_EQ(t.GetTitreSaisi(), "Grand");
    EXPECT_EQ(t.GetNbBoites(), 15);
    EXPECT_EQ(t.m_Precedent, Epreuve().GetTableau(0));
    EXPECT_EQ(t.m_Suivant, Epreuve().GetTableau(2));
    CTableau faux = TableauElimination(&hote.m_types, 2);
    faux.AllouerBoites(2, CFormatMatch(&hote.m_types));
    EXPECT_FALSE(Epreuve().ModifierTableau(1, faux));
    EXPECT_FALSE(Epreuve().ModifierTableau(3, grand));
    EXPECT_FALSE(Epreuve().SupprimerTableau(3));
    ASSERT_TRUE(Epreuve().SupprimerTableau(1));
    EXPECT_EQ(Epreuve().GetTableau(0)->m_Suivant, Epreuve().GetTableau(1));
    EXPECT_EQ(Epreuve().GetTableau(1)->m_Precedent, Epreuve().GetTableau(0));
}

TEST_F(EpreuveTableaux, CheckOfAnEventAndItsPlayers) {
    EXPECT_TRUE(Verifier().empty());
    EXPECT_TRUE(resultat);

    doc.InscrireJoueur(0, 0, true);
    doc.InscrireJoueur(1, 0, true);
    doc.GetJoueur(1)->m_Flags = JOUEUR_FEMME;
    doc.GetJoueur(1)->m_Licence->Effacer();
    EXPECT_EQ(Verifier(),
              (std::vector<std::string>{Chaine(2015) + " (J1)", Chaine(2016) + " (J1)"}));
    EXPECT_FALSE(resultat);
    doc.GetJoueur(1)->m_Flags = 0;
    doc.GetJoueur(1)->m_Licence->SetTexte("L1", 0);
    doc.GetJoueur(1)->m_Classement->Effacer();
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2017) + " (J1)"}));
    doc.InscrireJoueur(1, 0, false);

    // Registered, admitted by a draw, in none: not planned.
    CTableau t = TableauElimination(&hote.m_types, 2);
    t.SetType(TABLEAU_FINAL);
    t.SetDimensions(2, 1);
    t.AllouerBoites(3, CFormatMatch(&hote.m_types));
    Epreuve().AjouterTableau(0, t);
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2018) + " (J0)"}));
    Epreuve().GetTableau(0)->GetBoite(2)->m_Joueur = 0;
    EXPECT_TRUE(Verifier().empty());
    // A draw limited to better rankings does not admit the player.
    Epreuve().GetTableau(0)->GetBoite(2)->m_Joueur = -1;
    Epreuve().GetTableau(0)->m_ClassementMin->SetValeur(20, 0);
    Epreuve().GetTableau(0)->m_ClassementMax->SetValeur(20, 0);
    EXPECT_TRUE(Verifier().empty());

    // Dates, final draws, ranking limit.
    Epreuve().m_Debut = CDate(2, 5, 2024);
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2115)}));
    doc.m_Infos.m_Debut = CDate(3, 5, 2024);
    doc.m_Infos.m_Fin = CDate(9, 5, 2024);
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2082)}));
    Epreuve().m_Debut = CDate(3, 5, 2024);
    Epreuve().AjouterTableau(1, *Epreuve().GetTableau(0));
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2095)}));
    Epreuve().GetTableau(0)->SetType(TABLEAU_NORMAL);
    Epreuve().GetTableau(1)->SetType(TABLEAU_NORMAL);
    Epreuve().m_ClassementMax->Effacer();
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2014), Chaine(2094)}));
    Epreuve().m_Consolation = 1;
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2014)}));
    EXPECT_FALSE(resultat);
}

TEST_F(EpreuveTableaux, PlayersRankedAboveTheEventAndOutsideItsCategory) {
    doc.InscrireJoueur(2, 0, true);
    Epreuve().m_ClassementMax->SetValeur(30, 0);
    EXPECT_TRUE(Verifier().empty());
    // Better ranked than the best the event admits.
    doc.GetJoueur(2)->m_Classement->SetValeur(20, 0);
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2112) + " (J2)"}));
    doc.GetJoueur(2)->m_Classement->SetValeur(40, 0);
    Epreuve().m_Categorie->SetCode(20, 0);
    doc.GetJoueur(2)->m_Categorie->SetCode(10, 0);
    EXPECT_EQ(Verifier(), (std::vector<std::string>{Chaine(2051) + " (J2)"}));
    // A category warning does not fail the check.
    EXPECT_TRUE(resultat);
}

TEST_F(EpreuveTableaux, TeamEventsWantTwoMembers) {
    CEpreuve equipes(&hote.m_types, 2);
    equipes.m_Flags = EPREUVE_EQUIPE;
    doc.AjouterEpreuve(0, equipes);
    CJoueur equipe(&hote.m_types, true);
    equipe.m_Nom = "E";
    equipe.AjouterEquipier(0, 3, true);
    doc.GetJoueur(3)->m_Classement->SetValeur(40, 0);
    const int i = doc.AjouterJoueur(doc.GetNbJoueurs(), equipe, nullptr, false);
    doc.InscrireJoueur(i, 0, true);
    doc.FermerMessages();
    EXPECT_FALSE(doc.GetEpreuve(0)->Verifier(doc, 0));
    EXPECT_EQ(TextesLignes(doc), (std::vector<std::string>{Chaine(2089) + " (E)"}));
    hote.m_types.m_verifRegles = true;
    hote.m_avecTable = true;
    doc.GetEpreuve(0)->Verifier(doc, 0);
    EXPECT_EQ(hote.m_types.m_verificationsTableau, 1);
}

// A knock-out draw of 2 columns sending two qualifiers on to a second one,
// each qualifier holding its player in both draws.
class QualifiesSuivants : public EpreuveTableaux {
protected:
    void SetUp() override {
        EpreuveTableaux::SetUp();
        ASSERT_TRUE(Epreuve().AjouterTableau(0, TableauElimination(&hote.m_types, 2, 2)));
        ASSERT_TRUE(Epreuve().AjouterTableau(1, TableauElimination(&hote.m_types, 2)));
        CTableau& a = Premier();
        CTableau& b = Second();
        ASSERT_EQ(a.SetQualifieSortant(1, 1), 1);
        ASSERT_EQ(a.SetQualifieSortant(2, 2), 1);
        ASSERT_EQ(b.SetQualifieEntrant(1, 1, -1), 1);
        ASSERT_EQ(b.SetQualifieEntrant(2, 2, -1), 1);
        ASSERT_EQ(a.SetJoueur(1, 4), 1);
        ASSERT_EQ(a.SetJoueur(2, 5), 1);
        ASSERT_EQ(b.GetBoite(1)->m_Joueur, 4);
        ASSERT_EQ(b.GetBoite(2)->m_Joueur, 5);
    }
    CTableau& Premier() { return *Epreuve().GetTableau(0); }
    CTableau& Second() { return *Epreuve().GetTableau(1); }
};

TEST_F(QualifiesSuivants, AShapeWithFewerOutgoingPlacesTakesTheirPlayersOutOfTheNextDraw) {
    CTableau moins(Premier());
    ASSERT_EQ(moins.Redimensionner(2, 1, Epreuve().m_FormatMatch, nullptr), 1);
    ASSERT_TRUE(Epreuve().ModifierTableau(0, moins));
    // The outgoing place 2 moved up to the new final; place 1 is gone.
    EXPECT_EQ(Premier().GetBoite(0)->GetQualifieSortant(), 2);
    EXPECT_EQ(Second().GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(Second().GetBoite(1)->GetQualifieEntrant(), 1);
    EXPECT_EQ(Second().GetBoite(2)->m_Joueur, 5);
    EXPECT_EQ(Premier().m_Suivant, &Second());
}

TEST_F(QualifiesSuivants, AShapeTheDrawCannotTakeChangesNothing) {
    CTableau poule = Poule(&hote.m_types, 3);
    ASSERT_TRUE(Epreuve().AjouterTableau(2, poule));
    // As many boxes as the size needs, but more places than players.
    CTableau trop = Poule(&hote.m_types, 3);
    ASSERT_TRUE(trop.SetDimensions(3, 4));
    ASSERT_EQ(trop.GetNbBoites(), CTableau::CalculerNbBoites(POULE_SIMPLE, 3, 4));
    EXPECT_FALSE(Epreuve().ModifierTableau(2, trop));
    EXPECT_EQ(Epreuve().GetTableau(2)->GetNbSortants(), 1);

    // A group in place of the sending draw: every place goes.
    ASSERT_TRUE(Epreuve().ModifierTableau(0, Poule(&hote.m_types, 3)));
    EXPECT_TRUE(Premier().IsPoule());
    EXPECT_EQ(Second().GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(Second().GetBoite(2)->m_Joueur, -1);
}

TEST_F(QualifiesSuivants, DeletingTheSendingDrawEmptiesEveryIncomingPlace) {
    ASSERT_TRUE(Epreuve().SupprimerTableau(0));
    const CTableau& reste = *Epreuve().GetTableau(0);
    EXPECT_EQ(reste.GetBoite(1)->m_Joueur, -1);
    EXPECT_EQ(reste.GetBoite(2)->m_Joueur, -1);
    EXPECT_EQ(reste.GetBoite(2)->GetQualifieEntrant(), 2);
}

TEST_F(EpreuveTableaux, TheChainCheckRunsTheDrawsOfOneGroupOfDraws) {
    Epreuve().m_Consolation = 1;
    // A draw of its own whose limits are the wrong way round.
    CTableau seul = TableauElimination(&hote.m_types, 2);
    seul.m_ClassementMin->SetValeur(20, 0);
    seul.m_ClassementMax->SetValeur(30, 0);
    ASSERT_TRUE(Epreuve().AjouterTableau(0, seul));
    // Then two groups of two, everybody registered and placed.
    const std::vector<std::int16_t> entrees{0, 1, 2, 3};
    for (const int j : entrees)
        doc.InscrireJoueur(j, 0, true);
    ASSERT_EQ(Epreuve().CreerPoules(doc, 1, entrees, Poule(&hote.m_types, 2, 0)), 2);

    const auto suite = [&](int tableau) {
        doc.FermerMessages();
        resultat = Epreuve().VerifierSuite(doc, 0, tableau);
        return TextesLignes(doc);
    };
    EXPECT_TRUE(suite(2).empty());
    EXPECT_TRUE(resultat);
    EXPECT_EQ(suite(0), std::vector<std::string>{Chaine(2101)});
    EXPECT_FALSE(resultat);
    EXPECT_FALSE(Epreuve().VerifierSuite(doc, 0, 3));

    // The event's check runs every draw's.
    EXPECT_EQ(Verifier(), std::vector<std::string>{Chaine(2101)});
    EXPECT_FALSE(resultat);

    // The faults of the second group are the first group's chain's too.
    Epreuve().GetTableau(2)->EnleverJoueur(4, false);
    doc.InscrireJoueur(1, 0, false);
    EXPECT_EQ(suite(1), (std::vector<std::string>{Chaine(2110), Chaine(2042) + " (J1)"}));
    EXPECT_FALSE(resultat);
}

} // namespace
