// Score sheets and daily summons over a planned day.
#include <algorithm>

#include "print/common/recordshote.h"
#include "tests/printpack/fixture.h"

using namespace factice;
using vtr::printpack::ENTREE_CONVOC_ADR;
using vtr::printpack::ENTREE_CONVOC_TEL;
using vtr::printpack::ENTREE_POINTAGE;

namespace {

// An 8-player draw (boxes 7-14 hold the entries) of event 0.
void Tableau8() {
    Epreuve("Simple Messieurs");
    Tableau(0, 0, 0, 4, 1);
    const char* noms[8] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL"};
    for (int i = 0; i < 8; ++i) {
        DllJoueur& j = Joueur(noms[i], "Jean", "15/2");
        j.epreuves = 1;
        Ecrire(j.telephone1, "01.02.03.04.05");
        // Box b is fed by boxes 2b + 1 and 2b + 2: box 3 is the match of ALPHA and BRAVO (boxes 7
        // and 8), box 6 that of GOLF and HOTEL (13 and 14), box 0 the final.
        Boite(0, 0, 7 + i, i).ordre = static_cast<std::int16_t>(i + 1);
    }
    for (int b = 0; b < 7; ++b)
        Boite(0, 0, b);
    M().courts = 2;
}

// Index of the first text that contains s; t.size(), past every real index, when there is none.
std::size_t Position(const std::vector<std::string>& t, const std::string& s) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].find(s) != std::string::npos) return i;
    return t.size();
}

} // namespace

// One player stands for each match: GOLF for box 6, ECHO for 5, CHARLIE for 4 and ALPHA for 3.
// Their order among the drawn texts gives the order of the matches on the sheet.
TEST_F(Pack, ScoreSheetListsEqualTimesLastGatheredFirst) {
    Tableau8();
    // Gathered court by court: box 3 (court -1), box 4 (court 0), box 5
    // (court 1), all at 09:00; box 6 at 08:30.
    Planifier(0, -1, 0, 0, 3, "05/07/2027", "9h");
    // The spellings 9h, 09:00 and 9h00 have to count as one time, or these three matches would not
    // be a tie.
    Planifier(0, 0, 0, 0, 4, "05/07/2027", "09:00");
    Planifier(0, 1, 0, 0, 5, "05/07/2027", "9h00");
    Planifier(0, 1, 0, 0, 6, "05/07/2027", "8h30");
    const Resultat r = Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 1);
    const std::vector<std::string> t = r.Textes(0);
    // 6 (08:30), then the 09:00 ones newest first: 5, 4, 3.
    const std::size_t golf = Position(t, "GOLF"), echo = Position(t, "ECHO"),
                      charlie = Position(t, "CHARLIE"), alpha = Position(t, "ALPHA");
    ASSERT_LT(golf, t.size());
    EXPECT_LT(golf, echo);
    EXPECT_LT(echo, charlie);
    EXPECT_LT(charlie, alpha);
    EXPECT_TRUE(r.Contient(0, "08:30"));
    EXPECT_TRUE(r.Contient(0, "Feuille de pointage"));
    EXPECT_TRUE(r.Contient(0, "Lundi 05/07/2027"));
}

TEST_F(Pack, FinalShowsFinaleAndWinnerPlayingAgainTonight) {
    Tableau8();
    // Semi-final box 1 (players of 3 and 4) at 10:00, the final at 18:00
    // the same day.
    Boite(0, 0, 3, 0);
    // The last argument is the index of the player who reached the box: 0, 2, 4 and 6 put ALPHA,
    // CHARLIE, ECHO and GOLF through, so box 1 has both its players.
    Boite(0, 0, 4, 2);
    Boite(0, 0, 5, 4);
    Boite(0, 0, 6, 6);
    Planifier(0, 0, 0, 0, 1, "05/07/2027", "10:00");
    Planifier(0, 1, 0, 0, 0, "05/07/2027", "18h00");
    const Resultat r = Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 1);
    EXPECT_TRUE(r.Contient(0, "ce soir 18:00"));
    EXPECT_TRUE(r.Contient(0, "(Finale)"));

    // On the daily summons the semi-final's players carry "(2)"; the
    // final's do not (it leads nowhere).
    const Resultat c = Imprimer(ENTREE_CONVOC_TEL, IMP_MODE_TOUT);
    ASSERT_EQ(c.pages, 1);
    EXPECT_EQ(c.orientation, 2);
    const std::vector<std::string> t = c.Textes(0);
    // Counts whole texts, not parts of texts: one for ALPHA and one for CHARLIE.
    EXPECT_EQ(std::count(t.begin(), t.end(), "(2)"), 2);
    EXPECT_TRUE(c.Contient(0, "01 02 03 04 05"));
}

TEST_F(Pack, TeamOfThreeGivesThreeSummonsLines) {
    Epreuve("Equipes Messieurs");
    M().epreuves[0].equipe = 1;
    Tableau(0, 0, 0, 2, 1);
    for (const char* n : {"UN", "DEUX", "TROIS", "QUATRE"})
        Joueur(n, "A");
    // The four members take indexes 0 to 3, so e1 is 4 and stands for the first team, e1 + 1 for
    // the second. It has to be read before the teams are added.
    const int e1 = static_cast<int>(M().joueurs.size());
    Equipe("TC Nord", {0, 1, 2}).epreuves = 1;
    Equipe("TC Sud", {3}).epreuves = 1;
    Boite(0, 0, 1, e1).ordre = 1;
    Boite(0, 0, 2, e1 + 1).ordre = 2;
    Boite(0, 0, 0);
    M().boites[{0, 0, 0}].notifie1 = 1;
    M().courts = 1;
    Planifier(0, 0, 0, 0, 0, "06/07/2027", "14h30");
    const Resultat c = Imprimer(ENTREE_CONVOC_ADR, IMP_MODE_TOUT);
    ASSERT_EQ(c.pages, 1);
    const std::vector<std::string> t = c.Textes(0);
    for (const char* n : {"UN", "DEUX", "TROIS", "QUATRE"})
        EXPECT_NE(std::find(t.begin(), t.end(), n), t.end()) << n;
    // Same time and mark on each member's line.
    EXPECT_EQ(std::count(t.begin(), t.end(), "14:30"), 4);
    // notifie1 marks one side only, TC Nord with its three members; TC Sud's single line has the
    // time but no mark.
    EXPECT_EQ(std::count(t.begin(), t.end(), "X"), 3);
}

TEST_F(Pack, MorePagesThanTheJobHoldsAreCutAndTold) {
    Tableau8();
    // 130 days of one match each: a page per day.
    for (int jour = 0; jour < 130; ++jour)
        Planifier(jour, 0, 0, 0, 3, "05/07/2027", "09:00");
    const Resultat r = Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT);
    // The 130 days bear the same date, so it is the day index that separates the pages. The cut
    // already shows in the count, which is where r.pages comes from.
    EXPECT_EQ(r.pages, 100);
    const std::vector<std::string> m = Textes();
    ASSERT_GE(m.size(), 2u);
    EXPECT_NE(std::find(m.begin(), m.end(), "Information feuille de pointage"), m.end());
    // The literal is split after \xE9 because a hex escape takes in the hex digits that follow it,
    // and the e of "es" is one. E9 is é in code page 1252.
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Nombre de page trop important. Seules 100 pages seront imprim\xE9"
                        "es"),
              m.end());
}

TEST_F(Pack, SelectionModeNeedsADayOfThePlanning) {
    Tableau8();
    Planifier(2, 0, 0, 0, 3, "07/07/2027", "09:00");
    // Has to run before the selection is set: without the planning view no day is chosen and
    // nothing is printed.
    EXPECT_EQ(Imprimer(ENTREE_POINTAGE, IMP_MODE_SELECTION).pages, 0);
    M().selection.vues = VUE_PLANNING;
    M().selection.jour = 2;
    const Resultat r = Imprimer(ENTREE_POINTAGE, IMP_MODE_SELECTION);
    EXPECT_EQ(r.pages, 1);
    EXPECT_TRUE(r.Contient(0, "1 / 1"));
    // A blank form is one page of the grid without matches.
    const Resultat v = Imprimer(ENTREE_POINTAGE, IMP_MODE_VIERGE);
    EXPECT_EQ(v.pages, 1);
    EXPECT_FALSE(v.Contient(0, "ALPHA"));
    EXPECT_EQ(Imprimer(ENTREE_CONVOC_TEL, IMP_MODE_VIERGE).pages, 0);
}

TEST_F(Pack, LandscapeOptionTurnsAPortraitPrinter) {
    Tableau8();
    Planifier(0, 0, 0, 0, 3, "05/07/2027", "09:00");
    EXPECT_EQ(Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT).orientation, 1);
    // Stored as decimal text, 4103. The same job is printed before and after, so the turn from 1
    // to 2 comes from this setting.
    Ini().setString(kSection, "InfoPointage", std::to_string(0x1000 | 7));
    EXPECT_EQ(Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT).orientation, 2);
}
