// The host object: the table it hands, the tokens of tournaments, the
// version word of a rules check, and the listing of the plug-ins.

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "shell/documenthote.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/listeextensions.h"
#include "shell/versiondll.h"
#include "tests/host/dossier.h"

namespace {

using namespace vtr;

// The 0xAB fill makes the checks on the size, the version and the closing word fail if
// InitFonctionsHote leaves those bytes untouched. Reading through a byte copy pins the offsets
// themselves, whatever the fields are called.
TEST(TableHote, LayoutAndEveryEntry) {
    FonctionsHote t;
    std::memset(&t, 0xAB, sizeof t);
    InitFonctionsHote(t);
    unsigned char octets[sizeof t];
    std::memcpy(octets, &t, sizeof t);
    // The size is read low byte first: 0xA0 then 0x00 gives 160. The next two bytes must be zero.
    EXPECT_EQ(octets[0] | octets[1] << 8, 160);
    EXPECT_EQ(octets[2] | octets[3], 0);
    std::uint32_t version = 0;
    std::memcpy(&version, octets + 4, 4);
    EXPECT_EQ(version, 0x00090910u);
    // Offsets 8 to 144 in steps of 8 make 18 pointers. With 8 bytes before them and a zero word at
    // 152, the table comes to 8 + 144 + 8 = 160 bytes.
    for (std::size_t o = 8; o < 152; o += 8) {
        void* f = nullptr;
        std::memcpy(&f, octets + o, sizeof f);
        EXPECT_NE(f, nullptr) << "entry at " << o;
    }
    std::uint64_t fin = 1;
    std::memcpy(&fin, octets + 152, 8);
    EXPECT_EQ(fin, 0u);
}

TEST(JetonsDocuments, StaleAndForgedTokensReachNothing) {
    CJetonsDocuments j;
    int a = 0, b = 0, c = 0;
    // The integers only lend three distinct addresses; the test never reads through these
    // pointers.
    auto* docA = reinterpret_cast<CDocVantrel*>(&a);
    auto* docB = reinterpret_cast<CDocVantrel*>(&b);
    auto* docC = reinterpret_cast<CDocVantrel*>(&c);
    const VtrDocument ja = j.Enregistrer(docA);
    const VtrDocument jb = j.Enregistrer(docB);
    EXPECT_NE(ja, 0u);
    EXPECT_NE(jb, 0u);
    EXPECT_NE(ja, jb);
    EXPECT_EQ(j.Enregistrer(docA), ja) << "one token per document";
    EXPECT_EQ(j.Trouver(ja), docA);
    EXPECT_EQ(j.Trouver(jb), docB);
    EXPECT_EQ(j.GetJeton(docB), jb);
    EXPECT_EQ(j.Enregistrer(nullptr), 0u);

    // A closed tournament's token stays refused, also once its place is
    // taken again.
    j.Retirer(docA);
    EXPECT_EQ(j.Trouver(ja), nullptr);
    EXPECT_EQ(j.GetJeton(docA), 0u);
    const VtrDocument jc = j.Enregistrer(docC);
    EXPECT_NE(jc, ja);
    // The low 16 bits name the place, which docC takes over from docA. As the whole tokens differ,
    // the difference must lie in the upper bits, and that is what keeps the old token refused.
    EXPECT_EQ(jc & 0xFFFF, ja & 0xFFFF) << "the place is reused";
    EXPECT_EQ(j.Trouver(ja), nullptr);
    EXPECT_EQ(j.Trouver(jc), docC);

    // The forgeries are zero, all ones, the live token jb with its upper part raised by one, jb
    // plus one, jb with its low half cleared, and a document's address cast to a token. Each must
    // miss, though jb itself is still registered.
    for (const VtrDocument forge :
         {VtrDocument{0}, VtrDocument{0xFFFFFFFF}, jb + 0x10000, jb + 1, jb & 0xFFFF0000,
          static_cast<VtrDocument>(reinterpret_cast<std::uintptr_t>(docB))})
        EXPECT_EQ(j.Trouver(forge), nullptr) << std::hex << forge;
}

// A window without a real one behind it: it accepts each menu entry and reports no selection and
// no list line.
struct Menu : IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, ValeursSelection&) override { return false; }
    void SetSelection(VtrDocument, const SelectionLue&, std::uint16_t) override {}
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
};

std::int32_t VTR_CALL commande(VtrDocument, VtrFenetre*, std::int32_t, FonctionsHote*) {
    return 1;
}

// Follows the version word through a call made for a ranking type. Reading vtrfiltre.so leaves
// 0x00090908 as the current word, PreparerAppelType(f) puts the type library's 0x00090902 in place
// for the next call, and once HoteAjouterMenu returns the current word is 0x00090908 again.
TEST(Hote, RulesCheckSeesTheRankingTypesWord) {
    hote::Dossier d;
    d.copier({"vtrtypealpha.so", "vtrfiltre.so"});
    CHote h(d.chemin(), hote::programme());
    Menu menu;
    h.SetFenetre(&menu);
    EXPECT_EQ(CHote::Courant(), &h);
    ASSERT_TRUE(h.ChercherExtensions());
    std::uint8_t declaree = 0;
    IObjectFactory* f = h.Types().ChargerType("ALPHA", 2, &declaree);
    ASSERT_NE(f, nullptr);
    // Whatever plug-in was called last, the type's records follow the
    // type's library; the plug-in's word comes back after each call.
    GetVersionDll(d.chemin("vtrfiltre.so"));
    const FonctionsHote* t = h.PreparerAppelType(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->taille, 160);
    EXPECT_EQ(t->version, VERSION_HOTE);
    DllMenu m{};
    m.taille = kTailleDllMenu;
    m.texte = "Essai";
    m.commande = commande;
    EXPECT_EQ(t->HoteAjouterMenu(&m), 1);
    // The menu entry keeps the word in force when it was added. The first entry gets identifier
    // 4500 and the second 4501, so the two words can be compared separately.
    EXPECT_EQ(h.Menus().Get(4500)->versionDll, 0x00090902u);
    EXPECT_EQ(GetVersionDllCourante(), 0x00090908u);
    // A factory no slot holds gets the word of a library without note.
    t = h.PreparerAppelType(nullptr);
    EXPECT_EQ(t->HoteAjouterMenu(&m), 1);
    EXPECT_EQ(h.Menus().Get(4501)->versionDll, 0x00090805u);
    // Must come before h is destroyed at the end of the scope, because the factory's code lives in
    // a library that h unloads.
    f->Release();
}

// The inner block ends the host's life before the checks, so they see what its destructor leaves
// behind: no current host and neither library still loaded.
TEST(Hote, ExitReleasesAndFreesEverything) {
    hote::Dossier d;
    d.copier({"vtrtypealpha.so", "vtrinit.so"});
    {
        CHote h(d.chemin(), hote::programme());
        ASSERT_TRUE(h.ChercherExtensions());
        EXPECT_TRUE(h.Types().ChargerTypesCourants("ALPHA", 1));
        EXPECT_EQ(h.Bibliotheques().GetNombre(), 2u);
    }
    EXPECT_EQ(CHote::Courant(), nullptr);
    for (const char* f : {"vtrtypealpha.so", "vtrinit.so"}) {
        // RTLD_NOLOAD loads nothing and returns a handle only if the library is still resident.
        // Such a handle adds a reference, which the dlclose below gives back.
        void* reste = ::dlopen(d.chemin(f).c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(reste, nullptr) << f;
        if (reste) ::dlclose(reste);
    }
}

struct Messages : IDocumentHote {
    VtrDocument GetJeton() override { return 1; }
    void AjouterLigne(std::string_view t) override { lignes.emplace_back(t); }
    // Replaces the lines with a single marker, so anything added before the closing is lost and
    // the marker shows where the closing fell.
    void FermerMessages() override { lignes = {"(ferm\xE9)"}; }
    void SetTitreMessages(std::string_view t) override { titre = t; }
    void AbandonnerModeleAffichage() override {}
    bool ACopie() const override { return false; }
    int GetNbJoueursCopie() const override { return 0; }
    bool ValiderCopie(bool, std::string_view) override { return false; }
    Lecture LireTournoiDansCopie(const std::string&) override { return Lecture::NonOuvert; }
    std::vector<std::string> lignes;
    std::string titre;
};

// Six libraries are copied but four are listed: vtrinit.so and vtrlangue.so get no entry. The
// order is filters, imports, prints, then types, whatever the order of copying.
TEST(Hote, ListingOfTheInstalledPlugins) {
    hote::Dossier d;
    d.copier({"vtrfiltre.so", "vtrimportseul.so", "vtrprint.so", "vtrtypealpha.so", "vtrinit.so",
              "vtrlangue.so"});
    CHote h(d.chemin(), "/opt/vantrel/Vantrel");
    // The program's path of the listing is the one given; the language
    // check needs the real one.
    ASSERT_TRUE(h.ChercherExtensions());
    // Each entry takes two lines and a blank one. The version in brackets is the plug-in's word
    // written out: 0x00090908 for vtrfiltre.so reads v0.9.9.8. The import entry has no text before
    // its kind, so its second line starts with a space.
    const std::vector<std::string> attendu = {
        "/opt/vantrel/Vantrel",
        "",
        "FLT  vtrfiltre.so version 2.1.0.3 (pour Vantrel v0.9.9.8)",
        "Filtre d'essai (import, export)",
        "",
        "IMP  vtrimportseul.so version 1.0.0.0 (pour Vantrel v0.9.9.0)",
        " (import)",
        "",
        "Feuilles, Listes, vtrprint.so version 1.0.0.0 (pour Vantrel v0.9.9.4)",
        "Impressions d'essai (print)",
        "",
        "ALPHA, vtrtypealpha.so version 1.0.0.0 (pour Vantrel v0.9.9.2)",
        "Type ALPHA (types)",
        "",
    };
    const std::vector<std::string> lignes =
        LignesExtensions(h.Listes(), h.GetDossier(), h.GetCheminProgramme());
    EXPECT_EQ(lignes, attendu);

    Messages m;
    AfficherExtensions(m, lignes);
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // of "es" would be read as part of it.
    EXPECT_EQ(m.titre, "Liste les extensions install\xE9"
                       "es");
    // The 14 expected lines plus the marker make 15. The marker in first place shows that the old
    // messages were closed before the listing was added.
    ASSERT_EQ(m.lignes.size(), attendu.size() + 1);
    EXPECT_EQ(m.lignes[0], "(ferm\xE9)");
}

} // namespace
