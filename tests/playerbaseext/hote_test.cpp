// The extension through the real host: its menu items, when they are
// enabled, and the tournament's players going into the base.
#include <QAction>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "model/joueur.h"
#include "platform/inifile.h"
#include "platform/mutexnomme.h"
#include "playerbase/common/basejoueurs.h"
#include "tests/dbase/pairs.h"
#include "tests/playerbaseext/fixture.h"

using namespace basetest;

namespace {

// Compares the whole label, ampersand included, and clicks the first match. The click returns only
// once everything it sets off is done, including any modal window it opens.
void Cliquer(QWidget* d, const QString& texte) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == texte) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << texte.toStdString();
}

} // namespace

// Walks the enable tests through their conditions one at a time: no player, one player, the lock
// held, and a base that cannot be used.
TEST_F(BaseHote, MenuItemsAndTheirStates) {
    Charger();
    // A separator and two tools items, then the help item on this host.
    ASSERT_EQ(fenetre.positions, (std::vector<int>{4, 4, 4, 7}));
    EXPECT_EQ(fenetre.textes[1], "&Ajouter dans la base...");
    EXPECT_EQ(fenetre.textes[2], "&Ouvrir la base...");
    EXPECT_EQ(fenetre.textes[3], "Extension base de joueur");
    // Binding made the empty base.
    EXPECT_TRUE(std::filesystem::exists(Base()));
    EXPECT_FALSE(Actif("&Ajouter dans la base...")) << "no player yet";
    EXPECT_TRUE(Actif("&Ouvrir la base..."));
    Joueur("MARTIN", "1234567V");
    EXPECT_TRUE(Actif("&Ajouter dans la base..."));

    // While the updater holds its lock, both are disabled.
    {
        // Taken by the test's own process, and released at the end of the block, after which the
        // same query must succeed again.
        vtr::MutexNomme verrou("MTX_VTRRANKWEB");
        ASSERT_TRUE(verrou.Possede());
        EXPECT_FALSE(Actif("&Ajouter dans la base..."));
        EXPECT_FALSE(Actif("&Ouvrir la base..."));
    }
    EXPECT_TRUE(Actif("&Ouvrir la base..."));

    // A missing base disables both (binding makes it again at the next
    // command, not at an enable test of a base removed meanwhile).
    std::filesystem::remove(Base());
    // A directory takes the base's name, so the path exists but no table can be opened or created
    // there.
    std::filesystem::create_directory(Base());
    EXPECT_FALSE(Actif("&Ajouter dans la base..."));
    EXPECT_FALSE(Actif("&Ouvrir la base..."));
}

TEST_F(BaseHote, UpdatingTheBaseFromTheTournament) {
    // 7 is 0x01, 0x02 and 0x04. Bit 0x40, which starts the updater along with the program, stays
    // off. The value has to be written before Charger loads the extension.
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "7");
    Charger();
    doc->m_Infos.m_Fin.SetTexte("14/07/2027");
    Joueur("MARTIN", "1234567V", "15/1");
    // The player without a licence is left out of the base and reported in the messages instead.
    Joueur("SANSLICENCE", "");
    Joueur("DURAND", "0123456R", "30");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) {
        auto radios = d->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 2);
        EXPECT_TRUE(radios[0]->isChecked());
        Cliquer(d, "OK");
    });
    const std::vector<Ligne> l = Lire(Base());
    // Three players give two records. Numbers follow the records and not the tournament: DURAND is
    // third there but gets 2.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].id, "1");
    EXPECT_EQ(l[0].nom, "MARTIN");
    EXPECT_EQ(l[0].licence, "1234567V");
    EXPECT_EQ(l[0].simple, "15/1");
    EXPECT_EQ(l[0].comment, "<MAJ> 14/07/2027");
    EXPECT_EQ(l[1].id, "2");
    EXPECT_EQ(l[1].nom, "DURAND");
    const auto m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "Num\xe9ro de licence manquant (SANSLICENCE Jean)"),
              m.end())
        << ::testing::PrintToString(m);
    // The messages are in code page 1252. The literal is split after \xe9 because the following
    // "e" is a hexadecimal digit and would be read as part of the escape.
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Copie des joueurs avec licence effectu\xe9"
                        "e. La base contient maintenant 2 joueurs"),
              m.end());
}

namespace {

// Answers the next question box with its button of that role.
void Repondre(QMessageBox::StandardButton bouton, bool* vu = nullptr) {
    // Must be called before the click that opens the question, since that click blocks until it is
    // answered. The pointer is copied into the timer, so the flag it names has to live until then.
    QTimer::singleShot(0, [bouton, vu] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr) << "no question";
        if (vu) *vu = true;
        QTest::mouseClick(m->button(bouton), Qt::LeftButton);
    });
}

// Picks the second radio button, which replaces the base instead of merging into it, and answers
// the confirmation that OK brings up. The answer is queued first because Cliquer does not return
// before it is given.
void Reinitialiser(QWidget* d, QMessageBox::StandardButton reponse, bool* demande) {
    auto radios = d->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    QTest::mouseClick(radios[1], Qt::LeftButton);
    ASSERT_TRUE(radios[1]->isChecked());
    Repondre(reponse, demande);
    Cliquer(d, "OK");
}

} // namespace

// Puts one player in the base, swaps the tournament's player for another, then reinitialises
// twice: refused first, accepted next. The two names tell which state the base and its backup are
// in.
TEST_F(BaseHote, ReinitialisingKeepsTheBackupAndRewordsAddresses) {
    // Options 0x01, 0x04 and 0x20.
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "37");
    // 37 is 1 + 4 + 32. With 0x20 on, the capital addresses set below are expected to come out
    // reworded.
    Charger();
    Joueur("ANCIEN", "0000001A");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) { Cliquer(d, "OK"); });
    ASSERT_EQ(Lire(Base()).size(), 1u);

    // With ANCIEN gone from the tournament, finding him in the base afterwards can only mean that
    // the old records were kept.
    ASSERT_TRUE(doc->SupprimerJoueur(0, false));
    Joueur("MARTIN", "1234567V");
    doc->GetJoueur(0)->m_Adresse1.Set("12 RUE DE LA PAIX");
    doc->GetJoueur(0)->m_Adresse2.Set("BATIMENT D'ANGLE");
    // A "no" keeps the dialog open; cancelling it then changes nothing.
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) {
        bool demande = false;
        Reinitialiser(d, QMessageBox::No, &demande);
        EXPECT_TRUE(demande);
        EXPECT_TRUE(d->isVisible());
        Cliquer(d, "Annuler");
    });
    // Still the old player: neither the refused question nor the cancelled dialog has written
    // anything.
    EXPECT_EQ(Lire(Base())[0].nom, "ANCIEN");
    AppelerAvec("&Ajouter dans la base...",
                [](QWidget* d) { Reinitialiser(d, QMessageBox::Yes, nullptr); });
    const auto l = Lire(Base());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nom, "MARTIN");
    // The street word goes to small letters while the other words get a capital: "RUE" gives
    // "rue", "DE LA PAIX" gives "De La Paix". An apostrophe also starts a word, hence "D'Angle" on
    // the next line.
    EXPECT_EQ(l[0].adresse1, "12 rue De La Paix");
    EXPECT_EQ(l[0].adresse2, "Batiment D'Angle");
    // The backup is the base before: the old player.
    std::filesystem::copy_file(dossier.filePath("BD_FFT.BAK"), runtime.filePath("BAK.DBF"));
    // Reads a copy, named as a table and kept in the other folder, so the backup itself stays
    // untouched.
    const auto b = Lire(runtime.filePath("BAK.DBF"));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].nom, "ANCIEN");
    // The settings keep the base worked on.
    EXPECT_EQ(vtr::IniFile(Ini()).getString("VtrPlayerBase32", "Archive"), Base());
}

// Adds two players, puts a referee's note on one of them, then merges a second tournament that
// knows less about both. It shows which values the base supplies, which comments survive and how
// records are numbered again.
TEST_F(BaseHote, MergingCompletesAKnownPlayerKeepsNotesAndReplacesMarks) {
    Charger();
    doc->m_Infos.m_Debut.SetTexte("01/06/2026");
    Joueur("CONNU", "1234567V", "15/1", "LYON", "12/05/1987");
    Joueur("AUTRE", "0123456R", "30", "NANTES");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) { Cliquer(d, "OK"); });
    // The referee noted the first player in the base.
    {
        vtr::dbase::CMoteurDbf m;
        vtr::dbase::CTableDbf t(m);
        ASSERT_EQ(t.Ouvrir(Base()), 0);
        // Record numbers start at 1, so this is CONNU. Reading the record first fills the buffer,
        // and writing it back then changes the comment alone.
        ASSERT_EQ(t.LireEnregistrement(1), 0);
        t.SetChamp(t.GetNumeroChamp("COMMENT"), "<!>Gaucher");
        ASSERT_EQ(t.EcrireEnregistrement(1), 0);
        t.Fermer();
    }
    ASSERT_EQ(Lire(Base())[1].comment, "<MAJ> 01/06/2026") << "no end date: the start date";

    // A new tournament: the known player without town or ranking, and a
    // new one.
    doc = std::make_unique<CDocVantrel>();
    // The interface and the model still refer to the tournament just replaced, so both are set
    // again before the host is asked for anything. The host and the extension stay loaded.
    interface->m_Doc = doc.get();
    modele = std::make_unique<vtr::CDocumentModele>(*doc, *hote);
    doc->m_Infos.m_Fin.SetTexte("14/07/2027");
    Joueur("NOUVEAU", "0000002B");
    Joueur("CONNU", "1234567V");
    Joueur("AUTRE", "0123456R");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) { Cliquer(d, "OK"); });
    const auto l = Lire(Base());
    ASSERT_EQ(l.size(), 3u);
    // The merged base follows the order of the new tournament: NOUVEAU comes first although he was
    // added last to the base.
    EXPECT_EQ(l[0].nom, "NOUVEAU");
    EXPECT_EQ(l[1].nom, "CONNU");
    EXPECT_EQ(l[1].simple, "15/1") << "completed by the base";
    // A comment starting with "<!>" is the referee's and stays. One starting with "<MAJ>" is a
    // dated mark, and AUTRE's goes from 01/06/2026 to 14/07/2027.
    EXPECT_EQ(l[1].comment, "<!>Gaucher");
    EXPECT_EQ(l[2].nom, "AUTRE");
    EXPECT_EQ(l[2].comment, "<MAJ> 14/07/2027") << "the earlier mark is replaced";
    // Numbers are given again from 1 in record order, so CONNU, the first record before the merge,
    // now has 2.
    for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].id, std::to_string(i + 1));
    EXPECT_EQ(l[0].comment, "<MAJ> 14/07/2027");
}

namespace {

// Tests the condition up to 500 times, 10 ms apart, so about five seconds. qWait keeps the event
// loop running meanwhile, which a plain sleep would not.
bool Attendre(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        QTest::qWait(10);
    }
    return false;
}

// A file that cannot be opened gives an empty list, which the size checks of the callers then
// report.
std::vector<std::string> LignesFichier(const std::string& chemin) {
    std::vector<std::string> l;
    std::ifstream in(chemin);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    return l;
}

} // namespace

// Loads the extension once for each value of the Archive setting and checks which base the updater
// receives. An empty value, a missing file and a symbolic link all fall back to the computed base;
// a regular file elsewhere is passed as it is.
TEST_F(BaseHote, UpdaterStartedAtProgramStartHoldsTheCommandsWhileItRuns) {
    struct Cas {
        const char* archive; // "" : the base itself
        bool baseAttendue;   // true: the computed base is passed
    } cas[] = {{"", true}, {"/absent/BD_FFT.DBF", true}, {"LIEN", true}, {"AUTRE", false}};
    std::filesystem::copy_file(VTR_FACTICE, dossier.filePath("vtrrankweb"));
    const std::string autre = dossier.filePath("BD_AUTRE.DBF");
    // This file is a copy of a program and no table, yet its path is accepted: the choice does not
    // depend on the content.
    std::filesystem::copy_file(VTR_FACTICE, autre);
    std::filesystem::create_symlink(autre, dossier.filePath("LIEN.DBF"));
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.archive);
        // A name of its own for each case, otherwise the wait below would find the file of the
        // case before and return at once.
        const std::string args = runtime.filePath("args" + std::to_string(n++));
        ::setenv("VTR_FACTICE_ARGS", args.c_str(), 1);
        std::string archive = c.archive;
        // "LIEN" and "AUTRE" are keys of the table above, turned into real paths here because the
        // folder is known only at run time.
        if (archive == "LIEN") archive = dossier.filePath("LIEN.DBF");
        if (archive == "AUTRE") archive = autre;
        vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Archive", archive);
        Charger();
        // The updater writes under another name and renames at the end, so the file is complete as
        // soon as it exists. It also takes its lock before writing, so from here on the lock is
        // known to be held.
        ASSERT_TRUE(Attendre([&] { return std::filesystem::exists(args); }));
        const auto a = LignesFichier(args);
        // The program's own path and four arguments, one a line.
        ASSERT_EQ(a.size(), 5u);
        // The copy runs, from a private folder, with an argument vector.
        EXPECT_NE(a[0], dossier.filePath("vtrrankweb"));
        EXPECT_EQ(std::filesystem::path(a[0]).filename(), "vtrrankweb");
        // Masks the folder's permissions with those of other users: none of read, write or search
        // may be left to them.
        EXPECT_EQ(std::filesystem::status(std::filesystem::path(a[0]).parent_path()).permissions() &
                      std::filesystem::perms::others_all,
                  std::filesystem::perms::none);
        // "-v 0" marks the start along with the program; the request made from the browser passes
        // "-v 1".
        EXPECT_EQ(std::vector<std::string>(a.begin() + 1, a.end()),
                  (std::vector<std::string>{"-v", "0", "-b", c.baseAttendue ? Base() : autre}));
        // Without a player the add command would be disabled anyway, and the next check would
        // prove nothing about the lock.
        Joueur("MARTIN", "1234567V");
        EXPECT_FALSE(Actif("&Ajouter dans la base..."));
        EXPECT_FALSE(Actif("&Ouvrir la base..."));
        // Writing a setting is just a way to create the file. The updater waits for its existence
        // and does not read it.
        vtr::IniFile(args + ".fin").setString("x", "x", "x");
        // The updater looks for that file every 10 ms, so the lock goes a little later and has to
        // be waited for.
        ASSERT_TRUE(Attendre([] { return !vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"); }));
        EXPECT_TRUE(Actif("&Ajouter dans la base..."));
        EXPECT_TRUE(Actif("&Ouvrir la base..."));
        EXPECT_TRUE(Messages().empty());
        // The updater starts when the extension is loaded, so each case needs a fresh load to have
        // its Archive value used.
        Decharger();
    }
    ::unsetenv("VTR_FACTICE_ARGS");
}

// Covers two silent starts: an updater that is present with its option off, then a missing updater
// with the option on.
TEST_F(BaseHote, NoUpdaterAtProgramStartIsSilentAndOptionOffStartsNothing) {
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "7");
    std::filesystem::copy_file(VTR_FACTICE, dossier.filePath("vtrrankweb"));
    const std::string args = runtime.filePath("args");
    ::setenv("VTR_FACTICE_ARGS", args.c_str(), 1);
    Charger();
    // That nothing starts can only be shown by giving it time: 300 ms before looking for the file.
    QTest::qWait(300);
    EXPECT_FALSE(std::filesystem::exists(args)) << "option 0x40 off";
    Decharger();
    ::unsetenv("VTR_FACTICE_ARGS");

    std::filesystem::remove(dossier.filePath("vtrrankweb"));
    // 71 is 7 + 64, so bit 0x40 is on again. With no program to run, the start must leave no
    // message.
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "71");
    Charger();
    EXPECT_TRUE(Messages().empty());
}

// Fills the base with 101 records directly, then merges two players while a timer looks for the
// progress window.
TEST_F(BaseHote, MergingIntoALargeBaseShowsItsProgress) {
    Charger();
    {
        vtr::dbase::CMoteurDbf m;
        vtr::dbase::CTableDbf t(m);
        ASSERT_EQ(t.Creer(Base(), vtr::playerbase::kChampsBase, true), 0);
        for (std::uint32_t n = 1; n <= 101; ++n) {
            // Zeroed first, so the fields not set here are empty, and given its size before it is
            // passed on.
            DllJoueur j{};
            j.taille = kTailleDllJoueur;
            std::snprintf(j.nom, sizeof j.nom, "ANCIEN%u", n);
            // Seven digits and a letter: n = 1 gives 0001001A and n = 101 gives 0001101A. All
            // differ from each other and from the two players added below, so no record is merged
            // with another.
            std::snprintf(j.licenceLongue, sizeof j.licenceLongue, "%07uA", n + 1000);
            ASSERT_EQ(vtr::playerbase::AjouterJoueurBase(t, j, n, {}), 0);
        }
        ASSERT_EQ(t.Fermer(), 0);
    }
    Joueur("MARTIN", "1234567V");
    Joueur("DURAND", "0123456R");
    QString titre;
    QTimer guet;
    // An interval of 0 fires at each pass of the event loop. The window exists only during the
    // copy, so its title has to be noted while events are processed there.
    guet.setInterval(0);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) titre = w->windowTitle();
    });
    AppelerAvec("&Ajouter dans la base...", [&](QWidget* d) {
        // Started before the click, because Cliquer returns only when the copy is over.
        guet.start();
        Cliquer(d, "OK");
    });
    guet.stop();
    EXPECT_EQ(titre, "Copie en cours");
    // 101 old records and two new players, none of them shared.
    EXPECT_EQ(Lire(Base()).size(), 103u);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible()) << "closed at the end";
}

namespace {

// A base of the first n fields written by python3-dbf, the sixth field
// named as given, with two records.
void BasePython(const vtr::TempDir& dossier, const std::string& chemin, int n,
                const char* sixieme) {
    // Builds the field list in the form python3-dbf reads: fields separated by "; ", each a name,
    // a type letter and a length. A numeric field of length 5 ends in "N(5,0)", a character field
    // of length 30 in "C(30)".
    std::string specification;
    for (int i = 0; i < n; ++i) {
        const auto& c = vtr::playerbase::kChampsBase[i];
        if (!specification.empty()) specification += "; ";
        specification += i == vtr::playerbase::CHAMP_ADRESSE2 ? sixieme : c.nom;
        specification += " " + std::string(1, c.type) + "(" + std::to_string(c.longueur) +
                         (c.type == 'N' ? ",0)" : ")");
    }
    std::vector<std::string> lignes;
    for (const char* nom : {"PREMIER", "SECOND"}) {
        std::string l;
        for (int i = 0; i < n; ++i) {
            // A separator goes before each value but the first, so n fields give n - 1 separators
            // and the empty ones keep their place.
            if (i) l += "\x1f";
            // Both records get the same number, so a conversion that numbers them again can be
            // told from one that copies it.
            if (i == vtr::playerbase::CHAMP_ID) l += "7";
            if (i == vtr::playerbase::CHAMP_ASSIMILE || i == vtr::playerbase::CHAMP_ETRANGER)
                l += "0";
            if (i == vtr::playerbase::CHAMP_NOM) l += nom;
            if (i == vtr::playerbase::CHAMP_LICENCE) l += "1234567V";
        }
        lignes.push_back(l);
    }
    ASSERT_TRUE(vtrtest::ecrirePython(dossier, chemin, "db3", specification, lignes));
}

} // namespace

// Puts two tables in place of the base: one with only the first 17 fields, which is converted, and
// one with 22 fields of which one has another name, which is refused.
TEST_F(BaseHote, OpeningConvertsAnOlderBaseAndRefusesAForeignOne) {
    Charger();
    // Loading has just made an empty base, which must make way for the table written here.
    std::filesystem::remove(Base());
    BasePython(runtime, Base(), 17, "ADRESSE2");
    // The browser opens on the converted base; the referee closes it.
    AppelerAvec("&Ouvrir la base...", [](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Base Générale des Joueurs"));
        qobject_cast<QDialog*>(d)->reject();
    });
    {
        vtr::dbase::CMoteurDbf m;
        vtr::dbase::CTableDbf t(m);
        ASSERT_EQ(t.Ouvrir(Base()), 0);
        EXPECT_EQ(t.GetNbChamps(), 22);
        t.Fermer();
    }
    auto l = Lire(Base());
    // Both records survive although they share a licence: the conversion does not merge them.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].nom, "PREMIER");
    // Both held 7 before; they are now numbered by position.
    EXPECT_EQ(l[0].id, "1");
    EXPECT_EQ(l[1].nom, "SECOND");
    EXPECT_EQ(l[1].id, "2");
    // BasePython wrote no value for this field, so the 0 comes from the conversion.
    EXPECT_EQ(l[1].timestamp, "0");
    EXPECT_TRUE(Messages().empty());

    // A foreign table under the base's name: refused, kept as it was.
    std::filesystem::remove(Base());
    // The number of fields is right this time, so only the name can give the table away.
    BasePython(runtime, Base(), 22, "ADRESSE3");
    const std::string avant = vtrtest::readFile(Base());
    Joueur("MARTIN", "1234567V");
    // Called without anything to drive a window: the refusal must come before the browser opens.
    // If one did open, the guard in Appeler would close it and fail the test.
    Appeler("&Ouvrir la base...");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) { Cliquer(d, "OK"); });
    EXPECT_EQ(vtrtest::readFile(Base()), avant);
    const auto m = Messages();
    // One message for each of the two commands. The add command still shows its dialog, and
    // refuses after OK.
    EXPECT_EQ(std::count(m.begin(), m.end(), "Structure de la Base G\xe9n\xe9rale des Joueurs invalide"),
              2)
        << ::testing::PrintToString(m);
}

TEST_F(BaseHote, WebUpdateAskedInTheBrowserStartsTheUpdaterOrSaysItCannot) {
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "7");
    Charger();
    auto demander = [&] {
        AppelerAvec("&Ouvrir la base...", [](QWidget* d) {
            // The action is found by its object name. Nothing here closes the browser, so
            // triggering the action has to, or the guard in Appeler fails the test.
            QAction* web = d->findChild<QAction*>(QStringLiteral("40041"));
            ASSERT_NE(web, nullptr);
            web->trigger();
        });
    };
    // No updater beside the extension: the referee is told.
    demander();
    auto m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(), "L'utilitaire de mise \xe0 jour n'est pas disponible"),
              m.end())
        << ::testing::PrintToString(m);

    // Copied after the extension was loaded and had failed to find it once, so the updater must be
    // looked for again at each request.
    std::filesystem::copy_file(VTR_FACTICE, dossier.filePath("vtrrankweb"));
    const std::string args = runtime.filePath("args");
    ::setenv("VTR_FACTICE_ARGS", args.c_str(), 1);
    demander();
    ASSERT_TRUE(Attendre([&] { return std::filesystem::exists(args); }));
    const auto a = LignesFichier(args);
    ASSERT_EQ(a.size(), 5u);
    // "-v 1" tells a request from the browser from the "-v 0" of a program start. It works with
    // bit 0x40 off, which governs only the latter.
    EXPECT_EQ(std::vector<std::string>(a.begin() + 1, a.end()),
              (std::vector<std::string>{"-v", "1", "-b", Base()}));
    EXPECT_FALSE(Actif("&Ouvrir la base..."));
    vtr::IniFile(args + ".fin").setString("x", "x", "x");
    // Waits for the updater to let go before the test's folders are removed.
    EXPECT_TRUE(Attendre([] { return !vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"); }));
    ::unsetenv("VTR_FACTICE_ARGS");
}
