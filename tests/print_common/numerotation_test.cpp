#include <gtest/gtest.h>

#include <map>

#include "print/common/numerotation.h"

using namespace vtr::extension;

TEST(Numerotation, LevelsAndBoxesOfADraw) {
    EXPECT_EQ(GetNiveau(0), 0);
    EXPECT_EQ(GetNiveau(1), 1);
    EXPECT_EQ(GetNiveau(2), 1);
    EXPECT_EQ(GetNiveau(6), 2);
    EXPECT_EQ(GetNiveau(7), 3);
    EXPECT_EQ(GetNiveau(510), 8);
    EXPECT_EQ(GetNiveau(-1), 255);
    EXPECT_EQ(GetNiveauSortants(1), 0);
    EXPECT_EQ(GetNiveauSortants(2), 1);
    EXPECT_EQ(GetNiveauSortants(3), 2);
    EXPECT_EQ(GetNiveauSortants(4), 2);
    // No outgoing player reads no level before the final.
    EXPECT_EQ(GetNiveauSortants(0), 0);
    EXPECT_EQ(GetDerniereBoiteNiveau(0), 0);
    EXPECT_EQ(GetDerniereBoiteNiveau(3), 14);
    EXPECT_EQ(CalculerPuissance2(5), 32);

    // A draw of 4 columns ending with a winner: the winner's column and
    // three of matches, entries in boxes 7 to 14.
    EXPECT_EQ(GetNiveauEntree(4, 1), 3);
    EXPECT_EQ(GetDerniereBoite(4, 1), 14);
    EXPECT_EQ(GetPremierSortant(1), 0);
    // Three qualifiers out of a 3-column draw: boxes 4-6 are the outgoing
    // ones, the entries end at 2^5-2.
    EXPECT_EQ(GetNbBoites(2, 3), 3);
    EXPECT_EQ(GetPremiereBoite(2, 3), 4);
    EXPECT_EQ(GetPremierSortant(3), 4);
    EXPECT_EQ(GetNiveauEntree(3, 3), 4);
    EXPECT_EQ(GetDerniereBoite(3, 3), 30);
    EXPECT_EQ(GetNbBoites(1, 3), 0);

    EXPECT_EQ(GetBoiteParente(0), -1); // the final leads nowhere
    EXPECT_EQ(GetBoiteParente(1), 0);
    EXPECT_EQ(GetBoiteParente(2), 0);
    EXPECT_EQ(GetBoiteParente(9), 4);
}

TEST(Numerotation, OutOfRangeValuesStayDefined) {
    EXPECT_GE(GetNbBoites(200, 2), 0);
    EXPECT_GE(GetDerniereBoiteNiveau(300), 0);
    EXPECT_EQ(CalculerPuissance2(-3), 0);
    EXPECT_EQ(GetNiveau(-12345), 255);
}

namespace {

std::map<int, DllBoite> g_boites;

std::int32_t VTR_CALL FauxGetBoite(VtrDocument, std::int32_t e, std::int32_t t, std::int32_t b,
                                   DllBoite* rec) {
    if (e != 0 || t != 0) return 0;
    auto it = g_boites.find(b);
    if (it == g_boites.end()) return 0;
    const std::uint16_t taille = rec->taille;
    *rec = it->second;
    rec->taille = taille;
    return 1;
}

DllBoite Boite(int joueur, int ordre = 0, int entrant = 0, bool inutilisee = false) {
    DllBoite b{};
    b.joueur = static_cast<std::int16_t>(joueur);
    b.ordre = static_cast<std::int16_t>(ordre);
    b.qualifieEntrant = static_cast<std::int16_t>(entrant);
    b.inutilisee = inutilisee ? 1 : 0;
    return b;
}

} // namespace

TEST(Numerotation, IsBoiteMatchTellsMatchesFromEntries) {
    FonctionsHote hote{};
    hote.taille = kTailleFonctionsHote;
    hote.version = VERSION_HOTE;
    hote.HoteGetBoite = FauxGetBoite;
    g_boites = {{0, Boite(-1)},          {1, Boite(3)},          {2, Boite(-1)},
                {3, Boite(3, 1)},        {4, Boite(4, 2)},       {5, Boite(-1, 0, 0, false)},
                {6, Boite(-1, 0, 0, true)}, {11, Boite(-1)},     {12, Boite(-1, 0, 2)}};
    EXPECT_TRUE(IsBoiteMatch(1, &hote, 0, 0, 0));   // two matches feed it
    EXPECT_TRUE(IsBoiteMatch(1, &hote, 0, 0, 1));   // two entries feed it
    EXPECT_FALSE(IsBoiteMatch(1, &hote, 0, 0, 2));  // its second feeder is an empty unused box
    EXPECT_FALSE(IsBoiteMatch(1, &hote, 0, 0, 3));  // an entry
    EXPECT_TRUE(IsBoiteMatch(1, &hote, 0, 0, 5));   // second feeder holds a qualifier
    EXPECT_FALSE(IsBoiteMatch(1, &hote, 0, 0, 12)); // an incoming qualifier
    EXPECT_FALSE(IsBoiteMatch(1, &hote, 0, 0, 4));  // box 10 is refused
    EXPECT_FALSE(IsBoiteMatch(1, &hote, 1, 0, 0));  // refused draw
    g_boites[1] = Boite(3, -1);                      // its winner entered below
    EXPECT_TRUE(IsBoiteMatch(1, &hote, 0, 0, 1));
    FonctionsHote court{};
    court.taille = 40; // too short to hold HoteGetBoite
    court.HoteGetBoite = FauxGetBoite;
    EXPECT_FALSE(IsBoiteMatch(1, &court, 0, 0, 0));
    EXPECT_FALSE(IsBoiteMatch(1, nullptr, 0, 0, 0));
}
