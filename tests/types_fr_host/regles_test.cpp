// The federation's rules check of the French tennis types, as the program's
// player, draw and event checks call it through the host: which faults are
// reported, once each, with the reference that leads to them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/versiondll.h"
#include "tests/types_fr_host/tournoifft.h"

namespace {

using fft::Ligne;
using fft::Tournoi;

const std::string k2010 = "Tableau Final (bonus) interdit pour une \xE9preuve de consolation";
const std::string k2044 = "Plus d'un Qualifi\xE9 entrant dans la poule";
const std::string k2045 = "Deux qualifi\xE9s entrants se rencontrent";
const std::string k2050 = "T\xEAte de s\xE9rie manquante dans le tableau final";
const std::string k2109 = "Progression invalide, classements identiques sur plus de deux tours";
const std::string k2111 = "Deux matches le m\xEAme jour dans la poule pour le joueur";
const std::string k2114 = "Classement d'une femme invalide (pas entre N1 et N35)";

// The lines of the federation's rules among the program's own, their text
// without the player's name the host appends.
std::vector<Ligne> Regles(const Tournoi& t) {
    std::vector<Ligne> r;
    for (Ligne l : t.lignes())
        for (const std::string* texte : {&k2010, &k2044, &k2045, &k2050, &k2109, &k2111, &k2114})
            if (l.texte.rfind(*texte, 0) == 0) {
                l.texte = *texte;
                r.push_back(l);
            }
    return r;
}

// A draw's check as the program runs it.
std::vector<Ligne> VerifierTableau(Tournoi& t, int e, int d) {
    t.effacerLignes();
    t.doc().GetEpreuve(e)->NumeroterEntrees();
    t.doc().GetEpreuve(e)->GetTableau(d)->Verifier(t.doc(), e, d);
    return Regles(t);
}

TEST(ReglesFft, WomensRankingsOutsideTheirScale) {
    struct Cas {
        char sexe;
        const char* classement;
        bool signale;
    };
    const Cas cas[] = {{'F', "N40", true},   {'F', "N36", true}, {'F', "N35", false},
                       {'F', "15/2", false}, {'F', "N1", false}, {'F', "", false},
                       {'H', "N40", false},  {'H', "N50", false}};
    Tournoi t;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(1, c.sexe) + " " + c.classement);
        const int j = t.joueur("JOUEUR", c.classement, c.sexe);
        t.effacerLignes();
        t.doc().GetJoueur(j)->Verifier(0, t.doc(), j);
        const std::vector<Ligne> attendu =
            c.signale ? std::vector<Ligne>{{k2114, j, -1, -1, -1}} : std::vector<Ligne>{};
        EXPECT_EQ(Regles(t), attendu);
    }
    // The host appends the player's name to the line.
    t.effacerLignes();
    t.doc().GetJoueur(0)->Verifier(0, t.doc(), 0);
    ASSERT_EQ(t.lignes().size(), 1u);
    EXPECT_EQ(t.lignes()[0].texte, k2114 + " (JOUEUR Prenom)");
}

class ReglesTypes : public ::testing::TestWithParam<const char*> {};

TEST_P(ReglesTypes, IncomingQualifiersMeetingAreReportedOnceAtTheSecondBox) {
    Tournoi t(GetParam());
    const int e = t.epreuve();
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 3);
    // Boxes 3 to 6 are the entries; 3 and 4 meet for box 1.
    ASSERT_TRUE(d.GetBoite(3)->SetQualifieEntrant(1));
    ASSERT_TRUE(d.GetBoite(4)->SetQualifieEntrant(2));
    ASSERT_TRUE(d.GetBoite(6)->SetQualifieEntrant(3));
    EXPECT_EQ(VerifierTableau(t, e, 0), (std::vector<Ligne>{{k2045, -1, e, 0, 4}}));
}

TEST_P(ReglesTypes, SameRankingEnteringTwoRoundsApart) {
    Tournoi t(GetParam());
    const int e = t.epreuve();
    const int a = t.joueur("A", "15/1");
    const int b = t.joueur("B", "15/1");
    const int c = t.joueur("C", "15/1");
    // Four columns: entries at boxes 7-14 (round 1), then 3-6, then 1-2.
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 4);
    d.GetBoite(14)->m_Joueur = static_cast<std::int16_t>(a);
    d.GetBoite(6)->m_Joueur = static_cast<std::int16_t>(a); // his win: not an entry
    d.GetBoite(5)->m_Joueur = static_cast<std::int16_t>(b); // round 2
    EXPECT_EQ(VerifierTableau(t, e, 0), std::vector<Ligne>{});
    d.GetBoite(1)->m_Joueur = static_cast<std::int16_t>(c); // round 3
    EXPECT_EQ(VerifierTableau(t, e, 0), (std::vector<Ligne>{{k2109, c, e, 0, 1}}));
    // Another ranking in round 3 is no fault.
    t.doc().GetJoueur(c)->m_Classement->SetTexte("15/2", SEXE_HOMME);
    EXPECT_EQ(VerifierTableau(t, e, 0), std::vector<Ligne>{});
}

TEST_P(ReglesTypes, FinalDrawsNeedASeedAndNoConsolation) {
    Tournoi t(GetParam());
    const int simple = t.epreuve();
    const int consolante = t.epreuve(0, true);
    for (const int e : {simple, consolante})
        t.tableau(e, TABLEAU_FINAL, 2);
    EXPECT_EQ(VerifierTableau(t, simple, 0), (std::vector<Ligne>{{k2050, -1, simple, 0, 2}}));
    EXPECT_EQ(VerifierTableau(t, consolante, 0),
              (std::vector<Ligne>{{k2010, -1, consolante, 0, -1}, {k2050, -1, consolante, 0, 2}}));
    ASSERT_TRUE(t.doc().GetTableau(simple, 0)->GetBoite(2)->SetTeteSerie(1));
    EXPECT_EQ(VerifierTableau(t, simple, 0), std::vector<Ligne>{});
    // A knock-out draw that is not the final needs no seed.
    t.tableau(simple, TABLEAU_NORMAL, 2);
    EXPECT_EQ(VerifierTableau(t, simple, 1), std::vector<Ligne>{});
}

INSTANTIATE_TEST_SUITE_P(Types, ReglesTypes, ::testing::Values("FFT", "FFTeq"));

// A group of four players with dated matches; cells (r, c) above the
// diagonal are played.
class ReglesPoule : public ::testing::Test {
protected:
    void SetUp() override {
        e = t.epreuve();
        CTableau& g = t.poule(e, 4);
        for (int k = 0; k < 4; ++k) {
            joueurs[k] = t.joueur("P" + std::to_string(k), "30");
            g.GetBoite(16 + k)->m_Joueur = static_cast<std::int16_t>(joueurs[k]);
        }
    }
    void dater(int r, int c, int jour, int annee = 2024) {
        t.doc().GetTableau(e, 0)->GetBoite(r * 4 + c)->m_Date = CDate(jour, 6, annee);
    }
    std::vector<Ligne> verifier() { return VerifierTableau(t, e, 0); }

    Tournoi t;
    int e = 0;
    int joueurs[4] = {};
};

TEST_F(ReglesPoule, APlayersMatchesInHisRowAndHisColumnOnOneDay) {
    // Player 1 plays player 0 in his column and player 2 in his row.
    dater(0, 1, 3);
    dater(1, 2, 3);
    dater(2, 3, 3); // players 2 and 3: player 2 clashes too
    dater(0, 3, 4);
    EXPECT_EQ(verifier(),
              (std::vector<Ligne>{{k2111, joueurs[2], e, 0, 18}, {k2111, joueurs[1], e, 0, 17}}));
}

TEST_F(ReglesPoule, DaysAreWholeDates) {
    // The whole date comes only to libraries of 0.9.9.0 and later: the
    // check reads under its own library's word, whatever plug-in ran last.
    vtr::SetVersionDll(0x00090805);
    dater(0, 1, 3);
    dater(0, 2, 3, 2025); // the same day a year later
    dater(1, 3, 5);
    dater(2, 3, 6);
    EXPECT_EQ(verifier(), std::vector<Ligne>{});
    dater(0, 2, 3);
    EXPECT_EQ(verifier(), (std::vector<Ligne>{{k2111, joueurs[0], e, 0, 16}}));
}

TEST_F(ReglesPoule, MoreThanOneIncomingQualifier) {
    CTableau& g = *t.doc().GetTableau(e, 0);
    ASSERT_TRUE(g.GetBoite(19)->SetQualifieEntrant(1));
    EXPECT_EQ(verifier(), std::vector<Ligne>{});
    ASSERT_TRUE(g.GetBoite(18)->SetQualifieEntrant(2));
    EXPECT_EQ(verifier(), (std::vector<Ligne>{{k2044, -1, e, 0, -1}}));
}

// The plug-in's object called directly with the host's table.
class ReglesAppel : public ::testing::Test {
protected:
    std::int32_t appeler(std::int16_t epreuve, std::int16_t tableau) {
        t.effacerLignes();
        void* o = nullptr;
        EXPECT_EQ(t.types()->CreerObjet(TYPE_VERIF_REGLES, &o), VTR_S_OK);
        auto* v = static_cast<IVerifRegles*>(o);
        const std::int32_t r = v->VerifierTableau(
            t.modele().GetJeton(), t.hote().PreparerAppelType(t.types()), epreuve, tableau);
        EXPECT_EQ(
            v->VerifierPlanning(t.modele().GetJeton(), t.hote().PreparerAppelType(t.types()), 0),
            0);
        v->Release();
        return r;
    }
    Tournoi t;
};

TEST_F(ReglesAppel, OneEventAsAWholeChecksNothingEveryEventChecksAll) {
    const int a = t.epreuve();
    const int b = t.epreuve(0, true);
    t.tableau(a, TABLEAU_FINAL, 2);
    t.tableau(b, TABLEAU_NORMAL, 2);
    t.tableau(b, TABLEAU_FINAL, 2);
    EXPECT_EQ(appeler(static_cast<std::int16_t>(a), -1), 0);
    EXPECT_EQ(appeler(static_cast<std::int16_t>(b), -1), 0);
    EXPECT_EQ(Regles(t), std::vector<Ligne>{});
    EXPECT_EQ(appeler(-1, -1), -1);
    EXPECT_EQ(Regles(t), (std::vector<Ligne>{
                             {k2050, -1, a, 0, 2}, {k2010, -1, b, 1, -1}, {k2050, -1, b, 1, 2}}));
    EXPECT_EQ(appeler(static_cast<std::int16_t>(b), 0), 0);
    // Indices the tournament does not have end the walk quietly.
    EXPECT_EQ(appeler(7, 0), 0);
    EXPECT_EQ(appeler(static_cast<std::int16_t>(a), 9), 0);
}

} // namespace

namespace {

TEST(ReglesLimites, TheLargestShapesAreWalkedWithinTheirBoxes) {
    Tournoi t;
    const int e = t.epreuve();
    std::vector<int> joueurs;
    for (int k = 0; k < 22; ++k)
        joueurs.push_back(t.joueur("P" + std::to_string(k), k % 2 ? "15/1" : "NC"));
    // A group of 22 whose every match falls on one day: 440 clashes, of
    // which the messages window keeps its 50 lines.
    CTableau& g = t.poule(e, 22);
    for (int k = 0; k < 22; ++k)
        g.GetBoite(22 * 22 + k)->m_Joueur = static_cast<std::int16_t>(joueurs[k]);
    for (int r = 0; r < 22; ++r)
        for (int c = r + 1; c < 22; ++c)
            g.GetBoite(r * 22 + c)->m_Date = CDate(1, 6, 2024);
    const std::vector<Ligne> lignes = VerifierTableau(t, e, 0);
    ASSERT_EQ(lignes.size(), 50u);
    for (const Ligne& l : lignes) {
        EXPECT_EQ(l.texte, k2111);
        EXPECT_EQ(l.boite, 22 * 22 + l.joueur);
    }
    // Nine levels, 511 boxes, a player in each: every entry is a first
    // entry only at the bottom, so nothing is reported.
    CTableau& d = t.tableau(e, TABLEAU_NORMAL, 9);
    ASSERT_EQ(d.GetNbBoites(), 511);
    for (int k = 0; k < 511; ++k)
        d.GetBoite(k)->m_Joueur =
            static_cast<std::int16_t>(joueurs[static_cast<std::size_t>(k % 22)]);
    EXPECT_EQ(VerifierTableau(t, e, 1), std::vector<Ligne>{});
}

} // namespace
