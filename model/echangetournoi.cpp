/*
 * Copies a tournament, an event or a draw from the host's value structures into a plug-in's
 * record. Each function first has the record opened, which checks its size and clears bytes, then
 * offers every field to the writer, which drops those that the plug-in's size word or version does
 * not cover. True therefore means the record was accepted, not that each field was written.
 * Clearing has to precede writing, or it would wipe the values.
 */
#include "model/echangetournoi.h"

#include "model/echangechamps.h"

namespace vtr {

namespace {

constexpr std::uint32_t k0990 = kVersionDll0990;
constexpr std::uint32_t k0996 = VersionDll(0, 9, 9, 6);

template <class Record>
constexpr FormeRecord Forme(std::uint16_t offsetTaille, std::uint16_t tailleMin) {
    // zeroAvant equals the size word's offset, so the bytes before the size word are cleared for
    // each plug-in. The stretch that depends on a version is empty, and the final 0 has no effect.
    return {offsetTaille, tailleMin, sizeof(Record), offsetTaille, 0};
}

} // namespace

bool RemplirTournoi(DllTournoi* rec, const ValeursTournoi& v, std::uint32_t versionDll) {
    constexpr FormeRecord forme =
        Forme<DllTournoi>(offsetof(DllTournoi, taille), kTailleMinDllTournoi);
    auto ouvert = OuvrirRecord(rec, forme, versionDll);
    if (!ouvert) return false;
    // w refers into ouvert, so the optional must stay alive while fields are written.
    EcrivainRecord& w = *ouvert;
    w.texte(VTR_CHAMP(DllTournoi, nom), 39, v.nom);
    w.texte(VTR_CHAMP(DllTournoi, homologation), 19, v.homologation);
    w.texte(VTR_CHAMP(DllTournoi, debut), 11, v.debut);
    w.texte(VTR_CHAMP(DllTournoi, fin), 11, v.fin);
    w.texte(VTR_CHAMP(DllTournoi, club), 39, v.club);
    w.texte(VTR_CHAMP(DllTournoi, adresseClub1), 59, v.adresseClub1);
    w.texte(VTR_CHAMP(DllTournoi, adresseClub2), 59, v.adresseClub2);
    w.texte(VTR_CHAMP(DllTournoi, ligue), 39, v.ligue);
    w.texte(VTR_CHAMP(DllTournoi, jugeArbitre), 59, v.jugeArbitre);
    w.texte(VTR_CHAMP(DllTournoi, adresseJugeArbitre1), 59, v.adresseJugeArbitre1);
    w.texte(VTR_CHAMP(DllTournoi, adresseJugeArbitre2), 59, v.adresseJugeArbitre2);
    w.texte(VTR_CHAMP(DllTournoi, type, 484), 8, v.type);
    w.entier16(VTR_CHAMP(DllTournoi, identifiant, 486), v.identifiant);
    return true;
}

bool RemplirEpreuve(DllEpreuve* rec, const ValeursEpreuve& v, std::uint32_t versionDll) {
    constexpr FormeRecord forme =
        Forme<DllEpreuve>(offsetof(DllEpreuve, taille), kTailleMinDllEpreuve);
    auto ouvert = OuvrirRecord(rec, forme, versionDll);
    if (!ouvert) return false;
    EcrivainRecord& w = *ouvert;
    w.texte(VTR_CHAMP(DllEpreuve, nom), 39, v.nom);
    w.entier8(VTR_CHAMP(DllEpreuve, sexe), static_cast<std::uint8_t>(v.sexe));
    w.entier16(VTR_CHAMP(DllEpreuve, equipe), v.equipe ? 1 : 0);
    w.texte(VTR_CHAMP(DllEpreuve, classementMax), 5, v.classementMax);
    w.entier16(VTR_CHAMP(DllEpreuve, consolante), v.consolante);
    w.texte(VTR_CHAMP(DllEpreuve, debut), 11, v.debut);
    w.texte(VTR_CHAMP(DllEpreuve, fin), 11, v.fin);
    w.entier16(VTR_CHAMP(DllEpreuve, courante, 81, k0990), v.courante ? 1 : 0);
    w.entier8(VTR_CHAMP(DllEpreuve, format, 81, k0990), static_cast<std::uint8_t>(v.format));
    w.texte(VTR_CHAMP(DllEpreuve, categorie, 89, k0996), 8, v.categorie);
    w.texte(VTR_CHAMP(DllEpreuve, classementMaxLong, 99), 9, v.classementMaxLong);
    w.entier16(VTR_CHAMP(DllEpreuve, identifiant, 102), v.identifiant);
    return true;
}

bool RemplirTableau(DllTableau* rec, const ValeursTableau& v, std::uint32_t versionDll) {
    constexpr FormeRecord forme =
        Forme<DllTableau>(offsetof(DllTableau, taille), kTailleMinDllTableau);
    auto ouvert = OuvrirRecord(rec, forme, versionDll);
    if (!ouvert) return false;
    EcrivainRecord& w = *ouvert;
    w.texte(VTR_CHAMP(DllTableau, titre), 39, v.titre);
    w.entier16(VTR_CHAMP(DllTableau, type), v.type);
    w.entier16(VTR_CHAMP(DllTableau, colonnes), v.colonnes);
    w.entier16(VTR_CHAMP(DllTableau, sortants), v.sortants);
    // The 66 on these five fields admits them as a block: a size word of 60 gets none of them,
    // even where it covers a field's end. 67 adds the lock, 87 both long rankings and 90 the
    // identifier, which asks for no version.
    w.entier16(VTR_CHAMP(DllTableau, position, 66, k0990), v.position);
    w.entier16(VTR_CHAMP(DllTableau, courant, 66, k0990), v.courant ? 1 : 0);
    w.texte(VTR_CHAMP(DllTableau, classementMin, 66, k0990), 5, v.classementMin);
    w.texte(VTR_CHAMP(DllTableau, classementMax, 66, k0990), 5, v.classementMax);
    w.entier16(VTR_CHAMP(DllTableau, orientation, 66, k0990), v.orientation);
    w.entier8(VTR_CHAMP(DllTableau, verrouille, 67, k0990), v.verrouille ? 1 : 0);
    w.texte(VTR_CHAMP(DllTableau, classementMinLong, 87, k0990), 9, v.classementMinLong);
    w.texte(VTR_CHAMP(DllTableau, classementMaxLong, 87, k0990), 9, v.classementMaxLong);
    w.entier16(VTR_CHAMP(DllTableau, identifiant, 90), v.identifiant);
    return true;
}

} // namespace vtr
