/*
 * Creates the objects of the test type from a numeric id and keeps the current type version.
 * CreerFabrique makes the factory, whose CreerObjet hands each known id to the matching creation
 * function. The version belongs to the library, not to a factory: SetVersion on one factory
 * changes what VersionCourante returns for all.
 */
#include "tests/typetest/interne.h"
#include "tests/typetest/typetest.h"

namespace typetest {
namespace {

// One type version per library, as the real types keep it.
std::uint8_t versionCourante = 0;

class CFabrique final : public VtrObjetCompte<CFabrique, IObjectFactory> {
public:
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) noexcept override {
        Appel("IObjectFactory::CreerObjet");
        // Without a place for the result there is nothing to create. Past this test, *out is
        // cleared, so an unknown id leaves null there.
        if (!out) return VTR_E_NOINTERFACE;
        *out = nullptr;
        switch (id) {
        case TYPE_LICENCE:
            return CreerLicence(out);
        case TYPE_CLASSEMENT:
            return CreerClassement(out);
        case TYPE_CATEGORIE:
            return CreerCategorie(out);
        case TYPE_SCORE:
            return CreerScore(out);
        case TYPE_FORMAT_MATCH:
            return CreerFormatMatch(out);
        case TYPE_LIGUE:
            return CreerLigue(out);
        case TYPE_POINTS_POULE:
            return CreerPointsPoule(out);
        default:
            return VTR_E_NOINTERFACE;
        }
    }
    VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) noexcept override {
        Appel("IObjectFactory::SetVersion");
        // Any version up to kVersion is accepted, older ones included; a newer one is refused and
        // the current version stays.
        if (version > kVersion) return VTR_E_NOTIMPL;
        versionCourante = version;
        return VTR_S_OK;
    }
};

} // namespace

// Requires a non-null out, which is written whatever the result.
VTR_RESULT CreerFabrique(IObjectFactory** out) noexcept {
    void* p = nullptr;
    const VTR_RESULT r = VtrCreerObjet<CFabrique>(&p);
    *out = static_cast<IObjectFactory*>(p);
    return r;
}

std::uint8_t VersionCourante() noexcept {
    return versionCourante;
}

} // namespace typetest
