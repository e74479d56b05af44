// The host's owners of ranking-type objects, against the instrumented test
// type: references, copies, the current type, archives and host dates.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/archive.h"
#include "model/categorie.h"
#include "model/classement.h"
#include "model/docvantrel.h"
#include "model/documentactif.h"
#include "model/formatmatch.h"
#include "model/licence.h"
#include "model/objetdate.h"
#include "model/score.h"
#include "model/typescourants.h"
#include "platform/clock.h"
#include "tests/typetest/typetest.h"

namespace {

// Fixture that balances object counts. It owns one factory for the length of a test, and since the
// wrappers are locals of the test body, they are gone when TearDown compares the counts.
class Wrappers : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the factory is created, so that the factory is part of the balance and
        // TearDown also notices if its own reference was not the last.
        vivantsAvant_ = typetest::ObjetsVivants();
        ASSERT_EQ(typetest::CreerFabrique(&types_), VTR_S_OK);
        fautesAvant_ = typetest::FautesArchive();
    }
    void TearDown() override {
        types_->Release();
        EXPECT_EQ(typetest::ObjetsVivants(), vivantsAvant_) << "a wrapper leaked its object";
        // A test that provokes an archive fault on purpose must refresh fautesAvant_ itself,
        // otherwise this check fails.
        EXPECT_EQ(typetest::FautesArchive(), fautesAvant_);
    }
    IObjectFactory* types_ = nullptr;
    std::int32_t vivantsAvant_ = 0;
    std::int32_t fautesAvant_ = 0;
};

TEST_F(Wrappers, HoldOneReferenceAndReleaseItOnDestruction) {
    // Taken with the factory already alive, so the differences below count wrapped objects only.
    const auto base = typetest::ObjetsVivants();
    {
        CScore score(types_);
        CFormatMatch format(types_, 1);
        CLicence licence(types_);
        CClassement classement(types_);
        CCategorie categorie(types_);
        ASSERT_FALSE(score.IsNul());
        ASSERT_FALSE(categorie.IsNul());
        // Five wrappers, five objects: a wrapper creates its object on construction, not on first
        // use.
        EXPECT_EQ(typetest::ObjetsVivants(), base + 5);
        // One reference: a further AddRef/Release pair leaves the object alive.
        EXPECT_EQ(licence->AddRef(), 2u);
        EXPECT_EQ(licence->Release(), 1u);
    }
    EXPECT_EQ(typetest::ObjetsVivants(), base);
}

TEST_F(Wrappers, CopiesCopyTheValueIntoAnObjectOfTheirOwn) {
    CClassement a(types_);
    a->SetValeur(3, SEXE_FEMME);
    // The copy constructor makes a new object and copies the value into it, so the pointers differ
    // while IsEgal holds.
    CClassement b(a);
    ASSERT_NE(a.GetObjet(), b.GetObjet());
    EXPECT_TRUE(b->IsEgal(a.GetObjet()));
    EXPECT_EQ(b->GetSexe(), SEXE_FEMME);

    // The target of the assignment already owns an object. If assigning lost it, the live count in
    // TearDown would be too high.
    CClassement c(types_);
    c = a;
    EXPECT_NE(c.GetObjet(), a.GetObjet());
    EXPECT_TRUE(c->IsEgal(a.GetObjet()));
    a->Effacer();
    EXPECT_FALSE(c->IsVide()) << "the copy must not share the source's object";

    // Moving hands over the object itself and leaves the source null, so c must not be
    // dereferenced from here on.
    CClassement d(std::move(c));
    EXPECT_TRUE(c.IsNul());
    EXPECT_FALSE(d->IsVide());
}

TEST_F(Wrappers, NullFactoryMeansTheCurrentType) {
    {
        // Makes types_ the current type for this block. The second argument is the start date
        // against which ages are counted, 0 meaning none.
        CContexteTypes contexte(types_, 0);
        CScore score;
        EXPECT_EQ(score.GetTypes(), types_);
        EXPECT_FALSE(score.IsNul());
    }
    EXPECT_EQ(GetTypesCourants(), nullptr) << "the context must restore what was current";
    // Without a factory and without a current type the wrapper is constructed all the same, but
    // stays null, so callers have to test IsNul before using it.
    CScore orphelin;
    EXPECT_TRUE(orphelin.IsNul());
}

TEST_F(Wrappers, ScoreConstructorHandsTextAndFlagsToTheObject) {
    // Only the first of the three flags is set, and it must reach the object as the one that IsWO
    // reports.
    CScore score(types_, "", true, false, false);
    EXPECT_TRUE(score->IsWO());
}

TEST_F(Wrappers, SerializeRoundTripsThroughTheArchive) {
    CLicence licence(types_);
    licence->SetTexte("1234567", 0);
    // The round trip is compared with the text the type gives back, not with the literal, so the
    // type may format what it was given.
    std::string texte = licence->GetTexte();
    CArchiveMemoire ecriture;
    licence.Serialize(ecriture);
    ASSERT_FALSE(ecriture.Octets().empty());

    // An archive built from bytes loads, while a default-constructed one stores. The same
    // Serialize call therefore works in both directions.
    CArchiveMemoire lecture(ecriture.Octets());
    CLicence relue(types_);
    relue.Serialize(lecture);
    // Nothing remains, so reading consumed exactly what writing produced; a mismatch would shift
    // whatever follows in a real archive.
    EXPECT_EQ(lecture.Restant(), 0u);
    EXPECT_EQ(std::string(relue->GetTexte()), texte);
}

TEST_F(Wrappers, ShortReadBecomesAnArchiveErrorAfterThePluginReturns) {
    CLicence licence(types_);
    licence->SetTexte("1234567", 0);
    CArchiveMemoire ecriture;
    licence.Serialize(ecriture);
    auto octets = ecriture.Octets();
    // One byte less is enough to make the last read come up short.
    octets.pop_back();
    CArchiveMemoire lecture(octets);
    CLicence relue(types_);
    // The plug-in only sees a short read; the exception is raised on the host's side, so it does
    // not have to pass through plug-in code.
    EXPECT_THROW(relue.Serialize(lecture), CArchiveException);
    // The type saw a short read: that is what the adaptor reports.
    fautesAvant_ = typetest::FautesArchive();
}

TEST_F(Wrappers, ArchiveAdaptorLoadingAndStoringAreOpposites) {
    CArchiveMemoire ecriture;
    CArchiveMemoire lecture(std::vector<std::uint8_t>{1, 2});
    CArchiveAdaptateur a(ecriture), b(lecture);
    EXPECT_EQ(a.IsStoring(), 1);
    EXPECT_EQ(a.IsLoading(), 0);
    EXPECT_EQ(b.IsStoring(), 0);
    EXPECT_EQ(b.IsLoading(), 1);
    // Starts out non-null so that the check below proves QueryInterface cleared it, as COM asks of
    // a failed query.
    void* rien = &a;
    EXPECT_EQ(a.QueryInterface(nullptr, &rien), VTR_E_NOINTERFACE);
    EXPECT_EQ(rien, nullptr);
    // The adaptor is a local variable whose scope owns it. A count that falls to 0 must therefore
    // not delete it.
    EXPECT_EQ(a.AddRef(), 1u);
    EXPECT_EQ(a.Release(), 0u);
}

TEST_F(Wrappers, NoTypeForAStoredValueIsAnArchiveError) {
    // No type is current here, so the wrapper has no object to write and must throw instead of
    // storing nothing silently.
    CScore orphelin;
    CArchiveMemoire ecriture;
    EXPECT_THROW(orphelin.Serialize(ecriture), CArchiveException);
}

TEST_F(Wrappers, AgeCategoryUsesTheCurrentTournamentStartOrToday) {
    // Born 15 June 2000: 17 on 1 January 2018, 25 on 1 January 2026.
    const CDate naissance(15, 6, 2000);
    {
        CContexteTypes contexte(types_, CDate(1, 1, 2018).GetValeur());
        // The null factory selects the current type, and the age is counted at the start date of
        // the same context.
        CCategorie c(nullptr, naissance, SEXE_HOMME);
        EXPECT_STREQ(c->GetNom(), "Jeunes");
        EXPECT_TRUE(c.IsJeune());
    }
    {
        // 1 January 2026, noon UTC: no tournament date, so today counts.
        vtr::FixedClock horloge(1767268800);
        vtr::ScopedClock installee(horloge);
        // The context supplies the type but no date, so the age falls back on the installed clock.
        CContexteTypes contexte(types_, 0);
        CCategorie c(nullptr, naissance, SEXE_HOMME);
        EXPECT_STREQ(c->GetNom(), "Seniors");
        EXPECT_FALSE(c.IsJeune());
    }
}

TEST_F(Wrappers, OutsideAReadingTheCategoryCountsAtTheShownTournamentsStart) {
    // Born 15 June 2000; today is 1 January 2026, noon UTC.
    const CDate naissance(15, 6, 2000);
    vtr::FixedClock horloge(1767268800);
    vtr::ScopedClock installee(horloge);
    CDocVantrel montre(types_, 1);
    montre.m_Infos.m_Debut = CDate(1, 1, 2018);
    CCategorie c(types_);
    {
        // Makes montre the shown tournament for this block only. No context is open yet, so its
        // start in 2018 gives an age of 17.
        CDocumentActifFixe actif(&montre);
        c.SetNaissance(naissance, SEXE_HOMME);
        EXPECT_STREQ(c->GetNom(), "Jeunes");
        // A tournament being read, or a player's own, has the last word.
        CContexteTypes contexte(types_, 0);
        // The context has no date, yet it still hides the shown tournament: the age is counted
        // today, 25, and not in 2018.
        c.SetNaissance(naissance, SEXE_HOMME);
        EXPECT_STREQ(c->GetNom(), "Seniors");
    }
    // An empty start date on the shown tournament counts as no date, which leads back to today.
    montre.m_Infos.m_Debut = CDate();
    {
        CDocumentActifFixe actif(&montre);
        c.SetNaissance(naissance, SEXE_HOMME);
        EXPECT_STREQ(c->GetNom(), "Seniors");
    }
    // Neither a context nor a shown tournament is left, so the clock decides.
    c.SetNaissance(naissance, SEXE_HOMME);
    EXPECT_STREQ(c->GetNom(), "Seniors");
}

TEST_F(Wrappers, EnumerationListsEveryValueOnceAndEndsEmpty) {
    CCategorie c(types_);
    // Premier only prepares the enumeration; the first value is there after the first successful
    // Suivant.
    c.Premier();
    int n = 0;
    while (c.Suivant()) {
        // The bound ends the test if Suivant never returns false.
        ASSERT_LT(++n, 1000);
        EXPECT_FALSE(c->IsVide());
    }
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(c->IsVide());
    EXPECT_TRUE(c.Atteindre(0));
    EXPECT_FALSE(c.Atteindre(-1));
}

TEST(ObjetDate, StartsWithTheCreatorsReferenceSoPluginPairsCannotFreeIt) {
    // The creator's reference is the first one, so the AddRef below answers 2 and the matching
    // Release 1, not 0.
    CRefDate ref(CDate(30, 9, 2007));
    CObjetDate* d = ref.get();
    // A plug-in that takes and drops a reference leaves the date alive.
    EXPECT_EQ(d->AddRef(), 2u);
    EXPECT_EQ(d->Release(), 1u);
    EXPECT_EQ(d->GetJour(), 30);
    EXPECT_EQ(d->GetMois(), 9);
    EXPECT_EQ(d->GetAnnee(), 2007);
    EXPECT_STREQ(d->GetTexte(), "30/09/2007");
    EXPECT_EQ(d->IsVide(), 0);

    CRefDate autre{CDate()};
    EXPECT_EQ(autre.get()->IsVide(), 1);
    autre.get()->Copier(d);
    // Wrapping the literal in std::string compares characters; two char pointers would be compared
    // by address.
    EXPECT_EQ(autre.get()->GetTexte(), std::string("30/09/2007"));
    // Day and month may come without a leading zero, and the day is read first.
    autre.get()->SetTexte("1/2/2003");
    EXPECT_EQ(autre.get()->GetDate(), CDate(1, 2, 2003));
    autre.get()->Effacer();
    EXPECT_EQ(autre.get()->IsVide(), 1);
    void* rien = d;
    EXPECT_EQ(d->QueryInterface(nullptr, &rien), VTR_E_NOINTERFACE);
    EXPECT_EQ(rien, nullptr);
}

} // namespace
