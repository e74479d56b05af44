// Logos of the sheets: BMPs of 1, 4 and 8 bits fill their box; anything
// else prints "Format logo inconnu" and the sheet goes on.
#include <fstream>

#include "print/printpack/noyau/lecturebmp.h"
#include "print/printpack/noyau/logo.h"
#include "tests/printpack/fixture.h"

using namespace factice;
using namespace vtr::printpack;

namespace {

void Mettre16(std::vector<std::uint8_t>& o, std::uint32_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Mettre32(std::vector<std::uint8_t>& o, std::uint32_t v) {
    Mettre16(o, v & 0xFFFF);
    Mettre16(o, v >> 16);
}

// A palette bitmap of w x h, every pixel of colour index 1 but the top
// left one (index 0).
std::vector<std::uint8_t> Bmp(int bits, int w, int h) {
    const std::uint32_t couleurs = bits <= 8 ? 1u << bits : 0;
    const std::uint32_t ligne = ((static_cast<std::uint32_t>(w) * bits + 31) / 32) * 4;
    const std::uint32_t debut = 54 + 4 * couleurs;
    std::vector<std::uint8_t> o = {'B', 'M'};
    Mettre32(o, debut + ligne * static_cast<std::uint32_t>(h));
    Mettre32(o, 0);
    Mettre32(o, debut);
    Mettre32(o, 40);
    Mettre32(o, static_cast<std::uint32_t>(w));
    Mettre32(o, static_cast<std::uint32_t>(h));
    Mettre16(o, 1);
    Mettre16(o, static_cast<std::uint32_t>(bits));
    for (int i = 0; i < 6; ++i)
        Mettre32(o, 0);
    for (std::uint32_t i = 0; i < couleurs; ++i)
        Mettre32(o, i == 1 ? 0x0000FF : 0xFFFFFF);
    for (int y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < ligne; ++x) {
            std::uint8_t v = 0;
            if (bits == 8) v = 1;
            if (bits == 4) v = 0x11;
            if (bits == 1) v = 0x55;
            if (bits == 24) v = 0x80;
            o.push_back(v);
        }
    return o;
}

void Ecrire(const std::string& chemin, const std::vector<std::uint8_t>& o) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

} // namespace

TEST(LectureBmp, PaletteBitmapsOnly) {
    ImageBmp i;
    ASSERT_TRUE(LireBmp(Bmp(8, 3, 2), i));
    EXPECT_EQ(i.largeur, 3);
    EXPECT_EQ(i.hauteur, 2);
    EXPECT_EQ(i.pixels[0], 0x0000FFu); // entry 1 is blue
    ASSERT_TRUE(LireBmp(Bmp(4, 5, 3), i));
    EXPECT_EQ(i.pixels[4], 0x0000FFu);
    ASSERT_TRUE(LireBmp(Bmp(1, 9, 2), i));
    EXPECT_EQ(i.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(i.pixels[1], 0x0000FFu);
    EXPECT_FALSE(LireBmp(Bmp(24, 4, 4), i));
    // Lying headers: a width past the data, a table past the end, a
    // truncated file, bits beyond the file.
    std::vector<std::uint8_t> b = Bmp(8, 4, 4);
    b[18] = 0xFF;
    b[19] = 0xFF;
    EXPECT_FALSE(LireBmp(b, i));
    b = Bmp(8, 4, 4);
    b.resize(200);
    EXPECT_FALSE(LireBmp(b, i));
    b = Bmp(8, 4, 4);
    b[10] = 0xFF;
    b[11] = 0xFF;
    b[12] = 0xFF;
    EXPECT_FALSE(LireBmp(b, i));
    b = Bmp(1, 4, 4);
    b[46] = 9; // 9 colours for a 1-bit picture
    EXPECT_FALSE(LireBmp(b, i));
    EXPECT_FALSE(LireBmp({}, i));
    // What is handed on reads as a bitmap of its own.
    ASSERT_TRUE(LireBmp(Bmp(4, 5, 3), i));
    const std::vector<std::uint8_t> propre = EcrireBmp24(i);
    EXPECT_EQ(propre[28], 24);
    EXPECT_EQ(propre.size(), 54u + 16u * 3u);
}

TEST_F(Pack, LogosFillTheirBoxOrSayTheirFormatIsUnknown) {
    Ini().setString(kSection, "DimLogo", "40");
    for (int bits : {1, 4, 8, 24}) {
        const std::string f = dossier.filePath("logo" + std::to_string(bits) + ".Bmp");
        // Twice as wide as high: 40 mm wide, 20 mm high.
        Ecrire(f, Bmp(bits, 20, 10));
        Ini().setString(kSection, "LogoFile", f);
        const Resultat r = Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT);
        ASSERT_EQ(r.pages, 1);
        const vtr::OperationSurface* image = nullptr;
        for (const vtr::OperationSurface& o : r.operations[0])
            if (o.dessin.genre == vtr::GenreDessin::Image) image = &o;
        if (bits == 24) {
            EXPECT_EQ(image, nullptr);
            EXPECT_TRUE(r.Contient(0, "Format logo inconnu"));
            // The sheet goes on.
            EXPECT_TRUE(r.Contient(0, "Juge arbitre"));
            continue;
        }
        ASSERT_NE(image, nullptr) << bits;
        // The text area's top right corner: 2000 - 80 = 1920 across (the
        // printable width is 2000), 80 down.
        EXPECT_EQ(image->dessin.rectP, (VtrRect{1920 - 400, 80, 1920, 80 + 200})) << bits;
        EXPECT_FALSE(r.Contient(0, "Format logo inconnu"));
    }
    // A missing file, an unknown extension, "Logo" off.
    for (const char* f : {"/nonexistent/logo.bmp", "/etc/hostname"}) {
        Ini().setString(kSection, "LogoFile", f);
        EXPECT_TRUE(Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT).Contient(0, "Format logo inconnu"));
    }
    Ini().setString(kSection, "Logo", "0");
    EXPECT_FALSE(Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT).Contient(0, "Format logo inconnu"));
    // The host's print style logo stands in for an empty "LogoFile".
    Ini().setString(kSection, "Logo", "1");
    Ini().setString(kSection, "LogoFile", "");
    Ini().setString("ImprimeImp", "s_IM_Logo", "/nonexistent/style.emf");
    EXPECT_TRUE(Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT).Contient(0, "Format logo inconnu"));
}

TEST_F(Pack, SettingsOutOfRangeAreClampedOrDefaulted) {
    const std::string f = dossier.filePath("logo.bmp");
    Ecrire(f, Bmp(8, 10, 10));
    Ini().setString(kSection, "LogoFile", f);
    for (auto [valeur, cote] : {std::pair{"0", 300}, std::pair{"10000", 1000}, std::pair{"-4", 300},
                                std::pair{"abc", 300}}) {
        Ini().setString(kSection, "DimLogo", valeur);
        const Resultat r = Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT);
        for (const vtr::OperationSurface& o : r.operations[0]) {
            if (o.dessin.genre == vtr::GenreDessin::Image) {
                EXPECT_EQ(o.dessin.rectP.droite - o.dessin.rectP.gauche, cote) << valeur;
            }
        }
    }
    // Summons over a negative number of days, broken option words.
    Epreuve("Simple");
    Tableau(0, 0, 0, 2, 1);
    Joueur("UN", "A").epreuves = 1;
    Joueur("DEUX", "B").epreuves = 1;
    Boite(0, 0, 1, 0).ordre = 1;
    Boite(0, 0, 2, 1).ordre = 2;
    M().courts = 1;
    Planifier(0, 0, 0, 0, 0, "05/07/2027", "10:00");
    Ini().setString(kSection, "NbJour", "-7");
    Ini().setString(kSection, "InfoConvoc", "-1");
    Ini().setString(kSection, "InfoPointage", "99999999");
    EXPECT_GE(Imprimer(ENTREE_CONVOC_JOUEURS, IMP_MODE_TOUT).pages, 0);
    EXPECT_EQ(Imprimer(ENTREE_POINTAGE, IMP_MODE_TOUT).pages, 1);
    EXPECT_EQ(Imprimer(ENTREE_CONVOC_TEL, IMP_MODE_TOUT).pages, 1);
    Ini().setString(kSection, "T05072027-14072027", "12;;;;;;;;;;;;;;;;;;;;;abc");
    EXPECT_EQ(Imprimer(ENTREE_BILAN, IMP_MODE_TOUT).pages, 1);
}
