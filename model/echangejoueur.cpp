/*
 * Converts a player or team between the host's values and the plug-in's player record. Later
 * fields carry the size word, and mostly the version, from which they count, and the record
 * classes skip a field that does not qualify. Filling opens and clears the record, then writes
 * field by field. Reading is stricter: a bad member count or amount rejects the whole player,
 * while a missing field only leaves an empty or zero value.
 */
#include "model/echangejoueur.h"

#include <algorithm>

#include "model/echangechamps.h"

namespace vtr {

namespace {

constexpr std::uint32_t k0986 = VersionDll(0, 9, 8, 6);
constexpr std::uint32_t k0990 = kVersionDll0990;
constexpr std::uint32_t k0993 = VersionDll(0, 9, 9, 3);
constexpr std::uint32_t k0996 = VersionDll(0, 9, 9, 6);
constexpr std::uint32_t k0997 = VersionDll(0, 9, 9, 7);
constexpr std::uint32_t k0998 = VersionDll(0, 9, 9, 8);

// Bytes 290-379 came with club and e-mail; older plug-ins keep their own.
constexpr FormeRecord kForme{offsetof(DllJoueur, taille), kTailleMinDllJoueur, kTailleDllJoueur,
                             offsetof(DllJoueur, club), k0986};

constexpr Champ kIndex = VTR_CHAMP(DllJoueur, index);
constexpr Champ kLicence = VTR_CHAMP(DllJoueur, licence);
constexpr Champ kNom = VTR_CHAMP(DllJoueur, nom);
constexpr Champ kPrenom = VTR_CHAMP(DllJoueur, prenom);
constexpr Champ kAdresse1 = VTR_CHAMP(DllJoueur, adresse1);
constexpr Champ kAdresse2 = VTR_CHAMP(DllJoueur, adresse2);
constexpr Champ kCodePostal = VTR_CHAMP(DllJoueur, codePostal);
constexpr Champ kVille = VTR_CHAMP(DllJoueur, ville);
constexpr Champ kTelephone1 = VTR_CHAMP(DllJoueur, telephone1);
constexpr Champ kTelephone2 = VTR_CHAMP(DllJoueur, telephone2);
constexpr Champ kNaissance = VTR_CHAMP(DllJoueur, naissance);
constexpr Champ kSolde = VTR_CHAMP(DllJoueur, solde);
constexpr Champ kClassementSimple = VTR_CHAMP(DllJoueur, classementSimple);
constexpr Champ kClassementDouble = VTR_CHAMP(DllJoueur, classementDouble);
constexpr Champ kSexe = VTR_CHAMP(DllJoueur, sexe);
constexpr Champ kReserve287 = VTR_CHAMP(DllJoueur, reserve287);
constexpr Champ kMarque = VTR_CHAMP(DllJoueur, marque);
constexpr Champ kClub = VTR_CHAMP(DllJoueur, club, 380, k0986);
constexpr Champ kEmail = VTR_CHAMP(DllJoueur, email, 380, k0986);
constexpr Champ kEpreuves = VTR_CHAMP(DllJoueur, epreuves, 386, k0990);
constexpr Champ kNbEquipiers = VTR_CHAMP(DllJoueur, nbEquipiers, 398, k0990);
constexpr Champ kEquipiers = VTR_CHAMP(DllJoueur, equipiers, 398, k0990);
constexpr Champ kLigneListe = VTR_CHAMP(DllJoueur, ligneListe, 400, k0990);
constexpr Champ kCommentaire = VTR_CHAMP(DllJoueur, commentaire, 500, k0990);
constexpr Champ kEquipe = VTR_CHAMP(DllJoueur, equipe, 502, k0990);
constexpr Champ kPaiement = VTR_CHAMP(DllJoueur, paiement, 503, k0993);
constexpr Champ kNationalite = VTR_CHAMP(DllJoueur, nationalite, 523, k0996);
constexpr Champ kEtranger = VTR_CHAMP(DllJoueur, etranger, 524, k0996);
constexpr Champ kAssimile = VTR_CHAMP(DllJoueur, assimile, 525, k0996);
constexpr Champ kLicenceLongue = VTR_CHAMP(DllJoueur, licenceLongue, 545, k0997);
// No version is asked for here: both long rankings are written for any plug-in whose size word
// reaches 565.
constexpr Champ kSimpleLong = VTR_CHAMP(DllJoueur, classementSimpleLong, 565);
constexpr Champ kDoubleLong = VTR_CHAMP(DllJoueur, classementDoubleLong, 565);
constexpr Champ kEspeces = VTR_CHAMP(DllJoueur, especes, 570, k0998);
constexpr Champ kCheque = VTR_CHAMP(DllJoueur, cheque, 574, k0998);

constexpr int kMaxEquipiers = 5;

// Slot i as a two-byte field of its own: slot 4 starts 8 bytes into the array. It keeps the size
// word and version of the whole array, so the five slots are admitted or refused together.
Champ Equipier(int i) {
    return Champ(kEquipiers.offset + 2 * i, 2, kEquipiers.tailleMin, kEquipiers.version);
}

} // namespace

bool RemplirJoueur(DllJoueur* rec, const ValeursJoueur& v, std::uint32_t versionDll) {
    auto ouvert = OuvrirRecord(rec, kForme, versionDll);
    if (!ouvert) return false;
    EcrivainRecord& w = *ouvert;
    w.entier16(kIndex, v.index);
    w.texte(kLicence, 9, v.licence);
    w.texte(kNom, 19, v.nom);
    w.texte(kPrenom, 19, v.prenom);
    w.texte(kAdresse1, 29, v.adresse1);
    w.texte(kAdresse2, 29, v.adresse2);
    w.texte(kCodePostal, 5, v.codePostal);
    w.texte(kVille, 29, v.ville);
    w.texte(kTelephone1, 15, v.telephone1);
    w.texte(kTelephone2, 15, v.telephone2);
    w.texte(kNaissance, 11, v.naissance);
    w.flottant(kSolde, MontantVersRecord(v.soldeCentimes));
    w.texte(kClassementSimple, 5, v.classementSimple);
    w.texte(kClassementDouble, 5, v.classementDouble);
    w.entier8(kSexe, static_cast<std::uint8_t>(v.sexe));
    w.entier8(kReserve287, 0);
    // Stored as the bytes FF FF, which a signed 16-bit read gives back as -1.
    w.entier16(kMarque, 0xFFFF);
    w.texte(kClub, 39, v.club);
    w.texte(kEmail, 49, v.email);
    w.entier32(kEpreuves, v.epreuves);
    if (v.equipe) {
        // At most five members are kept: a team of seven stores a count of 5 and its first five
        // indices. Unused slots get 0, so the count, not the slot's value, tells which are filled.
        const int nombre = std::min<int>(kMaxEquipiers, static_cast<int>(v.equipiers.size()));
        w.entier16(kNbEquipiers, nombre);
        for (int i = 0; i < kMaxEquipiers; ++i)
            w.entier16(Equipier(i), i < nombre ? v.equipiers[i] : 0);
    }
    w.entier16(kLigneListe, v.ligneListe);
    w.texte(kCommentaire, 99, v.commentaire);
    if (v.equipe) w.entier16(kEquipe, 1);
    w.entier8(kPaiement, static_cast<std::uint8_t>(v.paiement));
    w.texte(kNationalite, 19, v.nationalite);
    w.entier8(kEtranger, v.etranger ? 1 : 0);
    w.entier8(kAssimile, v.assimile ? 1 : 0);
    // For a team this field keeps the zeros it got when the record was opened.
    if (!v.equipe) w.texte(kLicenceLongue, 19, v.licenceLongue);
    w.texte(kSimpleLong, 9, v.classementSimpleLong);
    w.texte(kDoubleLong, 9, v.classementDoubleLong);
    w.flottant(kEspeces, MontantVersRecord(v.especesCentimes));
    w.flottant(kCheque, MontantVersRecord(v.chequeCentimes));
    return true;
}

std::optional<JoueurLu> LireJoueur(const DllJoueur* rec, std::uint32_t versionDll) {
    if (!rec) return std::nullopt;
    const LecteurRecord r(rec, kForme, versionDll);
    if (r.taille() < kTailleMinDllJoueur) return std::nullopt;

    JoueurLu j;
    // The long form wins when it is present and not empty. A field the record does not carry reads
    // as an empty string, so both cases fall back to the short licence.
    j.licence = r.texte(kLicenceLongue);
    if (j.licence.empty()) j.licence = r.texte(kLicence);
    j.nom = r.texte(kNom);
    j.prenom = r.texte(kPrenom);
    j.adresse1 = r.texte(kAdresse1);
    j.adresse2 = r.texte(kAdresse2);
    j.codePostal = r.texte(kCodePostal);
    j.ville = r.texte(kVille);
    j.telephone1 = r.texte(kTelephone1);
    j.telephone2 = r.texte(kTelephone2);
    j.naissance = r.texte(kNaissance);
    // Each long ranking counts once the size word covers it.
    j.classementSimple = r.texte(Champ(kSimpleLong.offset, kSimpleLong.longueur));
    if (j.classementSimple.empty()) j.classementSimple = r.texte(kClassementSimple);
    j.classementDouble = r.texte(Champ(kDoubleLong.offset, kDoubleLong.longueur));
    if (j.classementDouble.empty()) j.classementDouble = r.texte(kClassementDouble);

    // 'M' marks a team by itself. Any letter other than 'M' or 'F', a zero byte included, is taken
    // as 'H'.
    const char sexe = static_cast<char>(r.entier8(kSexe));
    j.sexe = sexe == 'M' || sexe == 'F' ? sexe : 'H';
    j.equipe = sexe == 'M';

    j.club = r.texte(kClub);
    j.email = r.texte(kEmail);

    // Membership only as far as the size word reaches: nothing past it is read.
    if (versionDll >= k0990) {
        // Asks only that the size word covers the two bytes of the count, not the 398 the group
        // below needs. A record in between can thus be known as a team though its members are not
        // read.
        const Champ nombreSeul(kNbEquipiers.offset, kNbEquipiers.longueur);
        if (r.entier16(nombreSeul) != 0 || r.entier16(Champ(kEquipe.offset, kEquipe.longueur)))
            j.equipe = true;
    }
    // The event bits, the members and the comment come as one group.
    const Champ groupe(kEpreuves.offset, 0, kNbEquipiers.tailleMin, k0990);
    // With a length of zero, the group depends on the size word of 398 and the version alone. The
    // comment keeps its own limit of 500, so it stays empty for a size word of 400.
    if (r.present(groupe)) {
        j.epreuves = r.entier32(kEpreuves);
        const int nombre = r.entier16(kNbEquipiers);
        // A count of -1 or 6 rejects the player before any slot is read, which keeps Equipier
        // inside the array.
        if (nombre < 0 || nombre > kMaxEquipiers) return std::nullopt;
        for (int i = 0; i < nombre; ++i)
            j.equipiers.push_back(r.entier16(Equipier(i)));
        j.commentaire = r.texte(kCommentaire);
    }

    j.nationalite = r.texte(kNationalite);
    j.etranger = r.entier8(kEtranger) != 0;
    j.assimile = r.entier8(kAssimile) != 0;

    const auto solde = MontantDepuisRecord(r.flottant(kSolde));
    if (!solde) return std::nullopt;
    j.soldeCentimes = *solde;
    // Spans both floats under the larger size word of 574, so they are taken together or not at
    // all. At 572 the first alone would qualify, but neither is read and both amounts stay 0.
    const Champ montants(kEspeces.offset, 8, kCheque.tailleMin, k0998);
    if (r.present(montants)) {
        const auto especes = MontantDepuisRecord(r.flottant(kEspeces));
        const auto cheque = MontantDepuisRecord(r.flottant(kCheque));
        if (!especes || !cheque) return std::nullopt;
        j.especesCentimes = *especes;
        j.chequeCentimes = *cheque;
    }
    return j;
}

} // namespace vtr
