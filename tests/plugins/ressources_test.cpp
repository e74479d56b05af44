/*
 * Checks that resources built into a plug-in can be looked up by type and number, with the right
 * bytes, size and final zero. The same lookup is tried through a loaded library, through a fixture
 * without a factory, and by a direct call to the test type linked into the program.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "platform/sharedlibrary.h"
#include "plugin-sdk/ressources.h"
#include "tests/plugins/fichiers.h"
#include "tests/typetest/typetest.h"

namespace {

TEST(Ressources, ThroughTheLoadedLibrary) {
    vtr::SharedLibrary lib(VTR_TYPETEST_SO);
    ASSERT_TRUE(lib.isOpen()) << lib.message();
    const auto lookup = lib.function<PFN_VtrRessource>(kVtrRessourceName);
    ASSERT_NE(lookup, nullptr) << lib.message();

    for (std::uint32_t id : {typetest::kChaineLicence, typetest::kChaineScore}) {
        std::uint32_t size = 0;
        const char* data = static_cast<const char*>(lookup(VTR_RT_STRING, id, &size));
        ASSERT_NE(data, nullptr) << id;
        EXPECT_GT(size, 0u);
        // The final zero lies just past the counted size, so a string can be used as a C string as
        // well as by its length.
        EXPECT_EQ(data[size], '\0') << "strings end with a zero";
        EXPECT_EQ(std::strlen(data), size);
        EXPECT_EQ(VtrChargerChaine(lookup, id), data);
    }
    const std::string_view exemple = VtrLireRessource(lookup, VTR_RT_VTR, typetest::kExemple);
    const fichiers::Bytes attendu = fichiers::lire(VTR_TYPETEST_EXEMPLE);
    ASSERT_EQ(exemple.size(), attendu.size());
    EXPECT_EQ(std::memcmp(exemple.data(), attendu.data(), attendu.size()), 0);

    // Starts at a value no failed lookup should leave, so the zero below shows that the lookup
    // wrote it.
    std::uint32_t size = 99;
    EXPECT_EQ(lookup(VTR_RT_STRING, 2002, &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(lookup(VTR_RT_VTR, typetest::kChaineLicence, &size), nullptr) << "type matters";
    EXPECT_EQ(lookup(nullptr, typetest::kChaineLicence, &size), nullptr);
    // The size pointer may be null: the lookup still returns the same address.
    EXPECT_EQ(lookup(VTR_RT_STRING, typetest::kChaineLicence, nullptr),
              lookup(VTR_RT_STRING, typetest::kChaineLicence, &size));
    EXPECT_TRUE(VtrChargerChaine(lookup, 2002).empty());
    // A null lookup, as a library without the export would give, yields an empty result and is not
    // called.
    EXPECT_TRUE(VtrLireRessource(nullptr, VTR_RT_STRING, 2001).empty());
}

TEST(Ressources, DefinedByTheMacro) {
    vtr::SharedLibrary lib(fichiers::fixture("vtrsansfabrique.so"));
    ASSERT_TRUE(lib.isOpen()) << lib.message();
    const auto lookup = lib.function<PFN_VtrRessource>(kVtrRessourceName);
    EXPECT_EQ(VtrChargerChaine(lookup, 2001), "Texte d'essai \xE9");
    EXPECT_TRUE(VtrChargerChaine(lookup, 2008).empty());
}

TEST(Ressources, OfTheStaticTestType) {
    std::uint32_t size = 0;
    const void* data = typetest::Ressource(VTR_RT_VTR, typetest::kExemple, &size);
    const fichiers::Bytes attendu = fichiers::lire(VTR_TYPETEST_EXEMPLE);
    // Equal sizes are required first, or the comparison below could read past the shorter buffer.
    ASSERT_EQ(size, attendu.size());
    EXPECT_EQ(std::memcmp(data, attendu.data(), size), 0);
    EXPECT_EQ(static_cast<const unsigned char*>(data)[size], 0) << "one zero after the data";
}

} // namespace
