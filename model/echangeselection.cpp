/*
 * Moves view selections and menu items between the host's own structures and the byte layouts
 * plug-ins hand over. Filling and reading a selection share one table of fields, each with the
 * size word it needs, so a shorter record loses its last fields instead of being overrun. A menu
 * item holds pointers, which the record reader has no call for, so it is copied out of the raw
 * bytes here. Null is refused first, then a size word below the minimum, before any other field is
 * used.
 */
#include "model/echangeselection.h"

#include <algorithm>
#include <cstring>

#include "model/echangechamps.h"

namespace vtr {

namespace {

constexpr FormeRecord kForme{offsetof(DllSelection, taille), kTailleMinDllSelection,
                             kTailleDllSelection, 0, 0};

constexpr Champ kVues = VTR_CHAMP(DllSelection, vues);
constexpr Champ kJoueur = VTR_CHAMP(DllSelection, joueur);
constexpr Champ kJour = VTR_CHAMP(DllSelection, jour);
constexpr Champ kEpreuve = VTR_CHAMP(DllSelection, epreuve);
constexpr Champ kTableau = VTR_CHAMP(DllSelection, tableau);
constexpr Champ kBoite = VTR_CHAMP(DllSelection, boite);
constexpr Champ kLignes = VTR_CHAMP(DllSelection, lignes);
// The last argument is the least size word for the field: at 18 a record has the court but no
// time, and hour and minute both ask for 20 so that they come or go together.
constexpr Champ kCourt = VTR_CHAMP(DllSelection, court, 18);
constexpr Champ kHeure = VTR_CHAMP(DllSelection, heure, 20);
constexpr Champ kMinute = VTR_CHAMP(DllSelection, minute, 20);

// memcpy rather than a typed load, since a plug-in's address need not be aligned for T.
template <class T> T Copie(const unsigned char* octets, std::size_t offset) {
    T valeur;
    std::memcpy(&valeur, octets + offset, sizeof valeur);
    return valeur;
}

} // namespace

bool RemplirSelection(DllSelection* rec, const ValeursSelection& v) {
    if (!rec) return false;
    const std::uint16_t taille = LireTailleRecord(rec, kForme.offsetTaille);
    if (taille < kTailleMinDllSelection) return false;
    // The fill stops at the record's own end even when the size word claims more.
    auto* octets = reinterpret_cast<unsigned char*>(rec);
    const std::size_t fin = std::min(taille, kTailleDllSelection);
    // All bits set reads as -1 in a signed 16-bit field and 255 in a byte, the marks for a value
    // not told. The fill skips the size word and must come before the writes, or it would wipe
    // them.
    std::memset(octets + 2, 0xFF, fin - 2);
    EcrivainRecord w(rec, taille, 0);
    w.entier16(kVues, v.vues);
    w.entier16(kJoueur, v.joueur);
    w.entier16(kJour, v.jour);
    w.entier16(kEpreuve, v.epreuve);
    w.entier16(kTableau, v.tableau);
    w.entier16(kBoite, v.boite);
    w.entier16(kLignes, v.lignes);
    w.entier16(kCourt, v.court);
    w.entier8(kHeure, v.heure);
    w.entier8(kMinute, v.minute);
    return true;
}

std::optional<SelectionLue> LireSelection(const DllSelection* rec) {
    if (!rec) return std::nullopt;
    const LecteurRecord r(rec, kForme, 0);
    if (r.taille() < kTailleMinDllSelection) return std::nullopt;
    SelectionLue s;
    // The cast back keeps the 16-bit pattern, so a set top bit does not turn into a negative
    // number.
    s.vues = static_cast<std::uint16_t>(r.entier16(kVues));
    s.joueur = r.entier16(kJoueur);
    s.jour = r.entier16(kJour);
    s.epreuve = r.entier16(kEpreuve);
    s.tableau = r.entier16(kTableau);
    s.boite = r.entier16(kBoite);
    if (r.present(kCourt)) s.court = r.entier16(kCourt);
    if (r.present(kHeure)) {
        s.heure = r.entier8(kHeure);
        s.minute = r.entier8(kMinute);
    }
    return s;
}

std::optional<MenuLu> LireMenu(const DllMenu* item) {
    if (!item) return std::nullopt;
    // Field by field from the bytes: a short item may not hold the later ones.
    const auto* octets = reinterpret_cast<const unsigned char*>(item);
    const auto taille = Copie<std::uint16_t>(octets, offsetof(DllMenu, taille));
    if (taille < kTailleMinDllMenu) return std::nullopt;
    MenuLu m;
    m.position = Copie<std::int16_t>(octets, offsetof(DllMenu, position));
    if (const auto* texte = Copie<const char*>(octets, offsetof(DllMenu, texte))) m.texte = texte;
    m.commande = Copie<PFN_FonctionMenu>(octets, offsetof(DllMenu, commande));
    m.active = Copie<PFN_FonctionMenuActive>(octets, offsetof(DllMenu, active));
    m.valeur = Copie<std::uint16_t>(octets, offsetof(DllMenu, valeur));
    // The size word must reach the end of the pointer, since half a pointer cannot be followed.
    if (taille >= offsetof(DllMenu, aide) + sizeof(DllMenu::aide))
        if (const auto* aide = Copie<const char*>(octets, offsetof(DllMenu, aide))) m.aide = aide;
    return m;
}

} // namespace vtr
