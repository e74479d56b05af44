/*
 * Builds a library's object factory and answers requests for objects by type id. creerFabrique
 * reads the category table and the library's own settings once, and the factory passes both to
 * each constructor it calls. The library description is held by reference, so it must outlive the
 * factory. SetVersion writes into that description, so factories built over the same library share
 * one version.
 */
#include "types/common/fabrique.h"

#include <memory>
#include <new>
#include <string>

#include "platform/inifile.h"
#include "plugin-sdk/objetcompte.h"
#include "types/common/tablecategories.h"

namespace vtrtypes {
namespace {

class Fabrique final : public VtrObjetCompte<Fabrique, IObjectFactory> {
public:
    Fabrique(Bibliotheque& bibliotheque, std::shared_ptr<const TableCategories> categories,
             std::shared_ptr<const void> parametres)
        : bibliotheque_(bibliotheque), categories_(std::move(categories)),
          parametres_(std::move(parametres)) {}

    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) override {
        if (!out) return VTR_E_NOINTERFACE;
        *out = nullptr;
        // The first service with the id answers; a second entry with the same id would not be
        // reached.
        for (std::size_t i = 0; i < bibliotheque_.nombreServices; ++i) {
            const Service& s = bibliotheque_.services[i];
            if (s.id != id) continue;
            // The context only refers to the factory's own pointers, so an object that keeps a
            // table must copy the shared pointer.
            void* objet = s.creer(ContexteObjets{bibliotheque_, categories_, parametres_});
            if (!objet) return VTR_E_OUTOFMEMORY;
            *out = objet;
            return VTR_S_OK;
        }
        return VTR_E_NOINTERFACE;
    }

    VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) override {
        // A refused version leaves the previous one in force.
        if (version > bibliotheque_.versionMax) return VTR_E_NOTIMPL;
        bibliotheque_.version = version;
        return VTR_S_OK;
    }

private:
    Bibliotheque& bibliotheque_;
    // Each object created here shares these tables, so they outlive the
    // factory for as long as any of them needs them.
    std::shared_ptr<const TableCategories> categories_;
    std::shared_ptr<const void> parametres_;
};

} // namespace

VTR_RESULT creerFabrique(Bibliotheque& bibliotheque, IObjectFactory** out) noexcept {
    if (!out) return VTR_E_OUTOFMEMORY;
    *out = nullptr;
    // The function is noexcept: an exception from the string, the file or the readers that got
    // past this block would end the host process.
    try {
        // No path: no file, every table stays empty.
        const std::string chemin = cheminParametres(&bibliotheque);
        std::unique_ptr<const vtr::IniFile> ini;
        if (!chemin.empty()) ini = std::make_unique<const vtr::IniFile>(chemin);
        auto categories = chargerCategories(ini.get(), bibliotheque);
        if (!categories) return VTR_E_OUTOFMEMORY;
        std::shared_ptr<const void> parametres;
        if (bibliotheque.lireParametres) parametres = bibliotheque.lireParametres(ini.get());
        auto* fabrique =
            new (std::nothrow) Fabrique(bibliotheque, std::move(categories), std::move(parametres));
        if (!fabrique) return VTR_E_OUTOFMEMORY;
        *out = fabrique;
        return VTR_S_OK;
    } catch (...) {
        return VTR_E_OUTOFMEMORY;
    }
}

} // namespace vtrtypes
