#pragma once
// The match format: a row of a fixed table of formats.

#include <cstdint>

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

struct LigneFormat {
    const char* nom;
    std::uint8_t cle;
};

// The position just past the last row is a valid place with no name and key 0.
struct TableFormats {
    const LigneFormat* lignes;
    std::int32_t nombre;
};

// Tennis formats A to G.
extern const TableFormats kFormatsTennis;
// Team encounters: the one format "normal".
extern const TableFormats kFormatsEquipes;

class FormatMatch final : public VtrObjetCompte<FormatMatch, IFormatMatch, IEnumType> {
public:
    explicit FormatMatch(const TableFormats& table) : table_(table) {}
    static void* creer(const TableFormats& table);

    IFormatMatch* VTR_CALL SetCle(std::uint8_t key) override;
    IFormatMatch* VTR_CALL Copier(IFormatMatch* other) override;
    void VTR_CALL Serialize(IArchive* archive) override;
    const char* VTR_CALL GetNom() override;
    std::int32_t VTR_CALL GetCle() override;

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    void* VTR_CALL Atteindre(std::int16_t n) override;

private:
    const LigneFormat* ligne() const {
        return position_ >= 0 && position_ < table_.nombre ? &table_.lignes[position_] : nullptr;
    }

    const TableFormats& table_;
    std::int32_t position_ = 0; // -1 before the first row
};

} // namespace vtrtypes
