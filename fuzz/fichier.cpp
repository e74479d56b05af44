// The tournament file reader against any bytes: a file is read or refused
// with an archive error that leaves the tournament read into as it was,
// and a file read is written to bytes that read back and write again to
// the very same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "tests/common/hotetypetest.h"

namespace {

// Serves the test type under its own name and under the name older files
// get.
class CHoteFuzz : public CHoteTypeTest {
public:
    CHoteFuzz() : CHoteTypeTest({"FFT"}) {}
    std::string GetCheminParametres() const override { return "/nonexistent/vantrel.ini"; }
};

std::vector<std::uint8_t> Ecrire(CDocVantrel& doc) {
    CArchiveMemoire memoire;
    doc.Serialize(memoire);
    return memoire.Octets();
}

void Lire(CDocVantrel& doc, std::vector<std::uint8_t> octets) {
    CArchiveMemoire lecture(std::move(octets));
    doc.Serialize(lecture);
}

[[noreturn]] void Faute(const char* quoi) {
    std::fprintf(stderr, "fuzz_fichier: %s\n", quoi);
    std::abort();
}

// A tournament that already holds something, so that a refused file that
// changed it on the way shows.
void Remplir(CDocVantrel& doc, IObjectFactory* types) {
    CJoueur joueur(types, false);
    joueur.m_Nom = "Avant";
    joueur.m_Naissance = CDate(2, 3, 2001);
    doc.AjouterJoueur(0, joueur, &doc, false);
    doc.m_Infos.m_Nom = "Tournoi d'avant";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CHoteFuzz hote;
    static CInterfaceModeleFixee installe(hote);
    CDocVantrel doc;
    Remplir(doc, doc.GetTypes());
    const auto avant = Ecrire(doc);
    try {
        Lire(doc, std::vector<std::uint8_t>(data, data + size));
    } catch (const CArchiveException&) {
        if (Ecrire(doc) != avant) Faute("a refused file changed the tournament");
        return 0;
    }
    const auto une = Ecrire(doc);
    CDocVantrel relu;
    try {
        Lire(relu, une);
    } catch (const CArchiveException&) {
        Faute("a saved tournament is refused");
    }
    if (Ecrire(relu) != une) Faute("a saved tournament saves to other bytes once read back");
    return 0;
}
