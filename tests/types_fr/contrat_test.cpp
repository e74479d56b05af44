// The factory and object rules every ranking-type library keeps, on the two
// French libraries loaded as the host loads them.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "tests/types_fr/outils.h"

namespace {

using testtypes::Plugin;
using testtypes::Ref;

// Runs one set of contract tests over both libraries, each described by a row of this type: its
// loader, the newest type version it accepts and the type ids it serves. The parameterised tests
// check reference counts, object creation, versions, the place of the enumeration interface,
// string resources and exported symbols. Many use raw pointers and release them by hand, because
// the count that comes back is itself under test. The last test uses both libraries together to
// show that their versions are separate.
struct Bibliotheque {
    const char* nom;
    // A function pointer, so filling the table stores only an address and the library is asked for
    // when a test calls it.
    Plugin& (*plugin)();
    std::uint8_t versionMax;
    std::set<std::uint16_t> ids;
};

// The rows differ in two ways besides the name: the individual library accepts version 2 and also
// serves TYPE_CATEGORIE_BIS.
const Bibliotheque kBibliotheques[] = {
    {"VtrTypesFr32",
     Plugin::fr,
     2,
     {TYPE_LICENCE, TYPE_CLASSEMENT, TYPE_CATEGORIE, TYPE_SCORE, TYPE_FORMAT_MATCH, TYPE_LIGUE,
      TYPE_POINTS_POULE, TYPE_CATEGORIE_BIS, TYPE_VERIF_REGLES}},
    {"VtrTypesFrTeam32",
     Plugin::frTeam,
     1,
     {TYPE_LICENCE, TYPE_CLASSEMENT, TYPE_CATEGORIE, TYPE_SCORE, TYPE_FORMAT_MATCH, TYPE_LIGUE,
      TYPE_POINTS_POULE, TYPE_VERIF_REGLES}},
};

// Google Test finds this through the argument's namespace and prints the name in place of the raw
// bytes of the struct. It has to stay in the same namespace as Bibliotheque.
void PrintTo(const Bibliotheque& b, std::ostream* os) {
    *os << b.nom;
}

// The types that have an enumeration interface. VtrEnumOf takes a bare object pointer and the
// compiler cannot check it, so an id that does not belong here would give a pointer to something
// else.
const std::set<std::uint16_t> kEnumerables = {TYPE_CLASSEMENT, TYPE_CATEGORIE, TYPE_FORMAT_MATCH,
                                              TYPE_LIGUE, TYPE_CATEGORIE_BIS};

class Contrat : public ::testing::TestWithParam<Bibliotheque> {};

TEST_P(Contrat, FactoryCountsAndAnswersNoFurtherInterface) {
    Plugin& p = GetParam().plugin();
    // A raw pointer, because the test gives back the reference itself. The factory arrives with a
    // count of 1, and f must not be used after the last Release.
    IObjectFactory* f = p.fabrique();
    ASSERT_NE(f, nullptr);
    // Points at itself so as not to be null; the check below then proves that the refused call
    // wrote null.
    void* autre = &autre;
    EXPECT_EQ(f->QueryInterface(nullptr, &autre), VTR_E_NOINTERFACE);
    EXPECT_EQ(autre, nullptr);
    EXPECT_EQ(f->AddRef(), 2u);
    EXPECT_EQ(f->Release(), 1u);
    EXPECT_EQ(f->Release(), 0u);
}

TEST_P(Contrat, ServesItsIdsAndNoOthers) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    // Covers the served ids and their neighbours; each one outside the row's set must be refused
    // and the output set to null.
    for (std::uint32_t id = 0xEC00; id <= 0xEC10; ++id) {
        void* objet = &objet;
        const VTR_RESULT r = f->CreerObjet(static_cast<std::uint16_t>(id), &objet);
        if (GetParam().ids.count(static_cast<std::uint16_t>(id))) {
            ASSERT_EQ(r, VTR_S_OK) << std::hex << id;
            ASSERT_NE(objet, nullptr);
            auto* o = static_cast<IVtrUnknown*>(objet);
            void* plus = &plus;
            EXPECT_EQ(o->QueryInterface(nullptr, &plus), VTR_E_NOINTERFACE);
            EXPECT_EQ(plus, nullptr);
            EXPECT_EQ(o->AddRef(), 2u) << std::hex << id;
            EXPECT_EQ(o->Release(), 1u) << std::hex << id;
            // The creator's reference was the only one left, so the object must not be touched
            // after this.
            EXPECT_EQ(o->Release(), 0u) << std::hex << id;
        } else {
            EXPECT_EQ(r, VTR_E_NOINTERFACE) << std::hex << id;
            EXPECT_EQ(objet, nullptr) << std::hex << id;
        }
    }
    EXPECT_EQ(f->CreerObjet(0, nullptr), VTR_E_NOINTERFACE);
    // Even a served id is refused when there is nowhere to put the object.
    EXPECT_EQ(f->CreerObjet(TYPE_SCORE, nullptr), VTR_E_NOINTERFACE);
}

TEST_P(Contrat, SetVersionRefusesNewerVersions) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    // An int, since an 8-bit counter would wrap from 255 to 0 and the loop would never end.
    for (int v = 0; v <= 255; ++v)
        EXPECT_EQ(f->SetVersion(static_cast<std::uint8_t>(v)),
                  v <= GetParam().versionMax ? VTR_S_OK : VTR_E_NOTIMPL)
            << v;
    // Leaves the library on its newest version for the tests that follow.
    f->SetVersion(GetParam().versionMax);
}

TEST_P(Contrat, EnumerationTableSitsOnePointerAfterTheObject) {
    Ref<IObjectFactory> f(GetParam().plugin().fabrique());
    for (std::uint16_t id : GetParam().ids) {
        if (!kEnumerables.count(id)) continue;
        void* objet = nullptr;
        ASSERT_EQ(f->CreerObjet(id, &objet), VTR_S_OK);
        IEnumType* e = VtrEnumOf(objet);
        EXPECT_EQ(reinterpret_cast<char*>(e), static_cast<char*>(objet) + sizeof(void*));
        // Premier goes before the first value, so the loop below sees them all.
        e->Premier();
        // Every value once, the main pointer each time, then null.
        int n = 0;
        while (void* p = e->Suivant()) {
            EXPECT_EQ(p, objet) << std::hex << id;
            // Ends an enumeration that does not stop by itself; the check after the loop then
            // reports it.
            if (++n > 200) break;
        }
        EXPECT_LE(n, 200) << std::hex << id;
        static_cast<IVtrUnknown*>(objet)->Release();
    }
}

TEST_P(Contrat, StringResources) {
    Plugin& p = GetParam().plugin();
    ASSERT_NE(p.chaine(2001), nullptr);
    EXPECT_STREQ(p.chaine(2001), "Licence invalide (format correct: 9999999X)");
    EXPECT_STREQ(p.chaine(2008), "Score invalide (exemple correct: 6/4 3/6 7/6 )");
    EXPECT_STREQ(p.chaine(5145), "Points:");
    EXPECT_EQ(p.chaine(2002), nullptr);
    // Starts at 7 so that both the length and the later 0 are seen to be written by the call.
    std::uint32_t taille = 7;
    auto* f = reinterpret_cast<PFN_VtrRessource>(dlsym(p.handle(), kVtrRessourceName));
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f(VTR_RT_STRING, 2008, &taille), nullptr);
    // The size counts the characters without the closing zero.
    EXPECT_EQ(taille, std::string("Score invalide (exemple correct: 6/4 3/6 7/6 )").size());
    EXPECT_EQ(f("OTHER", 2008, &taille), nullptr);
    EXPECT_EQ(taille, 0u);
    // A null type and a null size pointer are both accepted and simply find nothing.
    EXPECT_EQ(f(nullptr, 2008, nullptr), nullptr);
}

TEST_P(Contrat, OnlyTheEntryPointsAreExported) {
    const std::string commande =
        "nm -D --defined-only '" + GetParam().plugin().chemin() + "' 2>/dev/null";
    FILE* nm = popen(commande.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> exportes;
    char ligne[512];
    while (std::fgets(ligne, sizeof ligne, nm)) {
        char type = 0;
        char nom[400] = {};
        unsigned long long adresse = 0;
        // %399s leaves room for the closing zero in nom. Lines that do not have an address, a type
        // letter and a name are passed over, as are symbols with other type letters.
        if (std::sscanf(ligne, "%llx %c %399s", &adresse, &type, nom) == 3 &&
            (type == 'T' || type == 'D' || type == 'B' || type == 'R' || type == 'W'))
            exportes.insert(nom);
    }
    const int fin = pclose(nm);
    // Skips only when the command failed and listed nothing; a partial list is still compared.
    if (fin != 0 && exportes.empty()) GTEST_SKIP() << "nm is not available";
    // The toolchain may add these two by itself, so they are dropped if present.
    exportes.erase("_init");
    exportes.erase("_fini");
    // The French individual library also prints the federation's sheets.
    std::set<std::string> attendus{"GetObjectFactory", "VtrRessource"};
    if (std::string(GetParam().nom) == "VtrTypesFr32") attendus.insert("Print");
    // The sets must be equal, so an extra export fails just as a lost one does.
    EXPECT_EQ(exportes, attendus);
}

// The row's name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bibliotheques, Contrat, ::testing::ValuesIn(kBibliotheques),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Contrat, EachLibraryKeepsItsOwnTypeVersion) {
    // The same common code in two libraries: setting one leaves the other.
    Ref<IObjectFactory> fr(Plugin::fr().fabrique()), eq(Plugin::frTeam().fabrique());
    Ref<IClassement> c(fr.get(), TYPE_CLASSEMENT);
    // The two libraries are set apart on purpose: byte 19 reads as "40" (1080) only if the team
    // library's version 0 has not reached this one. At version 1 the same byte reads as "NC"
    // (1140).
    ASSERT_EQ(fr->SetVersion(2), VTR_S_OK);
    ASSERT_EQ(eq->SetVersion(0), VTR_S_OK);
    testtypes::charger(c.get(), {19});
    EXPECT_EQ(c->GetValeur(), 1080);
    ASSERT_EQ(fr->SetVersion(1), VTR_S_OK);
    ASSERT_EQ(eq->SetVersion(1), VTR_S_OK);
    testtypes::charger(c.get(), {19});
    EXPECT_EQ(c->GetValeur(), 1140);
    fr->SetVersion(2);
}

} // namespace
