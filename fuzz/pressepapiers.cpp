// The box and player records of drags and pastes against any bytes: with
// this tournament's origin, a record is refused or gives a place and a box
// whose every index the tournament has; any other origin is refused.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/pressepapiers.h"
#include "model/tableau.h"
#include "tests/common/hotetypetest.h"

namespace {

// Changes only the settings path, set where no file is expected, so that the machine's own
// settings stay out of the runs.
class CHoteFuzz : public CHoteTypeTest {
public:
    std::string GetCheminParametres() const override { return "/nonexistent/vantrel.ini"; }
};

[[noreturn]] void Faute(const char* quoi) {
    std::fprintf(stderr, "fuzz_pressepapiers: %s\n", quoi);
    std::abort();
}

// Built on the first call and shared by the later runs. The statics are initialised in order: the
// host is installed before the document is made, because the players, the event and the draw all
// take their types from that document.
CDocVantrel& Tournoi() {
    static CHoteFuzz hote;
    static CInterfaceModeleFixee installe(hote);
    static std::unique_ptr<CDocVantrel> doc = [] {
        auto d = std::make_unique<CDocVantrel>();
        for (int i = 0; i < 10; ++i) {
            CJoueur j(d->GetTypes(), false);
            j.m_Nom = "J" + std::to_string(i);
            d->AjouterJoueur(i, j, nullptr, false);
        }
        // The event goes in empty. The draw is then added to the event fetched back from the
        // document, since the one passed here is a temporary.
        d->AjouterEpreuve(0, CEpreuve(d->GetTypes(), 1));
        CTableau t(d->GetTypes(), 2);
        t.SetDimensions(4, 1);
        t.AllouerBoites(15, CFormatMatch(d->GetTypes(), 1));
        d->GetEpreuve(0)->AjouterTableau(0, t);
        return d;
    }();
    return *doc;
}

} // namespace

// The first byte modulo 3 picks the case and the rest is the record or the origin: 7 tests a
// player record, 8 an origin. An empty input has no such byte and must leave before data + 1 is
// used.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CDocVantrel& doc = Tournoi();
    if (size == 0) return 0;
    const std::vector<std::uint8_t> octets(data + 1, data + size);
    CDonneesPressePapiers d;
    switch (data[0] % 3) {
    case 0: {
        d.Poser(FORMAT_ORIGINE, OrigineDocument(doc));
        d.Poser(FORMAT_BOITE, octets);
        PressePapiersBoite b(doc);
        // A refusal is a good outcome; only an accepted record has its indexes checked.
        if (b.Coller(doc, &d)) {
            const CBoite* boite = b.m_Reference.GetBoite(doc);
            if (!boite) Faute("a box the tournament does not have");
            // -1 is let through along with 0 to GetNbJoueurs() - 1; the count itself is already a
            // fault.
            if (b.m_Boite.m_Joueur >= doc.GetNbJoueurs() || b.m_Boite.m_Joueur < -1)
                Faute("a player the tournament does not have");
        }
        break;
    }
    case 1: {
        d.Poser(FORMAT_ORIGINE, OrigineDocument(doc));
        d.Poser(FORMAT_JOUEUR, octets);
        PressePapiersJoueur j;
        if (j.Coller(doc, &d) && !doc.GetJoueur(j.m_Joueur)) Faute("a player out of range");
        break;
    }
    default: {
        // Any origin but this tournament's is refused.
        d.Poser(FORMAT_ORIGINE, octets);
        // The player record is fixed here, so the origin is the only thing that varies.
        d.Poser(FORMAT_JOUEUR, {1, 0});
        PressePapiersJoueur j;
        // The bytes may happen to be this tournament's own origin, and accepting them is then
        // right.
        if (j.Coller(doc, &d) && octets != OrigineDocument(doc)) Faute("a foreign origin taken");
        break;
    }
    }
    return 0;
}
