/*
 * Stores settings with CFichierIni in an ini file of a temporary directory and checks them from
 * two sides. One test reads the raw text of each key through a separate vtr::IniFile, which pins
 * the file format. The other writes and reads through CFichierIni itself, with and without device
 * metrics, so that the Ecrire and Lire methods must undo each other.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "model/fichierini.h"
#include "model/unites.h"
#include "platform/muldiv.h"
#include "platform/tempdir.h"
#include "tests/platform/testfiles.h"

namespace {

using vtrtest::readFile;
using vtrtest::writeFile;

const VtrMetriques kEcran{96, 96};
const VtrMetriques kImprimante{300, 600}; // resolutions that differ across and down

class FichierIniTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()) << dir.error(); }
    std::string chemin() const { return dir.path() + "/vantrel.ini"; }
    // The file's text of one key of the section "S".
    std::string texte(const std::string& cle) const {
        // A new IniFile is opened for each key, so the text comes from the file and not from the
        // state of the writer. The default tells a missing key from an empty one.
        return vtr::IniFile(chemin()).getString("S", cle, "(absent)");
    }

    vtr::TempDir dir{"vtr-fichierini"};
};

TEST_F(FichierIniTest, EveryFormIsWrittenInItsTextForm) {
    CFichierIni ini(chemin(), "S");
    ASSERT_TRUE(ini.EcrireChaine("chaine", "Fran\xE7ois"));
    // Short integers are written as their unsigned 16-bit value, so -1 becomes 65536 - 1 = 65535.
    ASSERT_TRUE(ini.EcrireEntierCourt("court", -1));
    ASSERT_TRUE(ini.EcrireEntierCourt("court2", 1234));
    ASSERT_TRUE(ini.EcrireOctet("octet", 200));
    // Plain hexadecimal has at least two digits and no prefix: 5 gives 05, while seven digits stay
    // seven. Colours are padded to six, so 0xFF gives 0000FF.
    ASSERT_TRUE(ini.EcrireHexa("hexa", 5));
    ASSERT_TRUE(ini.EcrireHexa("masque", 0xC08E000));
    ASSERT_TRUE(ini.EcrireHexa("tout", 0xFFFFFFFF));
    ASSERT_TRUE(ini.EcrireCouleur("couleur", 0xFF));
    ASSERT_TRUE(ini.EcrireCouleur("systeme", 0x80000005));
    ASSERT_TRUE(ini.EcrireStylo("stylo", {STYLO_POINTILLE, 3, 0x808080}));
    // The height changes sign on its way to the file: -10 is written as A, and 12 as 2^32 - 12 =
    // FFFFFFF4. Height and weight are hexadecimal, 700 being 2BC.
    ASSERT_TRUE(ini.EcrirePolice("police", {-10, 700, 1, 0, 0x22, "Times New Roman"}));
    ASSERT_TRUE(ini.EcrirePolice("cellule", {12, 400, 0, 0, 0, "Arial"}));
    ASSERT_TRUE(ini.EcrirePaire("paire", 347, 85));
    ASSERT_TRUE(ini.EcrirePaire("negative", -5, 0));
    const std::pair<const char*, const char*> attendu[] = {
        {"chaine", "Fran\xE7ois"},
        {"court", "65535"},
        {"court2", "1234"},
        {"octet", "200"},
        {"hexa", "05"},
        {"masque", "C08E000"},
        {"tout", "FFFFFFFF"},
        {"couleur", "0000FF"},
        {"systeme", "80000005"},
        {"stylo", "2;3;808080"},
        {"police", "A;2BC;1;0;22;Times New Roman"},
        // A cell height gives negative points, as 32-bit two's complement.
        {"cellule", "FFFFFFF4;190;0;0;0;Arial"},
        {"paire", "15B;55"},
        {"negative", "FFFFFFFB;0"},
    };
    for (const auto& [cle, valeur] : attendu)
        EXPECT_EQ(texte(cle), valeur) << cle;
}

TEST_F(FichierIniTest, EveryFormReadsBackWhatWasWritten) {
    // Numbers never go through the C locale: a French one changes nothing.
    const char* ancienne = std::setlocale(LC_ALL, nullptr);
    // setlocale may reuse the storage behind its result, so the name is copied before the next
    // call changes the locale.
    const std::string sauvee = ancienne ? ancienne : "C";
    std::setlocale(LC_ALL, "fr_FR.UTF-8");

    for (const VtrMetriques* m :
         {static_cast<const VtrMetriques*>(nullptr), &kEcran, &kImprimante}) {
        CFichierIni ini(chemin(), "S", m);
        const std::string longue(300, 'z');
        ASSERT_TRUE(ini.EcrireChaine("chaine", longue));
        EXPECT_EQ(ini.GetChaine("chaine"), longue);

        for (std::int16_t v : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{-32768},
                               std::int16_t{32767}, std::int16_t{480}}) {
            // The start value and the default are both 7, which is not in the list, so a read that
            // falls back or leaves the variable alone is noticed.
            std::int16_t lu = 7;
            ASSERT_TRUE(ini.EcrireEntierCourt("court", v));
            EXPECT_TRUE(ini.LireEntierCourt("court", lu, 7));
            EXPECT_EQ(lu, v);
        }
        for (int v : {0, 1, 127, 255}) {
            std::uint8_t lu = 9;
            ASSERT_TRUE(ini.EcrireOctet("octet", static_cast<std::uint8_t>(v)));
            ini.LireOctet("octet", lu, 9);
            EXPECT_EQ(lu, v);
        }
        for (std::uint32_t v : {0u, 5u, 0x40000027u, 0xFFFFFFFFu, 0x80000000u}) {
            std::uint32_t lu = 1, couleur = 1;
            ASSERT_TRUE(ini.EcrireHexa("hexa", v));
            ASSERT_TRUE(ini.EcrireCouleur("couleur", v));
            ini.LireHexa("hexa", lu, 1);
            ini.LireHexa("couleur", couleur, 1);
            EXPECT_EQ(lu, v);
            EXPECT_EQ(couleur, v);
        }
        // Device values as read from the file: whole tenths of a millimetre.
        auto px = [m](int dixiemes) { return ConvertirEnPixelsX(m, dixiemes); };
        // Across and down are converted apart, so the 300 by 600 printer shows up a swap of the
        // two axes.
        auto py = [m](int dixiemes) { return ConvertirEnPixelsY(m, dixiemes); };
        for (const CStylo& s : {CStylo{STYLO_PLEIN, 0, 0}, CStylo{STYLO_POINTILLE, px(3), 0xC0C0C0},
                                CStylo{STYLO_ALTERNE, px(1000), 0x00FFFFFF}}) {
            CStylo lu;
            ASSERT_TRUE(ini.EcrireStylo("stylo", s));
            ini.LireStylo("stylo", lu, STYLO_TIRETS, 9, 0x123456);
            EXPECT_EQ(lu, s);
        }
        // Heights of whole points, as fonts read from the settings have.
        auto hauteur = [m](int points) { return m ? -vtr::MulDiv(points, m->dpiY, 72) : -points; };
        // At 96 dots per inch, 12 points give -(12 * 96 / 72) = -16. The name "A;B C" contains the
        // separator and must come back whole, and the empty name must not turn into the default
        // Courier.
        for (const CPolice& p : {CPolice{hauteur(12), 400, 0, 0, 0x22, "Arial"},
                                 CPolice{hauteur(-8), 700, 1, 2, 0x12, "A;B C"},
                                 CPolice{hauteur(10), 0, 0, 0, 0, ""}}) {
            CPolice lu;
            ASSERT_TRUE(ini.EcrirePolice("police", p));
            ini.LirePolice("police", lu, 99, 1, 2, "Courier");
            EXPECT_EQ(lu, p);
        }
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{px(347), py(85)}, std::pair{px(-42), py(100000)}}) {
            int lx = 1, ly = 1;
            ASSERT_TRUE(ini.EcrirePaire("paire", x, y));
            ini.LirePaire("paire", lx, ly, 5, 5);
            EXPECT_EQ(lx, x);
            EXPECT_EQ(ly, y);
        }
    }
    // The locale belongs to the whole process, so later tests need the old one back.
    std::setlocale(LC_ALL, sauvee.c_str());
}

} // namespace
