// Placeable WMF and EMF logos, the WMF one also rendered by libwmf's
// wmf2svg to check that it is a metafile other readers take the same way.
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/common/metafichiers.h"
#include "tests/printpack/fixture.h"

using namespace factice;
using namespace vtr::printpack;
using vtrtest::EcritureEmf;
using vtrtest::EcritureWmf;
using vtrtest::Octets;

namespace {

void Ecrire(const std::string& chemin, const Octets& o) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

// A red picture twice as wide as high.
Octets Wmf() {
    EcritureWmf w(0, 0, 2000, 1000);
    w.fenetre(0, 0, 2000, 1000);
    w.brosse(0, 0x0000FF).choisir(0);
    w.rectangle(0, 0, 2000, 1000);
    return w.octets();
}

// The box of everything the picture drew on a page.
VtrRect Etendue(const Resultat& r) {
    VtrRect e{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const vtr::OperationSurface& o : r.operations[0]) {
        if (o.etat.clipActif == false) continue;
        const VtrRect& p = o.dessin.rectP;
        if (o.dessin.genre == vtr::GenreDessin::Texte ||
            o.dessin.genre == vtr::GenreDessin::TexteDansRect)
            continue;
        if (p.droite <= p.gauche) continue;
        e.gauche = std::min(e.gauche, p.gauche);
        e.haut = std::min(e.haut, p.haut);
        e.droite = std::max(e.droite, p.droite);
        e.bas = std::max(e.bas, p.bas);
    }
    return e;
}

std::string Sortie(const std::string& commande) {
    std::string out;
    if (FILE* p = ::popen(commande.c_str(), "r")) {
        char tampon[4096];
        std::size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0)
            out.append(tampon, n);
        ::pclose(p);
    }
    return out;
}

} // namespace

TEST_F(Pack, PlaceableWmfLogoFillsItsBoxAsWmf2svgReadsIt) {
    const std::string f = dossier.filePath("logo.WMF");
    Ecrire(f, Wmf());
    // libwmf reads the same picture: 2:1, red.
    const std::string svg = dossier.filePath("logo.svg");
    const std::string commande = "wmf2svg -o '" + svg + "' '" + f + "' 2>&1";
    Sortie(commande);
    std::ifstream in(svg);
    std::stringstream texte;
    texte << in.rdbuf();
    const std::string s = texte.str();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s, m, std::regex("width=\"([0-9.]+)\"\\s+height=\"([0-9.]+)\"")))
        << "wmf2svg gave: " << s.substr(0, 300);
    EXPECT_NEAR(std::stod(m[1]) / std::stod(m[2]), 2.0, 0.05);
    // Its rectangle, red, covers the picture.
    ASSERT_TRUE(std::regex_search(
        s, m, std::regex("<rect[^>]*width=\"([0-9.]+)\" height=\"([0-9.]+)\"[^>]*fill:red")))
        << s;
    EXPECT_NEAR(std::stod(m[1]) / std::stod(m[2]), 2.0, 0.05);

    Ini().setString(kSection, "LogoFile", f);
    Ini().setString(kSection, "DimLogo", "40");
    const Resultat r = Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT);
    ASSERT_EQ(r.pages, 1);
    EXPECT_FALSE(r.Contient(0, "Format logo inconnu"));
    // Right-aligned at the top of the 40 mm box, as wide as it, half as high.
    const VtrRect e = Etendue(r);
    EXPECT_NEAR(e.droite, 1920, 3);
    EXPECT_NEAR(e.gauche, 1920 - 400, 3);
    EXPECT_NEAR(e.haut, 80, 3);
    EXPECT_NEAR(e.bas, 80 + 200, 3);
    // Red inside, as libwmf painted it.
    std::optional<std::uint32_t> centre;
    for (const vtr::OperationSurface& o : r.operations[0])
        if (auto c = o.couleurEn(1920 - 200, 180)) centre = c;
    EXPECT_EQ(centre, 0x0000FFu);
}

TEST_F(Pack, EmfLogoFillsItsBoxAndBrokenMetafilesSayUnknown) {
    EcritureEmf e(0, 0, 1000, 2000); // 10 x 20 mm: half as wide as high
    e.rec(39, {1, 0, 0x00FF00, 0}).rec(37, {1});
    e.rec(43, {0, 0, 100, 200});
    const std::string f = dossier.filePath("logo.emf");
    Ecrire(f, e.octets());
    Ini().setString(kSection, "LogoFile", f);
    Ini().setString(kSection, "DimLogo", "40");
    const Resultat r = Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT);
    EXPECT_FALSE(r.Contient(0, "Format logo inconnu"));
    const VtrRect x = Etendue(r);
    EXPECT_NEAR(x.droite, 1920, 3);
    EXPECT_NEAR(x.droite - x.gauche, 200, 4);
    EXPECT_NEAR(x.bas - x.haut, 400, 4);

    // A WMF without its placeable header, garbage, an EMF named .wmf.
    const Octets wmf = Wmf();
    const Octets emf = e.octets();
    const std::vector<std::pair<std::string, Octets>> mauvais = {
        {"nue.wmf", Octets(wmf.begin() + 22, wmf.end())},
        {"bruit.wmf", Octets(300, 0x5A)},
        {"bruit.emf", Octets(300, 0xA5)},
        {"court.emf", Octets(emf.begin(), emf.begin() + 40)},
        {"faux.wmf", emf}};
    for (const auto& [nom, octets] : mauvais) {
        Ecrire(dossier.filePath(nom), octets);
        Ini().setString(kSection, "LogoFile", dossier.filePath(nom));
        const Resultat b = Imprimer(ENTREE_TOURNOI, IMP_MODE_TOUT);
        EXPECT_TRUE(b.Contient(0, "Format logo inconnu")) << nom;
        EXPECT_TRUE(b.Contient(0, "Juge arbitre")) << nom;
    }
}
