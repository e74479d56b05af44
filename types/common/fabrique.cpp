#include "types/common/fabrique.h"

#include <new>

#include "plugin-sdk/objetcompte.h"
#include "types/common/tablecategories.h"

namespace vtrtypes {
namespace {

class Fabrique final : public VtrObjetCompte<Fabrique, IObjectFactory> {
public:
    Fabrique(Bibliotheque& bibliotheque, std::shared_ptr<const TableCategories> categories)
        : bibliotheque_(bibliotheque), categories_(std::move(categories)) {}

    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        if (!out) return VTR_E_NOINTERFACE;
        *out = nullptr;
        for (std::size_t i = 0; i < bibliotheque_.nombreServices; ++i) {
            const Service& s = bibliotheque_.services[i];
            if (s.id != id) continue;
            void* objet = s.creer(ContexteObjets{bibliotheque_, categories_});
            if (!objet) return VTR_E_OUTOFMEMORY;
            *out = objet;
            return VTR_S_OK;
        }
        return VTR_E_NOINTERFACE;
    }

    VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) override {
        if (version > bibliotheque_.versionMax) return VTR_E_NOTIMPL;
        bibliotheque_.version = version;
        return VTR_S_OK;
    }

private:
    Bibliotheque& bibliotheque_;
    // Each object created here shares this table, so it outlives the
    // factory for as long as any of them needs it.
    std::shared_ptr<const TableCategories> categories_;
};

} // namespace

VTR_RESULT creerFabrique(Bibliotheque& bibliotheque, IObjectFactory** out) noexcept {
    if (!out) return VTR_E_OUTOFMEMORY;
    *out = nullptr;
    try {
        auto categories = chargerCategories(bibliotheque);
        if (!categories) return VTR_E_OUTOFMEMORY;
        auto* fabrique = new (std::nothrow) Fabrique(bibliotheque, std::move(categories));
        if (!fabrique) return VTR_E_OUTOFMEMORY;
        *out = fabrique;
        return VTR_S_OK;
    } catch (...) {
        return VTR_E_OUTOFMEMORY;
    }
}

} // namespace vtrtypes
