#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/fichierini.h"
#include "model/unites.h"
#include "platform/tempdir.h"
#include "tests/platform/testfiles.h"

namespace {

using vtrtest::writeFile;

class FichierIniEdges : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()) << dir.error(); }
    std::string chemin() const { return dir.path() + "/vantrel.ini"; }
    // A section written by hand, Windows fashion.
    CFichierIni avec(const std::string& lignes, const VtrMetriques* m = nullptr) {
        writeFile(chemin(), "[S]\r\n" + lignes);
        return CFichierIni(chemin(), "S", m);
    }

    vtr::TempDir dir{"vtr-fichierini"};
};

TEST_F(FichierIniEdges, AnEmptyValueGivesTheDefaultOfEveryPackedForm) {
    const CFichierIni ini = avec("h=\r\ns=\r\np=\r\nf=\r\nxy=  \r\nc=\r\n");
    std::uint32_t h = 0;
    ini.LireHexa("h", h, 0x2A);
    EXPECT_EQ(h, 0x2Au);
    CStylo s;
    ini.LireStylo("s", s, STYLO_POINTILLE, 4, 0x808080);
    EXPECT_EQ(s, (CStylo{STYLO_POINTILLE, 4, 0x808080}));
    CPolice f;
    ini.LirePolice("f", f, 10, 400, 0x22, "Arial");
    EXPECT_EQ(f, (CPolice{-10, 400, 0, 0, 0x22, "Arial"}));
    int x = 0, y = 0;
    ini.LirePaire("xy", x, y, 42, 11);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(y, 11);
    EXPECT_EQ(ini.GetChaine("c", "def"), "def");
    char buf[8] = "x";
    EXPECT_FALSE(ini.LireChaine("c", buf, sizeof buf, "def")); // present, so not the default
    EXPECT_STREQ(buf, "");
}

TEST_F(FichierIniEdges, FieldsMissingFromAValueAreZero) {
    const CFichierIni ini = avec("pen=0;5\r\nseul=2\r\nfont=C\r\nxy=1F\r\n");
    CStylo s;
    ini.LireStylo("pen", s, STYLO_POINTILLE, 9, 0x808080);
    EXPECT_EQ(s, (CStylo{STYLO_PLEIN, 5, 0}));
    ini.LireStylo("seul", s, STYLO_POINTILLE, 9, 0x808080);
    EXPECT_EQ(s, (CStylo{STYLO_POINTILLE, 0, 0}));
    CPolice f;
    ini.LirePolice("font", f, 10, 400, 0x22, "Arial");
    EXPECT_EQ(f, (CPolice{-12, 0, 0, 0, 0, ""}));
    int x = 0, y = 9;
    ini.LirePaire("xy", x, y, 5, 5);
    EXPECT_EQ(x, 0x1F);
    EXPECT_EQ(y, 0);
}

TEST_F(FichierIniEdges, HexadecimalAsTheCLibraryReadsIt) {
    const struct {
        const char* valeur;
        std::uint32_t attendu;
    } cas[] = {
        {"1f", 0x1F},      {"0x1F", 0x1F},           {"  AB  ", 0xAB},
        {"1F;2", 0x1F},    {"-1", 0xFFFFFFFF},       {"FFFFFFFF", 0xFFFFFFFF},
        {"000000001", 1},  {"C08E000", 0xC08E000},   {"zz", 99},
        {"FFFFFFFFF", 99}, {"FFFFFFFFFFFFFFFF", 99}, {"0x", 0},
    };
    for (const auto& c : cas) {
        const CFichierIni ini = avec(std::string("h=") + c.valeur + "\r\n");
        std::uint32_t v = 0;
        EXPECT_TRUE(ini.LireHexa("h", v, 99));
        EXPECT_EQ(v, c.attendu) << c.valeur;
    }
}

TEST_F(FichierIniEdges, ValuesOutOfRangeGiveTheDefault) {
    const CFichierIni ini =
        avec("c1=70000\r\nc2=-40000\r\nc3=-1\r\nc4=65535\r\nc5=abc\r\n"
             "o1=256\r\no2=-1\r\no3=255\r\n"
             "p1=9;5;FF\r\np2=1;FFFFFFFF;FF\r\np3=1;3E9;FF\r\np4=1;3E8;123456789\r\n"
             "f1=0;190;0;0;22;Arial\r\nf2=A;7D0;100;1;22;Arial\r\nf3=FFFFFFF6;190;1;0;22;Arial\r\n"
             "xy=FFFFFFFF;186A1\r\n");
    const std::pair<const char*, std::int16_t> courts[] = {{"c1", 7},  {"c2", 7}, {"c3", -1},
                                                           {"c4", -1}, {"c5", 7}, {"absent", 7}};
    for (const auto& [cle, attendu] : courts) {
        std::int16_t v = 0;
        ini.LireEntierCourt(cle, v, 7);
        EXPECT_EQ(v, attendu) << cle;
    }
    const std::pair<const char*, int> octets[] = {{"o1", 7}, {"o2", 7}, {"o3", 255}};
    for (const auto& [cle, attendu] : octets) {
        std::uint8_t v = 0;
        ini.LireOctet(cle, v, 7);
        EXPECT_EQ(v, attendu) << cle;
    }
    CStylo s;
    ini.LireStylo("p1", s, STYLO_POINTILLE, 4, 1);
    EXPECT_EQ(s, (CStylo{STYLO_POINTILLE, 5, 0xFF}));
    ini.LireStylo("p2", s, STYLO_POINTILLE, 4, 1);
    EXPECT_EQ(s, (CStylo{STYLO_TIRETS, 4, 0xFF}));
    ini.LireStylo("p3", s, STYLO_POINTILLE, 4, 1);
    EXPECT_EQ(s, (CStylo{STYLO_TIRETS, 4, 0xFF}));
    ini.LireStylo("p4", s, STYLO_POINTILLE, 4, 1);
    EXPECT_EQ(s, (CStylo{STYLO_TIRETS, 1000, 1}));
    CPolice f;
    ini.LirePolice("f1", f, 8, 700, 0x12, "Courier");
    EXPECT_EQ(f, (CPolice{-8, 400, 0, 0, 0x22, "Arial"}));
    ini.LirePolice("f2", f, 8, 700, 0x12, "Courier");
    EXPECT_EQ(f, (CPolice{-10, 700, 0, 1, 0x22, "Arial"}));
    // Negative points are a cell height, kept as such.
    ini.LirePolice("f3", f, 8, 700, 0x12, "Courier");
    EXPECT_EQ(f, (CPolice{10, 400, 1, 0, 0x22, "Arial"}));
    int x = 0, y = 0;
    ini.LirePaire("xy", x, y, 3, 4);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 4);
}

TEST_F(FichierIniEdges, AFaceNameIsAllThatFollowsTheFifthSeparator) {
    const CFichierIni ini = avec("a=C;190;0;0;22;Times New Roman\r\nb=C;190;0;0;22;A;B;C\r\n"
                                 "c=C;190;0;0;22;" +
                                 std::string(40, 'n') + "\r\nd=C;190;0;0;22\r\n");
    CPolice f;
    ini.LirePolice("a", f, 8, 700, 0, "x");
    EXPECT_EQ(f.nom, "Times New Roman");
    ini.LirePolice("b", f, 8, 700, 0, "x");
    EXPECT_EQ(f.nom, "A;B;C");
    ini.LirePolice("c", f, 8, 700, 0, "x");
    EXPECT_EQ(f.nom, std::string(31, 'n'));
    ini.LirePolice("d", f, 8, 700, 0, "x");
    EXPECT_EQ(f.nom, "");
}

TEST_F(FichierIniEdges, FontHeightsFollowTheVerticalResolution) {
    const VtrMetriques m{300, 600};
    CFichierIni ini(chemin(), "S", &m);
    CPolice f;
    ini.LirePolice("absent", f, 10, 400, 0x22, "Arial");
    EXPECT_EQ(f.hauteur, -83); // 10 x 600 / 72 = 83.3
    ini.LirePolice("absent", f, 14, 400, 0x22, "Arial");
    EXPECT_EQ(f.hauteur, -117); // 116.7 rounds up
    ASSERT_TRUE(ini.EcrirePolice("f", f));
    EXPECT_EQ(vtr::IniFile(chemin()).getString("S", "f"), "E;190;0;0;22;Arial");
}

TEST_F(FichierIniEdges, PairsKeepTheirDeviceValuesOnADeviceWithTwoResolutions) {
    const VtrMetriques m{300, 600};
    CFichierIni ini(chemin(), "S", &m);
    int x = 0, y = 0;
    ini.LirePaire("siz_Boite", x, y, 347, 85);
    EXPECT_EQ(x, 410); // 347 x 300 / 254
    EXPECT_EQ(y, 201); // 85 x 600 / 254
    ASSERT_TRUE(ini.EcrirePaire("siz_Boite", x, y));
    EXPECT_EQ(vtr::IniFile(chemin()).getString("S", "siz_Boite"), "15B;55");
    int x2 = 0, y2 = 0;
    ini.LirePaire("siz_Boite", x2, y2, 0, 0);
    EXPECT_EQ(x2, x);
    EXPECT_EQ(y2, y);
}

// Styles are read with a surface and written back with it at every save:
// what the file holds must not creep.
TEST_F(FichierIniEdges, NothingDriftsOverReadAndWriteCycles) {
    const int resolutions[] = {72, 75, 96, 120, 144, 150, 200, 203, 254, 300, 360, 600, 720, 1200};
    for (int dpi : resolutions) {
        const VtrMetriques m{dpi, dpi};
        CFichierIni ini(chemin(), "S", &m);
        for (int points : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 36, 72}) {
            CPolice f;
            ini.LirePolice("absent", f, points, 400, 0x22, "Arial");
            ASSERT_TRUE(ini.EcrirePolice("f", f));
            for (int cycle = 0; cycle < 2; ++cycle) {
                ini.LirePolice("f", f, 1, 1, 1, "x");
                ASSERT_TRUE(ini.EcrirePolice("f", f));
            }
            CFichierIni brut(chemin(), "S");
            ASSERT_TRUE(brut.LirePolice("f", f, 1, 1, 1, "x"));
            EXPECT_EQ(f.hauteur, -points) << points << " points at " << dpi << " dpi";
        }
        for (int dixiemes = 0; dixiemes <= 400; dixiemes += 13) {
            char texte[32];
            std::snprintf(texte, sizeof texte, "[S]\r\nxy=%X;%X\r\n", dixiemes, dixiemes);
            writeFile(chemin(), texte);
            int x = 0, y = 0;
            ini.LirePaire("xy", x, y, 0, 0);
            ini.EcrirePaire("xy", x, y);
            const std::string premier = vtr::IniFile(chemin()).getString("S", "xy");
            for (int cycle = 0; cycle < 2; ++cycle) {
                int x2 = 0, y2 = 0;
                ini.LirePaire("xy", x2, y2, 0, 0);
                EXPECT_EQ(x2, x);
                EXPECT_EQ(y2, y);
                ini.EcrirePaire("xy", x2, y2);
            }
            EXPECT_EQ(vtr::IniFile(chemin()).getString("S", "xy"), premier) << dpi << " dpi";
            // A surface at least as fine as the file keeps every tenth.
            if (dpi >= 254) {
                int cx = 0, cy = 0;
                CFichierIni(chemin(), "S").LirePaire("xy", cx, cy, 0, 0);
                EXPECT_EQ(cx, dixiemes) << dpi << " dpi";
                EXPECT_EQ(cy, dixiemes) << dpi << " dpi";
            }
        }
    }
}

TEST_F(FichierIniEdges, TextsAreCutToTheirRoom) {
    const CFichierIni ini = avec("t=abcdefghij\r\nlong=" + std::string(5000, 'L') + "\r\n");
    char buf[5];
    EXPECT_TRUE(ini.LireChaine("t", buf, sizeof buf));
    EXPECT_STREQ(buf, "abcd");
    EXPECT_TRUE(ini.LireChaine("absent", buf, sizeof buf, "xy"));
    EXPECT_STREQ(buf, "xy");
    EXPECT_FALSE(ini.LireChaine("absent", buf, sizeof buf));
    EXPECT_STREQ(buf, "");
    EXPECT_FALSE(ini.LireChaine("t", buf, 0));
    EXPECT_EQ(ini.GetChaine("long").size(), CFichierIni::kChaineMax);
    EXPECT_EQ(ini.LireEntier("t", 5), 5);
}

TEST_F(FichierIniEdges, ANullTextDeletesTheKey) {
    CFichierIni ini = avec("k=v\r\nother=1\r\n");
    ASSERT_TRUE(ini.EcrireChaine("k", static_cast<const char*>(nullptr)));
    EXPECT_EQ(ini.GetChaine("k", "gone"), "gone");
    EXPECT_EQ(ini.GetChaine("other"), "1");
}

TEST_F(FichierIniEdges, APenOrFontThatCannotBeDescribedRemovesItsKey) {
    CFichierIni ini = avec("pen=2;1;0\r\nfont=A;190;0;0;22;Arial\r\nkeep=1\r\n");
    EXPECT_FALSE(ini.EcrireStylo("pen", {42, 1, 0}));
    EXPECT_FALSE(ini.EcrirePolice("font", {0, 400, 0, 0, 0, "Arial"}));
    const vtr::IniFile brut(chemin());
    EXPECT_FALSE(brut.hasKey("S", "pen"));
    EXPECT_FALSE(brut.hasKey("S", "font"));
    EXPECT_TRUE(brut.hasKey("S", "keep"));
    EXPECT_FALSE(ini.EcrireStylo("pen", {STYLO_PLEIN, -1, 0}));
    EXPECT_FALSE(ini.EcrirePolice("font", {-10, 400, 256, 0, 0, "Arial"}));
}

TEST_F(FichierIniEdges, AFailedWriteSaysSo) {
    CFichierIni ini(dir.path() + "/no/folder/vantrel.ini", "S");
    EXPECT_FALSE(ini.EcrireChaine("k", "v"));
    EXPECT_FALSE(ini.EcrireHexa("k", 1));
    EXPECT_FALSE(ini.EcrirePaire("k", 1, 2));
    CFichierIni sansSection(chemin());
    EXPECT_FALSE(sansSection.EcrireChaine("k", "v"));
    EXPECT_EQ(sansSection.LireEntier("k", 3), 3);
}

TEST_F(FichierIniEdges, TwoStoresOnOneFileSeeEachOthersWrites) {
    CFichierIni a(chemin(), "Settings");
    CFichierIni b(chemin(), "Settings");
    CFichierIni c(chemin(), "VtrLabels");
    ASSERT_TRUE(a.EcrireEntierCourt("Recover", 2));
    EXPECT_EQ(b.LireEntier("Recover", 0), 2);
    ASSERT_TRUE(b.EcrireEntierCourt("Recover", 5));
    ASSERT_TRUE(c.EcrireChaine("Largeur", "700"));
    EXPECT_EQ(a.LireEntier("Recover", 0), 5);
    EXPECT_EQ(a.GetChaine("Largeur", "none"), "none");
    a.SetSection("VTRLABELS");
    EXPECT_EQ(a.LireEntier("largeur", 0), 700);
}

TEST_F(FichierIniEdges, TheSettingsFileIsTheDefaultPath) {
    vtrtest::ScopedEnv program("VTR_PROGRAM_DIR", dir.path());
    CFichierIni ini;
    EXPECT_EQ(ini.GetChemin(), dir.path() + "/vantrel.ini");
}

TEST_F(FichierIniEdges, DamagedValuesReadWithoutHarm) {
    std::string bruit;
    std::uint32_t x = 99;
    for (int i = 0; i < 4000; ++i) {
        x = x * 1103515245u + 12345u;
        const char c = static_cast<char>(x >> 24);
        bruit += c == '\n' || c == '\r' ? ';' : c;
    }
    const VtrMetriques m{600, 600};
    for (const std::string& v : {bruit, std::string(100000, ';'), std::string(";;;;;"),
                                 std::string("-;-;-;-;-;-"), std::string("0x;0x;0x")}) {
        const CFichierIni ini = avec("k=" + v + "\r\n", &m);
        CStylo s;
        CPolice f;
        int a = 0, b = 0;
        std::uint32_t h = 0;
        std::int16_t c = 0;
        std::uint8_t o = 0;
        EXPECT_TRUE(ini.LireStylo("k", s, 0, 0, 0));
        EXPECT_TRUE(ini.LirePolice("k", f, 10, 400, 0, "Arial"));
        EXPECT_TRUE(ini.LirePaire("k", a, b, 0, 0));
        ini.LireHexa("k", h, 0);
        ini.LireEntierCourt("k", c, 0);
        ini.LireOctet("k", o, 0);
        EXPECT_LE(f.nom.size(), CPolice::kNomMax);
        EXPECT_GE(s.largeur, 0);
        EXPECT_LE(s.largeur, ConvertirEnPixelsX(&m, CFichierIni::kLargeurStyloMax));
    }
}

} // namespace
