/*
 * Checks the slot list and the small helpers for paths, digits, files and device units. The list
 * has two ways in, at the head and at the tail, and two ways out, by earliest time or by position
 * from the head. Taking a record only marks it, and both ways out go by the same marks, so they
 * can be mixed while records are still being added.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugin-sdk/surfaceenregistree.h"
#include "print/common/listecreneaux.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

using namespace vtr::extension;

namespace {

DllCreneau Creneau(int boite, const char* heure) {
    DllCreneau c{};
    c.boite = static_cast<std::int16_t>(boite);
    Copier(c.boiteMatch.heure, heure);
    return c;
}

} // namespace

TEST(ListeCreneaux, EqualTimesComeLastAddedFirst) {
    CListeCreneaux l;
    l.Ajouter(Creneau(1, "09:00"));
    l.Ajouter(Creneau(2, "08:30"));
    l.Ajouter(Creneau(3, "08:30"));
    EXPECT_EQ(l.GetNombre(), 3);
    DllCreneau c;
    // Ajouter puts a record at the head and equal times go to the one nearest the head, so 3 comes
    // before 2.
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 3);
    // A record added while draining still takes its place by time.
    l.Ajouter(Creneau(4, "08:45"));
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 2);
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 4);
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 1);
    EXPECT_FALSE(l.ExtrairePremier(c));
    // Records taken are still counted; Vider is what removes them.
    EXPECT_EQ(l.GetNombre(), 4);
    l.Vider();
    EXPECT_EQ(l.GetNombre(), 0);
    EXPECT_FALSE(l.ExtrairePremier(c));
}

TEST(OutilsExtension, SlotsTakenFromTheHeadWithTailAdditions) {
    CListeCreneaux l;
    for (int b : {1, 2, 3})
        l.Ajouter(Creneau(b, "10:00")); // head: 3, 2, 1
    // Stays behind the others in spite of its early time, as ExtraireSuivant goes by position.
    l.AjouterEnFin(Creneau(4, "08:00"));
    DllCreneau c;
    ASSERT_TRUE(l.ExtraireSuivant(c));
    EXPECT_EQ(c.boite, 3);
    // Added at the tail while draining: taken after every other record.
    l.AjouterEnFin(Creneau(5, "07:00"));
    l.Ajouter(Creneau(6, "12:00"));
    std::vector<int> ordre;
    while (l.ExtraireSuivant(c))
        ordre.push_back(c.boite);
    EXPECT_EQ(ordre, (std::vector<int>{6, 2, 1, 4, 5}));
    // Both ways of taking share the marks.
    l.Vider();
    l.Ajouter(Creneau(1, "09:00"));
    l.Ajouter(Creneau(2, "08:00"));
    l.AjouterEnFin(Creneau(3, "08:00"));
    ASSERT_TRUE(l.ExtraireSuivant(c));
    EXPECT_EQ(c.boite, 2);
    // The order is now 2, 1, 3 with 2 marked. By time 2 and 3 would tie at 08:00, but the mark
    // leaves 3.
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 3);
    ASSERT_TRUE(l.ExtrairePremier(c));
    EXPECT_EQ(c.boite, 1);
    EXPECT_FALSE(l.ExtraireSuivant(c));
}

TEST(OutilsExtension, PathsPhonesAndFiles) {
    EXPECT_EQ(RaccourcirChemin("/a/b.bmp", 30), "/a/b.bmp");
    const std::string longChemin = "/home/arbitre/documents/tournois/logos/club.bmp";
    const std::string court = RaccourcirChemin(longChemin, 30);
    EXPECT_LE(court.size(), 30u);
    EXPECT_EQ(court.substr(0, 6), "/ho...");
    EXPECT_EQ(court.substr(court.size() - 9), "/club.bmp");
    const std::string sansBarre(40, 'x');
    // Three characters, the dots and the last 24 make exactly 30.
    EXPECT_EQ(RaccourcirChemin(sansBarre, 30), "xxx..." + std::string(24, 'x'));

    // Only digits are kept, in pairs each followed by a space, the last one included.
    EXPECT_EQ(GrouperChiffres("01.23.45.67.89"), "01 23 45 67 89 ");
    EXPECT_EQ(GrouperChiffres("+33 (0)6"), "33 06 ");
    EXPECT_EQ(GrouperChiffres(""), "");

    EXPECT_TRUE(IsFichierExistant("/proc/self/exe"));
    EXPECT_FALSE(IsFichierExistant("/nonexistent/file"));
    EXPECT_FALSE(CheminModule().empty());
    EXPECT_EQ(NomModule(), "test_print_common");
    EXPECT_EQ(GetCheminAide().substr(GetCheminAide().size() - 19), "/test_print_common/");
    EXPECT_EQ(PageAide(103).substr(PageAide(103).size() - 8), "103.html");
}

TEST(OutilsExtension, TenthsOfAMillimetreToDeviceUnits) {
    EXPECT_EQ(ConvertirEnPixelsX(nullptr, 123), 123);
    // 600 dpi across and 300 down, so swapped axes would show; 254 tenths of a millimetre are one
    // inch.
    vtr::SurfaceEnregistree s(VtrMetriques{600, 300, 4800, 6600, 1, 4960, 7016, 80, 200});
    EXPECT_EQ(ConvertirEnPixelsX(s.table(), 254), 600);
    EXPECT_EQ(ConvertirEnPixelsY(s.table(), 254), 300);
    EXPECT_EQ(ConvertirEnPixelsX(s.table(), 100), 236); // 10 mm at 600 dpi, rounded
    EXPECT_EQ(ConvertirEnDixiemesX(s.table(), 600), 254);
    EXPECT_EQ(ConvertirEnDixiemesY(s.table(), 300), 254);
}
