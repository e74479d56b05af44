/*
 * Finds the library named by the environment, reads its version note before opening it, then takes
 * its entry points and load address. Type() hands the same record to every test; the first call
 * fills it, and a failed step leaves its reason in erreur and the later fields unset. The name in
 * the note decides which object ids the tests demand, allow or refuse.
 */
#include "tests/conformance/typesoustest.h"

#include <charconv>
#include <cstdlib>
#include <dlfcn.h>
#include <map>

namespace {

const std::set<std::uint16_t> kCommuns = {TYPE_LICENCE, TYPE_CLASSEMENT,   TYPE_CATEGORIE,
                                          TYPE_SCORE,   TYPE_FORMAT_MATCH, TYPE_LIGUE};

// The ids each known type serves; any other type must serve the common ones
// and may serve the optional ones.
std::set<std::uint16_t> servisConnus(const std::string& nom, bool& connu,
                                     std::set<std::uint16_t>& sansAtteindre) {
    std::set<std::uint16_t> ids = kCommuns;
    connu = true;
    // Only the two French tennis types check rules of their own.
    if (nom == "FFT") {
        ids.insert({TYPE_POINTS_POULE, TYPE_CATEGORIE_BIS, TYPE_VERIF_REGLES});
    } else if (nom == "FFTeq") {
        ids.insert({TYPE_POINTS_POULE, TYPE_VERIF_REGLES});
    } else if (nom == "Swiss" || nom == "TEST") {
        ids.insert(TYPE_POINTS_POULE);
        if (nom == "Swiss") sansAtteindre = {TYPE_CLASSEMENT};
    } else if (nom == "FRBTT" || nom == "FROTTBF" || nom == "ERT" || nom == "FFTT") {
        sansAtteindre = {TYPE_CLASSEMENT};
    } else {
        connu = false;
    }
    return ids;
}

void charger(TypeSousTest& t) {
    const char* chemin = std::getenv("VTR_TYPE_LIB");
    if (!chemin || !*chemin) {
        t.erreur = "VTR_TYPE_LIB does not name the library to test";
        return;
    }
    t.chemin = chemin;
    t.note = vtr::readVersionNote(t.chemin);
    if (!t.note.ok()) {
        t.erreur = "no version note: " + t.note.message();
        return;
    }
    const std::string* types = t.note.note.value("Types");
    if (!types) {
        t.erreur = t.chemin + " declares no \"Types\"";
        return;
    }
    const std::size_t barre = types->find('|');
    int version = -1;
    const char* fin = types->data() + types->size();
    // from_chars must stop exactly at the end: "FFT|3" passes, "FFT|3x" does not. A number too
    // large for an int leaves version at -1, which the range test refuses.
    if (barre == std::string::npos || barre == 0 || barre + 1 == types->size() ||
        std::from_chars(types->data() + barre + 1, fin, version).ptr != fin || version < 0 ||
        version > 255) {
        t.erreur = "\"Types\" is not name|version: " + *types;
        return;
    }
    t.nom = types->substr(0, barre);
    t.version = version;
    if (!t.lib.open(t.chemin)) {
        t.erreur = t.lib.message();
        return;
    }
    t.obtenir = t.lib.function<PFN_GetObjectFactory>(kGetObjectFactoryName);
    if (!t.obtenir) {
        t.erreur = t.lib.message();
        return;
    }
    // These two exports may be missing: the fixture then skips its count of living objects, while
    // the test of the messages fails.
    t.vivants = t.lib.function<PFN_VtrObjetsVivants>(kVtrObjetsVivantsName);
    t.ressource = t.lib.function<PFN_VtrRessource>(kVtrRessourceName);
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(t.obtenir), &info)) t.base = info.dli_fbase;

    bool connu = false;
    t.servis = servisConnus(t.nom, connu, t.sansAtteindre);
    // A type not known by name may serve these or refuse them; both pass.
    if (!connu) t.facultatifs = {TYPE_POINTS_POULE, TYPE_VERIF_REGLES, TYPE_CATEGORIE_BIS};
}

} // namespace

TypeSousTest& Type() {
    static TypeSousTest t;
    static bool fait = false;
    if (!fait) {
        // Set before loading, so a failure stays in erreur and is not tried again by each test.
        fait = true;
        charger(t);
    }
    return t;
}
