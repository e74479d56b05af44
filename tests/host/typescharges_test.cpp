// The four ranking-type slots: which library serves a name and version,
// reuse of a loaded type, refusals, and nothing left alive at the end.

#include <gtest/gtest.h>
#include <string>

#include "model/fichierini.h"
#include "platform/sharedlibrary.h"
#include "plugin-sdk/objetcompte.h"
#include "shell/bibliotheques.h"
#include "shell/choixtype.h"
#include "shell/extensions.h"
#include "shell/typescharges.h"
#include "tests/host/dossier.h"

namespace {

using namespace vtr;

// Fixture over a folder of test plug-ins. The scan in SetUp fills listes, ChargerType then loads
// libraries through bibliotheques into the slots of types, and the helpers below turn a factory
// pointer back into something a test can compare.
class TypesCharges : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests depend on this exact set. Two libraries serve DUO, so version matching can be
        // told apart from name matching, and there is one type more than the slots can hold.
        d.copier({"vtrtypealpha.so", "vtrtypebeta.so", "vtrtypegamma.so", "vtrtypedelta.so",
                  "vtrtypeepsilon.so", "vtrtyperefus.so", "vtrtypeduo1.so", "vtrtypeduo3.so",
                  "vtrtypesans.so"});
        // The scan has to come before the first ChargerType, since requests are answered from the
        // declarations it collects. A fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(
            ChercherExtensions(listes, bibliotheques, d.chemin(), hote::programme(), nullptr));
    }

    // Releases the caller's reference; the slot keeps its own.
    static void rendre(IObjectFactory* f) {
        // A null factory is accepted, so a test whose load failed on a non-fatal check can still
        // run its clean-up.
        if (f) {
            // Release returns the references that remain. A result of 0 would mean the factory was
            // destroyed while its slot still points at it.
            EXPECT_GE(f->Release(), 1u);
        }
    }
    // Gives the file name of the library behind a factory, or an empty string when no slot holds
    // that factory. The extra 1 skips the separator: with the folder "/tmp/x", six characters
    // long, the name starts at index 7.
    std::string bibliotheque(IObjectFactory* f) const {
        const SharedLibrary* b = types.GetInstanceType(f);
        return b ? b->path().substr(d.chemin().size() + 1) : "";
    }
    // Counts occupied slots; a slot is occupied when its factory pointer is set, and the
    // comparison adds 0 or 1.
    std::size_t remplis() const {
        std::size_t n = 0;
        for (const EmplacementType& e : types.GetEmplacements())
            n += e.types != nullptr;
        return n;
    }

    // Members are destroyed in reverse order, so types goes first, while the library list and the
    // declarations it was built with still exist, and the folder goes last.
    hote::Dossier d;
    CBibliotheques bibliotheques;
    CListesExtensions listes;
    CTypesCharges types{bibliotheques, listes, d.chemin()};
};

TEST_F(TypesCharges, SecondRequestReusesLibraryAndFactory) {
    std::uint8_t declaree = 0;
    // The returned factory carries a reference that belongs to the caller, so each successful
    // request in these tests is paired with a release.
    IObjectFactory* a = types.ChargerType("ALPHA", 2, &declaree);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(declaree, 2);
    EXPECT_EQ(bibliotheque(a), "vtrtypealpha.so");
    // The slot is looked up by factory pointer, not by name.
    const EmplacementType* e = types.GetEmplacement(a);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nom, "ALPHA");
    EXPECT_EQ(e->versionDeclaree, 2);
    EXPECT_EQ(e->versionServie, 2);
    EXPECT_EQ(e->versionDll, 0x00090902u);

    // A lower version is served by the same slot, with the declared one.
    for (const std::uint8_t v : {2, 1, 0}) {
        // Set to a value no declaration here uses, so that reading 2 afterwards proves this call
        // wrote it and it is not left over from the previous one.
        declaree = 9;
        IObjectFactory* b = types.ChargerType("ALPHA", v, &declaree);
        EXPECT_EQ(b, a);
        EXPECT_EQ(declaree, 2);
        rendre(b);
    }
    // Four requests have been served by one library and one slot. The count of 1 also shows that
    // the scan itself left no library in the list.
    EXPECT_EQ(bibliotheques.GetNombre(), 1u);
    EXPECT_EQ(remplis(), 1u);
    rendre(a);
}

TEST_F(TypesCharges, NameAndVersionChooseTheDeclaration) {
    std::uint8_t declaree = 0;
    // No declaration reaches the version; names are compared exactly.
    EXPECT_EQ(types.ChargerType("ALPHA", 3, &declaree), nullptr);
    EXPECT_EQ(types.ChargerType("alpha", 1, &declaree), nullptr);
    EXPECT_EQ(types.ChargerType("ALPH", 1, &declaree), nullptr);
    EXPECT_EQ(types.ChargerType(nullptr, 1, &declaree), nullptr);
    // None of the four refused requests took a slot. A factory that refuses after loading behaves
    // differently, as the next test shows.
    EXPECT_EQ(remplis(), 0u);

    // The first library found whose version is high enough.
    IObjectFactory* un = types.ChargerType("DUO", 1, &declaree);
    EXPECT_EQ(bibliotheque(un), "vtrtypeduo1.so");
    EXPECT_EQ(declaree, 1);
    // The occupied DUO slot declares 1, which is below 3, so the search goes on to the second DUO
    // library and fills another slot.
    IObjectFactory* trois = types.ChargerType("DUO", 3, &declaree);
    EXPECT_EQ(bibliotheque(trois), "vtrtypeduo3.so");
    EXPECT_EQ(declaree, 3);
    // The slot of version 1 is passed over, that of version 3 serves 2.
    IObjectFactory* deux = types.ChargerType("DUO", 2, &declaree);
    EXPECT_EQ(deux, trois);
    EXPECT_EQ(declaree, 3);
    EXPECT_EQ(remplis(), 2u);
    // deux and trois are the same pointer, so that factory is released twice, once for each
    // request that returned it.
    for (IObjectFactory* f : {un, deux, trois})
        rendre(f);
}

TEST_F(TypesCharges, FactoryThatRefusesTheVersionKeepsItsSlot) {
    std::uint8_t declaree = 0;
    EXPECT_EQ(types.ChargerType("REFUS", 1, &declaree), nullptr);
    ASSERT_EQ(remplis(), 1u);
    EXPECT_EQ(types.GetEmplacements()[0].nom, "REFUS");
    // Asked again, it takes no second slot and no second load.
    EXPECT_EQ(types.ChargerType("REFUS", 1, &declaree), nullptr);
    // Version 0 lies below the declared 1, so this request meets the same occupied slot and gets
    // the same null answer.
    EXPECT_EQ(types.ChargerType("REFUS", 0, &declaree), nullptr);
    EXPECT_EQ(remplis(), 1u);
    EXPECT_EQ(bibliotheques.GetNombre(), 1u);

    // A type whose library lacks its factory is freed at once.
    EXPECT_EQ(types.ChargerType("SANS", 1, &declaree), nullptr);
    // The message must name the missing entry point, so that a user can tell a defective library
    // from an unknown type.
    EXPECT_NE(types.GetErreur().find("GetObjectFactory"), std::string::npos) << types.GetErreur();
    // Both counts are still those left by REFUS, so the failed type has kept neither a slot nor a
    // library.
    EXPECT_EQ(remplis(), 1u);
    EXPECT_EQ(bibliotheques.GetNombre(), 1u);
}

TEST_F(TypesCharges, FourTypesAtMost) {
    std::uint8_t declaree = 0;
    IObjectFactory* f[4] = {};
    const char* noms[] = {"ALPHA", "BETA", "GAMMA", "DELTA"};
    const char* fichiers[] = {"vtrtypealpha.so", "vtrtypebeta.so", "vtrtypegamma.so",
                              "vtrtypedelta.so"};
    for (int i = 0; i < 4; ++i) {
        f[i] = types.ChargerType(noms[i], 1, &declaree);
        ASSERT_NE(f[i], nullptr) << noms[i];
    }
    // EPSILON is declared and its library is in the folder, so only the lack of a fifth slot
    // explains the null. The library count staying at 4 shows that nothing was left loaded for it.
    EXPECT_EQ(types.ChargerType("EPSILON", 1, &declaree), nullptr);
    EXPECT_EQ(bibliotheques.GetNombre(), 4u);
    // The loaded ones are still served.
    IObjectFactory* encore = types.ChargerType("GAMMA", 1, &declaree);
    // A full table does not hinder reuse: GAMMA is index 2 of the names, hence the comparison with
    // f[2].
    EXPECT_EQ(encore, f[2]);
    rendre(encore);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bibliotheque(f[i]), fichiers[i]);
    EXPECT_EQ(types.GetInstanceType(nullptr), nullptr);
    // The address of a plain int is no factory, so the lookup may only compare the pointer;
    // calling through it would be undefined behaviour.
    int autre = 0;
    EXPECT_EQ(types.GetInstanceType(reinterpret_cast<IObjectFactory*>(&autre)), nullptr);
    for (IObjectFactory* x : f)
        rendre(x);
}

TEST_F(TypesCharges, CurrentTypeFallsBackToTheFirstDeclared) {
    EXPECT_TRUE(types.ChargerTypesCourants("BETA", 1));
    // GetTypesCourants hands out a pointer without a reference for the caller, so nothing is
    // released here.
    EXPECT_EQ(bibliotheque(types.GetTypesCourants()), "vtrtypebeta.so");
    // Unknown, or a version nobody declares: the first entry of the list.
    EXPECT_TRUE(types.ChargerTypesCourants("INCONNU", 1));
    EXPECT_EQ(bibliotheque(types.GetTypesCourants()), "vtrtypealpha.so");
    // BETA exists but not in version 7, and the fallback goes to the first type of the list, not
    // to BETA in a lower version.
    EXPECT_TRUE(types.ChargerTypesCourants("BETA", 7));
    EXPECT_EQ(bibliotheque(types.GetTypesCourants()), "vtrtypealpha.so");
}

TEST_F(TypesCharges, ReleaseLeavesNoObjectAlive) {
    std::uint8_t declaree = 0;
    IObjectFactory* a = types.ChargerType("ALPHA", 2, &declaree);
    IObjectFactory* b = types.ChargerType("BETA", 1, &declaree);
    // The current type comes from the ALPHA slot already in use, so it adds no second factory
    // object.
    types.ChargerTypesCourants("ALPHA", 1);
    ASSERT_TRUE(a && b);
    // The library pointers are fetched before Liberer, because GetInstanceType searches the slots
    // and these are emptied by it.
    SharedLibrary* la = types.GetInstanceType(a);
    SharedLibrary* lb = types.GetInstanceType(b);
    const auto vivantsA = la->function<PFN_VtrObjetsVivants>(kVtrObjetsVivantsName);
    const auto vivantsB = lb->function<PFN_VtrObjetsVivants>(kVtrObjetsVivantsName);
    ASSERT_TRUE(vivantsA && vivantsB);
    // One object, the factory, however many references the caller, the slot and the current type
    // hold on it.
    EXPECT_EQ(vivantsA(), 1);
    // The caller's references go first, so that Liberer drops the last ones and the live counts
    // can reach 0.
    a->Release();
    b->Release();
    types.Liberer();
    // Calling into the plug-in is still valid here: Liberer has emptied the slots, but the
    // libraries stay loaded in bibliotheques, as the final count confirms.
    EXPECT_EQ(vivantsA(), 0);
    EXPECT_EQ(vivantsB(), 0);
    EXPECT_EQ(types.GetTypesCourants(), nullptr);
    for (const EmplacementType& e : types.GetEmplacements()) {
        EXPECT_EQ(e.types, nullptr);
        EXPECT_EQ(e.bibliotheque, nullptr);
    }
    // The libraries go with their list.
    EXPECT_EQ(bibliotheques.GetNombre(), 2u);
}

} // namespace

namespace {

TEST_F(TypesCharges, ChoiceOfTheNextTournamentsType) {
    // In scan order: alpha, beta, delta, duo (1 and 3), epsilon, gamma, refus.
    const auto menu = EntreesMenuTypes(listes);
    ASSERT_EQ(menu.size(), listes.GetTypes().size());
    EXPECT_EQ(menu[0]->nom, "ALPHA");
    // The added entries name a library that was not copied to the folder, which does not matter
    // because building the menu loads nothing. They push the list past ten, where the menu stops.
    for (int i = 0; i < 12; ++i)
        listes.AjouterType({"T" + std::to_string(i), 1, "vtrt.so"});
    EXPECT_EQ(EntreesMenuTypes(listes).size(), 10u);

    const std::string ini = d.chemin("vantrel.ini");
    // The index counts from 0 in the order of the list, so 1 stands for BETA.
    EXPECT_TRUE(ChoisirType(listes, 1, ini));
    // The settings are read back through a separate object, and the default of -1 would reveal a
    // missing version key.
    const CFichierIni lu(ini, "Settings");
    EXPECT_EQ(lu.GetChaine("Types"), "BETA");
    EXPECT_EQ(lu.LireEntier("TypesVersion", -1), 1);
    // The size is one past the last valid index. This refusal and that of -1 must leave the stored
    // choice as it was, which the last check verifies.
    EXPECT_FALSE(ChoisirType(listes, static_cast<int>(listes.GetTypes().size()), ini));
    EXPECT_FALSE(ChoisirType(listes, -1, ini));
    EXPECT_EQ(CFichierIni(ini, "Settings").GetChaine("Types"), "BETA");
}

} // namespace
