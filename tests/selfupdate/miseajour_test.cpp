// The check and the install against the local HTTPS server, on a folder of
// real built programs and libraries, with a main program that records when
// it is asked to close.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "tests/selfupdate/banc.h"
#include "web/selfupdate/miseajour.h"

namespace {

// Keeps what the updater reports, in order and with repeats, because the tests compare whole
// sequences and also count how often one status came. Both lists grow under the mutex.
class Vue : public IAffichageMaj {
public:
    void AjouterMiseAJour(const std::string& t) override {
        std::lock_guard l(m);
        titres.push_back(t);
    }
    void SetStatut(int c) override {
        std::lock_guard l(m);
        statuts.push_back(c);
    }
    void SetPlageProgression(int maximum) override { plage = maximum; }
    void SetProgression(int p) override { position = p; }
    std::mutex m;
    std::vector<std::string> titres;
    std::vector<int> statuts;
    // -1 means that nothing was reported, which a reported 0 could not be told apart from.
    int plage = -1, position = -1;
};

// Stands for Vantrel: open until asked to close (and, when stubborn, even
// then). It notes whether the installer had already run when it was asked.
class Programme : public IProgrammePrincipal {
public:
    explicit Programme(std::string marque) : m_Marque(std::move(marque)) {}
    bool EstOuvert() override { return ouvert; }
    void DemanderFermeture() override {
        ++demandes;
        // Looked up at the moment of the request. After a successful install the marker exists in
        // any case, so a later look could not show which of the two came first.
        installeAvant = std::filesystem::exists(m_Marque);
        // A stubborn program counts the request but goes on answering that it is open.
        if (!tetu) ouvert = false;
    }
    bool ouvert = true, tetu = false, installeAvant = false;
    int demandes = 0;
    std::string m_Marque;
};

// The test framework builds a new fixture for each test, so bench, view and program start fresh.
// Within one test they are shared by all the rows of a table, which is why some loops clear the
// view.
class MiseAJour : public ::testing::Test {
protected:
    // The server's port is 0 when it did not start. A fatal failure here keeps the test body from
    // running against nothing.
    void SetUp() override { ASSERT_GT(b.m_Serveurs.bon, 0); }
    // The settings are taken from the bench at this point, so a test must publish its manifest and
    // set its parameters before the call. The context points at the fixture's view and program,
    // which outlive it. It is returned whole so that a test can inspect it or go on to the install
    // with it.
    std::unique_ptr<CContexteMaj> Verifier(bool demande = true) {
        auto c = std::make_unique<CContexteMaj>();
        c->parametres = b.Parametres();
        c->demande = demande;
        c->vue = &vue;
        c->programme = &programme;
        RechercherMisesAJour(*c);
        return c;
    }
    // The check, then the install when it found updates.
    short Installer() {
        auto c = Verifier();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // with a result. The state has this same value when the check has found updates and when
        // the install has succeeded, so tests of a successful install also look at the marker.
        EXPECT_EQ(c->etat, MAJ_EFFECTUEE);
        InstallerMiseAJour(*c);
        return c->etat;
    }
    // The test installer leaves this file when it runs, so its presence is the proof that it was
    // started.
    std::string Marque() const { return b.Fichier("installe.txt"); }

    banc::Banc b;
    Vue vue;
    // Built from the bench, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    Programme programme{b.Fichier("installe.txt")};
};

// Size and signature of the installer can be dummies here, because with nothing to update the
// install is not reached.
TEST_F(MiseAJour, EqualVersionsAreUpToDateAndAnsweredServiceSetsWebOk) {
    b.PublierManifeste(b.ElementsInstalles(), b.Url("/fichiers/installateur"), "10", "");
    // Starts from a value that the check does not write, so the "1" read at the end must come from
    // the check.
    b.Parametre("webOk", "7");
    auto c = Verifier();
    EXPECT_EQ(c->etat, MAJ_A_JOUR);
    EXPECT_FALSE(c->affiche);
    EXPECT_TRUE(vue.titres.empty());
    ASSERT_EQ(c->canal.m_Elements.size(), 3u);
    EXPECT_EQ(c->canal.m_Elements[0].m_Version, "1.0.0.0");
    EXPECT_EQ(c->canal.m_Elements[2].m_Version, "1.12.0.0");
    EXPECT_EQ(b.LireParametre("webOk"), "1");
    // The manifest does not outlive the check.
    EXPECT_TRUE(std::filesystem::is_empty(c->dossierTemp.path()));
}

TEST_F(MiseAJour, MissingAndDifferentFilesAreListed) {
    auto e = b.ElementsInstalles();
    e[0].version = "1.0.0.1";
    e.push_back({"Nouvelle extension", "VtrNouvelle32.so", "1.0.0.0"});
    b.PublierManifeste(e, b.Url("/fichiers/installateur"), "10", "");
    // Updates that are found are shown even when the user did not ask for the check.
    auto c = Verifier(false);
    EXPECT_EQ(c->etat, MAJ_EFFECTUEE);
    EXPECT_TRUE(c->affiche);
    // Two reasons put a file on the list: element 0 is installed with another version, and element
    // 3 is not in the folder at all. The titles come in manifest order, and the items that match
    // are left out.
    EXPECT_EQ(vue.titres, (std::vector<std::string>{"Fichier Vantrel", "Nouvelle extension"}));
    EXPECT_EQ(c->canal.m_Elements[0].m_Courant, 0);
    EXPECT_EQ(c->canal.m_Elements[1].m_Courant, 1);
    EXPECT_EQ(c->canal.m_Elements[3].m_Courant, 0);
}

TEST_F(MiseAJour, EachBadAnswerGivesItsState) {
    auto elements = b.ElementsInstalles();
    elements[0].version = "2";
    // url and chemin replace the bench's settings, and manifeste becomes the content of
    // manifeste.xml. The last two fields are the expected state and the expected stored webOk.
    struct Cas {
        const char* nom;
        std::string url, chemin;
        QByteArray manifeste;
        short etat;
        const char* webOk;
    };
    const std::string ok = "/fichiers/manifeste.xml";
    const std::string xml = "<?xml version=\"1.0\"?>\r\n";
    // A manifest with a single item of the given name, otherwise readable, so that the name alone
    // decides the result.
    auto element = [&](const std::string& nom) {
        return QByteArray::fromStdString(xml +
                                         "<channel><vtr:size>1</vtr:size><item><title>t</title>"
                                         "<vtr:name ver=\"1\">" +
                                         nom + "</vtr:name></item>");
    };
    // The rows fall into two groups. When no complete, accepted answer arrives, the state is
    // MAJ_SERVEUR_INACCESSIBLE and webOk is "0". Once the server has answered, webOk is "1" even
    // if the content is unusable. File names with a path in them make the whole description
    // unusable. A manifest without a channel or without items has nothing to compare and counts as
    // up to date. In the last row the explicit length 10 keeps the null byte inside the tag.
    const Cas cas[] = {
        {"sans_serveur", "https://localhost:1", ok, {}, MAJ_SERVEUR_INACCESSIBLE, "0"},
        {"certificat_expire",
         Serveurs::url(b.m_Serveurs.expire, ""),
         ok,
         {},
         MAJ_SERVEUR_INACCESSIBLE,
         "0"},
        {"autre_nom",
         Serveurs::url(b.m_Serveurs.mauvaisNom, ""),
         ok,
         {},
         MAJ_SERVEUR_INACCESSIBLE,
         "0"},
        {"ca_inconnue",
         Serveurs::url(b.m_Serveurs.inconnu, ""),
         ok,
         {},
         MAJ_SERVEUR_INACCESSIBLE,
         "0"},
        {"pas_https",
         "http://localhost:" + std::to_string(b.m_Serveurs.bon),
         ok,
         {},
         MAJ_SERVEUR_INACCESSIBLE,
         "0"},
        {"renvoi_apres_post",
         b.Url(""),
         "/renvoi?vers=/fichiers/manifeste.xml",
         {},
         MAJ_SERVEUR_INACCESSIBLE,
         "0"},
        {"erreur_500", b.Url(""), "/erreur", {}, MAJ_SERVEUR_INACCESSIBLE, "0"},
        {"coupe", b.Url(""), "/coupe", {}, MAJ_SERVEUR_INACCESSIBLE, "0"},
        {"absent", b.Url(""), "/fichiers/rien.xml", {}, MAJ_SERVEUR_INACCESSIBLE, "0"},
        {"sans_prologue", b.Url(""), ok, "<channel><item><title>t</title></item>",
         MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"vide", b.Url(""), "/vide", {}, MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"enorme", b.Url(""), ok, QByteArray::fromStdString(xml) + QByteArray(9 << 20, ' '),
         MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"sans_canal", b.Url(""), ok,
         QByteArray::fromStdString(xml + "<item><title>t</title></item>"), MAJ_A_JOUR, "1"},
        {"sans_elements", b.Url(""), ok, QByteArray::fromStdString(xml + "<channel></channel>"),
         MAJ_A_JOUR, "1"},
        {"parent", b.Url(""), ok, element("../../etc/passwd"), MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"sous_dossier", b.Url(""), ok, element("lib/VtrX.so"), MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"absolu", b.Url(""), ok, element("/etc/passwd"), MAJ_DESCRIPTION_INACCESSIBLE, "1"},
        {"ligne_longue", b.Url(""), ok,
         [&] {
             // Everything on one line of several kilobytes, all current.
             std::string x = xml + "<channel><vtr:version>2</vtr:version><vtr:url>u</vtr:url>";
             // 40 rounds over the three installed elements give 120 items, each with a title of
             // 300 letters: more than 36,000 characters without a line break.
             for (int i = 0; i < 40; ++i)
                 for (const auto& e : b.ElementsInstalles())
                     x += "<item><title>" + std::string(300, 'T') + "</title><vtr:name ver=\"" +
                          e.version + "\">" + e.nom + "</vtr:name></item>";
             return QByteArray::fromStdString(x);
         }(),
         MAJ_A_JOUR, "1"},
        {"elements_sans_fin", b.Url(""), ok,
         [&] {
             std::string x = xml + "<channel><vtr:version>2</vtr:version><vtr:url>u</vtr:url>";
             const auto e = b.ElementsInstalles()[0];
             // Grows to just over 7 MiB, which is still read, while the 9 MiB of the row "enorme"
             // are refused. The limit lies between the two, so changing it can break either row.
             while (x.size() < (7u << 20))
                 x += "<item><title>t</title><vtr:name ver=\"" + e.version + "\">" + e.nom +
                      "</vtr:name></item>\r\n";
             return QByteArray::fromStdString(x);
         }(),
         MAJ_A_JOUR, "1"},
        {"nul", b.Url(""), ok, QByteArray::fromStdString(xml) + QByteArray("<chan\0nel>", 10),
         MAJ_A_JOUR, "1"},
    };
    // The bench is the same for all rows, so address, path and manifest are all set again each
    // time, also where the row does not fetch the manifest.
    for (const auto& c : cas) {
        b.Parametre("url", c.url);
        b.Parametre("chemin", c.chemin);
        b.PublierBrut("manifeste.xml", c.manifeste);
        // The view outlives the row; titles left from an earlier one would be blamed on this one.
        vue.titres.clear();
        auto contexte = Verifier();
        EXPECT_EQ(contexte->etat, c.etat) << c.nom;
        EXPECT_EQ(b.LireParametre("webOk"), c.webOk) << c.nom;
        EXPECT_TRUE(vue.titres.empty()) << c.nom;
    }
}

// The first argument of PublierMiseAJour is what the server delivers and the second is what gets
// signed. Here they are the same bytes.
TEST_F(MiseAJour, ASignedInstallerRunsOnlyAfterTheCheckAndTheClose) {
    const QByteArray i = b.Installateur();
    b.PublierMiseAJour(i, i);
    EXPECT_EQ(Installer(), MAJ_EFFECTUEE);
    ASSERT_TRUE(std::filesystem::exists(Marque()));
    // The marker holds the arguments the installer received, one per line, starting with the name
    // it was run under.
    EXPECT_EQ(banc::Lire(Marque()).toStdString(),
              "Vantrel_Mise_A_Jour\n--silent\n--dir=" + b.Produit() + "\n");
    EXPECT_EQ(programme.demandes, 1);
    EXPECT_FALSE(programme.installeAvant);
    // Progress counts in steps of 100 bytes, rounded down: a file of 12,345 bytes would have a
    // range of 123. The last position equals the range, so the bar ends full.
    EXPECT_EQ(vue.plage, i.size() / 100);
    EXPECT_EQ(vue.position, i.size() / 100);
    // One waiting status only, because the program closes at the first request.
    EXPECT_EQ(vue.statuts, (std::vector<int>{kChaineTelechargement, kChaineAttenteFermeture,
                                             kChaineInstallation}));
}

TEST_F(MiseAJour, ABadInstallerIsRefusedAndNeverRunNorClosesTheProgram) {
    const QByteArray i = b.Installateur();
    QByteArray altere = i;
    // Flips a single bit and keeps the length, so a comparison of sizes cannot notice it and the
    // signature has to.
    altere[2000] = static_cast<char>(altere[2000] ^ 0x20);
    struct Cas {
        const char* nom;
        QByteArray publie, signe;
        bool etrangere;
    };
    // In the last row the bytes are the right ones and the signature fits them, but it was made
    // with another key.
    const Cas cas[] = {
        {"altere", altere, i, false},
        {"tronque", i.left(i.size() - 1), i, false},
        {"signe_par_un_autre", i, i, true},
    };
    for (const auto& c : cas) {
        b.PublierMiseAJour(c.publie, c.signe, c.etrangere);
        EXPECT_EQ(Installer(), MAJ_ERREUR_CHARGEMENT) << c.nom;
        EXPECT_FALSE(std::filesystem::exists(Marque())) << c.nom;
        // The refusal must come before the user's program is disturbed. The counter runs on over
        // the rows, so one request in any of them would show.
        EXPECT_EQ(programme.demandes, 0) << c.nom;
    }
}

TEST_F(MiseAJour, AnInstallerUnlikeTheManifestIsNotFetchedOrNotRun) {
    const QByteArray i = b.Installateur();
    const std::string sig = b.Signer(i);
    const std::string n = std::to_string(i.size());
    // The real installer is served with a valid signature and size, so a row that changes one of
    // these fields fails for that field alone.
    b.PublierBrut("installateur", i);
    auto e = b.ElementsInstalles();
    // A version lower than the installed one also counts as different. Without an update to
    // report, Installer would not get as far as the download.
    e[0].version = "0";
    struct Cas {
        const char* nom;
        std::string url, taille, signature;
        short etat;
    };
    const std::string port = std::to_string(b.m_Serveurs.bon);
    // Two states are told apart. An announcement that is not acceptable, or that does not fit what
    // was received, gives MAJ_ERREUR_CHARGEMENT; a download that the server redirects, cuts or
    // does not have gives MAJ_SERVEUR_INACCESSIBLE.
    const Cas cas[] = {
        {"un_octet_de_plus_annonce", b.Url("/fichiers/installateur"), std::to_string(i.size() + 1),
         sig, MAJ_ERREUR_CHARGEMENT},
        {"un_octet_de_moins_annonce", b.Url("/fichiers/installateur"), std::to_string(i.size() - 1),
         sig, MAJ_ERREUR_CHARGEMENT},
        {"sans_taille", b.Url("/fichiers/installateur"), "", sig, MAJ_ERREUR_CHARGEMENT},
        {"taille_enorme", b.Url("/fichiers/installateur"), "99999999999", sig,
         MAJ_ERREUR_CHARGEMENT},
        {"taille_negative", b.Url("/fichiers/installateur"), "-5", sig, MAJ_ERREUR_CHARGEMENT},
        {"sans_signature", b.Url("/fichiers/installateur"), n, "", MAJ_ERREUR_CHARGEMENT},
        {"autre_hote", b.Url("/fichiers/installateur", "127.0.0.1"), n, sig, MAJ_ERREUR_CHARGEMENT},
        {"pas_https", "http://localhost:" + port + "/fichiers/installateur", n, sig,
         MAJ_ERREUR_CHARGEMENT},
        {"fichier_local", "file:///bin/true", n, sig, MAJ_ERREUR_CHARGEMENT},
        {"renvoi", b.Url("/renvoi?vers=/fichiers/installateur"), n, sig, MAJ_SERVEUR_INACCESSIBLE},
        {"coupe", b.Url("/coupe"), n, sig, MAJ_SERVEUR_INACCESSIBLE},
        {"absent", b.Url("/fichiers/rien"), n, sig, MAJ_SERVEUR_INACCESSIBLE},
    };
    for (const auto& c : cas) {
        b.PublierManifeste(e, c.url, c.taille, c.signature);
        EXPECT_EQ(Installer(), c.etat) << c.nom;
        EXPECT_FALSE(std::filesystem::exists(Marque())) << c.nom;
        EXPECT_EQ(programme.demandes, 0) << c.nom;
    }
}

TEST_F(MiseAJour, AnInstallerThatFailsIsNotReportedDone) {
    const QByteArray i = b.Installateur();
    b.PublierMiseAJour(i, i);
    // The test installer reads its exit code from this file. It still leaves its marker, so the
    // doubtful state is about the result, not about the start.
    banc::Ecrire(b.Fichier("code-sortie"), "3");
    EXPECT_EQ(Installer(), MAJ_INSTALLATION_DOUTEUSE);
    EXPECT_TRUE(std::filesystem::exists(Marque()));

    // One that has not ended in time may have gone wrong.
    std::filesystem::remove(Marque());
    // Removed so that the delay alone decides the next part.
    std::filesystem::remove(b.Fichier("code-sortie"));
    banc::Ecrire(b.Fichier("attente-ms"), "1500");
    {
        // Installer() cannot be used here, because the waiting time has to be changed between the
        // check and the install.
        auto c = Verifier();
        // The installer waits 1500 ms before it writes its marker and the updater gives it 200 ms,
        // so the updater gives up first and the marker is still absent.
        c->parametres.attenteInstallateurMs = 200;
        InstallerMiseAJour(*c);
        EXPECT_EQ(c->etat, MAJ_INSTALLATION_DOUTEUSE);
        EXPECT_FALSE(std::filesystem::exists(Marque()));
    }
    std::filesystem::remove(b.Fichier("attente-ms"));

    // Signed bytes that are no program cannot start.
    std::filesystem::remove(Marque());
    const QByteArray texte = "ceci n'est pas un programme\n";
    b.PublierMiseAJour(texte, texte);
    // Signature and size are right, so the failure comes from starting the file. Nothing has run,
    // hence an error and not the doubtful state.
    EXPECT_EQ(Installer(), MAJ_ERREUR_CHARGEMENT);
    EXPECT_FALSE(std::filesystem::exists(Marque()));
}

TEST_F(MiseAJour, AProgramThatStaysOpenStopsTheInstall) {
    const QByteArray i = b.Installateur();
    b.PublierMiseAJour(i, i);
    programme.tetu = true;
    EXPECT_EQ(Installer(), MAJ_NON_FERME);
    // The program is asked once; the further tries only wait and look again.
    EXPECT_EQ(programme.demandes, 1);
    EXPECT_FALSE(std::filesystem::exists(Marque()));
    // One status line a try.
    EXPECT_EQ(std::count(vue.statuts.begin(), vue.statuts.end(), kChaineAttenteFermeture), 3);
}

} // namespace
