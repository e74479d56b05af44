/*
 * Keeps an age category as an index into a shared table plus a sex byte; names, codes and age
 * limits are looked up in the table when asked for. The setters go back to index 0, the empty
 * category, before they search from entry 1, so an unknown code, name or age leaves the object
 * empty instead of on its former entry. The enumeration methods move that same index, so walking
 * the categories changes the value of the object walked.
 */
#include "types/common/categorie.h"

#include <cstring>
#include <new>

#include "types/common/archive.h"

namespace vtrtypes {

void* Categorie::creer(const ContexteObjets& contexte) {
    auto* c = new (std::nothrow) Categorie(contexte.categories);
    return c ? c->Principal() : nullptr;
}

ICategorie* Categorie::SetCode(std::int16_t code, std::uint8_t sex) {
    index_ = 0;
    sexe_ = sex;
    for (std::size_t i = 1; i < table_->taille(); ++i)
        if (table_->entree(i)->code == code) {
            index_ = i;
            break;
        }
    return this;
}

ICategorie* Categorie::SetDates(IDate* birth, IDate* reference, std::uint8_t sex) {
    // Host dates come with a count of 0 and live only for this call: they
    // are read, never kept, added to or released.
    index_ = 0;
    sexe_ = sex;
    if (!birth || !reference || birth->IsVide() || reference->IsVide()) return this;
    const std::int32_t moisRef = reference->GetMois();
    // A difference of calendar years, not the age on the day: someone born in 2010 counts as 14 in
    // September 2024 and as 15 from 1 October 2024.
    std::int64_t age = static_cast<std::int64_t>(reference->GetAnnee()) - birth->GetAnnee();
    // The sporting year turns on 1 October.
    if (moisRef > 9 || (moisRef == 9 && reference->GetJour() > 30)) ++age;
    for (std::size_t i = 1; i < table_->taille(); ++i) {
        const EntreeCategorie* e = table_->entree(i);
        // Both limits are included, and the first entry that fits wins, so the table's order
        // decides between overlapping ranges.
        if (e->ageMin <= age && age <= e->ageMax) {
            index_ = i;
            break;
        }
    }
    return this;
}

ICategorie* Categorie::Copier(ICategorie* other) {
    if (!other) return Effacer();
    // Copies by code, not by index: the other object is read through its interface alone, and a
    // code this table lacks gives the empty category.
    return SetCode(static_cast<std::int16_t>(other->GetCode()),
                   static_cast<std::uint8_t>(other->GetSexe()));
}

ICategorie* Categorie::Effacer() {
    index_ = 0;
    return this;
}

void Categorie::Serialize(IArchive* archive) {
    if (!archive) return;
    if (enregistre(archive)) {
        const EntreeCategorie* e = entree();
        // The code is stored, not the index, so stored data does not depend on the order of the
        // table. The sex is not stored.
        const std::uint8_t code = e ? e->code : 255;
        archive->Write(&code, 1);
        return;
    }
    std::uint8_t code = 0;
    if (!lireExact(archive, &code, 1)) return;
    // Starts at 0, unlike the setters, so that the stored code of the empty category is found too.
    // A short read or an unknown code leaves the object as it was.
    for (std::size_t i = 0; i < table_->taille(); ++i)
        if (table_->entree(i)->code == code) {
            index_ = i;
            sexe_ = 0;
            return;
        }
}

const char* Categorie::GetLibelle() {
    const EntreeCategorie* e = entree();
    return e ? e->libelle.c_str() : nullptr;
}

const char* Categorie::GetNom() {
    const EntreeCategorie* e = entree();
    return e ? e->nom.c_str() : nullptr;
}

VTR_BOOL Categorie::IsEgal(ICategorie* other) {
    if (!other) return 0;
    const auto* o = static_cast<Categorie*>(other);
    return index_ == o->index_ && sexe_ == o->sexe_;
}

std::int32_t Categorie::Comparer(ICategorie* other) {
    if (!other) return 0;
    // Table order: negative when this category stands before the other. Both indexes are made
    // signed first so that the difference can be negative.
    return static_cast<std::int32_t>(index_) -
           static_cast<std::int32_t>(static_cast<Categorie*>(other)->index_);
}

VTR_BOOL Categorie::IsVide() {
    return index_ == 0;
}

VTR_BOOL Categorie::IsAdmis(ICategorie* player) {
    // An empty category on either side sets no limit.
    if (!player || IsVide() || player->IsVide()) return 1;
    const EntreeCategorie* senior = table_->entree(table_->indexSenior());
    const std::int32_t codeSenior = senior ? senior->code : 0;
    const std::int32_t code = GetCode();
    if (code == codeSenior) return 1;
    // Below the senior code the upper age limit counts: a category ending at 14 admits a player
    // category ending at 12, not one ending at 16. Above it the lower limit counts: a category
    // from 35 admits one from 45, not one from 30.
    if (code < codeSenior) return player->GetAgeMax() > GetAgeMax() ? 0 : 1;
    return player->GetAgeMin() < GetAgeMin() ? 0 : 1;
}

std::int32_t Categorie::GetCode() {
    const EntreeCategorie* e = entree();
    return e ? e->code : 0;
}

std::int32_t Categorie::GetSexe() {
    return sexe_;
}

std::int32_t Categorie::GetAgeMin() {
    // The empty category covers ages 0 to 99, whatever its table entry says.
    const EntreeCategorie* e = index_ != 0 ? entree() : nullptr;
    return e ? e->ageMin : 0;
}

std::int32_t Categorie::GetAgeMax() {
    const EntreeCategorie* e = index_ != 0 ? entree() : nullptr;
    return e ? e->ageMax : 99;
}

ICategorie* Categorie::SetNom(const char* name, std::uint8_t sex) {
    index_ = 0;
    sexe_ = sex;
    if (!name) return this;
    for (std::size_t i = 1; i < table_->taille(); ++i)
        if (std::strcmp(table_->entree(i)->nom.c_str(), name) == 0) {
            index_ = i;
            break;
        }
    return this;
}

void* Categorie::Premier() {
    index_ = 0;
    return nullptr;
}

void* Categorie::Suivant() {
    // From the empty category this reaches entry 1. After the last entry the object is empty
    // again, and a further call restarts the walk.
    if (index_ + 1 < table_->taille()) {
        ++index_;
        return Principal();
    }
    index_ = 0;
    return nullptr;
}

void* Categorie::Atteindre(std::int16_t n) {
    // Entry n + 1: entry 0, the empty category, is no value to reach.
    const std::int32_t cible = n + 1;
    if (n >= 0 && static_cast<std::size_t>(cible) < table_->taille()) {
        index_ = static_cast<std::size_t>(cible);
        return Principal();
    }
    index_ = 0;
    return nullptr;
}

} // namespace vtrtypes
