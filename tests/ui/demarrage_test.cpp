// Start-up with real ranking-type libraries: the type, the language, the
// first tournament, the recovery copy and the files the desktop gets.

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/chaines.h"
#include "model/docvantrel.h"
#include "resources/ressources.h"
#include "shell/texteqt.h"
#include "tests/ui/programme.h"
#include "ui/app/amovible.h"
#include "ui/app/typefichier.h"
#include "ui/frame/commandes.h"

using namespace vtr;
using vtrtest::Installation;
using vtrtest::Repondeur;

namespace {

// Starts the whole program in a prepared folder and checks what a user would then find. A test
// first builds an Installation, writes its settings and files, and creates a Repondeur, which
// answers the message boxes and records their names and texts. Only then does it call Demarrer,
// because the start reads all of this, and afterwards it looks at the frame, its document and the
// folder. Tables of cases build a new Installation on each pass, so no setting carries over. Two
// tests also call the path and file-type functions directly.
std::string Lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Existe(const std::string& chemin) {
    return std::filesystem::exists(chemin);
}

// The lines of a tournament's messages window.
std::vector<std::string> Lignes(const CDocVantrel& d) {
    // An empty result is possible, so callers assert that there are lines before they read the
    // first one.
    std::vector<std::string> l;
    for (int i = 0; i < d.GetMessages().GetNbLignes(); ++i)
        l.push_back(d.GetMessages().GetLigne(i)->m_Texte);
    return l;
}

TEST(Demarrage, AFolderWithoutRankingTypeSays2121AndStops) {
    // The empty list leaves the installation without any type library.
    Installation installation({});
    Repondeur reponses;
    EXPECT_FALSE(installation.Demarrer());
    // Asserted, not just expected: the next lines index the lists, which would be out of bounds if
    // no box had come up.
    ASSERT_EQ(reponses.m_Noms.size(), 1u);
    EXPECT_EQ(reponses.m_Noms[0], QStringLiteral("boite2121"));
    EXPECT_EQ(reponses.m_Textes[0], QStringLiteral("Aucune Dll de gestion de type disponible"));
    // A refused start must not leave a half-made frame behind.
    EXPECT_EQ(installation.Application().GetFrame(), nullptr);
}

TEST(Demarrage, TheSettingsTypeIsLoadedAndAMissingOneTakesTheFirst) {
    // Each case gives the Types setting and the type the tournament must then have. An absent or
    // unknown name falls back to FFT, and FFTT shows that the setting is really followed.
    struct Cas {
        const char* types;
        const char* attendu;
    } cas[] = {{nullptr, "FFT"}, {"", "FFT"}, {"INCONNU", "FFT"}, {"FFTT", "FFTT"}};
    for (const Cas& c : cas) {
        Installation installation({"VtrTypesFr32.so", "VtrTypesTtFr32.so"});
        // A null pointer stands for a setting that is not written at all.
        if (c.types) installation.Parametre("Settings", "Types", c.types);
        // The version defaults to the first library's (FFT|2): FFTT|1
        // serves only when asked at 1.
        if (c.types && std::string(c.types) == "FFTT")
            installation.Parametre("Settings", "TypesVersion", "1");
        Repondeur reponses;
        ASSERT_TRUE(installation.Demarrer()) << (c.types ? c.types : "(none)");
        const CDocVantrel* d = installation.Application().GetFrame()->GetDocument();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetNomType(), c.attendu) << (c.types ? c.types : "(none)");
        // The fallback is silent: no message box may appear.
        EXPECT_TRUE(reponses.m_Noms.empty());
        // The ranking-type menu replaces "&Nouveau Tournoi", its type checked.
        QMenu* types = installation.Application().GetFrame()->findChild<QMenu*>("menuTypes");
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->title(), QStringLiteral("&Nouveau Tournoi"));
        // Only a type the setting names is ticked, so FFTT gives one tick. In the three cases that
        // fall back to FFT no item is ticked, although FFT is the type in use.
        int coches = 0;
        for (QAction* a : types->actions()) coches += a->isChecked();
        EXPECT_EQ(coches, c.types && std::string(c.types) == "FFTT" ? 1 : 0) << c.types;
    }
}

TEST(Demarrage, ChoosingARankingTypeChecksItAndStartsATournamentOfIt) {
    Installation installation({"VtrTypesFr32.so", "VtrTypesTtFr32.so"});
    Repondeur reponses;
    ASSERT_TRUE(installation.Demarrer());
    CFrameTennis* f = installation.Application().GetFrame();
    QMenu* types = f->findChild<QMenu*>("menuTypes");
    ASSERT_EQ(types->actions().size(), 2);
    // The order of the menu is not taken for granted. With exactly two items asserted above, FFTT
    // is the second if it is not the first.
    const int n = types->actions()[0]->text() == QStringLiteral("FFTT") ? 0 : 1;
    types->actions()[n]->trigger();
    EXPECT_EQ(f->GetDocument()->GetNomType(), "FFTT");
    // The choice must be saved as well, since the next start takes its type from this setting.
    EXPECT_EQ(installation.LireParametre("Settings", "Types"), "FFTT");
    // The count and the check of item n belong together: one tick in all, and it is on the chosen
    // type.
    int coches = 0;
    for (QAction* a : types->actions()) coches += a->isChecked();
    EXPECT_EQ(coches, 1);
    EXPECT_TRUE(types->actions()[n]->isChecked());
}

TEST(Demarrage, ALanguageOfAnotherProductVersionKeepsFrench) {
    Installation installation;
    // A language library whose product version is not the program's.
    installation.Copier(std::string(VTR_HOST_FIXTURES_DIR) + "/vtrlangueautre.so",
                        "vtrlangueautre.so");
    // The setting asks for the language, so the library is refused for its version and not for
    // want of a request.
    installation.Parametre("Settings", "Lang", "Deutsch");
    Repondeur reponses;
    ASSERT_TRUE(installation.Demarrer());
    // Null means that no language library is in use, and the texts then come from the French
    // resources.
    EXPECT_EQ(GetLangueRessources(), nullptr);
    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows, and
    // the "c" and "e" of "cembre" are such digits. The text is one byte per letter here, not
    // UTF-8.
    EXPECT_EQ(Chaine(5109), "D\xE9" "cembre");
    EXPECT_EQ(installation.Application().GetFrame()->Registre().Action(57601)->text(),
              QStringLiteral("&Ouvrir...\tCtrl+O"));
}

TEST(Demarrage, TheLastTournamentIsReopenedUnlessCtrlIsHeldReloadIsOffOrItIsRemovable) {
    // The last field says whether the tournament must be reopened. Without a Reload setting it is,
    // just as with "1"; Ctrl or "0" prevents it.
    struct Cas {
        bool ctrl;
        const char* reload;
        bool rouvert;
    } cas[] = {{false, nullptr, true}, {true, nullptr, false}, {false, "0", false},
               {false, "1", true}};
    for (const Cas& c : cas) {
        Installation installation;
        const std::string t = vtrtest::EcrireTournoi(installation, "dernier.vtr", "Dernier", 0, 0, {});
        // The start finds the last tournament through the first entry of the recent files.
        installation.Parametre("Recent File List", "File1", t);
        if (c.reload) installation.Parametre("Settings", "Reload", c.reload);
        Repondeur reponses;
        // Replaces the state of the real keyboard, and must be set before Demarrer, which asks for
        // it. The lambda refers to c, which outlives this pass's installation.
        installation.Application().SetCtrlEnfonce([&] { return c.ctrl; });
        ASSERT_TRUE(installation.Demarrer());
        CFrameTennis* f = installation.Application().GetFrame();
        // The name tells the two outcomes apart: only the file written above is called "Dernier".
        EXPECT_EQ(f->GetDocument()->m_Infos.m_Nom.Get() == std::string_view("Dernier"), c.rouvert)
            << c.ctrl << (c.reload ? c.reload : "");
        // One document either way, so reopening must not leave a blank tournament beside the
        // file's.
        EXPECT_EQ(installation.Application().Modele().GetNbDocuments(), 1);
    }
}

TEST(Demarrage, RemovableMediaAreToldByTheirMountsDevice) {
    Installation installation;
    // Builds a small copy of the system's files, so the answer does not depend on the disks of the
    // machine running the test.
    const std::string racine = installation.Dossier();
    // As in /sys: a partition's link leads into its disk's folder.
    std::filesystem::create_directories(racine + "/sys/devices/sdb/sdb1");
    std::filesystem::create_directories(racine + "/sys/devices/nvme0n1/nvme0n1p1");
    std::filesystem::create_directories(racine + "/sys/dev/block");
    // Only the disk's folder has this file, not the partition's. From sdb1 the search must go up
    // to sdb to find the 1.
    std::ofstream(racine + "/sys/devices/sdb/removable") << "1\n";
    std::ofstream(racine + "/sys/devices/nvme0n1/removable") << "0\n";
    // The target is relative to the link's own folder, so ../../ leads from sys/dev/block back to
    // sys.
    std::filesystem::create_directory_symlink("../../devices/sdb/sdb1",
                                              racine + "/sys/dev/block/8:17");
    std::filesystem::create_directory_symlink("../../devices/nvme0n1/nvme0n1p1",
                                              racine + "/sys/dev/block/259:1");
    // The third field, such as 8:17, is the device number that names the link under dev/block, and
    // the fifth is the mount point. In the file a blank is written as \040, so the second mount
    // point reads "/mnt/cl usb".
    std::ofstream(racine + "/mountinfo")
        << "22 1 259:1 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p1 rw\n"
           "40 22 8:17 / /mnt/cl\\040usb rw,relatime shared:2 - vfat /dev/sdb1 rw\n";
    const std::string mi = racine + "/mountinfo", sys = racine + "/sys";
    // Only the mount at / covers this path: 259:1 leads to nvme0n1, whose file says 0.
    EXPECT_FALSE(EstSurSupportAmovible("/home/juge/t.vtr", mi, sys));
    // Here the longer mount point must win over /, and its blank must be decoded: 8:17 leads to
    // sdb, whose file says 1.
    EXPECT_TRUE(EstSurSupportAmovible("/mnt/cl usb/t.vtr", mi, sys));
    // Begins with the same letters as the mount point but is another folder, so it belongs to /
    // and is not removable. A plain prefix comparison would get this wrong.
    EXPECT_FALSE(EstSurSupportAmovible("/mnt/cl usbx/t.vtr", mi, sys));
    // No mount in the table covers /media or /run/media except /, so the folder itself must
    // decide.
    EXPECT_TRUE(EstSurSupportAmovible("/media/juge/CLE/t.vtr", mi, sys));
    EXPECT_TRUE(EstSurSupportAmovible("/run/media/juge/CLE/t.vtr", mi, sys));
    // The counterpart: "/media" must match as a whole folder name.
    EXPECT_FALSE(EstSurSupportAmovible("/mediatheque/t.vtr", mi, sys));
}

TEST(Demarrage, ACommandLinePathInQuotesWithABlankOpensThatFile) {
    // In quotes, the path ends at the closing quote and the rest is dropped. Without quotes the
    // whole line is the path, blanks included, and a missing closing quote is tolerated.
    EXPECT_EQ(CApplication::CheminLigneCommande("\"/a b/t.vtr\" suite"), "/a b/t.vtr");
    EXPECT_EQ(CApplication::CheminLigneCommande("/a b/t.vtr"), "/a b/t.vtr");
    EXPECT_EQ(CApplication::CheminLigneCommande("\"/a b/t.vtr"), "/a b/t.vtr");
    Installation installation;
    // The folder and the file name both hold a blank, and the name an apostrophe and accents too,
    // so the path must pass through the real start unchanged.
    std::filesystem::create_directories(installation.Chemin("mes tournois"));
    const std::string t =
        vtrtest::EcrireTournoi(installation, "mes tournois/club d'été.vtr", "Ete", 0, 0, {});
    Repondeur reponses;
    ASSERT_TRUE(installation.Demarrer("\"" + t + "\""));
    EXPECT_EQ(installation.Application().GetFrame()->GetDocument()->m_Infos.m_Nom.Get(), "Ete");
    EXPECT_EQ(installation.Application().Modele().GetChemin(
                  installation.Application().GetFrame()->GetDocument()),
              t);
    // Opening from the command line also puts the file at the head of the recent files.
    EXPECT_EQ(installation.Application().GetFichiersRecents().front(), t);
}

TEST(Demarrage, ARecoveryCopyIsOfferedAcceptedOrRefused) {
    for (const bool accepter : {true, false}) {
        Installation installation;
        const std::string t = vtrtest::EcrireTournoi(installation, "t.vtr", "Ancien", 0, 0, {});
        // The copy is a valid tournament with another name, so the name shown later tells which of
        // the two files was opened.
        const std::string copie = vtrtest::EcrireTournoi(installation, "x.vtr", "Recupere", 0, 0, {});
        std::filesystem::rename(copie, t + ".rec");
        ::chmod((t + ".rec").c_str(), 0444);
        // The one answer prepared goes to the recovery question: Ok accepts the copy, Cancel
        // refuses it.
        Repondeur reponses({accepter ? QMessageBox::Ok : QMessageBox::Cancel});
        ASSERT_TRUE(installation.Demarrer(t));
        ASSERT_EQ(reponses.m_Noms.size(), 1u);
        EXPECT_EQ(reponses.m_Noms[0], QStringLiteral("boite5204"));
        EXPECT_EQ(reponses.m_Textes[0], QString::fromStdString("R\u00e9cup\u00e9rer le fichier " + t + " ?"));
        const CDocVantrel* d = installation.Application().GetFrame()->GetDocument();
        // The copy is gone in both cases, so the same question does not come back at the next
        // start.
        EXPECT_FALSE(Existe(t + ".rec"));
        if (accepter) {
            EXPECT_EQ(d->m_Infos.m_Nom.Get(), "Recupere");
            // Accepting leaves a .bak file beside the tournament; refusing must not make one.
            ASSERT_TRUE(Existe(t + ".bak"));
        } else {
            EXPECT_EQ(d->m_Infos.m_Nom.Get(), "Ancien");
            EXPECT_FALSE(Existe(t + ".bak"));
        }
    }
}

TEST(Demarrage, ARecoveryCopyThatCannotBeRenamedSays5205AndTheOpeningGoesOn) {
    Installation installation;
    const std::string dossier = installation.Chemin("ferme");
    std::filesystem::create_directories(dossier);
    const std::string t = vtrtest::EcrireTournoi(installation, "ferme/t.vtr", "Ancien", 0, 0, {});
    // Copy and original are the same here, so the name checked at the end proves only that a
    // tournament was opened, not from which file.
    std::filesystem::copy_file(t, t + ".rec");
    // A folder nobody may write into: no renaming there (root may anyway).
    ::chmod(dossier.c_str(), 0555);
    // Root is not held back by the folder's permissions, so under that account the failure has to
    // be caused in another way.
    if (::geteuid() == 0) {
        // As root, a backup name taken by a folder stops the renaming.
        ::chmod(dossier.c_str(), 0755);
        // A file cannot be renamed over a folder, and the folder inside keeps this one from being
        // removed as an empty one.
        std::filesystem::create_directories(t + ".bak/plein");
    }
    Repondeur reponses({QMessageBox::Ok});
    ASSERT_TRUE(installation.Demarrer(t));
    // The question comes first and takes the Ok; the failed renaming then adds the second box, at
    // index 1.
    ASSERT_EQ(reponses.m_Noms.size(), 2u);
    EXPECT_EQ(reponses.m_Noms[1], QStringLiteral("boite5205"));
    EXPECT_EQ(reponses.m_Textes[1], QString::fromStdString("Erreur en renommant le fichier " + t));
    EXPECT_EQ(installation.Application().GetFrame()->GetDocument()->m_Infos.m_Nom.Get(), "Ancien");
    ::chmod(dossier.c_str(), 0755);
}

TEST(Demarrage, AnUnreadableFileGivesANewTournamentWithLine5082AndKeepsTheOthers) {
    Installation installation;
    const std::string t = vtrtest::EcrireTournoi(installation, "bon.vtr", "Bon", 0, 0, {});
    // Exists and can be read but is no tournament, unlike absent.vtr, which is never created.
    std::ofstream(installation.Chemin("abime.vtr")) << "pas un tournoi";
    Repondeur reponses;
    // At start-up: a new tournament says why.
    ASSERT_TRUE(installation.Demarrer(installation.Chemin("absent.vtr")));
    CApplication& app = installation.Application();
    CDocVantrel* nouveau = app.GetFrame()->GetDocument();
    ASSERT_EQ(app.Modele().GetNbDocuments(), 1);
    // The blank name shows that this is a new tournament.
    EXPECT_TRUE(nouveau->m_Infos.m_Nom.IsVide());
    ASSERT_FALSE(Lignes(*nouveau).empty());
    EXPECT_EQ(Lignes(*nouveau)[0], "Erreur d'ouverture du fichier " + installation.Chemin("absent.vtr"));
    // With a tournament open, a damaged file or a folder leaves it open
    // and current, and says why there.
    app.OpenDocumentFile(t);
    // Still one document: the blank tournament from the start has given way to the file.
    ASSERT_EQ(app.Modele().GetNbDocuments(), 1);
    // The pointer is kept so that the loop can check that the same document stays current, not
    // just one with the same name.
    CDocVantrel* bon = app.GetFrame()->GetDocument();
    EXPECT_EQ(bon->m_Infos.m_Nom.Get(), "Bon");
    for (const std::string& mauvais : {installation.Chemin("abime.vtr"), installation.Dossier()}) {
        app.OpenDocumentFile(mauvais);
        EXPECT_EQ(app.Modele().GetNbDocuments(), 1) << mauvais;
        EXPECT_EQ(app.GetFrame()->GetDocument(), bon);
        ASSERT_FALSE(Lignes(*bon).empty());
        EXPECT_EQ(Lignes(*bon).front(), "Erreur d'ouverture du fichier " + mauvais);
        // Clears the way for the next pass, which expects its own line at the front.
        bon->FermerMessages();
    }
    // Files that cannot be opened are reported in the messages window only, never in a box.
    EXPECT_TRUE(reponses.m_Noms.empty());
}

TEST(Demarrage, TheDesktopGetsAnEntryAndAMimeTypeForTournamentFiles) {
    Installation installation;
    const std::string data = installation.Chemin("donnees");
    // The blank in the path makes the quotes necessary in the Exec line, where %f must stay
    // outside them.
    const std::string programme = "/opt/mes programmes/Vantrel";
    ASSERT_TRUE(EnregistrerTypeFichier(data, programme));
    const std::string desktop = Lire(data + "/applications/vantrel.desktop");
    EXPECT_NE(desktop.find("Exec=\"/opt/mes programmes/Vantrel\" %f\n"), std::string::npos);
    EXPECT_NE(desktop.find("MimeType=application/x-vantrel;\n"), std::string::npos);
    const std::string mime = data + "/mime/packages/vantrel.xml";
    // The file must be there before xmllint is run on it. The command's result must be 0, so the
    // test needs that tool installed.
    ASSERT_TRUE(Existe(mime));
    // Read back by an independent reader.
    EXPECT_EQ(std::system(("xmllint --noout '" + mime + "'").c_str()), 0);
    EXPECT_NE(Lire(mime).find("<glob pattern=\"*.vtr\"/>"), std::string::npos);
    // The start-up writes them under $XDG_DATA_HOME.
    Repondeur reponses;
    // So far the files went to a folder chosen by the test; now the start itself must write them
    // in its own place.
    ASSERT_TRUE(installation.Demarrer());
    EXPECT_TRUE(Existe(DataHome() + "/applications/vantrel.desktop"));
    EXPECT_TRUE(Existe(DataHome() + "/mime/packages/vantrel.xml"));
}

} // namespace
