// The three styles through the settings store: defaults, round trips at
// two resolutions, damaged and out-of-range values.

#include <gtest/gtest.h>

#include <QPalette>

#include "painter/couleurssysteme.h"
#include "painter/stylelogo.h"
#include "painter/styleplanning.h"
#include "platform/inifile.h"
#include "shell/couleurssystemeqt.h"
#include "tests/painter/scene.h"

namespace {

using namespace peintretest;

// Each test gets its own folder and store. The folder is declared first because the store is
// opened on its path.
class Styles : public ::testing::Test {
protected:
    IniTemporaire dossier;
    CFichierIni ini{dossier.chemin()};
    // The desktop colours are shared by the whole process, so a test that changes them must not
    // leave them to the next one.
    void TearDown() override { ReinitialiserCouleursSysteme(); }
    // Writes through a second object on the same file, not through ini. Tests call it between two
    // loads, so Charger has to see what is in the file at that moment.
    void Ecrire(const char* section, const char* cle, const char* valeur) {
        vtr::IniFile(dossier.chemin()).setString(section, cle, valeur);
    }
    // Reads the stored text itself, which lets a test check the format and not just that loading
    // undoes saving.
    std::string Lire(const char* section, const char* cle) {
        return vtr::IniFile(dossier.chemin()).getString(section, cle);
    }
};

TEST_F(Styles, AnEmptySectionGivesTheDefaultsWithTheDesktopsColoursOfNow) {
    // Set before the style is built and loaded, since its defaults are taken from these colours.
    // Two different values show which pen or text uses which.
    SetCouleurSysteme(COULEUR_TEXTE_FENETRE, 0x112233);
    SetCouleurSysteme(COULEUR_TEXTE_GRIS, 0x445566);
    // Unequal resolutions expose a width scaled by the vertical one, or the reverse.
    const VtrMetriques m = Metriques(600, 300);
    CStyleTableau t;
    EXPECT_FALSE(t.Charger(ini, "ImprimeTab", &m));
    EXPECT_EQ(t.m_ColJoueur, 0x112233u);
    EXPECT_EQ(t.m_ColJoueurEntrant, 0xFF0000u);
    EXPECT_EQ(t.m_ColQualifieEntrant, 0xFF0080u);
    EXPECT_EQ(t.m_ColTeteSerie, 0x2020FFu);
    EXPECT_EQ(t.m_ColHighLight, GetCouleurSysteme(COULEUR_SURBRILLANCE));
    EXPECT_EQ(t.m_PenLigne, (CStylo{STYLO_POINTILLE, 0, 0x445566}));
    EXPECT_EQ(t.m_PenLigneLock, (CStylo{STYLO_PLEIN, 0, 0x112233}));
    // Heights are negative and come from points at the vertical resolution: 10 points at 300 dpi
    // are 3000 / 72, rounded to 42, so -42.
    EXPECT_EQ(t.m_FontJoueur.hauteur, -vtr::MulDiv(10, 300, 72));
    EXPECT_EQ(t.m_FontTitre.hauteur, -vtr::MulDiv(14, 300, 72));
    EXPECT_EQ(t.m_FontScore.nom, "Arial");
    EXPECT_EQ(t.m_FontScore.graisse, 400);
    EXPECT_EQ(t.m_FontScore.famille, VTR_FAMILLE_SWISS);
    // Sizes are kept in tenths of a millimetre, 254 to the inch: 347 across at 600 dpi gives 820
    // pixels, and 85 down at 300 dpi gives 100.
    EXPECT_EQ(t.m_SizBoite, (VtrTaille{vtr::MulDiv(347, 600, 254), vtr::MulDiv(85, 300, 254)}));
    EXPECT_EQ(t.m_SizMatch, (VtrTaille{t.m_SizBoite.cx, 2 * t.m_SizBoite.cy}));
    EXPECT_EQ(t.m_SizMarge, (VtrTaille{vtr::MulDiv(42, 600, 254), vtr::MulDiv(11, 300, 254)}));
    EXPECT_EQ(t.m_bfJoueurEntrant, 0x40000027u);
    EXPECT_EQ(t.m_bfInfoEntrant, 0x20000080u);
    EXPECT_EQ(t.m_bfJoueur, 10u);
    EXPECT_EQ(t.m_bfScore, 0xC08E000u);
    EXPECT_EQ(t.m_bfOptions, 0);

    CStylePlanning p;
    // With no metrics there is no surface to scale to, so the sizes below are the unscaled
    // defaults.
    EXPECT_FALSE(p.Charger(ini, "ImprimePln", nullptr));
    EXPECT_EQ(p.m_SizCreneau, (VtrTaille{254, 74}));
    EXPECT_EQ(p.m_SizLegende, (VtrTaille{80, 38}));
    EXPECT_EQ(p.m_bfJoueur, 0x4200006u);
    EXPECT_EQ(p.m_PenPointille, (CStylo{STYLO_POINTILLE, 0, 0x112233}));
    EXPECT_EQ(p.m_FontEpreuve.hauteur, -8);
    // Times are minutes after midnight: 480 is 8:00 and 1350 is 22:30.
    EXPECT_EQ(p.m_Debut, 480);
    EXPECT_EQ(p.m_Fin, 1350);
    EXPECT_EQ(p.m_Step, 15);
    EXPECT_EQ(p.m_Duree, 90);

    CStyleLogo l;
    // The constructor leaves the logo at the origin; the default of 1400 tenths across appears
    // only after a load, even from an empty section.
    EXPECT_EQ(l.m_Position, (VtrPoint{0, 0}));
    EXPECT_FALSE(l.Charger(ini, "ImprimeImp", &m));
    EXPECT_EQ(l.m_Fichier, "");
    EXPECT_EQ(l.m_Position, (VtrPoint{vtr::MulDiv(1400, 600, 254), 0}));
}

TEST_F(Styles, TheQtPaletteBecomesTheDesktopsColours) {
    QPalette palette;
    // The components differ within each colour, so red and blue exchanged on the way would show.
    palette.setColor(QPalette::Active, QPalette::Base, QColor(250, 240, 230));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(200, 210, 220));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 100, 101));
    AppliquerPaletteQt(palette);
    // No load here: the constructor alone picks up the colours, so the palette has to be applied
    // first.
    const CStyleTableau t;
    EXPECT_EQ(t.m_ColFond, vtrRgb(250, 240, 230));
    EXPECT_EQ(t.m_ColJoueur, vtrRgb(1, 2, 3));
    EXPECT_EQ(t.m_ColHighLight, vtrRgb(10, 20, 30));
    EXPECT_EQ(t.m_ColHighLightText, vtrRgb(200, 210, 220));
    EXPECT_EQ(t.m_PenLigne.couleur, vtrRgb(100, 100, 101));
}

TEST_F(Styles, RoundTripKeepsEveryValueAndTheTenthsOfAMillimetre) {
    // At 254 dpi a pixel is exactly a tenth of a millimetre, 600 by 300 separates the axes, and at
    // 96 dpi a pixel is coarser than a tenth, so rounding matters.
    for (const VtrMetriques m :
         {Metriques(254, 254), Metriques(600, 300), Metriques(96, 96, false)}) {
        SCOPED_TRACE(std::to_string(m.dpiX) + "x" + std::to_string(m.dpiY));
        CStyleTableau a;
        // The section does not exist, so this fills the style with defaults scaled for m before
        // some are changed.
        a.Charger(ini, "Vide", &m);
        a.m_ColScore = 0x123456;
        a.m_PenLigne = {STYLO_TIRETS, ConvertirEnPixelsX(&m, 3), 0x00FF00};
        a.m_FontJoueur.nom = "Times New Roman";
        a.m_FontJoueur.hauteur = -vtr::MulDiv(12, m.dpiY, 72);
        a.m_FontJoueur.graisse = 700;
        a.m_SizBoite = {ConvertirEnPixelsX(&m, 400), ConvertirEnPixelsY(&m, 100)};
        a.m_bfScore = 0x2000;
        a.m_bfOptions = STYLE_BOITES_VIDES | STYLE_AJUSTER_PAGE;
        ASSERT_TRUE(a.Enregistrer(ini, "Affiche3", "Mon mod\xE8le", &m));
        // The text is in hexadecimal: 190 is 400 and 64 is 100. At 96 dpi the height of 100
        // becomes 38 pixels, which convert back to 101, so the exact text is checked only at the
        // finer resolutions.
        if (m.dpiY >= 254) {
            EXPECT_EQ(Lire("Affiche3", "siz_Boite"), "190;64"); // 400;100
        }
        EXPECT_EQ(Lire("Affiche3", "Name"), "Mon mod\xE8le");
        CStyleTableau b;
        EXPECT_TRUE(b.Charger(ini, "Affiche3", &m));
        EXPECT_EQ(b.m_ColScore, a.m_ColScore);
        EXPECT_EQ(b.m_PenLigne, a.m_PenLigne);
        EXPECT_EQ(b.m_FontJoueur, a.m_FontJoueur);
        EXPECT_EQ(b.m_SizBoite, a.m_SizBoite);
        // Compared with the box and not with a.m_SizMatch, because assigning m_SizBoite above did
        // not update it; loading derives it again as two box heights.
        EXPECT_EQ(b.m_SizMatch, (VtrTaille{a.m_SizBoite.cx, 2 * a.m_SizBoite.cy}));
        EXPECT_EQ(b.m_SizInter, a.m_SizInter);
        EXPECT_EQ(b.m_bfScore, a.m_bfScore);
        EXPECT_EQ(b.m_bfOptions, a.m_bfOptions);
        // Written again with the same surface, the file does not change.
        ASSERT_TRUE(b.Enregistrer(ini, "Affiche4", nullptr, &m));
        // Rounding must not drift from one save to the next: at 96 dpi, 38 pixels are stored as
        // 101, which loads as 38 again.
        for (const char* cle :
             {"siz_Boite", "siz_Marge", "siz_Petit", "hpen_Ligne", "hfont_Joueur"})
            EXPECT_EQ(Lire("Affiche4", cle), Lire("Affiche3", cle)) << cle;
        EXPECT_EQ(Lire("Affiche4", "Name"), "");

        CStylePlanning p;
        p.Charger(ini, "Vide", &m);
        p.m_Debut = 9 * 60;
        p.m_Fin = 20 * 60;
        p.m_Step = 30;
        p.m_Duree = 60;
        p.m_SizCreneau = {ConvertirEnPixelsX(&m, 300), ConvertirEnPixelsY(&m, 80)};
        ASSERT_TRUE(p.Enregistrer(ini, "ImprimePln", nullptr, &m));
        CStylePlanning q;
        // False does not mean that nothing was read, as the values below come back. This section
        // was saved without a name, while the named one above returns true.
        EXPECT_FALSE(q.Charger(ini, "ImprimePln", &m));
        EXPECT_EQ(q.m_Debut, 540);
        EXPECT_EQ(q.m_Fin, 1200);
        EXPECT_EQ(q.m_Step, 30);
        EXPECT_EQ(q.m_Duree, 60);
        EXPECT_EQ(q.m_SizCreneau, p.m_SizCreneau);

        CStyleLogo l;
        l.m_Fichier = "logo.bmp";
        l.m_Position = {ConvertirEnPixelsX(&m, 100), ConvertirEnPixelsY(&m, 50)};
        ASSERT_TRUE(l.Enregistrer(ini, "ImprimeImp", nullptr, &m));
        CStyleLogo k;
        k.Charger(ini, "ImprimeImp", &m);
        EXPECT_EQ(k.m_Fichier, "logo.bmp");
        EXPECT_EQ(k.m_Position, l.m_Position);
    }
}

TEST_F(Styles, CopiesAreIndependentOfTheirSource) {
    const VtrMetriques m = Metriques(300, 300);
    auto source = std::make_unique<CStyleTableau>();
    source->Charger(ini, "ImprimeTab", &m);
    // The copy is taken before the source releases its objects and is destroyed, so it must hold
    // its own font names and pens.
    const CStyleTableau copie = *source;
    source->LibererObjets();
    source.reset();
    EXPECT_EQ(copie.m_FontJoueur.nom, "Arial");
    EXPECT_EQ(copie.m_FontJoueur.hauteur, -vtr::MulDiv(10, 300, 72));
    EXPECT_EQ(copie.m_PenLigne.style, STYLO_POINTILLE);
}

TEST_F(Styles, DamagedValuesTakeTheirDefaults) {
    const VtrMetriques m = Metriques(254, 254);
    // One bad field rejects the whole value: B;? has a valid first half, yet both halves take
    // their defaults. Trailing letters, as in 12zz, and an empty field in the middle, as in 0;;5,
    // count as damage too.
    for (const auto& [cle, valeur] :
         std::vector<std::pair<const char*, const char*>>{{"col_Score", "bleu"},
                                                          {"col_Titre", "12zz"},
                                                          {"hpen_Ligne", "x;y;z"},
                                                          {"hpen_LigneLock", "0;;5"},
                                                          {"hfont_Joueur", "dix;190;0;0;22;Arial"},
                                                          {"hfont_Score", "8;;0;0;22;Arial"},
                                                          {"siz_Boite", "zz;yy"},
                                                          {"siz_Inter", "B;?"},
                                                          {"bfJoueur", "deux"},
                                                          {"bfOptions", "beaucoup"}})
        Ecrire("ImprimeTab", cle, valeur);
    Ecrire("ImprimeTab", "siz_Marge", "   ");
    CStyleTableau t;
    t.Charger(ini, "ImprimeTab", &m);
    // Loaded from another, empty file with the same metrics, so it holds pure defaults. StylePour
    // forces the options to 0, which is also their default.
    const CStyleTableau d = StylePour(m);
    EXPECT_EQ(t.m_ColScore, d.m_ColScore);
    EXPECT_EQ(t.m_ColTitre, d.m_ColTitre);
    EXPECT_EQ(t.m_PenLigne, d.m_PenLigne);
    EXPECT_EQ(t.m_PenLigneLock, d.m_PenLigneLock);
    EXPECT_EQ(t.m_FontJoueur, d.m_FontJoueur);
    EXPECT_EQ(t.m_FontScore, d.m_FontScore);
    EXPECT_EQ(t.m_SizBoite, d.m_SizBoite);
    EXPECT_EQ(t.m_SizInter, d.m_SizInter);
    EXPECT_EQ(t.m_SizMarge, d.m_SizMarge);
    EXPECT_EQ(t.m_bfJoueur, d.m_bfJoueur);
    EXPECT_EQ(t.m_bfOptions, d.m_bfOptions);

    // A value that stops early reads its missing fields as 0.
    Ecrire("ImprimeTab", "hpen_Ligne", "0;5");
    t.Charger(ini, "ImprimeTab", &m);
    // Unlike 0;;5 above, a value that is merely short is accepted, so the colour becomes 0 and not
    // the default one.
    EXPECT_EQ(t.m_PenLigne, (CStylo{STYLO_PLEIN, 5, 0}));
}

TEST_F(Styles, OutOfRangeValuesAreClamped) {
    const VtrMetriques m = Metriques(254, 254);
    // A box is at least 1 by 1, while gaps and margins may shrink to 0.
    Ecrire("ImprimeTab", "siz_Boite", "0;-5");
    Ecrire("ImprimeTab", "siz_Inter", "-20;-1");
    Ecrire("ImprimeTab", "siz_Marge", "-3;0");
    // Read as hexadecimal, 15000 is 86016, well over the limit of 5000 tenths, which at 254 dpi is
    // also 5000 pixels.
    Ecrire("ImprimeTab", "siz_Etiquette", "15000;10");
    Ecrire("ImprimeTab", "hpen_Ligne", "2;-4;FF");
    Ecrire("ImprimeTab", "hfont_Joueur", "0;190;0;0;22;Arial");
    CStyleTableau t;
    t.Charger(ini, "ImprimeTab", &m);
    EXPECT_EQ(t.m_SizBoite, (VtrTaille{1, 1}));
    EXPECT_EQ(t.m_SizMatch, (VtrTaille{1, 2}));
    EXPECT_EQ(t.m_SizInter, (VtrTaille{0, 0}));
    EXPECT_EQ(t.m_SizMarge, (VtrTaille{0, 0}));
    EXPECT_EQ(t.m_SizEtiquette.cx, 5000);
    EXPECT_EQ(t.m_PenLigne.largeur, 0);
    // A font size of 0 is replaced by the default 10 points, not raised to a minimum: 2540 / 72
    // rounds to 35, so -35.
    EXPECT_EQ(t.m_FontJoueur.hauteur, -vtr::MulDiv(10, 254, 72));

    Ecrire("ImprimePln", "Step", "0");
    Ecrire("ImprimePln", "Duree", "-30");
    Ecrire("ImprimePln", "Debut", "2000");
    Ecrire("ImprimePln", "siz_Creneau", "0;0");
    CStylePlanning p;
    p.Charger(ini, "ImprimePln", &m);
    // Times out of range go back to their defaults, whereas the slot size is raised to 1.
    EXPECT_EQ(p.m_Step, 15);
    EXPECT_EQ(p.m_Duree, 90);
    EXPECT_EQ(p.m_Debut, 480);
    EXPECT_EQ(p.m_SizCreneau, (VtrTaille{1, 1}));
    // An end before the start keeps both.
    Ecrire("ImprimePln", "Debut", "600");
    Ecrire("ImprimePln", "Fin", "500");
    p.Charger(ini, "ImprimePln", &m);
    EXPECT_EQ(p.m_Debut, 480);
    EXPECT_EQ(p.m_Fin, 1350);
}

TEST_F(Styles, TheStoreKeepsTheSectionItsCallerChose) {
    // The store has a current section and metrics. Loading and saving switch both for their own
    // use, and must put back the section and the null metrics set here.
    ini.SetSection("Settings", nullptr);
    const VtrMetriques m = Metriques(300, 300);
    CStyleTableau t;
    t.Charger(ini, "ImprimeTab", &m);
    t.Enregistrer(ini, "ImprimeTab", nullptr, &m);
    EXPECT_EQ(ini.GetSection(), "Settings");
    EXPECT_EQ(ini.GetMetriques(), nullptr);
}

} // namespace
