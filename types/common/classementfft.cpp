/*
 * Implements rankings on the French tennis scales, where a smaller value is a better ranking and
 * neighbouring steps lie 60 apart. Texts become values through the scale's table of names, and
 * values go back to names, series or a single stored byte. An average may fall between two steps,
 * and membres_ remembers how many members it was made from, because GetTexte writes a pair
 * differently. The setters for a single ranking and the walk put membres_ back to 0.
 */
#include "types/common/classementfft.h"

#include <algorithm>
#include <new>

#include "types/common/archive.h"
#include "types/common/texte.h"

namespace vtrtypes {
namespace {

// Shared by these rankings: a pair's or an in-between text lasts until another such text is
// written. Plain step names come straight from the scale's table.
Tampon<16> tamponTexte;

// The numbered national steps men alone hold: "N50" to "N36".
constexpr std::int16_t kN50 = -420;
constexpr std::int16_t kN36 = -1260;
constexpr std::int16_t kN35 = -1320;
constexpr std::int16_t kPremiereSerie = -360; // "1S"
constexpr std::int16_t kPromotion = -300;     // "P"
constexpr std::int8_t kOctetVide = 99;
constexpr std::int8_t kOctetVideAncien = -56;

} // namespace

// The ranges are closed and leave gaps between steps, so an average such as 750 has no series and
// gives null.
const char* serieFft(const EchelleFft& echelle, std::int32_t v, std::uint8_t sexe) {
    if (v == EchelleFft::kVide) return nullptr;
    if (780 <= v && v <= echelle.valeurNC) return "4e s\xE9rie";
    if (420 <= v && v <= 720) return "3e s\xE9rie";
    if (-240 <= v && v <= 360) return "2e s\xE9rie";
    if (sexe == SEXE_HOMME) {
        // P (-300) and 1S (-360) are tested by themselves because they precede the numbered steps:
        // for men -360 is first series while -420, the next step, is Promotion again. Men change
        // series between -1560 (N31) and -1620 (N30).
        if (v == kPromotion || (-1560 <= v && v <= kN50)) return "Promotion";
        if (v == kPremiereSerie || (EchelleFft::kN1 <= v && v <= -1620)) return "1e s\xE9rie";
    } else if (sexe == SEXE_FEMME) {
        // Women start at N35 and change series between -2160 (N21) and -2220 (N20); a value from
        // N50 to N36 gives them null.
        if (v == kPromotion || (-2160 <= v && v <= kN35)) return "Promotion";
        if (v == kPremiereSerie || (EchelleFft::kN1 <= v && v <= -2220)) return "1e s\xE9rie";
    }
    return nullptr;
}

std::int16_t valeurFft(const EchelleFft& echelle, std::string_view nom) {
    if (nom.empty()) return EchelleFft::kVide;
    // Position 0 is the empty name of the unset value, so the search starts at 1 and runs to
    // nombre included.
    for (std::int32_t k = 1; k <= echelle.nombre; ++k)
        if (egalSansCasse(echelle.noms[k], nom)) return echelle.valeur(k);
    return EchelleFft::kVide;
}

// The object keeps references to the scale and the library, so both must outlive it.
void* ClassementFft::creer(const EchelleFft& echelle, const ContexteObjets& contexte) {
    auto* c = new (std::nothrow) ClassementFft(echelle, contexte.bibliotheque);
    return c ? c->Principal() : nullptr;
}

IClassement* ClassementFft::SetMoyenne(IClassement** members, std::uint8_t count) {
    std::int32_t somme = 0;
    std::int32_t comptes = 0;
    for (std::uint8_t i = 0; members && i < count; ++i) {
        IClassement* m = members[i];
        if (!m || m->IsVide()) continue;
        somme += m->GetValeur();
        ++comptes;
    }
    // The division drops the fraction towards zero: 1080, 1020 and 1020 give 1040. No set member
    // gives unset.
    valeur_ = comptes ? static_cast<std::int16_t>(somme / comptes) : EchelleFft::kVide;
    // Counts the unset members too, unlike the divisor.
    membres_ = count;
    return this;
}

IClassement* ClassementFft::SetValeur(std::int16_t value, std::uint8_t sex) {
    valeur_ = value;
    sexe_ = sex;
    membres_ = 0;
    return this;
}

IClassement* ClassementFft::SetTexte(const char* name, std::uint8_t sex) {
    valeur_ = valeurFft(echelle_, name ? std::string_view(name) : std::string_view());
    sexe_ = sex;
    membres_ = 0;
    return this;
}

IClassement* ClassementFft::Copier(IClassement* other) {
    if (!other) return Effacer();
    // Going through SetValeur drops the member count, so the copy of a pair's average is written
    // as a single ranking.
    return SetValeur(static_cast<std::int16_t>(other->GetValeur()),
                     static_cast<std::uint8_t>(other->GetSexe()));
}

IClassement* ClassementFft::Effacer() {
    valeur_ = EchelleFft::kVide;
    membres_ = 0;
    return this;
}

std::int8_t ClassementFft::octet(std::int16_t valeur) {
    // One byte unit per step: 1140 gives 20 and -3360 gives -55. An average loses its part of a
    // step: 330 gives 6, which reads back as 300.
    const std::int32_t b = valeur / EchelleFft::kPas + 1;
    // Only the scale, its averages and unset fit the byte.
    if (b < -128 || b > 127) return kOctetVide;
    return static_cast<std::int8_t>(b);
}

std::int16_t ClassementFft::depuisOctet(const EchelleFft& echelle, std::int8_t b,
                                        std::uint8_t version) {
    // Both bytes mean unset and must be caught before the arithmetic.
    if (b == kOctetVide || b == kOctetVideAncien) return EchelleFft::kVide;
    // Reverses octet(): 20 gives 1140. On a scale that asks for it, the step 40 stored under a
    // type version below 2 is then turned into NC.
    std::int32_t v = EchelleFft::kPas * b - EchelleFft::kPas;
    if (echelle.quaranteLuNcAvantV2 && version < 2 && v == EchelleFft::kQuarante)
        v = echelle.valeurNC;
    // A damaged file must not put a value off the scale into the object.
    if (!echelle.dansEchelle(v)) return EchelleFft::kVide;
    return static_cast<std::int16_t>(v);
}

void ClassementFft::Serialize(IArchive* archive) {
    if (!archive) return;
    if (enregistre(archive)) {
        const std::int8_t b = octet(valeur_);
        archive->Write(&b, 1);
        return;
    }
    std::int8_t b = 0;
    valeur_ = lireExact(archive, &b, 1) ? depuisOctet(echelle_, b, bibliotheque_.version)
                                        : EchelleFft::kVide;
}

IClassement* ClassementFft::Monter() {
    // Better means smaller. The limit matters for averages: -3340 stops at N1, -3360, instead of
    // passing it. An unset ranking stays unset.
    if (valeur_ != EchelleFft::kVide && valeur_ > EchelleFft::kN1)
        valeur_ = static_cast<std::int16_t>(
            std::max<std::int32_t>(valeur_ - EchelleFft::kPas, EchelleFft::kN1));
    return this;
}

IClassement* ClassementFft::Descendre() {
    // The same towards NC: 1110 stops at 1140 on the individual scale.
    if (valeur_ != EchelleFft::kVide && valeur_ < echelle_.valeurNC)
        valeur_ = static_cast<std::int16_t>(
            std::min<std::int32_t>(valeur_ + EchelleFft::kPas, echelle_.valeurNC));
    return this;
}

const char* ClassementFft::GetTexte() {
    if (valeur_ == EchelleFft::kVide || !echelle_.dansEchelle(valeur_)) return echelle_.noms[0];
    if (membres_ == 2) {
        tamponTexte.vider();
        // A pair is written as the sum of its two rankings in steps: 300 and 360 average 330, and
        // 330 * 2 / 60 gives 11, that is 5 + 6.
        tamponTexte.ajouterEntier(valeur_ * 2 / EchelleFft::kPas);
        return tamponTexte.c_str();
    }
    const char* nom = echelle_.noms[echelle_.position(valeur_)];
    // An average between two steps is shown as a step's name with "~" before it.
    if (valeur_ % EchelleFft::kPas == 0) return nom;
    tamponTexte.vider();
    tamponTexte.ajouter('~');
    tamponTexte.ajouter(nom);
    return tamponTexte.c_str();
}

const char* ClassementFft::GetSerie() {
    return serieFft(echelle_, valeur_, sexe_);
}

VTR_BOOL ClassementFft::IsEgal(IClassement* other) {
    return other && valeur_ == other->GetValeur();
}

std::int32_t ClassementFft::Comparer(IClassement* other) {
    // Negative when this ranking is the better one; the sex plays no part.
    return other ? valeur_ - other->GetValeur() : 0;
}

VTR_BOOL ClassementFft::IsSuperieur(IClassement* other) {
    return other && valeur_ > other->GetValeur();
}

VTR_BOOL ClassementFft::IsSuperieurOuEgal(IClassement* other) {
    return other && valeur_ >= other->GetValeur();
}

VTR_BOOL ClassementFft::IsVide() {
    return valeur_ == EchelleFft::kVide;
}
VTR_BOOL ClassementFft::IsNonClasse() {
    return valeur_ == echelle_.valeurNC;
}
std::int32_t ClassementFft::GetValeur() {
    return valeur_;
}
std::int32_t ClassementFft::GetSexe() {
    return sexe_;
}

void* ClassementFft::Premier() {
    valeur_ = EchelleFft::kVide;
    membres_ = 0;
    return nullptr;
}

void* ClassementFft::Suivant() {
    membres_ = 0;
    if (valeur_ == EchelleFft::kVide) {
        valeur_ = echelle_.valeurNC;
        return Principal();
    }
    // N1 ends the walk: the object is unset again and null is returned.
    if (valeur_ <= EchelleFft::kN1) {
        valeur_ = EchelleFft::kVide;
        return nullptr;
    }
    std::int32_t v = valeur_ - EchelleFft::kPas;
    // Women do not hold N50 to N36: the step after 1S (-360) would be -420, so the walk jumps to
    // N35, -1320.
    if (sexe_ == SEXE_FEMME && v <= kN50 && v >= kN36) v = kN35;
    valeur_ = static_cast<std::int16_t>(v);
    return Principal();
}

void* ClassementFft::Atteindre(std::int16_t n) {
    membres_ = 0;
    // n - 1 is a position in the table of names; n of 0 or 1 gives position
    // 0, unset.
    if (n < 0 || n > echelle_.nombre + 1) {
        // The highest n is nombre + 1, which reaches N1; n = 2 reaches NC.
        valeur_ = EchelleFft::kVide;
        return nullptr;
    }
    valeur_ = n <= 1 ? EchelleFft::kVide : echelle_.valeur(n - 1);
    return Principal();
}

} // namespace vtrtypes
