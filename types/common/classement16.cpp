/*
 * Holds a ranking as an unsigned 16-bit value and a sex byte, and leaves to an Echelle16 whatever
 * depends on the scale: reading and writing texts, series, averages and the next better or worse
 * value. Other rankings are reached through the IClassement interface, not through their fields.
 */
#include "types/common/classement16.h"

#include <new>

#include "types/common/archive.h"

namespace vtrtypes {
namespace {

// Shared by these rankings: a text from GetTexte lasts until the next GetTexte on any of them.
TexteClassement tamponTexte;

std::int32_t valeurDe(IClassement* other) {
    // Brings a value reported as signed into the range of valeur_: -1 becomes 65535.
    return static_cast<std::uint16_t>(other->GetValeur());
}

} // namespace

void* Classement16::creer(std::shared_ptr<const Echelle16> echelle) {
    // Must come before the construction, which already asks the scale for its unset value.
    if (!echelle) return nullptr;
    auto* c = new (std::nothrow) Classement16(std::move(echelle));
    return c ? c->Principal() : nullptr;
}

void* Classement16::creer(const Echelle16& echelle) {
    // Shares no ownership: the scale is a constant of the library.
    return creer(std::shared_ptr<const Echelle16>(std::shared_ptr<const void>(), &echelle));
}

IClassement* Classement16::SetMoyenne(IClassement** members, std::uint8_t count) {
    valeur_ = echelle_->moyenne(members, count);
    return this;
}

IClassement* Classement16::SetValeur(std::int16_t value, std::uint8_t sex) {
    valeur_ = static_cast<std::uint16_t>(value);
    sexe_ = echelle_->sexe(sex);
    return this;
}

IClassement* Classement16::SetTexte(const char* name, std::uint8_t sex) {
    // The sex comes first because the scale reads the text for that sex.
    sexe_ = echelle_->sexe(sex);
    valeur_ = name && *name ? echelle_->lire(name, sexe_) : echelle_->vide();
    return this;
}

IClassement* Classement16::Copier(IClassement* other) {
    if (!other) return Effacer();
    // Values above 32767 survive the signed parameter: 40000 passes as -25536 and SetValeur turns
    // it back into 40000.
    return SetValeur(static_cast<std::int16_t>(other->GetValeur()),
                     static_cast<std::uint8_t>(other->GetSexe()));
}

IClassement* Classement16::Effacer() {
    valeur_ = echelle_->vide();
    return this;
}

void Classement16::Serialize(IArchive* archive) {
    if (!archive) return;
    std::uint8_t b[2];
    if (enregistre(archive)) {
        // Low byte first, whatever the machine: 0x1234 is stored as 34 12.
        b[0] = static_cast<std::uint8_t>(valeur_);
        b[1] = static_cast<std::uint8_t>(valeur_ >> 8);
        archive->Write(b, 2);
        return;
    }
    // The scale filters what was read, so a value it cannot hold becomes unset, as does a short
    // read. The sex is left alone.
    valeur_ = lireExact(archive, b, 2)
                  ? echelle_->relu(static_cast<std::uint16_t>(b[0] | b[1] << 8))
                  : echelle_->vide();
}

IClassement* Classement16::Monter() {
    valeur_ = echelle_->meilleur(valeur_, sexe_);
    return this;
}

IClassement* Classement16::Descendre() {
    valeur_ = echelle_->pire(valeur_, sexe_);
    return this;
}

const char* Classement16::GetTexte() {
    tamponTexte.vider();
    echelle_->ecrire(valeur_, sexe_, tamponTexte);
    return tamponTexte.c_str();
}

const char* Classement16::GetSerie() {
    return echelle_->serie(valeur_, sexe_);
}

VTR_BOOL Classement16::IsEgal(IClassement* other) {
    return other && valeur_ == valeurDe(other);
}

std::int32_t Classement16::Comparer(IClassement* other) {
    return other ? valeur_ - valeurDe(other) : 0;
}

VTR_BOOL Classement16::IsSuperieur(IClassement* other) {
    // Compares the numbers: on these scales the greater value is the weaker ranking.
    return other && valeur_ > valeurDe(other);
}

VTR_BOOL Classement16::IsSuperieurOuEgal(IClassement* other) {
    return other && valeur_ >= valeurDe(other);
}

VTR_BOOL Classement16::IsVide() {
    return valeur_ == echelle_->vide();
}
VTR_BOOL Classement16::IsNonClasse() {
    return valeur_ == echelle_->nonClasse();
}
std::int32_t Classement16::GetValeur() {
    return valeur_;
}
std::int32_t Classement16::GetSexe() {
    return sexe_;
}

void* Classement16::Premier() {
    valeur_ = echelle_->vide();
    return nullptr;
}

void* Classement16::Suivant() {
    // From unset the scale gives NC, then better values, then unset again, which ends the walk
    // with null.
    valeur_ = echelle_->meilleur(valeur_, sexe_);
    return valeur_ == echelle_->vide() ? nullptr : Principal();
}

void* Classement16::Atteindre(std::int16_t) {
    return nullptr;
}

} // namespace vtrtypes
