// The scan of the program's folder: which files are examined, what each
// declaration adds to which list, and the folders and files refused.

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/sharedlibrary.h"
#include "shell/bibliotheques.h"
#include "shell/extensions.h"
#include "shell/messageshote.h"
#include "tests/host/dossier.h"

namespace {

using namespace vtr;

// Keeps a copy of the text of each line it is handed, since a string_view may point at characters
// that are gone once the call returns.
struct Messages : IMessagesHote {
    void AjouterLigne(std::string_view texte) override { lignes.emplace_back(texte); }
    std::vector<std::string> lignes;
};

// RTLD_NOLOAD makes dlopen return a handle only when the library is already in the process, so
// asking never loads it. A successful answer still adds a reference, which dlclose gives back;
// otherwise the question itself would keep the library resident and falsify later answers.
bool charge(const std::string& chemin) {
    void* h = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
}

// Gives the reason of the first refusal recorded for exactly this path. "(pris)" means no refusal
// was recorded, which is also the answer for a file the scan never examined.
std::string raison(const CListesExtensions& l, const std::string& chemin) {
    for (const RefusExtension& r : l.GetRefus())
        if (r.chemin == chemin) return r.raison;
    return "(pris)";
}

// One scan over the whole folder, then one check per list. The expected order puts
// VtrImportSeul.SO ahead of vtrexportseul.so, as comparing bytes does ('V' is 0x56, 'v' is 0x76);
// an order that ignored case would swap them.
TEST(Decouverte, EachDeclarationFillsItsListInScanOrder) {
    hote::Dossier d;
    d.copier({"vtrfiltre.so", "vtrexportseul.so", "vtrlangue.so", "vtrlangueautre.so",
              "vtrprint.so", "vtrprintvide.so", "vtrinit.so", "vtrinitsans.so", "vtrtypealpha.so",
              "vtrplusieurs.so", "vtrsansnote.so", "vtrtypemauvais.so"});
    // Stored under a mixed-case name to show that prefix and suffix match in either case while the
    // lists keep the spelling on disk.
    d.copier("vtrimportseul.so", "VtrImportSeul.SO");
    // The name passes, so the file is opened and must end among the refusals, unlike the ones
    // below, which leave no trace at all.
    d.ecrire("vtrtexte.so", "pas une biblioth\xE8que\n");
    // Named otherwise than vtr*.so: never examined, whatever they hold.
    d.copier("vtrfiltre.so", "autre.so");
    d.copier("vtrfiltre.so", "vtrfiltre.so.1");
    d.copier("vtrfiltre.so", "vtrcopie.dll");
    d.copier("vtrfiltre.so", "xvtrfiltre.so");

    CBibliotheques bibliotheques;
    CListesExtensions l;
    // A null message interface is accepted: refusals still go to the list, which the end of this
    // test reads.
    ASSERT_TRUE(ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(), nullptr));

    // Extensions upper-cased, library names as they are on disk.
    EXPECT_EQ(l.GetListeImport(), ";VTR>me;IMP>VtrImportSeul.SO;EXP>vtrexportseul.so;"
                                  "FLT>vtrfiltre.so;MUL>vtrplusieurs.so");
    // The program's own format heads the import text. It is absent from the export text, so there
    // the first library has number 1.
    EXPECT_EQ(l.GetFiltreImport(), "Fichier Vantrel (*.vtr)|*.vtr|Import seul (*.imp)|*.imp|"
                                   "Joueurs (*.flt)|*.flt|Multi (*.mul)|*.mul|");
    EXPECT_EQ(l.GetFiltreExport(), "Export seul (*.exp;*.txt)|*.exp;*.txt|Joueurs (*.flt)|*.flt|"
                                   "Multi (*.mul)|*.mul|");
    // Stops here on a wrong count, because the next lines dereference entries 1 to 3. Numbers
    // start at 1: 0 and 4 give null.
    ASSERT_EQ(l.GetExports().size(), 3u);
    EXPECT_EQ(l.GetFiltreExport(1)->bibliotheque, "vtrexportseul.so");
    EXPECT_EQ(l.GetFiltreExport(2)->bibliotheque, "vtrfiltre.so");
    EXPECT_EQ(l.GetFiltreExport(3)->bibliotheque, "vtrplusieurs.so");
    EXPECT_EQ(l.GetFiltreExport(0), nullptr);
    EXPECT_EQ(l.GetFiltreExport(4), nullptr);
    // Only the language of the program's own product version is offered.
    EXPECT_EQ(l.GetListeLangues(), ";Fran\xE7"
                                   "ais>me;English>vtrlangue.so;");
    EXPECT_EQ(l.ChercherLangue("Deutsch"), nullptr);
    // An empty "Print" value declares nothing.
    EXPECT_EQ(l.GetListePrint(), ";Multi|0>vtrplusieurs.so;Feuilles|0|Listes|3>vtrprint.so;");
    // MULTI comes before ALPHA: the libraries' scan order decides, not the names of the types.
    EXPECT_EQ(l.GetListeTypes(), ";MULTI|1>vtrplusieurs.so;ALPHA|2>vtrtypealpha.so;");

    // General extensions are loaded by the scan and kept, with their word;
    // one without InitDll is freed. Nothing else is loaded.
    ASSERT_EQ(l.GetExtensions().size(), 2u);
    EXPECT_EQ(l.GetExtensions()[0].nom, "vtrinit.so");
    EXPECT_EQ(l.GetExtensions()[0].version, 0x00090906u);
    EXPECT_EQ(l.GetExtensions()[1].nom, "vtrplusieurs.so");
    EXPECT_EQ(l.GetExtensions()[1].version, 0x00090907u);
    // Equal to the number of extensions kept, so a library that was loaded and then turned down is
    // no longer held.
    EXPECT_EQ(bibliotheques.GetNombre(), 2u);
    EXPECT_TRUE(charge(d.chemin("vtrinit.so")));
    for (const char* f : {"vtrfiltre.so", "vtrinitsans.so", "vtrtypealpha.so", "vtrprint.so",
                          "VtrImportSeul.SO", "vtrlangue.so"})
        EXPECT_FALSE(charge(d.chemin(f))) << f;

    EXPECT_EQ(raison(l, d.chemin("vtrsansnote.so")), "pas de note de version");
    EXPECT_NE(raison(l, d.chemin("vtrtexte.so")).find("n'est pas un fichier ELF"),
              std::string::npos);
    EXPECT_NE(raison(l, d.chemin("vtrtypemauvais.so")).find("MAUVAIS"), std::string::npos);
    EXPECT_EQ(raison(l, d.chemin("vtrinitsans.so")), "pas de fonction InitDll");
    // Just the four above. A language of another product version and an empty "Print" value are
    // passed over without counting as refusals.
    EXPECT_EQ(l.GetRefus().size(), 4u);
}

TEST(Decouverte, NamesExamined) {
    // The name alone decides here, no file exists. "vtr.so" is the shortest name accepted, prefix
    // and suffix touching; "vtrso" lacks the dot, and a byte outside ASCII in between does no
    // harm.
    const struct {
        const char* nom;
        bool examine;
    } cas[] = {
        {"vtrfiltre.so", true}, {"VTRFILTRE.SO", true},    {"VtrTypesFr32.so", true},
        {"vtr.so", true},       {"vtrfiltre.so.1", false}, {"vtrfiltre.dll", false},
        {"avtr.so", false},     {"vt.so", false},          {"vtrso", false},
        {"filtre.so", false},   {"vtr\xE9.SO", true},
    };
    for (const auto& c : cas)
        EXPECT_EQ(IsNomExtension(c.nom), c.examine) << c.nom;
}

TEST(Decouverte, FolderOthersMayWriteIsNotSearched) {
    // Write permission for the group (020) or for others (002) is enough to refuse: 0720 has just
    // the first, 0702 just the second, the other two modes have the group's at least.
    for (const mode_t mode : {0777, 0770, 0702, 0720}) {
        hote::Dossier d;
        d.copier({"vtrfiltre.so", "vtrinit.so", "vtrtypealpha.so"});
        // Set with chmod once the files are in place, because chmod, unlike the mode given at
        // creation, is not reduced by the umask.
        ASSERT_EQ(::chmod(d.chemin().c_str(), mode), 0);
        CBibliotheques bibliotheques;
        CListesExtensions l;
        ASSERT_TRUE(ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(), nullptr));
        EXPECT_EQ(l.GetListeImport(), ";VTR>me") << std::oct << mode;
        EXPECT_TRUE(l.GetTypes().empty());
        EXPECT_TRUE(l.GetExtensions().empty());
        EXPECT_EQ(bibliotheques.GetNombre(), 0u);
        // The folder is refused as a whole, with one entry naming it and none for its three files.
        ASSERT_EQ(l.GetRefus().size(), 1u);
        EXPECT_EQ(l.GetRefus()[0].chemin, d.chemin());
        ::chmod(d.chemin().c_str(), 0700);
    }
}

TEST(Decouverte, FileOthersMayWriteIsRefused) {
    hote::Dossier d;
    d.copier({"vtrfiltre.so", "vtrtypealpha.so"});
    // 0757 gives others the write bit while the group has none. The folder itself stays
    // acceptable, so vtrfiltre.so next to it is still taken.
    ASSERT_EQ(::chmod(d.chemin("vtrtypealpha.so").c_str(), 0757), 0);
    CBibliotheques bibliotheques;
    CListesExtensions l;
    ASSERT_TRUE(ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(), nullptr));
    EXPECT_EQ(l.GetListeImport(), ";VTR>me;FLT>vtrfiltre.so");
    EXPECT_TRUE(l.GetTypes().empty());
    EXPECT_NE(raison(l, d.chemin("vtrtypealpha.so")).find("autres utilisateurs"),
              std::string::npos);
}

TEST(Decouverte, ExtensionThatDoesNotLoadIsReportedOnceAWindowExists) {
    hote::Dossier d;
    d.copier({"vtrnonresolue.so", "vtrinit.so"});
    // Both passes scan the same folder with fresh lists. The refusal and its reason are recorded
    // either way; the window decides only whether lines are shown.
    for (const bool fenetre : {false, true}) {
        SCOPED_TRACE(fenetre);
        Messages messages;
        CBibliotheques bibliotheques;
        CListesExtensions l;
        ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(),
                           fenetre ? &messages : nullptr);
        ASSERT_EQ(l.GetExtensions().size(), 1u);
        EXPECT_EQ(l.GetExtensions()[0].nom, "vtrinit.so");
        const std::string pourquoi = raison(l, d.chemin("vtrnonresolue.so"));
        EXPECT_NE(pourquoi.find("vtrFonctionQuePersonneNeFournit"), std::string::npos) << pourquoi;
        if (!fenetre) {
            EXPECT_TRUE(messages.lignes.empty());
            continue;
        }
        ASSERT_EQ(messages.lignes.size(), 2u);
        EXPECT_EQ(messages.lignes[0], "Chargement de la DLL de filtre impossible");
        // rfind with position 0 can match only at the start, so a result of 0 means that the line
        // begins with the path.
        EXPECT_EQ(messages.lignes[1].rfind(d.chemin("vtrnonresolue.so"), 0), 0u);
    }
}

TEST(Decouverte, UnknownProgramOrFolder) {
    hote::Dossier d;
    d.copier("vtrtypealpha.so");
    CBibliotheques bibliotheques;
    CListesExtensions l;
    // An empty program path makes the scan fail, whereas the folders tried below, relative, absent
    // or empty, count as a successful scan that finds nothing.
    EXPECT_FALSE(ChercherExtensions(l, bibliotheques, d.chemin(), "", nullptr));
    EXPECT_TRUE(l.GetTypes().empty());
    for (const std::string& dossier : {std::string("relatif"), d.chemin("absent"), std::string()}) {
        EXPECT_TRUE(ChercherExtensions(l, bibliotheques, dossier, hote::programme(), nullptr));
        EXPECT_TRUE(l.GetTypes().empty()) << dossier;
    }
    // A second scan starts from empty lists.
    ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(), nullptr);
    // Had the first result been kept, ALPHA would be listed twice.
    ChercherExtensions(l, bibliotheques, d.chemin(), hote::programme(), nullptr);
    EXPECT_EQ(l.GetListeTypes(), ";ALPHA|2>vtrtypealpha.so;");
}

// The whole extension is compared, without regard to case: "d" and "dbff" find nothing although DB
// and DBF exist. Of the two libraries for DB the one added first answers, and "vtr" is known
// without having been added.
TEST(Decouverte, FirstFilterOfAnExtensionTakesTheFile) {
    CListesExtensions l;
    l.AjouterFiltre({"DB", "vtrpremier.so", "Base (*.db)|*.db", ""});
    l.AjouterFiltre({"DBF", "vtrdbase.so", "dBase (*.dbf)|*.dbf", ""});
    l.AjouterFiltre({"DB", "vtrsecond.so", "Base 2 (*.db)|*.db", ""});
    const struct {
        const char* extension;
        const char* bibliotheque;
    } cas[] = {
        {"db", "vtrpremier.so"}, {"DB", "vtrpremier.so"}, {"dbf", "vtrdbase.so"}, {"vtr", "me"},
        {"VTR", "me"},           {"d", nullptr},          {"dbff", nullptr},      {"", nullptr},
    };
    for (const auto& c : cas) {
        const EntreeFiltre* f = l.ChercherFiltre(c.extension);
        if (!c.bibliotheque)
            EXPECT_EQ(f, nullptr) << c.extension;
        else
            EXPECT_EQ(f ? f->bibliotheque : "", c.bibliotheque) << c.extension;
    }
}

TEST(Decouverte, SixteenExportersAtMost) {
    CListesExtensions l;
    // Numbers 0 to 17 are offered and the first sixteen stay, so entry 16, counted from 1, is
    // vtr15.so.
    for (int i = 0; i < 18; ++i)
        l.AjouterFiltre({"E" + std::to_string(i), "vtr" + std::to_string(i) + ".so", "",
                         "E" + std::to_string(i) + "|*.e" + std::to_string(i)});
    EXPECT_EQ(l.GetExports().size(), 16u);
    EXPECT_EQ(l.GetFiltreExport(16)->bibliotheque, "vtr15.so");
    EXPECT_EQ(l.GetFiltreExport(17), nullptr);
    const std::string texte = l.GetFiltreExport();
    // Two bars per entry, one between label and pattern and one closing it: 16 x 2 = 32.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '|'), 32);
    EXPECT_EQ(texte.find("E16|"), std::string::npos);
}

} // namespace
