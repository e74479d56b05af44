// What every ranking-type library owes its callers, checked on the built
// library through its entry point only.

#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/conformance/archivetest.h"
#include "tests/conformance/typesoustest.h"

namespace {

constexpr int kMaxValeurs = 10000; // bound of an enumeration

std::string copie(const char* t) {
    return t ? std::string(t) : std::string("(null)");
}

// One reference to a type object, released at the end.
class Objet {
public:
    Objet() = default;
    explicit Objet(void* p) : p_(p) {}
    ~Objet() {
        if (p_) static_cast<IVtrUnknown*>(p_)->Release();
    }
    // The source is left null, so the reference is released once even when a vector moves its
    // elements as it grows.
    Objet(Objet&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Objet& operator=(Objet&&) = delete;

    void* get() const { return p_; }
    template <class I> I* as() const { return static_cast<I*>(p_); }
    explicit operator bool() const { return p_ != nullptr; }

private:
    void* p_ = nullptr;
};

// The types that carry IEnumType as their second table; VtrEnumOf is used on no others here.
bool enumerable(std::uint16_t id) {
    return id == TYPE_CLASSEMENT || id == TYPE_CATEGORIE || id == TYPE_CATEGORIE_BIS ||
           id == TYPE_FORMAT_MATCH || id == TYPE_LIGUE;
}

// Whether the object reports itself empty; formats have no empty state.
bool vide(std::uint16_t id, void* o) {
    switch (id) {
    case TYPE_CLASSEMENT:
        return static_cast<IClassement*>(o)->IsVide();
    case TYPE_CATEGORIE:
    case TYPE_CATEGORIE_BIS:
        return static_cast<ICategorie*>(o)->IsVide();
    case TYPE_LIGUE:
        return static_cast<ILigue*>(o)->IsVide();
    // Answering true lets formats pass the checks made after an enumeration.
    default:
        return true;
    }
}

// What identifies one value of an enumerable type.
std::string cle(std::uint16_t id, void* o) {
    switch (id) {
    case TYPE_CLASSEMENT: {
        auto* c = static_cast<IClassement*>(o);
        // The sex is part of the key, so one value may appear once per sex. The slash keeps the
        // pairs 1, 11 and 11, 1 apart: "1/11" and "11/1".
        return std::to_string(c->GetValeur()) + "/" + std::to_string(c->GetSexe());
    }
    case TYPE_CATEGORIE:
    case TYPE_CATEGORIE_BIS: {
        auto* c = static_cast<ICategorie*>(o);
        return std::to_string(c->GetCode()) + "/" + std::to_string(c->GetSexe());
    }
    case TYPE_FORMAT_MATCH:
        return std::to_string(static_cast<IFormatMatch*>(o)->GetCle());
    case TYPE_LIGUE:
        return std::to_string(static_cast<ILigue*>(o)->GetNumero());
    }
    return {};
}

// The value of an object as text, to compare it after a round trip.
std::string valeur(std::uint16_t id, void* o) {
    switch (id) {
    case TYPE_LICENCE: {
        auto* l = static_cast<ILicence*>(o);
        return copie(l->GetTexte()) + " vide " + std::to_string(l->IsVide());
    }
    case TYPE_CLASSEMENT: {
        auto* c = static_cast<IClassement*>(o);
        // Taken in a statement of its own, so that the text is read before the other getters run;
        // within one expression the compiler may choose the order.
        const std::string texte = copie(c->GetTexte());
        return texte + " " + std::to_string(c->GetValeur()) + " vide " +
               std::to_string(c->IsVide());
    }
    case TYPE_CATEGORIE:
    case TYPE_CATEGORIE_BIS: {
        auto* c = static_cast<ICategorie*>(o);
        const std::string nom = copie(c->GetNom());
        return nom + " " + std::to_string(c->GetCode()) + " vide " + std::to_string(c->IsVide());
    }
    case TYPE_SCORE: {
        auto* s = static_cast<IScore*>(o);
        const std::string texte = copie(s->GetTexte());
        return texte + " wo " + std::to_string(s->IsWO()) + " ab " +
               std::to_string(s->IsAbandon()) + " vd " +
               std::to_string(s->IsVainqueurDefaillant()) + " dernier " +
               std::to_string(s->GetDernierSet()) + " vide " + std::to_string(s->IsVide());
    }
    case TYPE_FORMAT_MATCH:
        return std::to_string(static_cast<IFormatMatch*>(o)->GetCle());
    case TYPE_POINTS_POULE: {
        auto* p = static_cast<IPointsPoule*>(o);
        std::string v = std::to_string(p->GetCleTri()) + " vide " + std::to_string(p->IsVide());
        // The first null title ends the columns; the bound of 32 ends the loop for a type that
        // never answers null.
        for (std::int16_t c = 0; c < 32 && p->GetTitreColonne(c); ++c)
            v += " " + copie(p->GetTexteColonne(c));
        return v;
    }
    }
    // Leagues end up here with an empty text. Both callers first filter the ids by kLongueurs,
    // which has no league, so for them an empty text is a failure.
    return {};
}

// Serves both directions: the object asks the archive whether it is loading or storing. An id
// without a case does nothing.
void serialiser(std::uint16_t id, void* o, IArchive* a) {
    switch (id) {
    case TYPE_LICENCE:
        static_cast<ILicence*>(o)->Serialize(a);
        break;
    case TYPE_CLASSEMENT:
        static_cast<IClassement*>(o)->Serialize(a);
        break;
    case TYPE_CATEGORIE:
    case TYPE_CATEGORIE_BIS:
        static_cast<ICategorie*>(o)->Serialize(a);
        break;
    case TYPE_SCORE:
        static_cast<IScore*>(o)->Serialize(a);
        break;
    case TYPE_FORMAT_MATCH:
        static_cast<IFormatMatch*>(o)->Serialize(a);
        break;
    case TYPE_POINTS_POULE:
        static_cast<IPointsPoule*>(o)->Serialize(a);
        break;
    }
}

// The stored lengths the contract allows for each type.
const std::map<std::uint16_t, std::set<std::size_t>> kLongueurs = {
    {TYPE_LICENCE, {4}},       {TYPE_CLASSEMENT, {1, 2}}, {TYPE_CATEGORIE, {1}},
    {TYPE_CATEGORIE_BIS, {1}}, {TYPE_SCORE, {6, 11}},     {TYPE_FORMAT_MATCH, {1}},
    {TYPE_POINTS_POULE, {4}},
};

// Gives each test a factory of its own, set to the declared version, while the library stays
// loaded from one test to the next. A failed assertion in SetUp skips the test body but not
// TearDown, which is why TearDown checks for null.
class Conformite : public testing::Test {
protected:
    void SetUp() override {
        TypeSousTest& t = Type();
        ASSERT_TRUE(t.erreur.empty()) << t.erreur;
        ASSERT_EQ(t.obtenir(&fabrique_), VTR_S_OK);
        ASSERT_NE(fabrique_, nullptr);
        ASSERT_EQ(fabrique_->SetVersion(static_cast<std::uint8_t>(t.version)), VTR_S_OK);
    }
    void TearDown() override {
        if (fabrique_) {
            // Zero means that the fixture held the last reference: a test that takes one more must
            // give it back. Objects local to the test body are gone by now, so the count of living
            // objects below must be zero as well.
            EXPECT_EQ(fabrique_->Release(), 0u);
        }
        if (Type().vivants) {
            EXPECT_EQ(Type().vivants(), 0) << "objects left alive";
        }
    }

    bool sert(std::uint16_t id) {
        void* o = nullptr;
        const VTR_RESULT r = fabrique_->CreerObjet(id, &o);
        // Takes over the object, so that a probe leaves nothing alive for TearDown to count.
        Objet garde(o);
        return r == VTR_S_OK && o;
    }
    Objet creer(std::uint16_t id) {
        void* o = nullptr;
        EXPECT_EQ(fabrique_->CreerObjet(id, &o), VTR_S_OK) << std::hex << id;
        return Objet(o);
    }
    std::vector<std::uint16_t> servis() {
        std::vector<std::uint16_t> ids;
        // Asks the factory itself instead of the expected list, so optional ids that a type does
        // serve are tested too.
        for (std::uint16_t id = 0xEC00; id <= 0xEC0F; ++id)
            if (sert(id)) ids.push_back(id);
        return ids;
    }

    IObjectFactory* fabrique_ = nullptr;
};

TEST_F(Conformite, DeclaresItsTypeInItsNote) {
    const TypeSousTest& t = Type();
    EXPECT_TRUE(t.note.note.isLibrary());
    EXPECT_FALSE(t.nom.empty());
    // Loading accepts version 0, so it is refused here.
    EXPECT_GE(t.version, 1);
    EXPECT_NE(t.base, nullptr);
}

TEST_F(Conformite, ServesItsIdsAndRefusesTheOthers) {
    const TypeSousTest& t = Type();
    std::vector<std::uint16_t> ids;
    for (std::uint32_t id = 0xEC00; id <= 0xEC1F; ++id)
        ids.push_back(static_cast<std::uint16_t>(id));
    // Ids outside the run: some differ in the high byte, so a factory that looked only at the low
    // byte would wrongly serve 0xED01; others have the bytes swapped, as 0x01EC against 0xEC01.
    ids.insert(ids.end(), {0x0000, 0x0001, 0x00EC, 0x01EC, 0xEB01, 0xED01, 0xFFFF});
    for (std::uint16_t id : ids) {
        SCOPED_TRACE(testing::Message() << "id 0x" << std::hex << id);
        // Starting from its own address shows whether a refusal really clears the pointer.
        void* o = &o; // anything but null
        const VTR_RESULT r = fabrique_->CreerObjet(id, &o);
        // Owns the object only on success: after a refusal o may still hold the address of the
        // local variable, and a Release through it would crash.
        Objet garde(r == VTR_S_OK ? o : nullptr);
        if (t.servis.count(id)) {
            EXPECT_EQ(r, VTR_S_OK);
            EXPECT_NE(o, nullptr);
        } else if (t.facultatifs.count(id) && r == VTR_S_OK) {
            // An optional id has two valid answers, a real object or a full refusal with a null
            // pointer; a success without an object fails.
            EXPECT_NE(o, nullptr);
        } else {
            EXPECT_EQ(r, VTR_E_NOINTERFACE);
            EXPECT_EQ(o, nullptr);
        }
    }
    EXPECT_FALSE(sert(TYPE_DONNEES)) << "no ranking type serves 0xEC0A";
}

TEST_F(Conformite, AcceptsTheVersionsItDeclares) {
    const int declaree = Type().version;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop. With a declared version of 3, versions 0 to 3 are accepted and 4 to 255 refused.
    for (int v = 0; v <= 255; ++v) {
        const VTR_RESULT r = fabrique_->SetVersion(static_cast<std::uint8_t>(v));
        EXPECT_EQ(r, v <= declaree ? VTR_S_OK : VTR_E_NOTIMPL) << "version " << v;
    }
    // A refused version must not spoil the factory for a valid one that follows.
    EXPECT_EQ(fabrique_->SetVersion(static_cast<std::uint8_t>(declaree)), VTR_S_OK);
}

TEST_F(Conformite, CountsReferencesAndOffersNoOtherInterface) {
    // Uses up the caller's only reference: the count goes from 1 to 2, back to 1 and then to 0.
    // The pointer is dead afterwards, so the callers hold it raw; an Objet around it would release
    // it a second time.
    auto verifier = [](IVtrUnknown* u) {
        void* autre = &autre;
        static const unsigned char iid[16] = {1, 2, 3};
        EXPECT_EQ(u->QueryInterface(iid, &autre), VTR_E_NOINTERFACE);
        EXPECT_EQ(autre, nullptr);
        EXPECT_EQ(u->AddRef(), 2u);
        EXPECT_EQ(u->Release(), 1u);
        EXPECT_EQ(u->Release(), 0u);
    };
    for (std::uint16_t id : servis()) {
        SCOPED_TRACE(testing::Message() << "id 0x" << std::hex << id);
        void* o = nullptr;
        ASSERT_EQ(fabrique_->CreerObjet(id, &o), VTR_S_OK);
        verifier(static_cast<IVtrUnknown*>(o));
    }
    IObjectFactory* seconde = nullptr;
    ASSERT_EQ(Type().obtenir(&seconde), VTR_S_OK);
    // The fixture's factory is still alive, so two different addresses prove two objects. A shared
    // one would also answer 3 to the AddRef in verifier.
    EXPECT_NE(seconde, fabrique_) << "each call builds a new factory";
    verifier(seconde);
}

TEST_F(Conformite, ObjectsOutliveTheirFactory) {
    std::vector<std::pair<std::uint16_t, Objet>> objets;
    for (std::uint16_t id : servis())
        if (kLongueurs.count(id)) objets.emplace_back(id, creer(id));
    // Drops the fixture's reference while the objects live. The answer must be 0, so objects may
    // not hold counted references to their factory.
    EXPECT_EQ(fabrique_->Release(), 0u);
    // Keeps TearDown from releasing the factory again.
    fabrique_ = nullptr;
    for (auto& [id, o] : objets) {
        // Storing and reading the value exercise each object after its factory's last reference is
        // gone.
        ArchiveTest a;
        serialiser(id, o.get(), &a);
        EXPECT_FALSE(valeur(id, o.get()).empty());
    }
}

TEST_F(Conformite, EnumeratesEveryValueOnce) {
    for (std::uint16_t id : servis()) {
        if (!enumerable(id)) continue;
        SCOPED_TRACE(testing::Message() << "id 0x" << std::hex << id);
        Objet o = creer(id);
        IEnumType* e = VtrEnumOf(o.get());
        e->Premier();
        std::set<std::string> vues;
        int n = 0;
        void* courant = nullptr;
        // The object is its own cursor: each step loads the next value into o. n grows only after
        // a step that gave a value, so three values leave it at 3. An endless enumeration stops
        // with n at 10001, which the assertion below refuses.
        while ((courant = e->Suivant()) != nullptr && ++n <= kMaxValeurs) {
            EXPECT_EQ(courant, o.get()) << "Suivant answers the main interface pointer";
            EXPECT_TRUE(vues.insert(cle(id, o.get())).second) << "twice: " << cle(id, o.get());
        }
        ASSERT_LE(n, kMaxValeurs) << "the enumeration does not end";
        // Categories and leagues may have nothing to enumerate; rankings and formats must have at
        // least one value.
        if (id == TYPE_CLASSEMENT || id == TYPE_FORMAT_MATCH) {
            EXPECT_GT(n, 0);
        }
        EXPECT_TRUE(vide(id, o.get())) << "an ended enumeration leaves the object empty";
        EXPECT_EQ(e->Atteindre(-1), nullptr);
        EXPECT_TRUE(vide(id, o.get()));
        // The largest index an std::int16_t can hold, past the end of any list accepted here.
        EXPECT_EQ(e->Atteindre(32767), nullptr);
        if (Type().sansAtteindre.count(id)) {
            // No Premier comes before this call: after the end and the refused indexes, Suivant
            // must deliver a value again. That gives the object a value which a refused Atteindre
            // could disturb.
            ASSERT_NE(e->Suivant(), nullptr);
            const std::string avant = cle(id, o.get());
            EXPECT_EQ(e->Atteindre(0), nullptr);
            EXPECT_EQ(e->Atteindre(1), nullptr);
            EXPECT_EQ(cle(id, o.get()), avant) << "Atteindre changes nothing";
        } else if (n > 0) {
            EXPECT_EQ(e->Atteindre(0), o.get());
        }
    }
}

// The second table is one pointer after the first, and both belong to the
// library.
TEST_F(Conformite, EnumerationTableFollowsTheFirst) {
    for (std::uint16_t id : servis()) {
        if (!enumerable(id)) continue;
        SCOPED_TRACE(testing::Message() << "id 0x" << std::hex << id);
        Objet o = creer(id);
        // Reads the object as machine words: the first holds the table of the main interface, the
        // second that of IEnumType. Callers that compute the second interface from the first rely
        // on this layout.
        void** mots = static_cast<void**>(o.get());
        for (int i = 0; i < 2; ++i) {
            Dl_info info{};
            // dladdr finds the module that holds an address. It must find one before dli_fbase
            // means anything, hence the assertion.
            ASSERT_NE(::dladdr(mots[i], &info), 0) << "word " << i << " is not a table";
            EXPECT_EQ(info.dli_fbase, Type().base) << "word " << i;
        }
        // VtrEnumOf must land on the second word, 8 bytes after the object's start where pointers
        // take 8 bytes.
        EXPECT_EQ(reinterpret_cast<void**>(VtrEnumOf(o.get())), mots + 1);
    }
}

// Values worth storing of one type: its enumeration, or texts to try.
std::vector<Objet> valeurs(IObjectFactory* f, std::uint16_t id) {
    // Each value gets an object of its own, owned by the vector. The state as created comes first,
    // so the list is never empty.
    std::vector<Objet> v;
    auto nouveau = [&]() -> Objet {
        void* o = nullptr;
        EXPECT_EQ(f->CreerObjet(id, &o), VTR_S_OK);
        return Objet(o);
    };
    v.push_back(nouveau()); // as created
    if (enumerable(id)) {
        Objet parcours = nouveau();
        IEnumType* e = VtrEnumOf(parcours.get());
        e->Premier();
        // Copies each value out of the cursor, since the next Suivant overwrites it. The cap of 64
        // keeps long enumerations short.
        for (int n = 0; n < 64 && e->Suivant(); ++n) {
            Objet o = nouveau();
            switch (id) {
            case TYPE_CLASSEMENT:
                o.as<IClassement>()->Copier(parcours.as<IClassement>());
                break;
            case TYPE_CATEGORIE:
            case TYPE_CATEGORIE_BIS:
                o.as<ICategorie>()->Copier(parcours.as<ICategorie>());
                break;
            case TYPE_FORMAT_MATCH:
                o.as<IFormatMatch>()->Copier(parcours.as<IFormatMatch>());
                break;
            }
            v.push_back(std::move(o));
        }
    } else if (id == TYPE_LICENCE) {
        // Texts of several lengths, with and without a final letter. The answer of SetTexte is
        // ignored: whatever the object then holds must survive the round trip.
        for (const char* t : {"12345678", "1234567A", "0123456B", "1234567", "100001", "12345"}) {
            Objet o = nouveau();
            o.as<ILicence>()->SetTexte(t, 0);
            v.push_back(std::move(o));
        }
    } else if (id == TYPE_SCORE) {
        for (const char* t : {"6/4 6/3", "6/4 3/6 7/6", "7/5", "3/1", "11/5 11/7 11/9", "2/0",
                              "21/15 21/18", "3/0"}) {
            // Each text is stored with the flag off and on: 8 texts give 16 scores, to which the
            // fresh object and the empty text below add two.
            for (int abandon = 0; abandon < 2; ++abandon) {
                Objet o = nouveau();
                o.as<IScore>()->SetTexte(t, 0, abandon, 0);
                v.push_back(std::move(o));
            }
        }
        Objet wo = nouveau();
        wo.as<IScore>()->SetTexte("", 1, 0, 0);
        v.push_back(std::move(wo));
    } else if (id == TYPE_POINTS_POULE) {
        void* s = nullptr;
        void* fm = nullptr;
        EXPECT_EQ(f->CreerObjet(TYPE_SCORE, &s), VTR_S_OK);
        EXPECT_EQ(f->CreerObjet(TYPE_FORMAT_MATCH, &fm), VTR_S_OK);
        // Both are released when the function returns, while the pool object lives on in the
        // vector.
        Objet score(s), format(fm);
        score.as<IScore>()->SetTexte("6/4 6/3", 0, 0, 0);
        Objet o = nouveau();
        o.as<IPointsPoule>()->AjouterMatch(1, score.as<IScore>(), format.as<IFormatMatch>());
        o.as<IPointsPoule>()->AjouterMatch(-1, score.as<IScore>(), format.as<IFormatMatch>());
        o.as<IPointsPoule>()->AjouterMatch(1, score.as<IScore>(), format.as<IFormatMatch>());
        v.push_back(std::move(o));
    }
    return v;
}

bool egal(std::uint16_t id, void* a, void* b) {
    switch (id) {
    case TYPE_LICENCE:
        return static_cast<ILicence*>(a)->IsEgal(static_cast<ILicence*>(b));
    case TYPE_CLASSEMENT:
        return static_cast<IClassement*>(a)->IsEgal(static_cast<IClassement*>(b));
    case TYPE_CATEGORIE:
    case TYPE_CATEGORIE_BIS:
        return static_cast<ICategorie*>(a)->IsEgal(static_cast<ICategorie*>(b));
    }
    // The other types are compared through valeur alone.
    return true;
}

TEST_F(Conformite, StoresWithTheFixedLengthsAndReadsBack) {
    for (std::uint16_t id : servis()) {
        const auto longueurs = kLongueurs.find(id);
        if (longueurs == kLongueurs.end()) continue;
        int n = 0;
        for (const Objet& o : valeurs(fabrique_, id)) {
            // Taken before storing, so a Serialize that altered the object it stores would show up
            // as a difference after reading back.
            const std::string avant = valeur(id, o.get());
            SCOPED_TRACE(testing::Message() << "id 0x" << std::hex << id << ", " << avant);
            ArchiveTest ecrit;
            serialiser(id, o.get(), &ecrit);
            EXPECT_EQ(ecrit.wrongWay(), 0) << "Read while storing";
            // Checks the total length, for example 6 or 11 bytes for a score.
            EXPECT_TRUE(longueurs->second.count(ecrit.bytes().size()))
                << ecrit.bytes().size() << " bytes stored";

            ArchiveTest lu(ecrit.bytes());
            Objet relu = creer(id);
            serialiser(id, relu.get(), &lu);
            EXPECT_EQ(lu.wrongWay(), 0) << "Write while loading";
            // Compares call by call: writes of 1 and 4 bytes read back as a single 5 fail,
            // although the totals agree.
            EXPECT_EQ(lu.reads(), ecrit.writes()) << "reads as it writes";
            EXPECT_EQ(lu.consumed(), ecrit.bytes().size());
            EXPECT_EQ(valeur(id, relu.get()), avant);
            EXPECT_TRUE(egal(id, relu.get(), o.get()));

            // A file that ends early must not upset the object.
            ArchiveTest court(ArchiveTest::Bytes(ecrit.bytes().begin(), ecrit.bytes().end() - 1));
            // One byte is missing, so a read of 4 bytes at the end gets 3 and the object has to
            // cope with the short count.
            Objet tronque = creer(id);
            serialiser(id, tronque.get(), &court);
            EXPECT_EQ(court.wrongWay(), 0);
            // The result is dropped on purpose: no particular value is expected, only that the
            // getters still work.
            valeur(id, tronque.get());
            ++n;
        }
        EXPECT_GT(n, 0);
    }
}

TEST_F(Conformite, HasTheLicenceAndScoreMessages) {
    const TypeSousTest& t = Type();
    // Loading tolerates a library without this export, but this test requires it.
    ASSERT_NE(t.ressource, nullptr) << "VtrRessource is not exported";
    for (std::uint32_t id : {2001u, 2008u}) {
        std::uint32_t size = 0;
        const char* texte = static_cast<const char*>(t.ressource(VTR_RT_STRING, id, &size));
        ASSERT_NE(texte, nullptr) << "string " << id;
        EXPECT_GT(size, 0u);
        // The size leaves out the final zero: "abc" has size 3 and a zero at index 3. The next
        // check also rules out a zero inside the text.
        EXPECT_EQ(texte[size], '\0');
        EXPECT_EQ(std::string(texte).size(), size);
    }
}

} // namespace
