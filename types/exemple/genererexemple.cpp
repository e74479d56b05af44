// Writes the sample tournament of the ranking type linked in:
//   <program> <output file> <type name> <type version>
// The type reads its categories from the settings file that
// VTR_TYPES_PARAM names.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/atomicfile.h"
#include "plugin-sdk/typesobjets.h"
#include "types/exemple/tournoiexemple.h"

// Declared by hand because the linker supplies it: whichever type is linked in defines this
// function, and the program never names that type in its code.
extern "C" VTR_RESULT VTR_CALL GetObjectFactory(IObjectFactory** out) noexcept;

namespace {

// The program around the model: the one type linked in.
class CHoteExemple : public IInterfaceModele {
public:
    // Takes no reference of its own on the factory, so the caller must keep one for as long as
    // this object lives.
    CHoteExemple(IObjectFactory* types, std::string nom, std::uint8_t version)
        : m_types(types), m_nom(std::move(nom)), m_version(version) {}
    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override {
        // An older version is served by the one linked in, and declaree tells which that is. With
        // version 3 linked, a request for 2 gets the factory and 3, a request for 4 gets null.
        if (nom != m_nom || version > m_version) return nullptr;
        if (declaree) *declaree = m_version;
        // The caller receives a reference of its own, apart from the one main holds.
        m_types->AddRef();
        return m_types;
    }
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override {
        nom = m_nom;
        version = m_version;
        return true;
    }
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override {
        if (types != m_types) return false;
        return GetPremierType(nom, version);
    }

private:
    IObjectFactory* m_types;
    std::string m_nom;
    std::uint8_t m_version;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <output> <type name> <type version>\n", argv[0]);
        return 2;
    }
    int version = 0;
    const char* fin = argv[3] + std::strlen(argv[3]);
    // A trailing character, as in "3x", leaves ptr short of the end and is refused. The limits 0
    // to 255 keep the later casts to one byte exact.
    if (std::from_chars(argv[3], fin, version).ptr != fin || version < 0 || version > 255) {
        std::fprintf(stderr, "bad type version %s\n", argv[3]);
        return 2;
    }
    IObjectFactory* types = nullptr;
    if (GetObjectFactory(&types) != VTR_S_OK || !types ||
        types->SetVersion(static_cast<std::uint8_t>(version)) != VTR_S_OK) {
        std::fprintf(stderr, "no factory of type %s|%d\n", argv[2], version);
        return 1;
    }
    int resultat = 0;
    try {
        // These locals are destroyed in reverse order, so the document goes before the host object
        // that was installed for it.
        CHoteExemple hote(types, argv[2], static_cast<std::uint8_t>(version));
        CInterfaceModeleFixee installe(hote);
        CDocVantrel doc(types, 0);
        ConstruireTournoiExemple(doc, argv[2]);
        // The whole document is serialized in memory first, so an exception while building it
        // leaves the output file untouched.
        CArchiveMemoire memoire;
        doc.Serialize(memoire);
        const auto& octets = memoire.Octets();
        std::string erreur;
        if (!vtr::replaceFile(
                argv[1],
                std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), 0666,
                &erreur)) {
            std::fprintf(stderr, "%s\n", erreur.c_str());
            resultat = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        resultat = 1;
    }
    // Released only after the try block, when the document and the host object that use the
    // factory are gone.
    types->Release();
    return resultat;
}
