#pragma once
// Loading the ranking-type libraries as the host does, and the caller-side
// objects the types are handed: archives and dates.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugin-sdk/ressources.h"
#include "plugin-sdk/typesobjets.h"

namespace testtypes {

// One loaded library, kept loaded for the whole test program as the host does.
class Plugin {
public:
    // Loads the library at that absolute path; throws when it cannot.
    explicit Plugin(std::string chemin);
    static Plugin& fr();
    static Plugin& frTeam();

    const std::string& chemin() const { return chemin_; }
    void* handle() const { return handle_; }
    // A new factory that reads its categories from the given file ("" for
    // none: a path that does not exist).
    IObjectFactory* fabrique(const std::string& parametres = "") const;
    // A factory that reads the "vtrParam.ini" beside the library.
    IObjectFactory* fabriqueDuDossier() const;
    const char* chaine(std::uint32_t id) const;

private:
    std::string chemin_;
    void* handle_ = nullptr;
    PFN_GetObjectFactory get_ = nullptr;
    PFN_VtrRessource ressource_ = nullptr;
};

// Holds one reference of a ranking-type object or factory.
template <class T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    Ref(IObjectFactory* f, std::uint16_t id) {
        void* out = nullptr;
        if (f && f->CreerObjet(id, &out) == VTR_S_OK) p_ = static_cast<T*>(out);
    }
    ~Ref() {
        if (p_) p_->Release();
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (p_) p_->Release();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    IEnumType* enumeration() const { return VtrEnumOf(p_); }

private:
    T* p_ = nullptr;
};

// A tournament file in memory.
class ArchiveMemoire final : public IArchive {
public:
    explicit ArchiveMemoire(bool stockage) : stockage_(stockage) {}
    ArchiveMemoire(std::vector<std::uint8_t> octets) : octets_(std::move(octets)) {}

    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override;
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 0; }
    std::uint32_t VTR_CALL Read(void* buffer, std::uint32_t length) override;
    void VTR_CALL Write(const void* buffer, std::uint32_t length) override;
    VTR_BOOL VTR_CALL IsLoading() override { return !stockage_; }
    VTR_BOOL VTR_CALL IsStoring() override { return stockage_; }

    const std::vector<std::uint8_t>& octets() const { return octets_; }
    std::size_t lus() const { return position_; }

private:
    bool stockage_ = false;
    std::vector<std::uint8_t> octets_;
    std::size_t position_ = 0;
};

// A date as callers hand it to ICategorie::SetDates: its count is checked
// so that a plug-in keeping or releasing it shows.
class DateTest final : public IDate {
public:
    DateTest() = default;
    DateTest(int jour, int mois, int annee) : jour_(jour), mois_(mois), annee_(annee) {}

    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override;
    std::uint32_t VTR_CALL AddRef() override { return ++compte_; }
    std::uint32_t VTR_CALL Release() override { return --compte_; }
    void VTR_CALL SetTexte(const char*) override {}
    void VTR_CALL SetJourMoisAnnee(std::int32_t j, std::int32_t m, std::int32_t a) override {
        jour_ = j;
        mois_ = m;
        annee_ = a;
    }
    void VTR_CALL Effacer() override { jour_ = mois_ = annee_ = 0; }
    std::int32_t VTR_CALL GetJour() override { return jour_; }
    std::int32_t VTR_CALL GetMois() override { return mois_; }
    std::int32_t VTR_CALL GetAnnee() override { return annee_; }
    const char* VTR_CALL GetTexte() override { return ""; }
    VTR_BOOL VTR_CALL IsVide() override { return annee_ == 0; }

    std::int32_t compte() const { return compte_; }

private:
    std::int32_t jour_ = 0, mois_ = 0, annee_ = 0;
    std::int32_t compte_ = 0;
};

// A private folder for the settings files a test writes, removed at the end.
class DossierTemp {
public:
    DossierTemp();
    ~DossierTemp();
    DossierTemp(const DossierTemp&) = delete;
    DossierTemp& operator=(const DossierTemp&) = delete;
    // Writes the bytes as they are and answers the file's path.
    std::string ecrire(const std::string& nom, const std::string& octets) const;

private:
    std::string chemin_;
};

// A text in a heap block of its exact size, so that a read past the
// terminator shows under the address sanitizer.
struct Texte {
    std::unique_ptr<char[]> octets;
    std::string nom;
    Texte(const std::string& t, std::string n);
    const char* c_str() const { return octets.get(); }
};

// Arbitrary bytes for the text setters: long texts, noise, bytes that
// Windows-1252 leaves undefined, UTF-8.
std::vector<Texte> textes();

// The numbers of a score text: at most maximum a side, and the text within
// the score's buffer.
void verifierSets(const char* sets, int maximum, const std::string& quoi);

// Stores an object and answers the bytes written.
template <class T> std::vector<std::uint8_t> stocker(T* objet) {
    ArchiveMemoire a(true);
    objet->Serialize(&a);
    return a.octets();
}

template <class T> void charger(T* objet, std::vector<std::uint8_t> octets) {
    ArchiveMemoire a(std::move(octets));
    objet->Serialize(&a);
}

} // namespace testtypes
