/*
 * Holds a league as a number into a table of names, 0 for none, and enumerates the table by moving
 * that same number. Each change keeps it between 0 and the table's count, which is why GetNom can
 * index without a range check. The table is held by reference and must outlive the object.
 */
#include "types/common/ligue.h"

#include <new>

namespace vtrtypes {
namespace {

// The order is the numbering, so inserting or moving a name renumbers the leagues after it. Some
// names are split after \xE9 because the next letter would be read as part of the escape.
const char* const kNomsLiguesFft[] = {
    "Alsace",
    "Auvergne",
    "Bourgogne",
    "Bretagne",
    "Centre",
    "Champagne",
    "Corse",
    "C\xF4te d'Azur",
    "C\xF4te Basque B\xE9"
    "arn et Landes",
    "Dauphin\xE9-Savoie",
    "Essonne",
    "Flandres",
    "Franche-Comt\xE9",
    "Guadeloupe",
    "Guyane",
    "Guyenne",
    "Hauts-de-Seine",
    "Languedoc-Roussillon",
    "Limousin",
    "Lorraine",
    "Lyonnais",
    "Martinique",
    "Midi-Pyr\xE9n\xE9"
    "es",
    "Normandie",
    "Nouvelle-Cal\xE9"
    "donie",
    "Paris",
    "Pays-de-la-Loire",
    "Picardie",
    "Poitou-Charentes",
    "Provence",
    "R\xE9union",
    "Seine-et-Marne",
    "Seine-Saint-Denis",
    "Val-de-Marne",
    "Val-d'Oise",
    "Yvelines",
};
static_assert(sizeof(kNomsLiguesFft) / sizeof(kNomsLiguesFft[0]) == 36);

} // namespace

const TableLigues kLiguesFft{kNomsLiguesFft, 36};

void* Ligue::creer(const TableLigues& table) {
    auto* l = new (std::nothrow) Ligue(table);
    return l ? l->Principal() : nullptr;
}

ILigue* Ligue::SetNumero(std::int16_t number) {
    numero_ = number >= 1 && number <= table_.nombre ? number : 0;
    return this;
}

ILigue* Ligue::Copier(ILigue* other) {
    // Going through SetNumero turns a number beyond this table into 0.
    return SetNumero(other ? static_cast<std::int16_t>(other->GetNumero()) : 0);
}

ILigue* Ligue::Effacer() {
    numero_ = 0;
    return this;
}

const char* Ligue::GetNom() {
    return numero_ ? table_.noms[numero_ - 1] : "";
}
VTR_BOOL Ligue::IsVide() {
    return numero_ == 0;
}
std::int32_t Ligue::GetNumero() {
    return numero_;
}

void* Ligue::Premier() {
    numero_ = 0;
    return nullptr;
}

void* Ligue::Suivant() {
    if (numero_ < table_.nombre) {
        ++numero_;
        return Principal();
    }
    // Back to no league, so a further Suivant starts again at league 1.
    numero_ = 0;
    return nullptr;
}

void* Ligue::Atteindre(std::int16_t n) {
    // The number n - 1; 0 and 1 give no league rather than a number below the table.
    if (n >= 0 && n <= table_.nombre) {
        // Suivant called next lands on league n: Atteindre(5) leaves 4, then Suivant gives 5.
        numero_ = n > 0 ? n - 1 : 0;
        return Principal();
    }
    numero_ = 0;
    return nullptr;
}

} // namespace vtrtypes
