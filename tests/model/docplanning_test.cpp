/*
 * Checks the planning of a tournament: counting its days, sorting planned matches into one cell
 * per court and day, and reporting conflicts. The cells are a cache, so a change to a box must be
 * followed by InvaliderPlanning, and the next ConstruirePlanning fills them again from the boxes.
 * Courts are referred to by index and availability masks by day, so both have to follow when
 * courts or dates change. Linked tournaments add their matches to each other's cells through
 * courts of the same name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotemodele.h"
#include "tableaux.h"

namespace {

using Lignes = std::vector<std::string>;

class DocPlanning : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nom : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
            CJoueur j(&hote.m_types, false);
            j.m_Nom = nom;
            doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        }
        CEpreuve e(&hote.m_types, 1);
        doc.AjouterEpreuve(0, e);
        // Eight entries in boxes 7-14: matches 3-6 in the first round.
        doc.GetEpreuve(0)->AjouterTableau(0, TableauElimination(&hote.m_types, 4));
        for (int i = 0; i < 8; ++i)
            Boite(7 + i).m_Joueur = static_cast<std::int16_t>(i);
        doc.m_Infos.m_Debut = CDate(1, 3, 2024);
        doc.m_Infos.m_Fin = CDate(3, 3, 2024);
    }
    CBoite& Boite(int i) { return *doc.GetTableau(0, 0)->GetBoite(i); }
    // Writes the box directly and then invalidates the cache; without that call the cells would go
    // on showing the former plan. Court -1 means planned without a court.
    void Planifier(int boite, int jour, int heure, int minutes, int court) {
        Boite(boite).m_Date = CDate(jour, 3, 2024);
        Boite(boite).m_Heure.Set(heure, minutes);
        Boite(boite).m_Court = static_cast<std::int16_t>(court);
        doc.InvaliderPlanning();
    }
    // Rebuilds before reading. The day counts from 0 at the start date, and a court equal to
    // m_NbCourts gives the matches without a court. The reference points into the document's
    // cache.
    const CreneauxJour& Cellule(int court, int jour) {
        doc.ConstruirePlanning();
        return doc.m_Courts[static_cast<std::size_t>(court)]
            .m_Planning[static_cast<std::size_t>(jour)];
    }

    CHoteModele hote;
    CDocVantrel doc;
};

TEST_F(DocPlanning, PlanningDaysFromTheTournamentDates) {
    struct Cas {
        CDate debut;
        CDate fin;
        int resultat;
        int jours;
    };
    // Both ends count: 1 March to 11 April is 31 + 11 = 42 days, the longest planning accepted. At
    // 43 the count is still returned but m_NbJours is 0. A missing or incomplete end date means
    // one day. An end before the start gives zero or less, here -4 + 1 = -3, and no planning.
    const Cas cas[] = {
        {CDate(1, 3, 2024), CDate(11, 4, 2024), 42, 42},
        {CDate(1, 3, 2024), CDate(12, 4, 2024), 43, 0},
        {CDate(1, 3, 2024), CDate(), 1, 1},
        {CDate(1, 3, 2024), CDate(0, 0, 2024), 1, 1},
        {CDate(5, 3, 2024), CDate(1, 3, 2024), -3, 0},
        {CDate(), CDate(1, 3, 2024), 0, 0},
    };
    for (const Cas& c : cas) {
        doc.m_Infos.m_Debut = c.debut;
        doc.m_Infos.m_Fin = c.fin;
        EXPECT_EQ(doc.CalculerNbJours(), c.resultat) << c.debut.GetTexte();
        EXPECT_EQ(doc.m_NbJours, c.jours) << c.debut.GetTexte();
    }
}

TEST_F(DocPlanning, TheCacheHoldsPlannedMatchesByCourtAndDay) {
    doc.AjouterCourt(0, "Central");
    Planifier(3, 2, 9, 0, 0);
    Planifier(4, 2, 10, 0, -1);
    Planifier(5, 9, 10, 0, 0);
    // Match 5 is set for 9 March, outside the three days, and falls into no cell. The 2nd is day
    // 1.
    EXPECT_EQ(Cellule(0, 1).m_Nb, 1);
    EXPECT_EQ(Cellule(0, 1).m_Creneaux[0].m_Boite, 3);
    EXPECT_EQ(Cellule(0, 1).m_Creneaux[0].GetBoite(), &Boite(3));
    // The record after the last court holds the matches without court.
    EXPECT_EQ(Cellule(1, 1).m_Nb, 1);
    EXPECT_EQ(Cellule(0, 0).m_Nb, 0);
    EXPECT_TRUE(doc.m_PlanningValide);
    // Player 0 enters in box 7, which feeds match 3; player 2, in box 9, feeds match 4. Player 6
    // belongs to match 6, which has no date, hence null.
    EXPECT_EQ(doc.GetProchainMatch(0), &Boite(3));
    EXPECT_EQ(doc.GetProchainMatch(2), &Boite(4));
    EXPECT_EQ(doc.GetProchainMatch(6), nullptr);
    Boite(3).m_Joueur = 0;
    doc.InvaliderPlanning();
    // Box 3 now has a winner, so the match is played and no longer counts as a next match. It
    // keeps its slot in the planning, as the searches below show.
    EXPECT_EQ(doc.GetProchainMatch(0), nullptr);
    // A slot is found when its start lies less than the given number of minutes away. 9h is 30
    // minutes from 9h30, so 31 finds it and 30 does not.
    EXPECT_EQ(Cellule(0, 1).ChercherCreneau(&doc, 9 * 60 + 30, 31), 0);
    EXPECT_EQ(Cellule(0, 1).ChercherCreneau(&doc, 9 * 60 + 30, 30), -1);
    EXPECT_EQ(Cellule(0, 1).ChercherCreneau(&doc, 0, 30), -1);
}

TEST_F(DocPlanning, ACellHoldsSixteenMatchesAndTheOthersAreToldAndChecked) {
    doc.AjouterCourt(0, "Central");
    hote.m_duree = 50;
    // Seven columns make boxes 0 to 126, with the entries from 63 on and the first-round matches
    // from 31 to 62.
    CTableau grand = TableauElimination(&hote.m_types, 7);
    // Unnumbered qualifiers make matches of the first round without a
    // finding of their own in the draw check.
    for (int b = 63; b < 127; ++b)
        grand.GetBoite(b)->SetQualifieEntrant(-1);
    // First-round matches 31-46 an hour apart from 6h; match 47 at 21h20,
    // 20 minutes after match 46.
    for (int m = 31; m < 48; ++m) {
        grand.GetBoite(m)->m_Date = CDate(1, 3, 2024);
        grand.GetBoite(m)->m_Heure.Set(m < 47 ? m - 25 : 21, m < 47 ? 0 : 20);
        grand.GetBoite(m)->m_Court = 0;
    }
    doc.GetEpreuve(0)->AjouterTableau(1, grand);
    doc.FermerMessages();
    EXPECT_EQ(Cellule(0, 0).m_Nb, 16);
    ASSERT_EQ(doc.GetHorsPlanning().size(), 1u);
    EXPECT_EQ(doc.GetHorsPlanning()[0].m_Creneau.m_Boite, 47);
    // The full list for a court and day joins the 16 matches of the cell and the one kept apart,
    // so a caller that reads the cell alone misses the last.
    EXPECT_EQ(doc.GetCreneaux(0, 0).size(), 17u);
    const std::string hors =
        "Match hors du planning, plus de 16 matches sur le court ce jour (Vendredi 1 Mars 21h20)";
    EXPECT_EQ(TextesLignes(doc), Lignes{hors});
    const ReferenceMessage& r = doc.GetMessages().GetLigne(0)->m_Reference;
    EXPECT_EQ(r.GetTableau(), 1);
    EXPECT_EQ(r.GetBoite(), 47);
    // Told once, not at every rebuild.
    doc.FermerMessages();
    doc.InvaliderPlanning();
    doc.ConstruirePlanning();
    EXPECT_TRUE(TextesLignes(doc).empty());

    // The planning check still sees it, and says again that it is out.
    EXPECT_FALSE(doc.VerifierPlanning(-1));
    // With 50 minutes a match, 46 runs from 21h to 21h50 and covers 47 at 21h20. The others, an
    // hour apart, leave ten minutes between them.
    EXPECT_EQ(TextesLignes(doc),
              (Lignes{"Cr\xE9neau du match recouvre un autre match (Vendredi 1 Mars 21h)", hors}));
    doc.FermerMessages();
    EXPECT_FALSE(doc.VerifierPlanning(0));
    EXPECT_EQ(TextesLignes(doc).size(), 2u);
    doc.FermerMessages();
    // The argument is the day, with -1 for the whole planning. Day 1 holds no conflict.
    EXPECT_TRUE(doc.VerifierPlanning(1));

    // So does the draw check, from either match.
    doc.FermerMessages();
    doc.GetTableau(0, 1)->Verifier(doc, 0, 1);
    std::vector<int> recouvrements;
    for (int l = 0; l < doc.GetMessages().GetNbLignes(); ++l)
        if (doc.GetMessages().GetLigne(l)->m_Texte.starts_with("Cr\xE9neau"))
            recouvrements.push_back(doc.GetMessages().GetLigne(l)->m_Reference.GetBoite());
    // The draw check looks from each match in turn, so the pair shows up twice, once per box,
    // where the planning check gives a single line.
    EXPECT_EQ(recouvrements, (std::vector<int>{47, 46}));

    // Back in a cell with room, then out again: told again.
    doc.FermerMessages();
    Boite(3).m_Date = CDate(1, 3, 2024);
    doc.GetTableau(0, 1)->GetBoite(31)->m_Date = CDate(2, 3, 2024);
    doc.InvaliderPlanning();
    doc.ConstruirePlanning();
    // Moving match 31 to the next day leaves a free place, which match 47 takes. Being back in a
    // cell also makes it new again if it later falls out.
    EXPECT_TRUE(doc.GetHorsPlanning().empty());
    doc.GetTableau(0, 1)->GetBoite(31)->m_Date = CDate(1, 3, 2024);
    doc.InvaliderPlanning();
    doc.ConstruirePlanning();
    EXPECT_EQ(TextesLignes(doc), Lignes{hors});
}

TEST_F(DocPlanning, CourtsAreLimitedAndFollowedByTheirMatches) {
    for (int i = 0; i < 4; ++i)
        doc.AjouterCourt(i, std::string(1, static_cast<char>('0' + i)));
    doc.CalculerNbJours();
    for (int c = 0; c < 4; ++c) {
        // One mask per day, with the court's number as the mask of day 0, so that it can be
        // recognised after the courts have moved.
        const std::uint32_t m[3] = {static_cast<std::uint32_t>(c), 7, 7};
        doc.SetDisponibilitesCourt(c, m);
    }
    Planifier(3, 1, 9, 0, 1);
    Planifier(4, 1, 9, 0, 2);
    Planifier(5, 1, 9, 0, 3);
    ASSERT_TRUE(doc.SupprimerCourt(1, false));
    EXPECT_EQ(doc.m_NbCourts, 3);
    EXPECT_EQ(doc.m_Courts[1].m_Nom, "2");
    EXPECT_EQ(doc.m_Courts[2].m_Nom, "3");
    EXPECT_EQ(doc.m_Courts[3].m_Nom, "");
    // Each court keeps its own hours.
    EXPECT_EQ(doc.m_Courts[1].m_Disponibilites[0], 2u);
    EXPECT_EQ(doc.m_Courts[2].m_Disponibilites[0], 3u);
    // The record freed at the end is reset, so that a court added there later does not inherit old
    // hours.
    EXPECT_EQ(doc.m_Courts[3].m_Disponibilites[0], DISPONIBLE_TOUJOURS);
    // A match on the deleted court keeps its date but loses its court; matches on later courts go
    // down by one.
    EXPECT_EQ(Boite(3).m_Court, -1);
    EXPECT_EQ(Boite(4).m_Court, 1);
    EXPECT_EQ(Boite(5).m_Court, 2);

    ASSERT_EQ(doc.AjouterCourt(0, "Neuf"), 0);
    // The insertion at 0 moves courts up by one, from 1 to 2 for this match. The -1 of a match
    // without a court must not be shifted with them.
    EXPECT_EQ(Boite(4).m_Court, 2);
    EXPECT_EQ(Boite(3).m_Court, -1);
    EXPECT_EQ(doc.m_Courts[0].m_Disponibilites[0], DISPONIBLE_TOUJOURS);
    EXPECT_EQ(doc.m_Courts[1].m_Disponibilites[0], 0u);
    EXPECT_TRUE(doc.RenommerCourt(0, "Annexe"));
    EXPECT_FALSE(doc.RenommerCourt(4, "x"));
    EXPECT_FALSE(doc.SupprimerCourt(4, false));
    // There are four courts, so a new one can go at 0 to 4; renaming and deleting stop at 3.
    EXPECT_EQ(doc.AjouterCourt(6, "x"), -1);

    while (doc.m_NbCourts < CDocVantrel::NB_COURTS_MAX)
        ASSERT_GE(doc.AjouterCourt(0, "c"), 0);
    EXPECT_TRUE(hote.Boites().empty());
    EXPECT_EQ(doc.AjouterCourt(0, "c"), -1);
    EXPECT_EQ(hote.Boites(), std::vector<std::uint32_t>{2061});

    hote.m_reponse = false;
    EXPECT_FALSE(doc.SupprimerCourt(0, true));
    EXPECT_EQ(hote.m_questions.back().second, "Supprimer le court c ?");
}

TEST_F(DocPlanning, AvailabilityFollowsTheCalendarWhenTheDatesMove) {
    doc.AjouterCourt(0, "Central");
    doc.CalculerNbJours();
    const std::uint32_t masques[3] = {1, 2, 3};
    doc.SetDisponibilitesCourt(0, masques);
    doc.GetJoueur(0)->m_Disponibilites = {10, 20, 30};
    InfosTournoi infos = doc.m_Infos;
    infos.m_Debut = CDate(2, 3, 2024);
    infos.m_Fin = CDate(4, 3, 2024);
    // The call swaps: the document takes the new dates and infos receives the old ones, so calling
    // it again with the same object undoes the change.
    doc.EchangerInfos(infos);
    EXPECT_EQ(infos.m_Debut, CDate(1, 3, 2024));
    EXPECT_EQ(doc.m_NbJours, 3);
    // A reference to the live masks, so the checks further down see the effect of later swaps
    // without fetching them again.
    const auto& court = doc.m_Courts[0].m_Disponibilites;
    // The start moves from the 1st to the 2nd, so old day 1 becomes day 0. The masks {1, 2, 3}
    // turn into {2, 3, available}: the 1st is lost and the 4th is new.
    EXPECT_EQ(court[0], 2u);
    EXPECT_EQ(court[1], 3u);
    EXPECT_EQ(court[2], DISPONIBLE_TOUJOURS);
    EXPECT_EQ(doc.GetJoueur(0)->m_Disponibilites[0], 20u);
    // And back: the day before is new, available all day.
    doc.EchangerInfos(infos);
    EXPECT_EQ(court[0], DISPONIBLE_TOUJOURS);
    EXPECT_EQ(court[1], 2u);
    EXPECT_EQ(court[2], 3u);
    EXPECT_EQ(doc.GetJoueur(0)->m_Disponibilites[1], 20u);

    // Days that cannot be counted say nothing of where the days went: the
    // masks stay, and the dates put back find them.
    const InfosTournoi comptees = doc.m_Infos;
    // The first pair spans 91 days, over the limit of 42, and the second has no start. In both
    // cases the count is 0, and shifting masks by such dates would lose them.
    for (const auto& [debut, fin] : {std::pair{CDate(1, 3, 2024), CDate(30, 5, 2024)},
                                     std::pair{CDate(), CDate(4, 3, 2024)}}) {
        infos = comptees;
        infos.m_Debut = debut;
        infos.m_Fin = fin;
        doc.EchangerInfos(infos);
        EXPECT_EQ(doc.m_NbJours, 0);
        EXPECT_EQ(court[1], 2u);
        // And back, as the undo of the change does it.
        doc.EchangerInfos(infos);
        EXPECT_EQ(doc.m_NbJours, 3);
        EXPECT_EQ(court[0], DISPONIBLE_TOUJOURS);
        EXPECT_EQ(court[1], 2u);
        EXPECT_EQ(court[2], 3u);
        EXPECT_EQ(doc.GetJoueur(0)->m_Disponibilites[1], 20u);
    }

    // Dates that do not overlap: every day anew.
    infos = doc.m_Infos;
    infos.m_Debut = CDate(1, 6, 2024);
    // Two days, so days 0 and 1 are reset and day 2 is left alone.
    infos.m_Fin = CDate(2, 6, 2024);
    doc.EchangerInfos(infos);
    EXPECT_EQ(court[1], DISPONIBLE_TOUJOURS);
    // The day beyond the count keeps its value.
    EXPECT_EQ(court[2], 3u);
}

TEST_F(DocPlanning, OverlappingMatchesAndMatchesWithoutCourt) {
    doc.AjouterCourt(0, "Central");
    Planifier(3, 1, 9, 0, 0);
    Planifier(4, 1, 10, 0, 0);
    Planifier(5, 1, 10, 30, 0);
    EXPECT_FALSE(doc.VerifierPlanning(-1));
    // The first line shows that the host's default duration is over an hour, since the 9h match
    // reaches into the one at 10h. The line is attached to the earlier match of the pair.
    EXPECT_EQ(TextesLignes(doc),
              (Lignes{"Cr\xE9neau du match recouvre un autre match (Vendredi 1 Mars  9h)",
                      "Cr\xE9neau du match recouvre un autre match (Vendredi 1 Mars 10h)"}));
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetBoite(), 3);
    doc.FermerMessages();
    hote.m_duree = 60;
    // At 60 minutes the 9h match ends just as the next begins, which is no overlap, but 10h still
    // covers 10h30.
    EXPECT_FALSE(doc.VerifierPlanning(0));
    EXPECT_TRUE(doc.VerifierPlanning(1));
    doc.FermerMessages();
    Planifier(4, 1, 12, 0, 0);
    EXPECT_TRUE(doc.VerifierPlanning(-1));

    Planifier(6, 2, 9, 0, -1);
    EXPECT_FALSE(doc.VerifierPlanning(-1));
    // A date without a court is enough for a finding, even when no other match is near.
    EXPECT_EQ(TextesLignes(doc), (Lignes{"Court manquant pour un match programm\xE9"}));
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetBoite(), 6);
}

TEST_F(DocPlanning, LinkedTournamentsShareCourtsOfTheSameName) {
    CDocVantrel autre(&hote.m_types, 2);
    hote.m_documents = {&doc, &autre};
    for (const char* nom : {"X", "Y"}) {
        CJoueur j(&hote.m_types, false);
        j.m_Nom = nom;
        autre.AjouterJoueur(autre.GetNbJoueurs(), j, nullptr, false);
    }
    autre.AjouterEpreuve(0, CEpreuve(&hote.m_types, 3));
    autre.GetEpreuve(0)->AjouterTableau(0, TableauElimination(&hote.m_types, 2));
    CTableau& t = *autre.GetTableau(0, 0);
    t.GetBoite(1)->m_Joueur = 0;
    t.GetBoite(2)->m_Joueur = 1;
    t.GetBoite(0)->m_Date = CDate(2, 3, 2024);
    t.GetBoite(0)->m_Heure.Set(9, 30);
    // The same dates make the day indexes of the two tournaments agree.
    autre.m_Infos = doc.m_Infos;
    autre.AjouterCourt(0, "Annexe");
    autre.AjouterCourt(1, "CENTRAL");
    t.GetBoite(0)->m_Court = 1;
    // The courts have different indexes in the two documents, 0 here and 1 there; they are paired
    // by name, ignoring case.
    doc.AjouterCourt(0, "central");
    Planifier(3, 2, 9, 0, 0);

    ASSERT_EQ(Cellule(0, 1).m_Nb, 2);
    EXPECT_EQ(Cellule(0, 1).m_Creneaux[1].m_Document, &autre);
    EXPECT_EQ(Cellule(0, 1).m_Creneaux[1].GetBoite(), t.GetBoite(0));
    EXPECT_FALSE(doc.VerifierPlanning(1));
    // The line names the other tournament's match when the first one is ours.
    ASSERT_EQ(doc.GetMessages().GetNbLignes(), 1);
    EXPECT_EQ(doc.GetMessages().GetLigne(0)->m_Reference.GetPosition(), 0);
    autre.ConstruirePlanning();
    // The sharing works both ways: the other tournament's cell on its own court 1 also receives
    // match 3 of doc.
    EXPECT_EQ(autre.m_Courts[1].m_Planning[1].m_Nb, 2);
    // The host holds plain pointers and outlives autre, which is destroyed at the end of this
    // test, so the list must be emptied first.
    hote.m_documents.clear();
}

} // namespace
