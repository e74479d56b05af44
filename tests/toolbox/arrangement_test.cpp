// The court arrangement through the real host: matches move to the first
// court free for their length, those that fit nowhere are reported, and
// the whole goes in one undo step.
#include "model/lignesmessages.h"
#include "platform/inifile.h"
#include "tests/toolbox/hote.h"
#include "tests/toolbox/planning.h"

using namespace toolboxtest;

namespace {

constexpr const char* kArranger = "&Arrangement des matches";

class Arrangement : public Toolbox {
protected:
    void Preparer(int courts) {
        PreparerTournoi(*doc, courts);
        AjouterTableau(*doc);
    }
    void Reglages(const char* duree, const char* pas) {
        vtr::IniFile ini(Ini());
        ini.setString("ImprimePln", "Duree", duree);
        ini.setString("ImprimePln", "Step", pas);
    }
    void Arranger() {
        fenetre.selection.vues = VUE_PLANNING;
        fenetre.selection.jour = 1;
        ASSERT_TRUE(Actif(kArranger));
        EXPECT_TRUE(Appeler(kArranger));
    }
    int Commandes() { return doc->GetListeCommandes().GetNbCommandes(); }
};

} // namespace

TEST_F(Arrangement, MatchesMoveToTheFirstCourtFreeForTheirLength) {
    Preparer(3);
    Reglages("90", "15");
    Planifier(*doc, 0, 3, "10:00", 1); // court 0 is free: it moves there
    Planifier(*doc, 0, 4, "14:00", 0);
    Planifier(*doc, 0, 5, "14:00", 1);
    Planifier(*doc, 0, 6, "15:30", 2); // court 0 is free again from 15:30
    Charger();
    Arranger();
    EXPECT_EQ(Court(*doc, 0, 3), 0);
    EXPECT_EQ(Court(*doc, 0, 4), 0);
    EXPECT_EQ(Court(*doc, 0, 5), 1);
    EXPECT_EQ(Court(*doc, 0, 6), 0);
    EXPECT_TRUE(Lignes().empty());
    EXPECT_EQ(Commandes(), 1) << "one undo step for the whole day";
    ASSERT_TRUE(doc->GetListeCommandes().Annuler());
    EXPECT_EQ(Court(*doc, 0, 3), 1);
    EXPECT_EQ(Court(*doc, 0, 6), 2);
}

TEST_F(Arrangement, AMatchWhoseCourtIsTakenIsPlacedAfterTheOthers) {
    Preparer(3);
    Reglages("90", "15");
    Planifier(*doc, 0, 3, "10:00", 0);
    Planifier(*doc, 0, 4, "10:00", 1);
    Planifier(*doc, 0, 5, "10:30", 1);
    Charger();
    Arranger();
    EXPECT_EQ(Court(*doc, 0, 3), 0);
    // Six steps of fifteen minutes: the two on court 1 overlap, and the one
    // taken second goes to court 2.
    const int a = Court(*doc, 0, 4), b = Court(*doc, 0, 5);
    EXPECT_TRUE((a == 1 && b == 2) || (a == 2 && b == 1)) << a << " " << b;
    EXPECT_TRUE(Lignes().empty());

    // Half-hour matches: court 0 is free again at 10:30.
    ASSERT_TRUE(doc->GetListeCommandes().Annuler());
    Reglages("30", "15");
    Arranger();
    EXPECT_EQ(Court(*doc, 0, 4), 1);
    EXPECT_EQ(Court(*doc, 0, 5), 0);
}

TEST_F(Arrangement, MatchesThatFitNowhereAreReportedAndKeepTheirCourt) {
    Preparer(2);
    Reglages("90", "15");
    Planifier(*doc, 0, 3, "", -1);
    Planifier(*doc, 0, 4, "", -1);
    Planifier(*doc, 0, 5, "", -1);
    // Two overlapping matches on court 0 and one on court 1: the last one
    // taken of court 0 has no court left.
    Planifier(*doc, 0, 0, "18:00", 0);
    Planifier(*doc, 0, 1, "18:30", 0);
    Planifier(*doc, 0, 2, "18:00", 1);
    Charger();
    Arranger();
    int sansCourt = 0, court0 = 0, court1 = 0;
    for (int b : {3, 4, 5}) {
        const int c = Court(*doc, 0, b);
        sansCourt += c == -1;
        court0 += c == 0;
        court1 += c == 1;
    }
    EXPECT_EQ(sansCourt, 1);
    EXPECT_EQ(court0, 1);
    EXPECT_EQ(court1, 1);
    EXPECT_EQ(Court(*doc, 0, 2), 1);
    const std::vector<std::string> lignes = Lignes();
    EXPECT_EQ(doc->GetMessages().GetTitre(), "Erreur arrangement des courts");
    // The one of court 0 at 18:00 found court 1 free, went back in the
    // queue, and found it taken when its turn came again.
    EXPECT_EQ(lignes,
              (std::vector<std::string>{
                  "Le match de  (heure non connue) ne peut pas \xEAtre plac\xE9 sur un court",
                  "Le match de 18h recouvre un autre match"}));
    // The overlapping one stays where it was.
    EXPECT_EQ(Court(*doc, 0, 0), 0);
    EXPECT_EQ(Court(*doc, 0, 1), 0);
    // Each report refers to its match, and the views are taken to it.
    ASSERT_FALSE(fenetre.choisies.empty());
    const vtr::SelectionLue& s = fenetre.choisies.front();
    EXPECT_EQ(s.vues, VUE_PLANNING | VUE_TABLEAU);
    EXPECT_EQ(s.epreuve, 0);
    EXPECT_EQ(s.tableau, 0);
    const int nonPlace = Court(*doc, 0, 3) == -1 ? 3 : Court(*doc, 0, 4) == -1 ? 4 : 5;
    EXPECT_EQ(s.boite, nonPlace);
}

TEST_F(Arrangement, AnArrangedDayMakesNoUndoStep) {
    Preparer(2);
    Reglages("90", "15");
    // Longer than a box's court field.
    doc->m_Courts[1].m_Nom = "Court couvert num\xE9ro deux";
    Planifier(*doc, 0, 3, "10:00", 0);
    Planifier(*doc, 0, 4, "11:00", 1);
    Planifier(*doc, 0, 5, "11:30", 0);
    Charger();
    Arranger();
    EXPECT_EQ(Commandes(), 0);
    EXPECT_EQ(doc->m_Copie, nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(Lignes().empty());
}

TEST_F(Arrangement, LinkedTournamentsHoldTheirCourtsAndStayAsTheyAre) {
    Preparer(3);
    Reglages("90", "15");
    CDocVantrel lie;
    PreparerTournoi(lie, 3);
    AjouterTableau(lie);
    // The linked tournament's match stands on Court 3 at 10:00 while Court
    // 2 is free; it has the same event, draw and box as a match of ours.
    Planifier(lie, 0, 4, "10:00", 2);
    Planifier(*doc, 0, 4, "16:00", 0);
    Planifier(*doc, 0, 0, "10:00", 0);
    // Two of ours on Court 3 too: one goes to Court 2, the other finds
    // every court taken, Court 3 by the linked tournament.
    Planifier(*doc, 0, 1, "10:30", 2);
    Planifier(*doc, 0, 2, "10:15", 2);
    interface->m_Lie = &lie;
    Charger();
    Arranger();
    const CBoite& sienne = *lie.GetTableau(0, 0)->GetBoite(4);
    EXPECT_EQ(sienne.m_Court, 2);
    EXPECT_EQ(lie.GetListeCommandes().GetNbCommandes(), 0);
    EXPECT_FALSE(lie.IsModified());
    const CBoite& notre = *doc->GetTableau(0, 0)->GetBoite(4);
    EXPECT_EQ(notre.m_Court, 0) << "our box of the same indices is not written";
    EXPECT_EQ(notre.m_Heure.GetTexte(), "16h");
    const int a = Court(*doc, 0, 1), b = Court(*doc, 0, 2);
    EXPECT_TRUE((a == 1 && b == 2) || (a == 2 && b == 1)) << a << " " << b;
    ASSERT_EQ(Lignes().size(), 1u);
    EXPECT_NE(Lignes()[0].find("recouvre un autre match"), std::string::npos);
    interface->m_Lie = nullptr;
}

TEST_F(Arrangement, BadSettingsArrangeNothing) {
    Preparer(2);
    Planifier(*doc, 0, 3, "10:00", 1);
    Charger();
    struct Cas {
        const char* duree;
        const char* pas;
    };
    std::size_t lignes = 0;
    for (const Cas c : {Cas{"90", "0"}, Cas{"0", "15"}, Cas{"-30", "15"}, Cas{"90", "100000"}}) {
        SCOPED_TRACE(std::string(c.duree) + "/" + c.pas);
        Reglages(c.duree, c.pas);
        Arranger();
        EXPECT_EQ(Court(*doc, 0, 3), 1);
        EXPECT_EQ(Commandes(), 0);
        EXPECT_EQ(doc->GetMessages().GetTitre(), "Erreur arrangement des courts");
        ASSERT_EQ(Lignes().size(), ++lignes);
        EXPECT_NE(Lignes().back().find("ERREUR"), std::string::npos) << Lignes().back();
    }
}

TEST_F(Arrangement, RepeatedCourtNamesArrangeNothing) {
    Preparer(3);
    doc->m_Courts[2].m_Nom = "court 1";
    Planifier(*doc, 0, 3, "10:00", 1);
    Charger();
    Arranger();
    EXPECT_EQ(Court(*doc, 0, 3), 1);
    EXPECT_EQ(Commandes(), 0);
    EXPECT_EQ(doc->GetMessages().GetTitre(), "Erreur arrangement des courts");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{
                            "---> ERREUR deux courts portent le m\xEAme nom (Court 1)"}));
}

TEST_F(Arrangement, EnabledOnlyOnAPlanningDayWithMatches) {
    Preparer(2);
    Charger();
    fenetre.selection.vues = VUE_PLANNING;
    fenetre.selection.jour = 1;
    EXPECT_FALSE(Actif(kArranger)) << "no match planned";
    Planifier(*doc, 0, 3, "", -1);
    EXPECT_TRUE(Actif(kArranger)) << "a match without court counts";
    fenetre.selection.jour = 0;
    EXPECT_FALSE(Actif(kArranger)) << "another day";
    fenetre.selection.jour = 1;
    fenetre.selection.vues = VUE_JOUEURS;
    EXPECT_FALSE(Actif(kArranger)) << "planning not shown";
}
