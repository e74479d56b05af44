/*
 * Fills the box record and the planned-match record for a plug-in, and reads a box back. The
 * constants give each field's position, its length and the size word and version it needs, and the
 * record writer and reader test every access against them. The fill code can therefore list all
 * fields whatever the record's length. A planned-match record embeds a box, which is filled by the
 * same routine as a box on its own.
 */
#include "model/echangeboite.h"

#include "model/echangechamps.h"

namespace vtr {

namespace {

constexpr std::uint32_t k0990 = kVersionDll0990;

// The clearing start equals the size word's offset and the version threshold is 0, so everything
// before the size word is zeroed for any plug-in version.
constexpr FormeRecord kForme{offsetof(DllBoite, taille), kTailleMinDllBoite, kTailleDllBoite,
                             offsetof(DllBoite, taille), 0};

constexpr Champ kJoueur = VTR_CHAMP(DllBoite, joueur);
constexpr Champ kOrdre = VTR_CHAMP(DllBoite, ordre);
constexpr Champ kQualifieEntrant = VTR_CHAMP(DllBoite, qualifieEntrant);
constexpr Champ kQualifieSortant = VTR_CHAMP(DllBoite, qualifieSortant);
constexpr Champ kTete = VTR_CHAMP(DllBoite, tete);
constexpr Champ kScore = VTR_CHAMP(DllBoite, score);
constexpr Champ kDate = VTR_CHAMP(DllBoite, date);
constexpr Champ kHeure = VTR_CHAMP(DllBoite, heure);
constexpr Champ kCourt = VTR_CHAMP(DllBoite, court);
constexpr Champ kDateLongue = VTR_CHAMP(DllBoite, dateLongue, 100, k0990);
constexpr Champ kFormat = VTR_CHAMP(DllBoite, format, 100, k0990);
constexpr Champ kRecoit = VTR_CHAMP(DllBoite, recoit, 100, k0990);
constexpr Champ kNotifie2 = VTR_CHAMP(DllBoite, notifie2, 100, k0990);
constexpr Champ kNotifie1 = VTR_CHAMP(DllBoite, notifie1, 100, k0990);
constexpr Champ kInutilisee = VTR_CHAMP(DllBoite, inutilisee, 101, k0990);
// 100 characters, the terminator at 201 outside what the size word must cover.
constexpr Champ kNote(offsetof(DllBoite, note), 100, 201, k0990);

// Reading takes the later fields whatever the plug-in's version.
constexpr Champ Lu(const Champ& c) {
    return Champ(c.offset, c.longueur, c.tailleMin);
}

// Values such as -1 or 3 become nullopt, meaning no change, and are not clamped into 0 to 2.
std::optional<std::uint8_t> EtatNotifie(std::int16_t valeur) {
    if (valeur < 0 || valeur > 2) return std::nullopt;
    return static_cast<std::uint8_t>(valeur);
}

} // namespace

bool RemplirBoite(DllBoite* rec, const ValeursBoite& v, std::uint32_t versionDll) {
    auto ouvert = OuvrirRecord(rec, kForme, versionDll);
    if (!ouvert) return false;
    EcrivainRecord& w = *ouvert;
    w.entier16(kJoueur, v.joueur);
    w.entier16(kOrdre, v.ordre);
    w.entier16(kQualifieEntrant, v.qualifieEntrant);
    w.entier16(kQualifieSortant, v.qualifieSortant);
    w.entier16(kTete, v.tete);
    if (v.match) {
        w.texte(kScore, 29, v.score);
        w.texte(kDate, 9, v.date);
        w.texte(kHeure, 5, v.heure);
        w.texte(kCourt, 19, v.court);
        // Same text as the short date, with room for 11 characters: a ten-character date is whole
        // here and loses its last character in kDate.
        w.texte(kDateLongue, 11, v.date);
        w.entier8(kFormat, static_cast<std::uint8_t>(v.format));
        w.entier16(kRecoit, v.recoit);
        w.entier16(kNotifie2, v.notifie2);
        w.entier16(kNotifie1, v.notifie1);
    }
    w.entier8(kInutilisee, v.inutilisee ? 1 : 0);
    w.texte(kNote, 100, v.note);
    return true;
}

std::optional<BoiteLue> LireBoite(const DllBoite* rec) {
    if (!rec) return std::nullopt;
    // Version 0 fails every field that asks for a version, hence the Lu copies for the later ones.
    const LecteurRecord r(rec, kForme, 0);
    if (r.taille() < kTailleMinDllBoite) return std::nullopt;
    BoiteLue b;
    b.joueur = r.entier16(kJoueur);
    b.score = r.texte(kScore);
    b.heure = r.texte(kHeure);
    b.court = r.texte(kCourt);
    b.date = r.texte(Lu(kDateLongue));
    b.format = static_cast<char>(r.entier8(Lu(kFormat)));
    // A missing field reads as 0, which is also a valid answer here, so presence is tested first
    // and the optionals stay empty for a short record.
    if (r.present(Lu(kRecoit))) {
        const std::int16_t recoit = r.entier16(Lu(kRecoit));
        if (recoit == 0 || recoit == 1) b.recoitJoueur1 = recoit == 1;
        b.notifie2 = EtatNotifie(r.entier16(Lu(kNotifie2)));
        b.notifie1 = EtatNotifie(r.entier16(Lu(kNotifie1)));
    }
    b.note = r.texte(Lu(kNote));
    return b;
}

bool RemplirCreneau(DllCreneau* rec, const ValeursCreneau& v, std::uint32_t versionDll) {
    if (!rec) return false;
    const std::uint16_t taille = LireTailleRecord(rec, offsetof(DllCreneau, taille));
    if (taille < kTailleMinDllCreneau) return false;
    if (v.autreDocument && taille < kTailleDllCreneau) return false;
    EcrivainRecord w(rec, taille, versionDll);
    w.entier16(VTR_CHAMP(DllCreneau, epreuve), v.epreuve);
    w.entier16(VTR_CHAMP(DllCreneau, tableau), v.tableau);
    w.entier16(VTR_CHAMP(DllCreneau, boite), v.boite);
    w.entier16(VTR_CHAMP(DllCreneau, joueur2), v.joueur2);
    w.entier16(VTR_CHAMP(DllCreneau, joueur1), v.joueur1);
    constexpr std::size_t debutBoite = offsetof(DllCreneau, boiteMatch);
    // RemplirBoite reads this size word back from the box, so it has to be written first. An outer
    // 214 gives the box 198, short of the 201 its note needs; the note takes an outer 217.
    w.entier16(Champ(debutBoite + offsetof(DllBoite, taille), 2), taille - 16);
    auto* boite = reinterpret_cast<DllBoite*>(reinterpret_cast<unsigned char*>(rec) + debutBoite);
    const bool rempli = RemplirBoite(boite, v.boiteMatch, versionDll);
    w.entier32(VTR_CHAMP(DllCreneau, document), v.document);
    return rempli;
}

} // namespace vtr
