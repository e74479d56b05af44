// The three player checks of the tools extension, loaded by the real host
// over a French tennis tournament, against the local HTTPS check service:
// what reaches the desktop-services hook, what the service is sent, and
// the player completed in one step that can be undone.
#ifdef VTR_TOOLBOX_SO

#include <sys/stat.h>

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/commande.h"
#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/joueur.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/extensions.h"
#include "shell/fenetrehote.h"
#include "shell/hote.h"
#include "shell/interfacemodelehote.h"
#include "tests/printpack/application.h"
#include "tests/verification/ouvertures.h"
#include "tests/web/serveurs.h"
#include "web/common/clienthttp.h"

using namespace vtr;

namespace {

// Drives the extension's menu items from end to end. The fixture copies the libraries into a
// temporary program folder, lets the host load them and opens one document on the federation's
// type. A test then adds and selects a player, calls an item by its menu text, and reads the
// outcome from the document's messages, its command list and the addresses caught by Ouvertures.
// Settings written to the settings file steer the extension while it is loaded. The HTTPS server
// is shared by a test suite; the rest is rebuilt for each test.
struct Interface : CInterfaceModeleHote {
    Interface(CHote& h, std::string ini) : CInterfaceModeleHote(h), m_Ini(std::move(ini)) {}
    std::string GetCheminParametres() const override { return m_Ini; }
    int GetNbDocuments() const override { return 1; }
    CDocVantrel* GetDocument(int n) const override { return n == 0 ? m_Doc : nullptr; }
    std::string m_Ini;
    CDocVantrel* m_Doc = nullptr;
};

// GetSelection hands out whatever the test last stored in selection, so choosing a view or a
// player is a plain assignment. The other methods give neutral answers.
struct Fenetre : IFenetreHote {
    VtrFenetre* GetFenetre() override { return nullptr; }
    bool AjouterMenu(int, const std::string*, std::uint16_t) override { return true; }
    bool GetSelection(VtrDocument, ValeursSelection& s) override {
        s = selection;
        return true;
    }
    void SetSelection(VtrDocument, const SelectionLue&, std::uint16_t) override {}
    std::optional<int> GetLigneListe(VtrDocument, int) override { return std::nullopt; }
    ValeursSelection selection;
};

// The FFT licence of a number (seven digits and the key letter).
std::string LicenceFft(int n) {
    // Twenty-three letters: the alphabet without I, O and Q.
    constexpr char kLettres[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
    char t[16];
    // The letters repeat every 23 numbers: 1 gives 0000001A, 23 ends in Z and 24 in A again. The
    // number has to be at least 1, as 0 would index before the table.
    std::snprintf(t, sizeof t, "%07d%c", n, kLettres[(n - 1) % 23]);
    return t;
}

// A file that cannot be opened reads as an empty string, so the searches in its text fail rather
// than the read.
std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Menu texts in Latin-1, matched byte for byte by Commande. A single & marks the access key and &&
// stands for a literal ampersand, so both belong to the text.
const char* const kLicence = "V\xE9rification web par &licence";
const char* const kNom = "V\xE9rification web par &nom";
const char* const kCompleter = "Compl\xE9ter && v\xE9ri&fier sur le web";

class Verification : public ::testing::Test {
protected:
    // Runs once per suite, and again for the derived Swiss suite, which shares the same static
    // pointer; the matching teardown clears it in between.
    static void SetUpTestSuite() { serveurs_ = new Serveurs(VTR_SERVEUR_HTTPS); }
    static void TearDownTestSuite() {
        delete serveurs_;
        serveurs_ = nullptr;
    }

    void SetUp() override {
        Application();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its service.
        ASSERT_GT(serveurs_->bon, 0) << "the local HTTPS server did not start";
        ::setenv("VTR_PROGRAM_DIR", dossier.path().c_str(), 1);
        namespace fs = std::filesystem;
        // The libraries and the parameter file have to be in the folder before ChercherExtensions
        // looks for them.
        fs::copy_file(TypeSo(), dossier.filePath(fs::path(TypeSo()).filename().string()));
        fs::copy_file(VTR_TOOLBOX_SO, dossier.filePath("VtrToolbox32.so"));
        fs::copy_file(std::string(VTR_SOURCE) + "/types/vtrParam.ini",
                      dossier.filePath("vtrParam.ini"));
        ASSERT_TRUE(hote.ChercherExtensions());
        hote.SetFenetre(&fenetre);
        // Created only once the types are loaded; the check on its type name proves that the
        // document took the federation this fixture asked for.
        doc = std::make_unique<CDocVantrel>();
        interface.m_Doc = doc.get();
        ASSERT_EQ(doc->GetNomType(), NomType());
        modele = std::make_unique<CDocumentModele>(*doc, hote);
        hote.Appels().InitialiserExtensions(*modele);
        // The service of this run, once the extension has bound.
        Reglage("url", "https://localhost:" + std::to_string(serveurs_->bon));
        Reglage("autorites", serveurs_->ca());
    }
    // SetUp can rely on the overrides of a derived fixture because it runs after construction; the
    // same calls in a constructor would reach only these versions.
    virtual const char* TypeSo() const { return VTR_TYPESFR_SO; }
    virtual const char* NomType() const { return "FFT"; }
    void TearDown() override {
        // The model was built on a reference to the document, so it goes first.
        modele.reset();
        doc.reset();
        ::unsetenv("VTR_PROGRAM_DIR");
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed but carries on with
    // the old setting.
    void Reglage(const char* cle, const std::string& valeur) {
        ASSERT_TRUE(IniFile(vtr::settingsFile()).setString("VtrToolbox32", cle, valeur));
    }
    // A missing text records a failure and yields 0, so the test runs on to its other checks.
    std::uint32_t Commande(std::string_view texte) {
        for (const ElementMenu& e : hote.Menus().GetElements())
            if (e.texte == texte) return e.commande;
        ADD_FAILURE() << "no menu item " << texte;
        return 0;
    }
    bool Actif(std::string_view texte) {
        return hote.Appels().IsMenuActif(*modele, Commande(texte));
    }
    void Appeler(std::string_view texte) { hote.Appels().AppelerMenu(*modele, Commande(texte)); }

    // A player of the tournament, selected in the player list.
    int Joueur(int numero, const char* nom = "MARTIN", const char* prenom = "Jean") {
        CJoueur j(doc->GetTypes(), false);
        j.m_Nom = nom;
        j.m_Prenom = prenom;
        // Number 0 leaves the licence empty, for the checks that need a player without one.
        if (numero > 0) j.m_Licence->SetTexte(LicenceFft(numero).c_str(), 0);
        // 15/4 is also the ranking the service reports for player 1, so the ranking raises no
        // difference there until a test changes it.
        j.m_Classement->SetTexte("15/4", 0);
        j.m_ClassementDouble->SetTexte("15/4", 0);
        const int i = doc->AjouterJoueur(doc->GetNbJoueurs(), j, nullptr, false, false);
        EXPECT_GE(i, 0);
        // The new player becomes the selected one, so a call made straight afterwards is about
        // that player.
        Selectionner(i);
        return i;
    }
    void Selectionner(int joueur) {
        // The view counts as much as the index: with another view shown, the items are disabled
        // even when a player is set.
        fenetre.selection.vues = VUE_JOUEURS;
        fenetre.selection.joueur = static_cast<std::int16_t>(joueur);
    }
    std::vector<std::string> Lignes() const {
        std::vector<std::string> t;
        for (int i = 0; i < doc->GetMessages().GetNbLignes(); ++i)
            t.push_back(doc->GetMessages().GetLigne(i)->m_Texte);
        return t;
    }
    // A report line as the messages window shows it: the host names the
    // player the line refers to after it.
    static std::string Nomme(const std::string& texte) { return texte + " (MARTIN Jean)"; }
    std::string DerniereLigne() const {
        const std::vector<std::string> l = Lignes();
        return l.empty() ? std::string() : l.back();
    }

    static Serveurs* serveurs_;
    // Members are built in this order and destroyed in reverse: the folder comes before the host
    // that works in it, the host before the interface that refers to it, and the interface before
    // the object that installs it.
    vtr::TempDir dossier{"vtrverifhote"};
    CHote hote{dossier.path(), dossier.filePath("Vantrel")};
    Interface interface { hote, std::string(VTR_SOURCE) + "/types/vtrParam.ini" };
    CInterfaceModeleFixee installe{interface};
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<CDocumentModele> modele;
    // Catches addresses only while it lives, and starts with an empty list in each test, so the
    // counts below begin at zero.
    essai::Ouvertures ouvertures;
};

Serveurs* Verification::serveurs_ = nullptr;

} // namespace

TEST_F(Verification, CompletingFillsTheEmptyFieldsInOneStepAndReportsTheFirstDifference) {
    const int j = Joueur(1);
    // Club and birth year are left empty, to be filled. The ranking is set to 30/1 against the
    // service's 15/4, to be reported instead.
    doc->GetJoueur(j)->m_Classement->SetTexte("30/1", 0);
    ASSERT_TRUE(Actif(kCompleter));
    CListeCommandes& annulation = doc->GetListeCommandes();
    // Counted after the player was added, so the difference measures the check alone.
    const int avant = annulation.GetNbCommandes();

    Appeler(kCompleter);
    const CJoueur& joueur = *doc->GetJoueur(j);
    EXPECT_EQ(doc->GetNbJoueurs(), 1);
    EXPECT_EQ(joueur.m_Club.GetTexte(), "TC Lyon");
    EXPECT_EQ(joueur.m_Naissance.GetTexte(), "1990");
    // Two fields were filled, yet the list grew by one command; that is what lets a single undo
    // clear both.
    ASSERT_EQ(annulation.GetNbCommandes(), avant + 1);
    EXPECT_EQ(annulation.GetCourante()->GetNom(), "Mise \xE0 jour joueurs");
    // The first difference, the ranking, with the service's value; the
    // line refers to the player.
    EXPECT_EQ(DerniereLigne(), Nomme("Classement erron\xE9 --->15/4   "));
    EXPECT_EQ(
        doc->GetMessages().GetLigne(doc->GetMessages().GetNbLignes() - 1)->m_Reference.GetJoueur(),
        j);
    EXPECT_EQ(doc->GetMessages().GetTitre(), "V\xE9rification des informations joueur");

    // Now complete: nothing more to fill, no further step.
    Appeler(kCompleter);
    EXPECT_EQ(annulation.GetNbCommandes(), avant + 1);
    EXPECT_EQ(DerniereLigne(), Nomme("Classement erron\xE9 --->15/4   "));

    // One undo takes both fields back.
    ASSERT_TRUE(annulation.Annuler());
    EXPECT_EQ(doc->GetJoueur(j)->m_Club.GetTexte(), "");
    EXPECT_EQ(doc->GetJoueur(j)->m_Naissance.GetTexte(), "");
}

TEST_F(Verification, AnswersThatCannotBeUsedChangeNothing) {
    // The number picks the service's answer, and rapport is the line expected for it. The French
    // texts are split after \xE9 where the next letter could be a hex digit: written together,
    // \xE9f would be read as one longer escape.
    struct Cas {
        int numero;
        std::string rapport;
    } cas[] = {
        {2, "Joueur non r\xE9"
            "f\xE9"
            "renc\xE9 \xE0 la f\xE9"
            "d\xE9ration sous ce no --->" +
                LicenceFft(2) + "   "},
        {3, "Service Web non disponible ...."},  // no player element
        {4, "Service Web non disponible ...."},  // no error code
        {5, "Service Web non disponible ...."},  // ten elements
        {16, "Service Web non disponible ...."}, // the service fails
        {7, "Nom mal orthographi\xE9 --->MARTINEZ"},
    };
    for (const Cas& c : cas) {
        const int j = Joueur(c.numero);
        CJoueur& joueur = *doc->GetJoueur(j);
        // Filled in beforehand with a club of its own, so that an answer wrongly applied would
        // show as an overwritten field or an extra command.
        joueur.m_Club = "AS Caluire";
        joueur.m_Naissance.SetTexte("1990");
        const int avant = doc->GetListeCommandes().GetNbCommandes();
        Appeler(kCompleter);
        // For number 7 the player is MARTIN while the service answers MARTINEZ, so the report
        // gives the service's spelling.
        EXPECT_EQ(DerniereLigne(), Nomme(c.rapport)) << c.numero;
        EXPECT_EQ(doc->GetListeCommandes().GetNbCommandes(), avant) << c.numero;
        EXPECT_EQ(doc->GetJoueur(j)->m_Club.GetTexte(), "AS Caluire") << c.numero;
    }

    // Overlong texts are cut to the record's fields.
    const int j = Joueur(6);
    Appeler(kCompleter);
    // Nineteen characters of the name survive and, below, thirty-nine of the club. The club was
    // left empty for this player, so it is filled.
    EXPECT_EQ(DerniereLigne(), Nomme("Nom mal orthographi\xE9 --->" + std::string(19, 'W')));
    EXPECT_EQ(doc->GetJoueur(j)->m_Club.GetTexte(), std::string(39, 'W'));

    // No service where the settings point.
    Reglage("url", "https://localhost:" + std::to_string(serveurs_->mauvaisNom));
    // Player 1 is completed without trouble in the first test, so the failure here comes from the
    // changed address.
    Joueur(1);
    const int avant = doc->GetListeCommandes().GetNbCommandes();
    Appeler(kCompleter);
    EXPECT_EQ(DerniereLigne(), Nomme("Service Web non disponible ...."));
    EXPECT_EQ(doc->GetListeCommandes().GetNbCommandes(), avant);
    // Covers the whole test: completing a player reports in the messages and opens no page,
    // whatever the answer.
    EXPECT_TRUE(ouvertures.urls.empty());
}

TEST_F(Verification, TheFederationsPageIsSavedPrivatelyAndOpened) {
    Joueur(1);
    ASSERT_TRUE(Actif(kLicence));
    Appeler(kLicence);
    // Fatal, because the next line takes the first address without checking that there is one.
    ASSERT_EQ(ouvertures.urls.size(), 1u);
    const QUrl& url = ouvertures.urls[0];
    ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
    const std::string page = url.toLocalFile().toStdString();
    EXPECT_EQ(std::filesystem::path(page).filename(), "FFT.html");
    struct stat st {};
    ASSERT_EQ(::stat(std::filesystem::path(page).parent_path().c_str(), &st), 0);
    // Only the owner may enter or list the folder, so the page inside is out of reach of other
    // accounts, whatever the file's own mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    // The service's page, for the form it was posted, signed.
    const std::string contenu = Lire(page);
    EXPECT_NE(contenu.find("<h1>Fiche FFT</h1>"), std::string::npos);
    // A player created without flags is sent as H; the licence for number 1 is 0000001A.
    EXPECT_NE(contenu.find("<pre>LICENCE=" + LicenceFft(1) + "&SEXE=H&TYPE=html</pre>"),
              std::string::npos)
        << contenu;

    // A second check replaces the page.
    Joueur(8);
    Appeler(kLicence);
    ASSERT_EQ(ouvertures.urls.size(), 2u);
    // The path stays the same, so one page per federation is kept rather than one per check. The
    // next line makes sure that the content did change, to licence 0000008H.
    EXPECT_EQ(ouvertures.urls[1].toLocalFile().toStdString(), page);
    EXPECT_NE(Lire(page).find(LicenceFft(8)), std::string::npos);
}

TEST_F(Verification, ARedirectIsFollowedOnlyToTheServicesOwnHost) {
    const std::string port = std::to_string(serveurs_->bon);
    Joueur(11);
    Appeler(kLicence);
    ASSERT_EQ(ouvertures.urls.size(), 1u);
    // A redirect that is accepted goes to the desktop as an https address; no local copy is opened
    // for it.
    EXPECT_EQ(ouvertures.urls[0].toString().toStdString(),
              "https://localhost:" + port + "/fiche/" + LicenceFft(11));

    // Each address breaks the rule in its own way: two schemes that are not web pages, a foreign
    // host, and the service's own host and port over plain http. The last shows that a matching
    // host does not make up for the scheme.
    const std::pair<int, std::string> refuses[] = {
        {12, "file:///etc/passwd"},
        {13, "javascript:alert(1)"},
        {14, "https://ailleurs.example/fiche"},
        {15, "http://localhost:" + port + "/fiche"},
    };
    for (const auto& [numero, adresse] : refuses) {
        Joueur(numero);
        Appeler(kLicence);
        // Still the single address from the accepted redirect: a refusal must add none.
        EXPECT_EQ(ouvertures.urls.size(), 1u) << adresse;
        EXPECT_EQ(DerniereLigne(), Nomme("Page non affich\xE9"
                                         "e, adresse refus\xE9"
                                         "e --->Location: " +
                                         adresse));
    }
    // A failing service opens nothing either, nor does an answer too long
    // to be a player's page.
    for (const int numero : {16, 17}) {
        Joueur(numero);
        Appeler(kLicence);
        EXPECT_EQ(ouvertures.urls.size(), 1u) << numero;
    }
}

TEST_F(Verification, TheNameCheckSendsItsValuesEncoded) {
    // Chosen for the characters that matter in a query: the ampersand would start a new value if
    // sent raw, and the accent, spaces and apostrophe need handling too.
    Joueur(1, "LEF\xC8VRE & D'ARC", "R\xE9mi");
    ASSERT_TRUE(Actif(kNom));
    Appeler(kNom);
    ASSERT_EQ(ouvertures.urls.size(), 1u);
    const QUrl& url = ouvertures.urls[0];
    const std::string adresse = url.toString(QUrl::FullyEncoded).toStdString();
    // The accented E arrives as a plain E, spaces become +, the ampersand %26 and the apostrophe
    // %27.
    EXPECT_EQ(adresse,
              "https://localhost:" + std::to_string(serveurs_->bon) +
                  "/ws/12/controle/FFT.php?NOM=LEFEVRE+%26+D%27ARC&PRENOM=R&SEXE=H&TYPE=html");

    // The service reads back exactly the values sent.
    OptionsHttp o;
    // The client made here is separate from the extension's and needs the run's authority file
    // given to it directly.
    o.fichierAutorites = serveurs_->ca();
    CClientHttp client("test", o);
    const char* r = client.Telecharger(adresse.c_str(), false);
    ASSERT_NE(r, nullptr) << client.GetDerniereErreur();
    std::map<std::string, std::string> valeurs;
    std::istringstream lignes(r);
    // Each line of the answer is a name, an equals sign and the value in hex, two digits a byte:
    // TYPE=68746D6C reads as html. Hex keeps an ampersand or an accented byte unambiguous. The
    // bound i + 1 ignores an odd character left at the end.
    for (std::string l; std::getline(lignes, l);) {
        const std::size_t egal = l.find('=');
        std::string v;
        for (std::size_t i = egal + 1; i + 1 < l.size(); i += 2)
            v += static_cast<char>(std::stoi(l.substr(i, 2), nullptr, 16));
        valeurs[l.substr(0, egal)] = v;
    }
    EXPECT_EQ(valeurs["NOM"], "LEFEVRE & D'ARC");
    EXPECT_EQ(valeurs["PRENOM"], "R");
    EXPECT_EQ(valeurs["SEXE"], "H");
    EXPECT_EQ(valeurs["TYPE"], "html");
}

TEST_F(Verification, WhenTheItemsAreEnabled) {
    const int avecLicence = Joueur(1);
    // Adding this player also selects it, which does not matter here: the loop sets view and
    // player for each case.
    const int sansLicence = Joueur(0);
    struct Cas {
        const char* quoi;
        std::uint16_t vues;
        int joueur;
        bool licence, nom, completer;
    } cas[] = {
        {"a player with a licence", VUE_JOUEURS, avecLicence, true, true, true},
        {"a player without a licence", VUE_JOUEURS, sansLicence, false, true, false},
        {"no player selected", VUE_JOUEURS, -1, false, false, false},
        {"the planning shown", VUE_PLANNING, avecLicence, false, false, false},
    };
    // The name check needs a selected player but no licence, while the other two need both. In the
    // planning case the player with a licence is still set, so the view alone disables all three.
    for (const Cas& c : cas) {
        fenetre.selection.vues = c.vues;
        fenetre.selection.joueur = static_cast<std::int16_t>(c.joueur);
        EXPECT_EQ(Actif(kLicence), c.licence) << c.quoi;
        EXPECT_EQ(Actif(kNom), c.nom) << c.quoi;
        EXPECT_EQ(Actif(kCompleter), c.completer) << c.quoi;
    }
    // While the self-updater finds the web site silent.
    Selectionner(avecLicence);
    // Only completing depends on this setting, and it takes effect at the next query, without
    // loading the extension again.
    Reglage("webOk", "0");
    EXPECT_FALSE(Actif(kCompleter));
    EXPECT_TRUE(Actif(kLicence));
    Reglage("webOk", "1");
    EXPECT_TRUE(Actif(kCompleter));

    // Hosts before 0.9.9.8 hand no player the service could check.
    FonctionsHote table = hote.Appels().GetModeleTable();
    for (const auto& [version, actif] :
         {std::pair{0x00090907u, false}, std::pair{0x00090908u, true}}) {
        table.version = version;
        hote.Appels().SetModeleTable(table);
        EXPECT_EQ(Actif(kLicence), actif) << std::hex << version;
        EXPECT_EQ(Actif(kNom), actif) << std::hex << version;
    }
}

namespace {

// Only the type library and its expected name change; the whole setup, the server included, is
// inherited.
class VerificationSuisse : public Verification {
protected:
    const char* TypeSo() const override { return VTR_TYPESCH_SO; }
    const char* NomType() const override { return "Swiss"; }
};

} // namespace

TEST_F(VerificationSuisse, OtherTypesOpenTheirOwnPageInTheBrowser) {
    // Built by hand because the fixture's Joueur gives French licences and rankings.
    CJoueur j(doc->GetTypes(), false);
    j.m_Nom = "M\xDCLLER";
    j.m_Prenom = "Z\xF6"
                 "e";
    // This flag is what turns SEXE from H into F in both addresses.
    j.m_Flags = JOUEUR_FEMME;
    j.m_Licence->SetTexte("123456789", 0);
    const int i = doc->AjouterJoueur(0, j, nullptr, false, false);
    ASSERT_GE(i, 0);
    Selectionner(i);
    const std::string page =
        "https://localhost:" + std::to_string(serveurs_->bon) + "/ws/12/controle/Swiss.php";

    ASSERT_TRUE(Actif(kLicence));
    Appeler(kLicence);
    ASSERT_EQ(ouvertures.urls.size(), 1u);
    // The licence is sent in groups of three, two, three and one digits: 123456789 becomes
    // 123.45.678.9. The address goes straight to the browser, where the French check saves the
    // page first.
    EXPECT_EQ(ouvertures.urls[0].toString(QUrl::FullyEncoded).toStdString(),
              page + "?LICENCE=123.45.678.9&SEXE=F");
    Appeler(kNom);
    ASSERT_EQ(ouvertures.urls.size(), 2u);
    // The accented letter is kept here and sent as its Latin-1 byte, %DC, whereas the French check
    // sends a plain letter.
    EXPECT_EQ(ouvertures.urls[1].toString(QUrl::FullyEncoded).toStdString(),
              page + "?NOM=M%DCLLER&PRENOM=Z&SEXE=F&TYPE=html");
    // Completing needs the French federation's service.
    EXPECT_FALSE(Actif(kCompleter));

    // A base address that is not https opens nothing.
    Reglage("url", "http://localhost:" + std::to_string(serveurs_->bon));
    Appeler(kLicence);
    Appeler(kNom);
    // Host and port are those that worked above, so the scheme alone stops both checks and the
    // count stays at two.
    EXPECT_EQ(ouvertures.urls.size(), 2u);
}

#endif
