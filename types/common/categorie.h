/*
 * Declares the age category handed to the host, both as a value and as a walk over the possible
 * values. The two uses share one index, so a caller that needs the value kept must not enumerate
 * on the same object.
 */
#pragma once
// The age category: one entry of the category table and a sex byte.

#include <memory>

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"
#include "types/common/tablecategories.h"

namespace vtrtypes {

class Categorie final : public VtrObjetCompte<Categorie, ICategorie, IEnumType> {
public:
    // The table must not be null: lookups use it without a test.
    explicit Categorie(std::shared_ptr<const TableCategories> table) : table_(std::move(table)) {}
    // Answers null when memory runs out.
    static void* creer(const ContexteObjets& contexte);

    ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t sex) override;
    ICategorie* VTR_CALL SetDates(IDate* birth, IDate* reference, std::uint8_t sex) override;
    ICategorie* VTR_CALL Copier(ICategorie* other) override;
    ICategorie* VTR_CALL Effacer() override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetLibelle() override;
    const char* VTR_CALL GetNom() override;
    VTR_BOOL VTR_CALL IsEgal(ICategorie* other) override;
    std::int32_t VTR_CALL Comparer(ICategorie* other) override;
    VTR_BOOL VTR_CALL IsVide() override;
    VTR_BOOL VTR_CALL IsAdmis(ICategorie* player) override;
    std::int32_t VTR_CALL GetCode() override;
    std::int32_t VTR_CALL GetSexe() override;
    std::int32_t VTR_CALL GetAgeMin() override;
    std::int32_t VTR_CALL GetAgeMax() override;
    ICategorie* VTR_CALL SetNom(const char* name, std::uint8_t sex) override;

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    void* VTR_CALL Atteindre(std::int16_t n) override;

private:
    // The entry the object stands on, null when its index is beyond the table.
    const EntreeCategorie* entree() const { return table_->entree(index_); }

    // Shared ownership keeps the table alive as long as the object; the texts returned by GetNom
    // and GetLibelle point into it.
    std::shared_ptr<const TableCategories> table_;
    // 0 is the empty category, so a new object starts empty.
    std::size_t index_ = 0;
    std::uint8_t sexe_ = 0;
};

} // namespace vtrtypes
