// The operations of each table, called by slot number and not by name: a
// reordering of the contract header moves the test type's operations and
// fails here. The tables the callers implement are built by hand in the
// contract's order and handed to the test type.

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "plugin-sdk/objetcompte.h"
#include "plugin-sdk/typesobjets.h"
#include "tests/typetest/typetest.h"

namespace {

// Calls slot n of the table at word `table` of the object, with zero
// arguments of the types the header gives the operation.
template <class R, class C, class... A>
R appel(R (C::*)(A...), void* objet, std::size_t slot, std::size_t table = 0) {
    // The address of the chosen table word is also what the operation receives as its object. With
    // table 1 it is the second interface, one pointer further on.
    void* soi = static_cast<void**>(objet) + table;
    void** vtbl = *static_cast<void***>(soi);
    using Fn = R (*)(void*, A...);
    // The member pointer serves only to deduce R and A; the call itself goes by number. It relies
    // on the object being passed as a first ordinary argument, as the platform's C++ ABI does.
    // Pointers arrive null and numbers zero, so each operation must accept those.
    return reinterpret_cast<Fn>(vtbl[slot])(soi, std::remove_cvref_t<A>{}...);
}

// nom has to match, letter for letter, what typetest::DernierAppel reports after the call.
struct Slot {
    std::size_t n;
    const char* nom;
    std::function<void(void*)> appeler;
};

// Builds the name from the same words as the member, so SLOT(3, ILigue, SetNumero) expects
// "ILigue::SetNumero". The number must be a literal, because the lambda captures nothing.
#define SLOT(n, I, op)                                                                             \
    {                                                                                              \
        n, #I "::" #op, [](void* o) { appel(&I::op, o, n); }                                       \
    }
// Same as SLOT, but goes through the object's second table, hence the final 1.
#define SLOT_ENUM(n, op)                                                                           \
    {                                                                                              \
        n, "IEnumType::" #op, [](void* o) { appel(&IEnumType::op, o, n, 1); }                      \
    }

struct Table {
    std::uint16_t id;
    std::vector<Slot> slots;
};

// The enumeration table starts directly at 0: it does not repeat the three operations of
// IVtrUnknown.
const std::vector<Slot> kEnum = {SLOT_ENUM(0, Premier), SLOT_ENUM(1, Suivant),
                                 SLOT_ENUM(2, Atteindre)};

// Numbers start at 3, since 0 to 2 hold QueryInterface, AddRef and Release. The numbers are
// written out so that they do not follow the header: moving an operation there makes its line
// fail.
const Table kTables[] = {
    {TYPE_LICENCE,
     {SLOT(3, ILicence, SetTexte), SLOT(4, ILicence, Copier), SLOT(5, ILicence, Effacer),
      SLOT(6, ILicence, Serialize), SLOT(7, ILicence, GetTexte), SLOT(8, ILicence, IsEgal),
      SLOT(9, ILicence, Comparer), SLOT(10, ILicence, IsVide)}},
    {TYPE_CLASSEMENT,
     {SLOT(3, IClassement, SetMoyenne), SLOT(4, IClassement, SetValeur),
      SLOT(5, IClassement, SetTexte), SLOT(6, IClassement, Copier), SLOT(7, IClassement, Effacer),
      SLOT(8, IClassement, Serialize), SLOT(9, IClassement, Monter),
      SLOT(10, IClassement, Descendre), SLOT(11, IClassement, GetTexte),
      SLOT(12, IClassement, GetSerie), SLOT(13, IClassement, IsEgal),
      SLOT(14, IClassement, Comparer), SLOT(15, IClassement, IsSuperieur),
      SLOT(16, IClassement, IsSuperieurOuEgal), SLOT(17, IClassement, IsVide),
      SLOT(18, IClassement, IsNonClasse), SLOT(19, IClassement, GetValeur),
      SLOT(20, IClassement, GetSexe)}},
    {TYPE_CATEGORIE,
     {SLOT(3, ICategorie, SetCode), SLOT(4, ICategorie, SetDates), SLOT(5, ICategorie, Copier),
      SLOT(6, ICategorie, Effacer), SLOT(7, ICategorie, Serialize), SLOT(8, ICategorie, GetLibelle),
      SLOT(9, ICategorie, GetNom), SLOT(10, ICategorie, IsEgal), SLOT(11, ICategorie, Comparer),
      SLOT(12, ICategorie, IsVide), SLOT(13, ICategorie, IsAdmis), SLOT(14, ICategorie, GetCode),
      SLOT(15, ICategorie, GetSexe), SLOT(16, ICategorie, GetAgeMin),
      SLOT(17, ICategorie, GetAgeMax), SLOT(18, ICategorie, SetNom)}},
    {TYPE_SCORE,
     {SLOT(3, IScore, SetTexte), SLOT(4, IScore, Copier), SLOT(5, IScore, Effacer),
      SLOT(6, IScore, Serialize), SLOT(7, IScore, GetTexte), SLOT(8, IScore, GetSets),
      SLOT(9, IScore, IsVide), SLOT(10, IScore, IsValide), SLOT(11, IScore, IsWO),
      SLOT(12, IScore, IsAbandon), SLOT(13, IScore, IsVainqueurDefaillant),
      SLOT(14, IScore, GetDernierSet), SLOT(15, IScore, GetDifferenceSets),
      SLOT(16, IScore, GetDifferenceJeux), SLOT(17, IScore, GetPoints)}},
    {TYPE_FORMAT_MATCH,
     {SLOT(3, IFormatMatch, SetCle), SLOT(4, IFormatMatch, Copier),
      SLOT(5, IFormatMatch, Serialize), SLOT(6, IFormatMatch, GetNom),
      SLOT(7, IFormatMatch, GetCle)}},
    {TYPE_LIGUE,
     {SLOT(3, ILigue, SetNumero), SLOT(4, ILigue, Copier), SLOT(5, ILigue, Effacer),
      SLOT(6, ILigue, GetNom), SLOT(7, ILigue, IsVide), SLOT(8, ILigue, GetNumero)}},
    {TYPE_POINTS_POULE,
     {SLOT(3, IPointsPoule, AjouterMatch), SLOT(4, IPointsPoule, Copier),
      SLOT(5, IPointsPoule, Effacer), SLOT(6, IPointsPoule, Serialize),
      SLOT(7, IPointsPoule, GetTitreColonne), SLOT(8, IPointsPoule, GetTexteColonne),
      SLOT(9, IPointsPoule, GetCleTri), SLOT(10, IPointsPoule, IsVide)}},
};

// Tells which types carry the second table. On another type the word after the first is not known
// to be a table, so the enumeration slots must not be called.
bool enumerable(std::uint16_t id) {
    return id == TYPE_CLASSEMENT || id == TYPE_CATEGORIE || id == TYPE_FORMAT_MATCH ||
           id == TYPE_LIGUE;
}

class Slots : public testing::Test {
protected:
    void SetUp() override {
        // The count is taken before the factory exists, so TearDown can require the same value
        // after releasing it, whatever was alive earlier.
        vivants_ = typetest::ObjetsVivants();
        ASSERT_EQ(typetest::CreerFabrique(&fabrique_), VTR_S_OK);
    }
    void TearDown() override {
        // TearDown also runs when SetUp has failed, so the factory may still be null.
        if (fabrique_) {
            EXPECT_EQ(fabrique_->Release(), 0u);
        }
        EXPECT_EQ(typetest::ObjetsVivants(), vivants_);
    }

    IObjectFactory* fabrique_ = nullptr;
    std::int32_t vivants_ = 0;
};

TEST_F(Slots, EachOperationSitsInItsSlot) {
    for (const Table& t : kTables) {
        void* objet = nullptr;
        ASSERT_EQ(fabrique_->CreerObjet(t.id, &objet), VTR_S_OK) << std::hex << t.id;
        // Works on a copy, because the shared table is constant and the enumeration slots are
        // added for some types only.
        std::vector<Slot> slots = t.slots;
        if (enumerable(t.id)) slots.insert(slots.end(), kEnum.begin(), kEnum.end());
        for (const Slot& s : slots) {
            s.appeler(objet);
            EXPECT_STREQ(typetest::DernierAppel(), s.nom) << "slot " << s.n;
        }
        // Slots 0 to 2, by number too.
        void* sortie = &sortie;
        // All arguments are null here, the output pointer included, and the call must still refuse
        // cleanly.
        EXPECT_EQ(appel(&IVtrUnknown::QueryInterface, objet, 0), VTR_E_NOINTERFACE);
        using Qi = VTR_RESULT (*)(void*, const void*, void**);
        EXPECT_EQ(reinterpret_cast<Qi>((*static_cast<void***>(objet))[0])(objet, nullptr, &sortie),
                  VTR_E_NOINTERFACE);
        // sortie began as its own address, so a null value shows that the refusal cleared it.
        EXPECT_EQ(sortie, nullptr);
        // The counts follow from the one reference given at creation: 2, then 1, then 0. The
        // object is gone after the last call, so nothing may use it below.
        EXPECT_EQ(appel(&IVtrUnknown::AddRef, objet, 1), 2u);
        EXPECT_EQ(appel(&IVtrUnknown::Release, objet, 2), 1u);
        EXPECT_EQ(appel(&IVtrUnknown::Release, objet, 2), 0u);
    }
    // The factory gets id 0 and a null output pointer; what matters is which operation answered.
    appel(&IObjectFactory::CreerObjet, fabrique_, 3);
    EXPECT_STREQ(typetest::DernierAppel(), "IObjectFactory::CreerObjet");
    appel(&IObjectFactory::SetVersion, fabrique_, 4);
    EXPECT_STREQ(typetest::DernierAppel(), "IObjectFactory::SetVersion");
}

// An archive and a date as a caller builds them: a table of plain functions
// in the contract's order, whatever the header says. The two words before
// the table (offset and type) are those a C++ table has, for the
// sanitizer's checks of dynamic types.
struct Faux {
    // Must remain the first member: code that takes the structure for a C++ object reads its table
    // pointer from the first word.
    void** vtbl;
    // A pointer and not a vector, so that two objects can write to one list and the order between
    // them is kept.
    std::vector<std::string>* appels;
    unsigned char octets[16];
};

// The callee hands back the address it was given as the interface, which is the Faux itself.
std::vector<std::string>& journal(void* soi) {
    return *static_cast<Faux*>(soi)->appels;
}

VTR_RESULT qi(void* soi, const void*, void** out) {
    journal(soi).push_back("QueryInterface");
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}
// No count is kept, as the objects live on the test's stack; the call is merely recorded.
std::uint32_t addRef(void* soi) {
    return journal(soi).push_back("AddRef"), 1;
}
std::uint32_t release(void* soi) {
    return journal(soi).push_back("Release"), 0;
}
std::uint32_t lire(void* soi, void* buffer, std::uint32_t n) {
    journal(soi).push_back("Read " + std::to_string(n));
    // The copy is limited to the 16 bytes available, while the list records the size that was
    // asked for.
    std::memcpy(buffer, static_cast<Faux*>(soi)->octets, std::min<std::uint32_t>(n, 16));
    return n;
}
void ecrire(void* soi, const void*, std::uint32_t n) {
    journal(soi).push_back("Write " + std::to_string(n));
}
// With stockage answering 0, the archive presents itself as one being read from.
VTR_BOOL chargement(void* soi) {
    return journal(soi).push_back("IsLoading"), 1;
}
VTR_BOOL stockage(void* soi) {
    return journal(soi).push_back("IsStoring"), 0;
}

// The functions begin at index 2, in slot order, so an object must point to kArchive + 2. The type
// information is then at index -1 from there, where C++ looks for it.
void* kArchive[] = {nullptr,
                    const_cast<std::type_info*>(&typeid(IArchive)),
                    reinterpret_cast<void*>(qi),
                    reinterpret_cast<void*>(addRef),
                    reinterpret_cast<void*>(release),
                    reinterpret_cast<void*>(lire),
                    reinterpret_cast<void*>(ecrire),
                    reinterpret_cast<void*>(chargement),
                    reinterpret_cast<void*>(stockage)};

void setTexte(void* soi, const char*) {
    journal(soi).push_back("SetTexte");
}
void setJma(void* soi, std::int32_t, std::int32_t, std::int32_t) {
    journal(soi).push_back("SetJourMoisAnnee");
}
void effacer(void* soi) {
    journal(soi).push_back("Effacer");
}
std::int32_t jour(void* soi) {
    return journal(soi).push_back("GetJour"), 15;
}
std::int32_t mois(void* soi) {
    return journal(soi).push_back("GetMois"), 6;
}
// The first byte chooses the year, which lets one table serve two dates: nonzero gives 15 June
// 2000, zero 15 June 2024.
std::int32_t annee(void* soi) {
    journal(soi).push_back("GetAnnee");
    return static_cast<Faux*>(soi)->octets[0] ? 2000 : 2024;
}
const char* texte(void* soi) {
    return journal(soi).push_back("GetTexte"), "15/06/2000";
}
VTR_BOOL vide(void* soi) {
    return journal(soi).push_back("IsVide"), 0;
}

// Same layout as kArchive, with the date's own operations from slot 3 on.
void* kDate[] = {nullptr,
                 const_cast<std::type_info*>(&typeid(IDate)),
                 reinterpret_cast<void*>(qi),
                 reinterpret_cast<void*>(addRef),
                 reinterpret_cast<void*>(release),
                 reinterpret_cast<void*>(setTexte),
                 reinterpret_cast<void*>(setJma),
                 reinterpret_cast<void*>(effacer),
                 reinterpret_cast<void*>(jour),
                 reinterpret_cast<void*>(mois),
                 reinterpret_cast<void*>(annee),
                 reinterpret_cast<void*>(texte),
                 reinterpret_cast<void*>(vide)};

TEST_F(Slots, CallersTablesAreReadInTheirOrder) {
    std::vector<std::string> appels;
    Faux archive{kArchive + 2, &appels, {}};
    void* score = nullptr;
    ASSERT_EQ(fabrique_->CreerObjet(TYPE_SCORE, &score), VTR_S_OK);
    static_cast<IScore*>(score)->Serialize(reinterpret_cast<IArchive*>(&archive));
    // The score asks about storing, is told no, asks about loading, is told yes, and then reads 6
    // bytes in one call. A table read in another order would leave other names here.
    EXPECT_EQ(appels, (std::vector<std::string>{"IsStoring", "IsLoading", "Read 6"}));
    static_cast<IScore*>(score)->Release();

    appels.clear();
    // The first byte makes the birth date fall in 2000 and the reference date in 2024.
    Faux naissance{kDate + 2, &appels, {1}}, reference{kDate + 2, &appels, {0}};
    void* categorie = nullptr;
    ASSERT_EQ(fabrique_->CreerObjet(TYPE_CATEGORIE, &categorie), VTR_S_OK);
    auto* c = static_cast<ICategorie*>(categorie);
    c->SetDates(reinterpret_cast<IDate*>(&naissance), reinterpret_cast<IDate*>(&reference), 1);
    // Both dates are first tested for emptiness, then their years are read, then the month and day
    // of each.
    EXPECT_EQ(appels, (std::vector<std::string>{"IsVide", "IsVide", "GetAnnee", "GetAnnee",
                                                "GetMois", "GetJour", "GetMois", "GetJour"}));
    // 2024 - 2000 is 24, and since both dates are 15 June the birthday has been reached and no
    // year is taken off.
    EXPECT_EQ(c->GetCode(), 2) << "24 years old";
    c->Release();
}

TEST_F(Slots, EnumerationTableIsOneWordAfterTheFirst) {
    for (std::uint16_t id : {TYPE_CLASSEMENT, TYPE_CATEGORIE, TYPE_FORMAT_MATCH, TYPE_LIGUE}) {
        void* objet = nullptr;
        ASSERT_EQ(fabrique_->CreerObjet(id, &objet), VTR_S_OK);
        IEnumType* e = VtrEnumOf(objet);
        // Pins the distance itself: callers find the enumeration table by adding one pointer to
        // the object's address, so the bases may not be moved apart.
        EXPECT_EQ(reinterpret_cast<char*>(e), static_cast<char*>(objet) + sizeof(void*));
        e->Premier();
        EXPECT_STREQ(typetest::DernierAppel(), "IEnumType::Premier");
        // Returning the enumeration address would make a caller use the wrong table for the
        // ranking, category, format or league.
        EXPECT_EQ(e->Suivant(), objet) << "the main interface, not the enumeration address";
        // A position before the first is refused with null.
        EXPECT_EQ(e->Atteindre(-1), nullptr);
        static_cast<IVtrUnknown*>(objet)->Release();
    }
}

} // namespace
