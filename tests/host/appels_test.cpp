// The calls into filters, general extensions, menu items and print
// libraries: what is loaded for a call and freed after, the version word
// and the table in force during the call, and what happens to the working
// copy afterwards.

#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sharedlibrary.h"
#include "shell/documenthote.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/versiondll.h"
#include "tests/host/dossier.h"

namespace {

using namespace vtr;

// The tests fill this by position, as in {"LU", "", "", 'F'}, so the order of the members matters.
struct Joueur {
    std::string nom, prenom, licence;
    char sexe = 'H';
};

// A tournament as the host sees it around a call.
struct Document : IDocumentHote {
    VtrDocument GetJeton() override { return 0x00020001; }
    // The text is copied, since a string_view does not keep its characters alive after the call.
    void AjouterLigne(std::string_view texte) override { lignes.emplace_back(texte); }
    void FermerMessages() override {
        lignes.clear();
        ++fermetures;
    }
    void SetTitreMessages(std::string_view t) override { titre = t; }
    void AbandonnerModeleAffichage() override { ++abandons; }
    bool ACopie() const override { return copie; }
    int GetNbJoueursCopie() const override { return static_cast<int>(copieJoueurs.size()); }
    // Logs the label with "+" for a commit or "-" for a discard. Only a commit appends the copied
    // players to the document, but the copy is gone either way, so a test that needs another one
    // must set it again.
    bool ValiderCopie(bool valider, std::string_view libelle) override {
        validations.push_back((valider ? "+" : "-") + std::string(libelle));
        if (valider) joueurs.insert(joueurs.end(), copieJoueurs.begin(), copieJoueurs.end());
        copie = false;
        copieJoueurs.clear();
        return valider;
    }
    // The path is logged whatever the outcome, but only Lu creates a working copy, with one player
    // in it. The tests choose the outcome through lecture.
    Lecture LireTournoiDansCopie(const std::string& chemin) override {
        lus.push_back(chemin);
        if (lecture == Lecture::Lu) {
            copie = true;
            copieJoueurs = {{"LU", "", "", 'F'}};
        }
        return lecture;
    }

    std::vector<Joueur> joueurs, copieJoueurs;
    bool copie = false;
    std::vector<std::string> lignes, validations, lus;
    std::string titre;
    int abandons = 0, fermetures = 0;
    Lecture lecture = Lecture::Lu;
};

struct Fenetre : IFenetreHote {
    // The address serves only as an opaque handle; there is no real window behind it to be used.
    VtrFenetre* GetFenetre() override { return reinterpret_cast<VtrFenetre*>(this); }
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t commande) override {
        // Stands for a window with eight menus, 0 to 7, so that a test can have an item refused
        // for its position.
        if (position < 0 || position > 7) return false;
        // Logged as position, text and command, with "-" for a separator, which has a null text:
        // "4:-:0".
        menus.push_back(std::to_string(position) + ":" + (texte ? *texte : "-") + ":" +
                        std::to_string(commande));
        return true;
    }
    bool GetSelection(VtrDocument, ValeursSelection&) override { return true; }
    void SetSelection(VtrDocument, const SelectionLue&, std::uint16_t) override {}
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    std::vector<std::string> menus;
};

// What the plug-in saw of the host during its call.
struct Vu {
    std::vector<VtrDocument> jetons;
    std::vector<std::uint32_t> versions;
};
// The host functions in the table are plain function pointers with no room for the fixture, so
// they reach the current test through these two globals. SetUp fills them and TearDown clears
// them; the functions below must not run outside that span.
Document* documentAppele = nullptr;
Vu* vu = nullptr;

std::int32_t VTR_CALL ajouterJoueur(VtrDocument doc, const DllJoueur* rec) {
    // The token and version word are recorded before any check, so a refused call leaves its trace
    // too.
    vu->jetons.push_back(doc);
    vu->versions.push_back(GetVersionDllCourante());
    // The size word is tested before the other fields are read. The strnlen calls below then bound
    // each text, in case it fills its field without a terminator.
    if (!rec || rec->taille < kTailleMinDllJoueur) return 0;
    // The first player added is what brings the working copy into being; a filter that adds none
    // leaves the document without one.
    documentAppele->copie = true;
    documentAppele->copieJoueurs.push_back({std::string(rec->nom, ::strnlen(rec->nom, 40)),
                                            std::string(rec->prenom, ::strnlen(rec->prenom, 40)),
                                            std::string(rec->licence, ::strnlen(rec->licence, 10)),
                                            rec->sexe});
    return 1;
}

std::int32_t VTR_CALL getJoueur(VtrDocument doc, std::int32_t i, DllJoueur* rec) {
    vu->jetons.push_back(doc);
    vu->versions.push_back(GetVersionDllCourante());
    if (i < 0 || i >= static_cast<int>(documentAppele->joueurs.size())) return 0;
    // With a valid index but no record, the answer only says that the player exists.
    if (!rec) return 1;
    const Joueur& j = documentAppele->joueurs[static_cast<std::size_t>(i)];
    // Clears just the minimum record size. The zeros also end the texts copied next, which carry
    // no terminator and must be shorter than their fields.
    std::memset(rec, 0, kTailleMinDllJoueur);
    std::memcpy(rec->nom, j.nom.data(), j.nom.size());
    std::memcpy(rec->prenom, j.prenom.data(), j.prenom.size());
    std::memcpy(rec->licence, j.licence.data(), j.licence.size());
    rec->sexe = j.sexe;
    return 1;
}

// RTLD_NOLOAD gives a handle only if the library is already in the process. That handle counts as
// one more reference, so it is closed at once; otherwise the check itself would keep the library
// loaded.
bool charge(const std::string& chemin) {
    void* h = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
}

std::string lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The plug-ins must be in the folder before the scan looks for them, and the table must be changed
// before a test makes its first call.
class Appels : public ::testing::Test {
protected:
    void SetUp() override {
        d.copier({"vtrfiltre.so", "vtrimportseul.so", "vtrexportseul.so", "vtrinit.so",
                  "vtrplusieurs.so", "vtrprint.so", "vtrprintvide.so"});
        ASSERT_TRUE(hote.ChercherExtensions());
        // Works on a copy of the host's table: two player functions are replaced and the other
        // entries stay the host's own, which the menu tests rely on.
        FonctionsHote table = hote.Appels().GetModeleTable();
        table.HoteAjouterJoueur = ajouterJoueur;
        table.HoteGetJoueur = getJoueur;
        hote.Appels().SetModeleTable(table);
        documentAppele = &doc;
        vu = &v;
        // The number of libraries held once the scan is over; the tests compare with it to see
        // that a call left nothing loaded.
        depart = hote.Bibliotheques().GetNombre();
    }
    void TearDown() override {
        documentAppele = nullptr;
        vu = nullptr;
    }

    // Declared before hote because members are built in this order and hote needs the folder's
    // path. They are destroyed in reverse, so the folder also outlasts the host.
    hote::Dossier d;
    CHote hote{d.chemin(), hote::programme()};
    Document doc;
    Vu v;
    std::size_t depart = 0;
};

TEST_F(Appels, ImportThroughTheFilterOfTheExtension) {
    d.ecrire("joueurs.FLT", "DUPONT;Jean;1234567A;H\nMARTIN;Anne;;F\n");
    // An unrelated word, so that the versions recorded below can only have been set for the call.
    SetVersionDll(0x01020304);
    EXPECT_TRUE(hote.Appels().Importer(doc, d.chemin("joueurs.FLT")));
    // The filter worked with the document's token and its own version word.
    EXPECT_EQ(v.jetons, (std::vector<VtrDocument>{0x00020001, 0x00020001}));
    // Two entries, one for each line of the file, as the filter adds its players one by one.
    EXPECT_EQ(v.versions, (std::vector<std::uint32_t>{0x00090908, 0x00090908}));
    ASSERT_EQ(doc.joueurs.size(), 2u);
    EXPECT_EQ(doc.joueurs[0].nom, "DUPONT");
    EXPECT_EQ(doc.joueurs[0].licence, "1234567A");
    EXPECT_EQ(doc.joueurs[1].sexe, 'F');
    EXPECT_EQ(doc.validations, (std::vector<std::string>{"+Importer joueurs"}));
    EXPECT_EQ(doc.abandons, 1);
    // Loaded for the call only.
    EXPECT_FALSE(charge(d.chemin("vtrfiltre.so")));
    EXPECT_EQ(hote.Bibliotheques().GetNombre(), depart);
    EXPECT_TRUE(doc.lignes.empty());
}

TEST_F(Appels, ImportThatReadsNoPlayerIsDiscarded) {
    d.ecrire("vide.flt", "");
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("vide.flt")));
    EXPECT_TRUE(doc.validations.empty()) << "no working copy, nothing to commit";
    // A copy left in place beforehand gives the host something to discard, and it must do so as no
    // player was read.
    doc.copie = true;
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("vide.flt")));
    EXPECT_EQ(doc.validations, (std::vector<std::string>{"-Importer joueurs"}));
}

TEST_F(Appels, ImportRefusals) {
    // No filter for the extension, or no extension: nothing happens.
    for (const char* nom : {"joueurs.txt", "joueurs", "joueurs.", "flt"}) {
        // The names cover an extension with no filter, no dot at all, a dot with nothing after it,
        // and a bare "flt" that is a name and not an extension.
        EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin(nom))) << nom;
    }
    EXPECT_TRUE(doc.lignes.empty());
    // A filter without ImportJoueurs.
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("x.imp")));
    // The literal is cut after \xE9 because the "e" that follows is a hex digit and would join the
    // escape.
    EXPECT_EQ(doc.lignes, (std::vector<std::string>{"Importation non support\xE9"
                                                    "e par ce filtre"}));
    EXPECT_FALSE(charge(d.chemin("vtrimportseul.so")));
    // A filter gone since the scan.
    doc.lignes.clear();
    // The library was recorded by the scan, so the extension is still known and the failure comes
    // only when it is loaded.
    std::remove(d.chemin("vtrfiltre.so").c_str());
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("x.flt")));
    ASSERT_EQ(doc.lignes.size(), 2u);
    EXPECT_EQ(doc.lignes[0], "Chargement de la DLL de filtre impossible");
    // rfind from position 0 tests only whether the line starts with the path; what follows is left
    // free.
    EXPECT_EQ(doc.lignes[1].rfind(d.chemin("vtrfiltre.so"), 0), 0u) << doc.lignes[1];
    EXPECT_EQ(hote.Bibliotheques().GetNombre(), depart);
    // None of the refused imports got as far as calling a player function of the host.
    EXPECT_TRUE(v.jetons.empty());
}

TEST_F(Appels, ImportOfATournamentFile) {
    // A tournament file is read by the document itself, without a filter, and the extension
    // matches in capitals as well.
    EXPECT_TRUE(hote.Appels().Importer(doc, d.chemin("autre.VTR")));
    EXPECT_EQ(doc.lus, (std::vector<std::string>{d.chemin("autre.VTR")}));
    EXPECT_EQ(doc.validations, (std::vector<std::string>{"+Importer joueurs"}));

    doc.validations.clear();
    // A file that cannot be opened adds a message naming its path; one that opens but cannot be
    // read adds none here. Neither leads to a commit or a discard.
    doc.lecture = IDocumentHote::Lecture::NonOuvert;
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("absent.vtr")));
    EXPECT_EQ(doc.lignes, (std::vector<std::string>{"Erreur d'ouverture du fichier " +
                                                    d.chemin("absent.vtr")}));
    doc.lecture = IDocumentHote::Lecture::Illisible;
    doc.lignes.clear();
    EXPECT_FALSE(hote.Appels().Importer(doc, d.chemin("abime.vtr")));
    EXPECT_TRUE(doc.lignes.empty());
    EXPECT_TRUE(doc.validations.empty());
}

TEST_F(Appels, ExportThroughTheChosenFilter) {
    doc.joueurs = {{"DUPONT", "Jean", "1234567A", 'H'}, {"MARTIN", "Anne", "", 'F'}};
    const std::string chemin = d.chemin("sortie.flt");
    // Filters are numbered from 1, and number 2 is the one for "flt".
    EXPECT_EQ(hote.Appels().Exporter(doc, 2, chemin), 1);
    EXPECT_EQ(lire(chemin), "DUPONT;Jean;1234567A;H\nMARTIN;Anne;;F\n");
    EXPECT_EQ(v.versions.front(), 0x00090908u);
    EXPECT_EQ(doc.abandons, 1);
    EXPECT_FALSE(charge(d.chemin("vtrfiltre.so")));

    // A filter without ExportJoueurs; filters that are not recorded.
    EXPECT_EQ(hote.Appels().Exporter(doc, 1, d.chemin("x.exp")), 0);
    EXPECT_EQ(doc.lignes, (std::vector<std::string>{"Exportation non support\xE9"
                                                    "e par ce filtre"}));
    // Three filters are recorded, so 0 and 4 lie just outside the valid numbers 1 to 3.
    for (const int n : {0, 4, -1, 17})
        EXPECT_EQ(hote.Appels().Exporter(doc, n, chemin), 0) << n;
    EXPECT_EQ(hote.Bibliotheques().GetNombre(), depart);
}

TEST_F(Appels, ExportDialogChoices) {
    const CListesExtensions& l = hote.Listes();
    // Numbers 1 to 3 are kept as they are; anything else, zero and negatives included, falls back
    // to the first filter.
    const struct {
        int iFilter, attendu;
    } initial[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {16, 1}, {17, 1}, {-5, 1}};
    for (const auto& c : initial)
        EXPECT_EQ(FiltreExportInitial(l, c.iFilter), c.attendu) << c.iFilter;
    EXPECT_EQ(ExtensionExport(l, 1), "exp");
    EXPECT_EQ(ExtensionExport(l, 2), "flt");
    EXPECT_EQ(ExtensionExport(l, 9), "");
}

// Adds a main window to the host, without which no menu item can be added.
class Extensions : public Appels {
protected:
    void SetUp() override {
        Appels::SetUp();
        hote.SetFenetre(&fenetre);
    }
    Fenetre fenetre;
};

TEST_F(Extensions, InitDllAddsMenuItemsWithItsVersionWord) {
    hote.Appels().InitialiserExtensions(doc);
    // Each of the two extensions adds a separator and two items. Separators are logged with
    // command 0 and use up no number, so the items run from 4500 to 4503 without a gap.
    EXPECT_EQ(fenetre.menus,
              (std::vector<std::string>{"4:-:0", "4:&Essai:4500", "4:Essai &actif:4501", "4:-:0",
                                        "4:&Essai:4502", "4:Essai &actif:4503"}));
    const CMenusExtensions& m = hote.Menus();
    // Four and not six: the separators are not kept in the list.
    ASSERT_EQ(m.GetElements().size(), 4u);
    // From the last extension found to the first.
    EXPECT_EQ(m.Get(4500)->versionDll, 0x00090907u); // vtrplusieurs.so
    EXPECT_EQ(m.Get(4502)->versionDll, 0x00090906u); // vtrinit.so
    EXPECT_EQ(m.Get(4500)->aide, "Aide de l'essai");
    EXPECT_EQ(m.Get(4501)->aide, "");
    EXPECT_EQ(m.Get(4500)->valeur, 3);
    EXPECT_EQ(m.Get(4504), nullptr);
    EXPECT_EQ(m.Get(4499), nullptr);
    EXPECT_EQ(doc.abandons, 2);
}

TEST_F(Extensions, MenuCommandsCommitOrDiscardTheWorkingCopy) {
    hote.Appels().InitialiserExtensions(doc);
    // Cleared so that the words read after each command show which extension's version was put in
    // force.
    SetVersionDll(0);
    // Without working copy the command's own answer.
    EXPECT_TRUE(hote.Appels().AppelerMenu(doc, 4500));
    EXPECT_EQ(GetVersionDllCourante(), 0x00090907u);
    EXPECT_FALSE(hote.Appels().AppelerMenu(doc, 4503));
    EXPECT_EQ(GetVersionDllCourante(), 0x00090906u);
    EXPECT_TRUE(doc.validations.empty());
    // With one: committed under the item's text when accepted.
    doc.copie = true;
    EXPECT_TRUE(hote.Appels().AppelerMenu(doc, 4500));
    // Set again because the commit just before ended the copy.
    doc.copie = true;
    EXPECT_FALSE(hote.Appels().AppelerMenu(doc, 4501));
    EXPECT_EQ(doc.validations, (std::vector<std::string>{"+&Essai", "-Essai &actif"}));
    // No item has this number, so there is nothing to call.
    EXPECT_FALSE(hote.Appels().AppelerMenu(doc, 4600));

    // Enable tests get the item index; no test means enabled.
    EXPECT_TRUE(hote.Appels().IsMenuActif(doc, 4500));
    EXPECT_FALSE(hote.Appels().IsMenuActif(doc, 4501));
    EXPECT_TRUE(hote.Appels().IsMenuActif(doc, 4502));
    EXPECT_FALSE(hote.Appels().IsMenuActif(doc, 4503));
    EXPECT_FALSE(hote.Appels().IsMenuActif(doc, 4499));
}

// Gives the items below a command that is not null, as a text item is refused without one.
std::int32_t VTR_CALL commandeVide(VtrDocument, VtrFenetre*, std::int32_t, FonctionsHote*) {
    return 1;
}

TEST_F(Extensions, MenuItemsRefused) {
    // This is the host's own function, since SetUp replaces only the two for players.
    const PFN_HoteAjouterMenu ajouter = hote.Appels().GetModeleTable().HoteAjouterMenu;
    DllMenu m{};
    m.taille = kTailleDllMenu;
    m.position = MENU_OUTIL;
    m.texte = "Item";
    m.commande = commandeVide;
    EXPECT_EQ(ajouter(nullptr), 0);
    // A size word short of the first version, a text item without command,
    // a menu the window does not have.
    DllMenu court = m;
    court.taille = kTailleMinDllMenu - 1;
    EXPECT_EQ(ajouter(&court), 0);
    DllMenu sansCommande = m;
    sansCommande.commande = nullptr;
    EXPECT_EQ(ajouter(&sansCommande), 0);
    DllMenu ailleurs = m;
    ailleurs.position = 12;
    EXPECT_EQ(ajouter(&ailleurs), 0);
    EXPECT_TRUE(hote.Menus().GetElements().empty());

    // The help text is read only when the size word covers its pointer.
    DllMenu sansAide = m;
    sansAide.taille = kTailleMinDllMenu;
    sansAide.aide = "jamais lu";
    // The first item accepted gets 4500, which shows that the refusals above used up no number.
    EXPECT_EQ(ajouter(&sansAide), 1);
    EXPECT_EQ(hote.Menus().Get(4500)->aide, "");

    // A text without terminator is cut.
    std::vector<char> long_(CMenusExtensions::kLongueurTexteMax + 40, 'A');
    DllMenu sansFin = m;
    sansFin.texte = long_.data();
    EXPECT_EQ(ajouter(&sansFin), 1);
    EXPECT_EQ(hote.Menus().Get(4501)->texte.size(), CMenusExtensions::kLongueurTexteMax);

    // Fifty text items in the whole run; separators do not count.
    for (int i = 0; i < 60; ++i)
        ajouter(&m);
    EXPECT_EQ(hote.Menus().GetElements().size(), 50u);
    EXPECT_EQ(hote.Menus().GetElements().back().commande, 4549);
    EXPECT_EQ(ajouter(&m), 0);
    DllMenu separateur = m;
    separateur.texte = nullptr;
    // A separator, marked by its null text, is still accepted after the limit on text items has
    // been reached.
    EXPECT_EQ(ajouter(&separateur), 1);

    // Without main window nothing is added.
    hote.SetFenetre(nullptr);
    EXPECT_EQ(ajouter(&separateur), 0);
}

TEST_F(Appels, PrintLibraryFromFirstUseToTheEndOfTheJob) {
    SharedLibrary* b = hote.Appels().ChargerPrint(doc, "vtrprint.so");
    ASSERT_NE(b, nullptr);
    DllImpression imp{};
    imp.taille = kTailleDllImpression;
    imp.phase = IMP_COMPTER;
    // Cleared so that the word checked after the call is the print library's own.
    SetVersionDll(0);
    EXPECT_EQ(hote.Appels().AppelerPrint(doc, b, nullptr, &imp), 1);
    EXPECT_EQ(GetVersionDllCourante(), 0x00090904u);
    EXPECT_EQ(imp.page, 2);
    EXPECT_EQ(imp.orientation, 2);
    // Unlike a filter, the library stays loaded between calls, until LibererPrint.
    EXPECT_TRUE(charge(d.chemin("vtrprint.so")));
    hote.Appels().LibererPrint(b);
    EXPECT_FALSE(charge(d.chemin("vtrprint.so")));
    // A handle already freed is not called.
    EXPECT_EQ(hote.Appels().AppelerPrint(doc, b, nullptr, &imp), 0);

    // A library without Print says so, and is freed.
    EXPECT_EQ(hote.Appels().ChargerPrint(doc, "vtrprintvide.so"), nullptr);
    ASSERT_EQ(doc.lignes.size(), 1u);
    EXPECT_NE(doc.lignes[0].find("Print"), std::string::npos) << doc.lignes[0];
    EXPECT_EQ(hote.Appels().ChargerPrint(doc, "vtrabsent.so"), nullptr);
    // The missing library adds two lines to the one already there, as the vanished filter did in
    // ImportRefusals.
    EXPECT_EQ(doc.lignes.size(), 3u);
    // Back to the starting count: neither the library without Print nor the absent one remains
    // held.
    EXPECT_EQ(hote.Bibliotheques().GetNombre(), depart);
}

} // namespace
