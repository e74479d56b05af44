/*
 * Holds a match format as a position in a fixed table, which also serves as the cursor when the
 * rows are enumerated, so enumerating changes the object's value. Name and key are looked up from
 * the position. Archives hold the key byte, not the position, and reading goes back through
 * SetCle. Off the rows, the name is null and the key 0.
 */
#include "types/common/formatmatch.h"

#include <new>

#include "types/common/archive.h"

namespace vtrtypes {
namespace {

// Names are split after \xE9 because a hexadecimal escape takes in every hex digit after it, here
// the "c" of "cisif".
const LigneFormat kLignesTennis[] = {
    {"A - traditionnel (3 sets \xE0 6 jeux)", 0},
    {"B - traditionnel (3 sets \xE0 6 jeux) / no ad", 1},
    {"C - 3 sets \xE0 4 jeux", 2},
    {"D - 3 sets \xE0 4 jeux / no ad", 3},
    {"E - 2 sets puis jeu d\xE9"
     "cisif",
     4},
    {"F - 2 sets puis jeu d\xE9"
     "cisif / no ad",
     5},
    {"G - 3 jeux d\xE9"
     "cisifs",
     32},
};

const LigneFormat kLignesEquipes[] = {{"normal", 0}};

} // namespace

const TableFormats kFormatsTennis{kLignesTennis, 7};
const TableFormats kFormatsEquipes{kLignesEquipes, 1};

void* FormatMatch::creer(const TableFormats& table) {
    auto* f = new (std::nothrow) FormatMatch(table);
    return f ? f->Principal() : nullptr;
}

IFormatMatch* FormatMatch::SetCle(std::uint8_t key) {
    // An unknown key falls back to the first row: 7 in the tennis table gives format A.
    position_ = 0;
    for (std::int32_t i = 0; i < table_.nombre; ++i)
        if (table_.lignes[i].cle == key) {
            position_ = i;
            break;
        }
    return this;
}

IFormatMatch* FormatMatch::Copier(IFormatMatch* other) {
    // The cast requires a FormatMatch, and the bare position means the same format only when both
    // use the same table.
    position_ = other ? static_cast<FormatMatch*>(other)->position_ : 0;
    return this;
}

void FormatMatch::Serialize(IArchive* archive) {
    if (!archive) return;
    if (enregistre(archive)) {
        const std::uint8_t cle = static_cast<std::uint8_t>(GetCle());
        archive->Write(&cle, 1);
        return;
    }
    std::uint8_t cle = 0;
    lireExact(archive, &cle, 1);
    SetCle(cle);
}

const char* FormatMatch::GetNom() {
    const LigneFormat* l = ligne();
    return l ? l->nom : nullptr;
}

std::int32_t FormatMatch::GetCle() {
    const LigneFormat* l = ligne();
    return l ? l->cle : 0;
}

void* FormatMatch::Premier() {
    // Before the first row, so that the next Suivant lands on row 0.
    position_ = -1;
    return nullptr;
}

void* FormatMatch::Suivant() {
    if (position_ + 1 < table_.nombre) {
        ++position_;
        return Principal();
    }
    // The end leaves the first row selected, not the place before it; a new pass must start with
    // Premier.
    position_ = 0;
    return nullptr;
}

void* FormatMatch::Atteindre(std::int16_t n) {
    if (n >= 0 && n <= table_.nombre) {
        position_ = n;
        return Principal();
    }
    position_ = 0;
    return nullptr;
}

} // namespace vtrtypes
