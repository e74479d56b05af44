// The checks the test type makes of its callers, and the shared base of
// every type object.

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "plugin-sdk/objetcompte.h"
#include "tests/conformance/archivetest.h"
#include "tests/typetest/typetest.h"

namespace {

// Gives each test a fresh factory and checks for leaks at the end: TearDown wants the factory's
// last Release to return 0 and the live count to be back where SetUp found it, so a test must
// release each object it creates.
class TypeTest : public testing::Test {
protected:
    void SetUp() override {
        vivants_ = typetest::ObjetsVivants();
        ASSERT_EQ(typetest::CreerFabrique(&fabrique_), VTR_S_OK);
    }
    void TearDown() override {
        EXPECT_EQ(fabrique_->Release(), 0u);
        EXPECT_EQ(typetest::ObjetsVivants(), vivants_);
    }
    template <class I> I* creer(std::uint16_t id) {
        void* o = nullptr;
        EXPECT_EQ(fabrique_->CreerObjet(id, &o), VTR_S_OK);
        return static_cast<I*>(o);
    }

    IObjectFactory* fabrique_ = nullptr;
    std::int32_t vivants_ = 0;
};

TEST_F(TypeTest, AKeptTextIsSpoiledByTheNextCall) {
    auto* a = creer<ILicence>(TYPE_LICENCE);
    auto* b = creer<ILicence>(TYPE_LICENCE);
    a->SetTexte("123", 0);
    b->SetTexte("456", 0);
    const char* texte = a->GetTexte();
    EXPECT_STREQ(texte, "123");
    // Called only for its effect: b writes its text where a's pointer still points.
    b->GetTexte();
    EXPECT_STREQ(texte, "456") << "one buffer for the whole library";
    // A call that returns no text spoils the buffer as well, filling it with '~'.
    a->IsVide();
    EXPECT_EQ(std::string(texte).find_first_not_of('~'), std::string::npos);
    a->Release();
    b->Release();
}

// An archive whose two tests agree, for the fault count.
class ArchiveIndecise final : public IArchive {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void**) override { return VTR_E_NOINTERFACE; }
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 0; }
    // Claims a full read without filling the buffer, so the fault counted comes from the two tests
    // below and not from a short read.
    std::uint32_t VTR_CALL Read(void*, std::uint32_t n) override { return n; }
    void VTR_CALL Write(const void*, std::uint32_t) override {}
    VTR_BOOL VTR_CALL IsLoading() override { return 1; }
    VTR_BOOL VTR_CALL IsStoring() override { return 1; }
};

TEST_F(TypeTest, CountsArchivesThatMisbehave) {
    auto* score = creer<IScore>(TYPE_SCORE);
    score->SetTexte("6/4 7/5", 0, 0, 0);
    ArchiveTest ecrit;
    score->Serialize(&ecrit);
    ASSERT_EQ(ecrit.bytes().size(), 6u);

    // The count runs on from earlier calls, so only differences are checked: one for five bytes
    // out of six, one for the undecided archive, none for the complete one.
    const std::int32_t avant = typetest::FautesArchive();
    ArchiveTest court(ArchiveTest::Bytes(ecrit.bytes().begin(), ecrit.bytes().begin() + 5));
    score->Serialize(&court);
    EXPECT_EQ(typetest::FautesArchive(), avant + 1) << "a short read";
    EXPECT_TRUE(score->IsVide()) << "and the object stays empty";

    ArchiveIndecise indecise;
    score->Serialize(&indecise);
    EXPECT_EQ(typetest::FautesArchive(), avant + 2);

    ArchiveTest lu(ecrit.bytes());
    score->Serialize(&lu);
    EXPECT_EQ(typetest::FautesArchive(), avant + 2);
    EXPECT_STREQ(score->GetTexte(), "6/4 7/5");
    score->Release();
}

TEST_F(TypeTest, KeepsTheVersionItAccepted) {
    EXPECT_EQ(fabrique_->SetVersion(0), VTR_S_OK);
    EXPECT_EQ(typetest::VersionCourante(), 0);
    EXPECT_EQ(fabrique_->SetVersion(typetest::kVersion), VTR_S_OK);
    // A refused version leaves the last accepted one in force.
    EXPECT_EQ(fabrique_->SetVersion(typetest::kVersion + 1), VTR_E_NOTIMPL);
    EXPECT_EQ(typetest::VersionCourante(), typetest::kVersion);
}

// The shared base: counts, creation that never throws.
class Lance final : public VtrObjetCompte<Lance, ILigue> {
public:
    explicit Lance(bool lancer) {
        if (lancer) throw std::runtime_error("constructeur");
    }
    ILigue* VTR_CALL SetNumero(std::int16_t) override { return this; }
    ILigue* VTR_CALL Copier(ILigue*) override { return this; }
    ILigue* VTR_CALL Effacer() override { return this; }
    const char* VTR_CALL GetNom() override { return ""; }
    VTR_BOOL VTR_CALL IsVide() override { return 1; }
    std::int32_t VTR_CALL GetNumero() override { return 0; }
};

TEST(ObjetCompte, CountsReferencesAndLiveObjects) {
    const std::int32_t vivants = VtrObjetsVivants();
    void* o = &o;
    EXPECT_EQ(VtrCreerObjet<Lance>(&o, false), VTR_S_OK);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(VtrObjetsVivants(), vivants + 1);
    auto* l = static_cast<ILigue*>(o);
    // Starts non-null, so the null checked below must have been written by the call; o is reset
    // the same way before the failing creation.
    void* autre = &autre;
    EXPECT_EQ(l->QueryInterface(nullptr, &autre), VTR_E_NOINTERFACE);
    EXPECT_EQ(autre, nullptr);
    EXPECT_EQ(l->QueryInterface(nullptr, nullptr), VTR_E_NOINTERFACE);
    // Creation handed over the first reference, hence 2; the Release that reaches 0 destroys the
    // object and lowers the live count.
    EXPECT_EQ(l->AddRef(), 2u);
    EXPECT_EQ(l->Release(), 1u);
    EXPECT_EQ(l->Release(), 0u);
    EXPECT_EQ(VtrObjetsVivants(), vivants);

    o = &o;
    // The exception becomes an error code, the out pointer is cleared, and the half-built object
    // must not stay in the live count.
    EXPECT_EQ(VtrCreerObjet<Lance>(&o, true), VTR_E_OUTOFMEMORY) << "nothing thrown out";
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(VtrObjetsVivants(), vivants);
    EXPECT_EQ(VtrCreerObjet<Lance>(nullptr, false), VTR_E_OUTOFMEMORY);
    EXPECT_EQ(VtrObjetsVivants(), vivants);
}

} // namespace
