/*
 * Checks a whole tournament document, filled through the model's own operations, against
 * consistency rules shared by the tests. The fixture builds a fresh tournament for each test from
 * the host's types, then destroys it and compares the count of live objects with the count taken
 * at the start. In between, the tests delete and insert at random, pass bad indices, or fill the
 * document to its limits. Two outputs are read besides the data: the document's message lines, and
 * the message numbers the host records in m_boites, which are unrelated to the boxes of a draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coherence.h"
#include "tournoi.h"

namespace {

class Tournoi : public ::testing::Test {
protected:
    void SetUp() override {
        // Counted before the document exists but after the host does, so the host's factory is
        // part of the base figure.
        vivants = typetest::ObjetsVivants();
        doc = std::make_unique<CDocVantrel>();
        // The document is built without arguments, so this is where a missing or wrong host shows.
        // A failure here returns before anything is built on the wrong types.
        ASSERT_EQ(doc->GetTypes(), hote.m_types);
        tournoi::Construire(*doc);
    }
    void TearDown() override {
        // Destroyed by hand, before the count: left to the fixture's destructor, its objects would
        // still be alive at the comparison.
        doc.reset();
        // The factory of the host is the only object left.
        EXPECT_EQ(typetest::ObjetsVivants(), vivants);
    }

    // Declared before the document, so it is constructed first and destroyed last. The document
    // relies on the types this host provides.
    CHoteTournoi hote;
    std::unique_ptr<CDocVantrel> doc;
    std::int32_t vivants = 0;
};

TEST_F(Tournoi, ARealisticTournamentBuiltThroughTheModelIsConsistent) {
    EXPECT_EQ(doc->GetNbJoueurs(), tournoi::NB_INDIVIDUS + tournoi::NB_EQUIPES);
    EXPECT_EQ(doc->GetNbEpreuves(), tournoi::NB_EPREUVES);
    EXPECT_EQ(doc->m_NbCourts, tournoi::NB_COURTS);
    EXPECT_EQ(doc->m_NbJours, tournoi::NB_JOURS);
    // Building such a tournament produces enough messages to fill the list, which must stop at its
    // limit.
    EXPECT_EQ(doc->GetMessages().GetNbLignes(), CLignesMessages::NB_LIGNES_MAX);
    // No message number reached the host: the build stays within the limits that
    // LimitsRefuseTheNextAdditionWithTheirMessage goes on to cross.
    EXPECT_TRUE(hote.m_boites.empty());

    int plusGrand = 0;
    int plusGrandePoule = 0;
    int tableaux = 0;
    for (int e = 0; e < doc->GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *doc->GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            ++tableaux;
            // Boxes are compared over all draws, but a group's size is its column count: a group
            // of n has n * n match boxes followed by n player boxes, so 22 players already take
            // 506.
            plusGrand = std::max(plusGrand, tableau.GetNbBoites());
            if (tableau.IsPoule())
                plusGrandePoule = std::max(plusGrandePoule, tableau.GetNbColonnes());
        }
    }
    EXPECT_EQ(plusGrand, NB_BOITES_MAX);
    EXPECT_EQ(plusGrandePoule, NB_JOUEURS_POULE_MAX);
    EXPECT_GT(tableaux, 100);
    EXPECT_TRUE(coherence::Verifier(*doc));

    // The first consistency check ran without a planning. It is repeated below, once the planning
    // holds references to boxes that could be wrong too.
    doc->ConstruirePlanning();
    int planifies = 0;
    for (int c = 0; c < doc->m_NbCourts; ++c)
        for (int d = 0; d < doc->m_NbJours; ++d)
            planifies += doc->m_Courts[c].m_Planning[d].m_Nb;
    EXPECT_GT(planifies, 2500);
    EXPECT_TRUE(coherence::Verifier(*doc));
    EXPECT_TRUE(doc->VerifierPlanning(-1));
}

TEST_F(Tournoi, DeletingInRandomOrderLeavesNoDanglingIndex) {
    doc->ConstruirePlanning();
    // The seed is fixed so that a failing step can be reached again with the same choices.
    vtr::Random lot(2024);
    int nouveaux = 0;
    int refus = 0;
    // The loop ends although it also inserts: out of eleven steps in a row at most one adds a
    // player, and nearly all the others remove one.
    for (int pas = 0; doc->GetNbJoueurs() > 0; ++pas) {
        if (pas % 97 == 96 && doc->GetNbEpreuves() > 0) {
            ASSERT_TRUE(doc->SupprimerEpreuve(lot.below(doc->GetNbEpreuves()), false));
        } else if (pas % 11 == 10) {
            // An insertion in the middle moves every later index up.
            CJoueur j = tournoi::Individu(doc->GetTypes(), 5000 + nouveaux++);
            // The bound is one more than the count, so the drawn index may equal the count, which
            // appends.
            const int index = lot.below(doc->GetNbJoueurs() + 1);
            ASSERT_EQ(doc->AjouterJoueur(index, j, nullptr, false), index);
        } else {
            const int j = lot.below(doc->GetNbJoueurs());
            // Read before the deletion, because afterwards index j belongs to the next player or
            // to nobody.
            const std::string nom = coherence::Nom(*doc, j);
            // Comparing snapshots is kept to some deletions: steps 0, 40 and 80 take one, while
            // step 120 is an insertion (120 % 11 is 10) and takes none.
            const bool photo = pas % 40 == 0;
            coherence::Photo avant;
            if (photo) avant = coherence::Prendre(*doc);
            // The first try asks for the check and may refuse. The second goes without it and has
            // to succeed, so each pass through this branch removes one player. The snapshot dates
            // from before both tries.
            if (!doc->SupprimerJoueur(j, true)) {
                // Refused only for a player of a played match.
                ++refus;
                ASSERT_TRUE(doc->SupprimerJoueur(j, false));
            }
            if (photo) coherence::ComparerApresJoueur(avant, coherence::Prendre(*doc), nom);
        }
        // Rebuilt on every fifth step only, so the steps between also check a planning that has
        // been through up to four changes since it was made.
        if (pas % 5 == 0) doc->ConstruirePlanning();
        ASSERT_TRUE(coherence::Verifier(*doc)) << "after step " << pas;
    }
    // Makes sure the refusal path was really taken, and often, rather than passing because no
    // drawn player had played.
    EXPECT_GT(refus, 100);
    // The players are gone by now. What is left of the events must still be removable one by one,
    // in any order.
    while (doc->GetNbEpreuves() > 0) {
        ASSERT_TRUE(doc->SupprimerEpreuve(lot.below(doc->GetNbEpreuves()), false));
        ASSERT_TRUE(coherence::Verifier(*doc));
    }
}

TEST_F(Tournoi, DeletingAPlayerOfAPlayedMatchIsRefusedWithItsBox) {
    // Event 2 has results: the winner of its final stands in a locked draw.
    const CTableau& t = *doc->GetTableau(2, 0);
    ASSERT_TRUE(t.m_Verrouille);
    const int j = t.GetBoite(0)->m_Joueur;
    ASSERT_GE(j, 0);
    // The build left the message list full. It is emptied here so that the single line expected
    // below can only come from the refusal.
    doc->FermerMessages();
    EXPECT_FALSE(doc->SupprimerJoueur(j, true));
    ASSERT_EQ(doc->GetMessages().GetNbLignes(), 1);
    const ReferenceMessage& r = doc->GetMessages().GetLigne(0)->m_Reference;
    EXPECT_EQ(r.GetEpreuve(), 2);
    EXPECT_EQ(r.GetTableau(), 0);
    EXPECT_EQ(r.GetBoite(), 0);
    // The refused player is still at index j, and the box still names the same person.
    EXPECT_EQ(doc->GetJoueur(j)->m_Nom.Get(), coherence::Nom(*doc, t.GetBoite(0)->m_Joueur));
    // Unchecked, the player leaves every box.
    EXPECT_TRUE(doc->SupprimerJoueur(j, false));
    EXPECT_EQ(t.GetBoite(0)->m_Joueur, -1);
    EXPECT_TRUE(coherence::Verifier(*doc));
}

TEST_F(Tournoi, IndicesAndCountsOutOfRangeAreRefused) {
    const int nj = doc->GetNbJoueurs();
    const int ne = doc->GetNbEpreuves();
    // A valid player, copied out of the document, so that the index alone can be the reason for a
    // refusal.
    const CJoueur modele = *doc->GetJoueur(0);
    // Taken before the first bad call and compared at the end, which also covers the calls that
    // return nothing.
    const coherence::Photo avant = coherence::Prendre(*doc);
    // Just below the range, just past the end, the largest count allowed, and both ends of the
    // 16-bit integer in which a box keeps its player.
    for (const int j : {-1, nj, 8191, 32767, -32768}) {
        EXPECT_EQ(doc->GetJoueur(j), nullptr);
        EXPECT_FALSE(doc->ModifierJoueur(j, modele));
        EXPECT_FALSE(doc->FusionnerJoueur(j, modele, nullptr));
        EXPECT_FALSE(doc->SupprimerJoueur(j, true));
        EXPECT_FALSE(doc->SupprimerJoueur(j, false));
        EXPECT_FALSE(doc->InscrireJoueur(j, 0, true));
        EXPECT_FALSE(doc->AfficherMatchesJoueur(j));
        EXPECT_EQ(doc->GetProchainMatch(j), nullptr);
    }
    // Index nj would append and be accepted; nj + 1 would leave a gap.
    EXPECT_EQ(doc->AjouterJoueur(nj + 1, tournoi::Individu(doc->GetTypes(), 9000), nullptr, false),
              -1);
    EXPECT_EQ(doc->AjouterJoueur(-1, tournoi::Individu(doc->GetTypes(), 9000), nullptr, false), -1);
    for (const int e : {-1, ne, 31, 32, 255}) {
        EXPECT_EQ(doc->GetEpreuve(e), nullptr);
        EXPECT_FALSE(doc->ModifierEpreuve(e, *doc->GetEpreuve(0)));
        EXPECT_FALSE(doc->SupprimerEpreuve(e, false));
        EXPECT_FALSE(doc->InscrireJoueur(0, e, true));
        EXPECT_EQ(doc->GetBoite(e, 0, 0), nullptr);
        EXPECT_EQ(doc->AfficherInscritsParClassement(e), 0);
        doc->MarquerJoueurs(e, 0);
    }
    EXPECT_FALSE(doc->AjouterEpreuve(ne + 1, *doc->GetEpreuve(0)));
    CEpreuve& epreuve = *doc->GetEpreuve(0);
    const int nt = epreuve.GetNbTableaux();
    for (const int t : {-1, nt, 63, 1000}) {
        EXPECT_EQ(epreuve.GetTableau(t), nullptr);
        EXPECT_EQ(doc->GetBoite(0, t, 0), nullptr);
        EXPECT_FALSE(epreuve.ModifierTableau(t, *epreuve.GetTableau(0)));
        EXPECT_FALSE(epreuve.SupprimerTableau(t));
        EXPECT_EQ(epreuve.GetDebutSuite(t), -1);
        doc->SignalerDeprogrammation({0, static_cast<std::int16_t>(t), 3});
        doc->SignalerChangementHoraire({0, static_cast<std::int16_t>(t), 3}, tournoi::Debut(), {});
    }
    EXPECT_FALSE(epreuve.AjouterTableau(nt + 1, *epreuve.GetTableau(0)));
    EXPECT_FALSE(epreuve.AjouterTableau(-1, *epreuve.GetTableau(0)));
    // A draw of nine levels has boxes 0 to 510, so 511 is out of range for the largest draw as
    // well.
    for (const int b : {-1, 511, 4000}) {
        EXPECT_EQ(doc->GetBoite(0, 0, b), nullptr);
        doc->SignalerDeprogrammation({0, 0, static_cast<std::int16_t>(b)});
        doc->SignalerChangementHoraire({0, 0, static_cast<std::int16_t>(b)}, tournoi::Debut(), {});
    }
    for (const int c : {-1, 15, 16, 100}) {
        EXPECT_FALSE(doc->SupprimerCourt(c, false));
        EXPECT_FALSE(doc->RenommerCourt(c, "x"));
        EXPECT_FALSE(doc->SetDisponibilitesCourt(c, std::vector<std::uint32_t>(42, 0)));
    }
    EXPECT_EQ(doc->AjouterCourt(-1, "x"), -1);
    // Indices too wide for a message line are masked, never spilled.
    doc->AfficherMessageId(2012, 100000, 1000, 1000, 100000, POSITION_DOCUMENT);
    EXPECT_TRUE(doc->VerifierPlanning(100));
    // A damaged availability count or member count is no way out either.
    EXPECT_TRUE(doc->SetDisponibilitesCourt(0, std::vector<std::uint32_t>(400, 0)));
    doc->GetJoueur(0)->m_Equipiers.fill(0);
    coherence::Photo apres = coherence::Prendre(*doc);
    // The message lines may differ, since calls above write some. Boxes, teams and registrations
    // may not.
    apres.lignes = avant.lignes;
    EXPECT_EQ(apres.boites, avant.boites);
    EXPECT_EQ(apres.equipes, avant.equipes);
    EXPECT_EQ(apres.inscriptions, avant.inscriptions);
}

TEST_F(Tournoi, LimitsRefuseTheNextAdditionWithTheirMessage) {
    // Events: one more fits, then 2060.
    EXPECT_TRUE(doc->AjouterEpreuve(30, *doc->GetEpreuve(0)));
    // Index 0 is valid, so it is the full list that causes the refusal.
    EXPECT_FALSE(doc->AjouterEpreuve(0, *doc->GetEpreuve(0)));
    // The whole list is compared, not just its end: the addition that still fitted must have
    // raised nothing.
    EXPECT_EQ(hote.m_boites, std::vector<std::uint32_t>{2060});
    // Courts: 15 already.
    EXPECT_EQ(doc->AjouterCourt(0, "x"), -1);
    EXPECT_EQ(hote.m_boites.back(), 2061u);
    // Draws: up to 63 in an event, then 2062.
    CEpreuve& epreuve = *doc->GetEpreuve(30);
    while (epreuve.GetNbTableaux() < CEpreuve::NB_TABLEAUX_MAX)
        ASSERT_TRUE(epreuve.AjouterTableau(0, tournoi::Elimination(doc->GetTypes(), 1, 1, 0)));
    EXPECT_FALSE(epreuve.AjouterTableau(0, tournoi::Elimination(doc->GetTypes(), 1, 1, 0)));
    EXPECT_EQ(hote.m_boites.back(), 2062u);
    // Boxes: nine levels make 511, a tenth does not fit; 22 players a group.
    CTableau t(doc->GetTypes(), 1);
    EXPECT_TRUE(t.SetDimensions(9, 1));
    EXPECT_FALSE(t.SetDimensions(10, 1));
    EXPECT_FALSE(t.AllouerBoites(512, CFormatMatch(doc->GetTypes())));
    t.SetType(POULE_SIMPLE);
    // In boxes, 22 players need 22 * 22 + 22 = 506, while 23 would need 552, more than the 511 a
    // draw can have.
    EXPECT_TRUE(t.SetDimensions(22, 1));
    EXPECT_FALSE(t.SetDimensions(23, 1));
    // Team members: five.
    CJoueur equipe = *doc->GetJoueur(tournoi::NB_INDIVIDUS + 3);
    ASSERT_EQ(equipe.GetNbEquipiers(), 5);
    EXPECT_EQ(equipe.AjouterEquipier(0, 0, false), -1);
    EXPECT_EQ(hote.m_boites.back(), 2059u);
    // Players: up to 8191, then 2059.
    hote.m_boites.clear();
    CJoueur nouvelle(doc->GetTypes(), true);
    nouvelle.m_Nom = "N";
    // PeutAjouterJoueur and AjouterJoueur must agree up to the last place: as long as the first
    // says yes, the second may not refuse. Adding at the end moves no index.
    while (doc->PeutAjouterJoueur())
        ASSERT_GE(doc->AjouterJoueur(doc->GetNbJoueurs(), nouvelle, nullptr, false), 0);
    EXPECT_EQ(doc->GetNbJoueurs(), CDocVantrel::NB_JOUEURS_MAX);
    // Asking whether a player fits raises no message; only the refused addition does.
    EXPECT_TRUE(hote.m_boites.empty());
    EXPECT_EQ(doc->AjouterJoueur(0, nouvelle, nullptr, false), -1);
    EXPECT_EQ(hote.m_boites, std::vector<std::uint32_t>{2059});
    EXPECT_TRUE(coherence::Verifier(*doc));
}

} // namespace
