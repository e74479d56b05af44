/*
 * Checks how a library is opened, searched, moved and closed, and which error and message each
 * failure leaves. The loader itself is asked whether a library is still in the process, so closing
 * is verified outside the class under test. These checks need the test library not to be held open
 * elsewhere in the same program.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/sharedlibrary.h"
#include "plugin-sdk/typesobjets.h"
#include "tests/plugins/fichiers.h"

using vtr::SharedLibrary;
using Error = vtr::SharedLibrary::Error;

namespace {

bool charge(const std::string& path) {
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // Gives back the use the query has just taken; otherwise later checks that the library is gone
    // would fail.
    if (h) ::dlclose(h);
    return h != nullptr;
}

TEST(SharedLibrary, RefusesWhatItCannotLoad) {
    fichiers::DossierTemporaire dossier;
    const std::string texte = dossier.ecrire("vtrtexte.so", {'n', 'o', 'n', '\n'});
    // One path, the error it must give and a piece of its message. An empty path counts as
    // relative, and a path that goes through an absent file as missing.
    struct Cas {
        std::string chemin;
        Error erreur;
        const char* raison;
    } cas[] = {
        {"VtrTypesTest.so", Error::RelativePath, "chemin relatif"},
        {"./tests/plugins/VtrTypesTest.so", Error::RelativePath, "chemin relatif"},
        {"", Error::RelativePath, "chemin relatif"},
        {dossier.chemin("vtrabsente.so"), Error::Missing, "fichier absent"},
        {dossier.chemin("vtrabsente.so/x.so"), Error::Missing, "fichier absent"},
        {dossier.dossier(), Error::NotLoadable, "n'est pas un fichier ordinaire"},
        {texte, Error::NotLoadable, "chargement impossible"},
        {fichiers::fixture("vtrnonresolue.so"), Error::NotLoadable,
         "vtrFonctionQuePersonneNeFournit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.chemin);
        SharedLibrary lib;
        EXPECT_FALSE(lib.open(c.chemin));
        EXPECT_FALSE(lib.isOpen());
        EXPECT_EQ(lib.error(), c.erreur);
        // The message begins with the path exactly as it was passed, even when it is empty.
        EXPECT_EQ(lib.message().rfind(c.chemin + " : ", 0), 0u) << lib.message();
        EXPECT_NE(lib.message().find(c.raison), std::string::npos) << lib.message();
        // This comes last because asking for a symbol without an open library replaces the error
        // of the failed opening with NotOpen.
        EXPECT_EQ(lib.symbol(kGetObjectFactoryName), nullptr);
        EXPECT_EQ(lib.error(), Error::NotOpen);
    }
}

TEST(SharedLibrary, FindsSymbolsAndSaysWhichIsMissing) {
    SharedLibrary lib(fichiers::fixture("vtrsansfabrique.so"));
    ASSERT_TRUE(lib.isOpen()) << lib.message();
    EXPECT_EQ(lib.error(), Error::None);
    EXPECT_NE(lib.symbol("VtrRessource"), nullptr);
    EXPECT_EQ(lib.function<PFN_GetObjectFactory>(kGetObjectFactoryName), nullptr);
    EXPECT_EQ(lib.error(), Error::MissingSymbol);
    EXPECT_NE(lib.message().find("vtrsansfabrique.so : point d'entr\351e GetObjectFactory absent"),
              std::string::npos)
        << lib.message();
    // Hidden symbols stay hidden.
    EXPECT_EQ(lib.symbol("VtrChercherRessource"), nullptr);
    // A successful search clears the error and the message left by the failed one before it.
    EXPECT_NE(lib.symbol("VtrRessource"), nullptr);
    EXPECT_EQ(lib.error(), Error::None);
    EXPECT_TRUE(lib.message().empty());
}

TEST(SharedLibrary, ClosesWhenItGoesAndMovesOwnership) {
    const std::string path = VTR_TYPETEST_SO;
    ASSERT_FALSE(charge(path));
    {
        SharedLibrary a(path);
        ASSERT_TRUE(a.isOpen()) << a.message();
        EXPECT_TRUE(charge(path));
        SharedLibrary b(std::move(a));
        // A moved-from object is still usable and reports itself closed; it must no longer close
        // the library when it goes.
        EXPECT_FALSE(a.isOpen());
        EXPECT_TRUE(b.isOpen());
        EXPECT_EQ(b.path(), path);
        SharedLibrary c(fichiers::fixture("vtrsansfabrique.so"));
        // c already holds another library, which the assignment must close before or while taking
        // over b's.
        c = std::move(b);
        EXPECT_FALSE(charge(fichiers::fixture("vtrsansfabrique.so")))
            << "the one replaced is closed";
        EXPECT_NE(c.function<PFN_GetObjectFactory>(kGetObjectFactoryName), nullptr);
    }
    // c was the last owner when the block ended; a and b had given the library up.
    EXPECT_FALSE(charge(path));

    SharedLibrary d(path);
    EXPECT_TRUE(d.open(fichiers::fixture("vtrsansfabrique.so")));
    EXPECT_FALSE(charge(path)) << "opening another closes the first";
}

} // namespace
