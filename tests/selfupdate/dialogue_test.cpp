// The updater as the referee meets it: the program's start with its
// command line, the dialog's texts and buttons, and the real Vantrel closed
// only once the downloaded installer has been checked.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/mutexnomme.h"
#include "platform/paths.h"
#include "tests/selfupdate/banc.h"
#include "tests/selfupdate/personne.h"
#include "ui/app/instance.h"
#include "web/rankweb/fenetres/dlgaproposutilitaire.h"
#include "web/selfupdate/fenetres/applicationmajauto.h"
#include "web/selfupdate/fenetres/bandeautitre.h"
#include "web/selfupdate/fenetres/dlgmajauto.h"

namespace {

// Null while no such dialog shows. The callbacks below then answer false, having done nothing yet.
CDlgMajAuto* DialogueVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<CDlgMajAuto*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Records every window that shows.
class Fenetres : public QObject {
public:
    // Installed on the application, the filter sees the events of every object in it, for as long
    // as this one lives.
    Fenetres() { qApp->installEventFilter(this); }
    ~Fenetres() override { qApp->removeEventFilter(this); }
    int montrees = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // isWindow leaves out child widgets, whose Show events come along with their window's.
        // Returning false below lets each event go on to its target.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            ++montrees;
        return false;
    }
};

void Capturer(QWidget* w, const char* nom) {
    // Pictures are saved only when VTR_CAPTURES names a folder, which must exist since save does
    // not create it.
    const QByteArray dossier = qgetenv("VTR_CAPTURES");
    if (!dossier.isEmpty()) w->grab().save(QString::fromUtf8(dossier) + "/" + nom + ".png");
}

class Dialogue : public ::testing::Test {
protected:
    int Lancer(const std::vector<std::string>& arguments) {
        return CApplicationMajAuto().InitInstance(arguments);
    }
    // "0" stands for an automatic start, which stays hidden without updates, and "1" for one the
    // user asked for.
    std::vector<std::string> Ligne(const char* v) { return {"-v", v, "-d", b.Produit()}; }
    banc::Banc b;
};

TEST_F(Dialogue, UpToDateSaysSoWhenAskedAndShowsNothingOtherwise) {
    b.PublierManifeste(b.ElementsInstalles(), b.Url("/fichiers/installateur"), "1", "");
    {
        Fenetres f;
        EXPECT_EQ(Lancer(Ligne("0")), 0);
        EXPECT_EQ(f.montrees, 0);
        // The search did take place, though no window showed: it left its result in the ini file.
        EXPECT_EQ(b.LireParametre("webOk"), "1");
    }
    QString etat, titre;
    // Set up before Lancer, which does not return until the dialog is closed. The texts are copied
    // while the dialog shows and compared afterwards.
    essai::Personne p([&] {
        CDlgMajAuto* d = DialogueVisible();
        if (!d || !d->m_Fermer->isVisible()) return false;
        etat = d->m_TexteEtat->text();
        titre = d->m_Bandeau->GetTitre();
        EXPECT_FALSE(d->m_Liste->isVisible());
        EXPECT_FALSE(d->m_Oui->isVisible() && d->m_Oui->isEnabled());
        Capturer(d, "a_jour");
        QTest::mouseClick(d->m_Fermer, Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(Lancer(Ligne("1")), 0);
    EXPECT_EQ(etat, QStringLiteral("Vantrel est à jour"));
    EXPECT_EQ(titre, QStringLiteral("Recherche des mises à jour"));
}

TEST_F(Dialogue, ASecondStartEndsSilentlyAndTheMutexTellsAnUpdateRuns) {
    auto e = b.ElementsInstalles();
    // Any version other than the installed one makes an update, which keeps the dialog open on its
    // question while the second start is tried.
    e[0].version = "0";
    b.PublierManifeste(e, b.Url("/fichiers/installateur"), "1", "");
    bool pris = false;
    essai::Personne p([&] {
        CDlgMajAuto* d = DialogueVisible();
        if (!d || !d->m_Non->isEnabled()) return false;
        pris = vtr::MutexNomme::EstPris("MTX_VTRSELFUPDATE");
        // A second start meanwhile shows nothing and leaves.
        Fenetres f;
        // This start runs inside the first one's event loop, in the same process, so the mutex
        // must turn away its own process too.
        EXPECT_EQ(Lancer(Ligne("1")), 0);
        EXPECT_EQ(f.montrees, 0);
        QTest::mouseClick(d->m_Non, Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(Lancer(Ligne("1")), 0);
    EXPECT_TRUE(pris);
    // The name must be free again once the first start has returned, or no later update could run.
    EXPECT_FALSE(vtr::MutexNomme::EstPris("MTX_VTRSELFUPDATE"));
}

TEST_F(Dialogue, AnAutomaticStartShowsItselfForUpdatesAndNoLeavesThemAlone) {
    auto e = b.ElementsInstalles();
    // Element 2 is VtrFilterXml32.so, given a version it does not have. The help file added below
    // is not in the folder at all, and both must be listed, in the manifest's order, while the two
    // unchanged files are not.
    e[2].version = "1.13.0.0";
    e[2].titre = "Export XML \xE9tendu";
    e.push_back({"Aide en ligne", "aide.html", "1"});
    b.PublierManifeste(e, b.Url("/fichiers/installateur"), "1", "");
    QStringList liste;
    QString titre;
    bool questionVisible = false;
    essai::Personne p([&] {
        CDlgMajAuto* d = DialogueVisible();
        // The No button is enabled only once there is something to answer, so this waits for the
        // end of the search.
        if (!d || !d->m_Non->isEnabled()) return false;
        for (int i = 0; i < d->m_Liste->count(); ++i)
            liste << d->m_Liste->item(i)->text();
        titre = d->m_Bandeau->GetTitre();
        questionVisible = d->m_Question->isVisible();
        Capturer(d, "mises_a_jour");
        QTest::mouseClick(d->m_Non, Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(Lancer(Ligne("0")), 0);
    EXPECT_EQ(liste,
              (QStringList{QStringLiteral("Export XML étendu"), QStringLiteral("Aide en ligne")}));
    EXPECT_EQ(titre, QStringLiteral("Des mise à jour sont disponibles"));
    EXPECT_TRUE(questionVisible);
    // The test installer writes this file when it runs, so its absence proves that No started
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(b.Fichier("installe.txt")));
}

TEST_F(Dialogue, TheCheckBoxWritesAutoMajAndF1OpensTheHelpPage) {
    b.PublierManifeste(b.ElementsInstalles(), b.Url("/fichiers/installateur"), "1", "");
    b.Parametre("autoMaj", "1");
    essai::Pages pages;
    std::string apres;
    essai::Personne p([&] {
        CDlgMajAuto* d = DialogueVisible();
        if (!d || !d->m_Fermer->isVisible()) return false;
        EXPECT_TRUE(d->m_AutoMaj->isChecked());
        QTest::mouseClick(d->m_AutoMaj, Qt::LeftButton);
        // Read before the dialog closes: the setting must be written by the click itself, not on
        // leaving.
        apres = b.LireParametre("autoMaj");
        QTest::keyClick(d, Qt::Key_F1);
        QTest::mouseClick(d->m_Fermer, Qt::LeftButton);
        return true;
    });
    Lancer(Ligne("1"));
    EXPECT_EQ(apres, "0");
    // Comparing the whole list also checks that F1 opened one page and no more.
    EXPECT_EQ(pages.urls, (std::vector<std::string>{b.Url("/aide/vtrtoolbox.html")}));
}

TEST_F(Dialogue, WithoutAFolderOnlyTheAboutDialogShows) {
    // One line has "-v" but no folder, the other is empty; both must lead to the about dialog.
    for (const auto& ligne : std::vector<std::vector<std::string>>{{"-v", "1"}, {}}) {
        essai::Pages pages;
        QString titre;
        essai::Personne p([&] {
            auto* d = dynamic_cast<vtr::rankweb::CDlgAProposUtilitaire*>(
                QApplication::activeModalWidget());
            if (!d) return false;
            titre = d->windowTitle();
            Capturer(d, "a_propos");
            // The site's address opens in the browser.
            QLabel* lien = d->Controle(vtr::rankweb::CDlgAProposUtilitaire::kSite);
            EXPECT_TRUE(lien);
            // Aimed 8 pixels from the left edge at mid-height, where the link's text is; the
            // middle of a wide label could fall beyond it.
            if (lien) QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(8, lien->height() / 2));
            // Ends the modal dialog, without which Lancer would not return.
            d->accept();
            return true;
        });
        EXPECT_EQ(Lancer(ligne), 0);
        EXPECT_EQ(titre, QStringLiteral("A propos de vtrselfupdate"));
        EXPECT_EQ(pages.urls,
                  (std::vector<std::string>{ParametresMaj::Lire(vtr::programDir()).site}));
    }
}

// A main program that never goes, as when the referee cancels its question
// to save.
class Tetu : public IProgrammePrincipal {
public:
    // Always open, so the updater uses up its tries. The counter is atomic so that it can be read
    // here whichever thread asks for the closing.
    bool EstOuvert() override { return true; }
    void DemanderFermeture() override { ++demandes; }
    std::atomic<int> demandes{0};
};

TEST_F(Dialogue, AProgramThatDoesNotCloseEndsTheInstallWithAWarning) {
    const QByteArray i = b.Installateur();
    b.PublierMiseAJour(i, i);
    ParametresMaj p = b.Parametres();
    // With the bench's 3 tries, 400 ms apart gives about 1.2 s in which the waiting text can be
    // seen; at the bench's 20 ms it would last some 60 ms.
    p.intervalleFermeture = std::chrono::milliseconds(400);
    Tetu tetu;
    // Built directly rather than through Lancer, so that the stubborn program can take the real
    // one's place. It is declared after tetu and so is destroyed before it.
    CDlgMajAuto d(p, true, &tetu);
    d.Demarrer();
    // Runs the event loop while it waits, which the search needs to report back to the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(d.m_Oui->isEnabled(), 20000);
    QTest::mouseClick(d.m_Oui, Qt::LeftButton);
    EXPECT_FALSE(d.m_Oui->isEnabled());
    EXPECT_FALSE(d.m_Liste->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(d.m_TexteEtat->text(),
                              QStringLiteral("Attente de la fermeture de Vantrel ...."), 20000);
    EXPECT_TRUE(d.m_Progression->isVisible());
    // The installer is wholly downloaded before the wait begins, so the bar is already full.
    EXPECT_EQ(d.m_Progression->value(), d.m_Progression->maximum());
    Capturer(&d, "attente");
    // Not while the install runs.
    d.close();
    EXPECT_TRUE(d.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(d.m_Fermer->isVisible(), 20000);
    EXPECT_EQ(d.m_TexteErreur->text(), QStringLiteral("Vantrel n'a pas été fermé. Abandon ..."));
    EXPECT_FALSE(d.m_TexteEtat->isVisible());
    // The program is asked once, however many times its state is looked at; each request could put
    // its question to the user again.
    EXPECT_EQ(tetu.demandes, 1);
    EXPECT_FALSE(std::filesystem::exists(b.Fichier("installe.txt")));
    Capturer(&d, "non_ferme");
    QTest::mouseClick(d.m_Fermer, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

// The real Vantrel, offscreen, in the product's folder.
class AvecVantrel : public Dialogue {
protected:
    void SetUp() override {
        // A runtime folder of its own, set for this process and for Vantrel alike, makes
        // ContacterInstance reach this Vantrel and not one already running in the user's session.
        m_Runtime = b.Fichier("run");
        std::filesystem::create_directories(m_Runtime);
        // Qt expects the runtime folder to be open to its owner alone.
        std::filesystem::permissions(m_Runtime, std::filesystem::perms::owner_all);
        m_Avant = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(m_Runtime));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_Runtime));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(b.Fichier("data")));
        m_Vantrel.setProcessEnvironment(env);
        m_Vantrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Vantrel.start(QString::fromStdString(b.Fichier("Vantrel")), {});
        ASSERT_TRUE(m_Vantrel.waitForStarted(10000));
        bool repond = false;
        // Having started does not mean answering yet. The pauses add up to 30 s at most, 600 times
        // 50 ms, besides the time of the attempts, and the loop stops early if Vantrel ends.
        for (int i = 0; i < 600 && !repond && m_Vantrel.state() == QProcess::Running; ++i) {
            repond = vtr::ContacterInstance(QStringLiteral("activate"), 200);
            if (!repond) QTest::qWait(50);
        }
        ASSERT_TRUE(repond);
    }
    // Google Test calls this even when an ASSERT in SetUp failed, so a Vantrel that never answered
    // is killed too and the variable is put back.
    void TearDown() override {
        if (m_Vantrel.state() != QProcess::NotRunning) {
            m_Vantrel.kill();
            m_Vantrel.waitForFinished(5000);
        }
        qputenv("XDG_RUNTIME_DIR", m_Avant);
    }
    // Accepts the update and reads the outcome.
    void Accepter(QString& etat, QString& erreur) {
        // The callback goes through several rounds: it accepts as soon as Yes is enabled, then
        // answers false until the Close button shows that the outcome is there.
        essai::Personne p([&] {
            CDlgMajAuto* d = DialogueVisible();
            if (!d) return false;
            if (d->m_Oui->isEnabled()) QTest::mouseClick(d->m_Oui, Qt::LeftButton);
            if (!d->m_Fermer->isVisible()) return false;
            // A hidden label may still hold an older text, so only a visible one counts; the other
            // string comes back empty.
            etat = d->m_TexteEtat->isVisible() ? d->m_TexteEtat->text() : QString();
            erreur = d->m_TexteErreur->isVisible() ? d->m_TexteErreur->text() : QString();
            Capturer(d, erreur.isEmpty() ? "installe" : "refuse");
            QTest::mouseClick(d->m_Fermer, Qt::LeftButton);
            return true;
        });
        Lancer(Ligne("1"));
    }
    std::string m_Runtime;
    QByteArray m_Avant;
    QProcess m_Vantrel;
};

TEST_F(AvecVantrel, ARefusedInstallerLeavesVantrelRunning) {
    const QByteArray i = b.Installateur();
    QByteArray altere = i;
    // XOR with a value other than zero always changes the byte. The size stays the same and the
    // signature is that of the intact bytes, so only the check of the contents can refuse this
    // installer.
    altere[i.size() - 10] = static_cast<char>(altere[i.size() - 10] ^ 0x55);
    b.PublierMiseAJour(altere, i);
    QString etat, erreur;
    Accepter(etat, erreur);
    EXPECT_EQ(erreur, QStringLiteral("Erreur de chargement de l'installation"));
    EXPECT_EQ(m_Vantrel.state(), QProcess::Running);
    // A process can be running and no longer answer; this asks Vantrel itself.
    EXPECT_TRUE(vtr::ContacterInstance(QStringLiteral("activate"), 2000));
    EXPECT_FALSE(std::filesystem::exists(b.Fichier("installe.txt")));
}

TEST_F(AvecVantrel, ACheckedInstallerClosesVantrelThenRuns) {
    const QByteArray i = b.Installateur();
    b.PublierMiseAJour(i, i);
    QString etat, erreur;
    Accepter(etat, erreur);
    EXPECT_EQ(erreur, QString());
    EXPECT_EQ(etat, QStringLiteral("Les mises à jour ont été effectuées correctement"));
    // It may have ended while the updater's loop ran.
    EXPECT_TRUE(m_Vantrel.state() == QProcess::NotRunning || m_Vantrel.waitForFinished(30000));
    // A normal exit with code 0 shows that Vantrel closed itself on request; a killed process
    // would report a crash.
    EXPECT_EQ(m_Vantrel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_Vantrel.exitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(b.Fichier("installe.txt")));
}

} // namespace

namespace {

// The built program itself, as the tools extension starts it.
TEST(Programme, AnAutomaticStartWithNothingToDoEndsAloneAndASecondOneAtOnce) {
    banc::Banc b;
    b.PublierManifeste(b.ElementsInstalles(), b.Url("/fichiers/installateur"), "1", "");
    // Runs the real executable offscreen and gives its exit code. Nobody answers a dialog here, so
    // one that showed would use up the 60 s and fail.
    auto lancer = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(VTR_SELFUPDATE),
                {QStringLiteral("-v"), QStringLiteral("0"), QStringLiteral("-d"),
                 QString::fromStdString(b.Produit())});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    };
    // A value the search does not leave behind, so that the "1" read afterwards must come from
    // this run.
    b.Parametre("webOk", "5");
    EXPECT_EQ(lancer(), 0);
    EXPECT_EQ(b.LireParametre("webOk"), "1");
    b.Parametre("webOk", "5");
    {
        // Held by the test in place of a first updater. The program must then end with 0 before
        // searching, which the "5" still in the ini file proves.
        vtr::MutexNomme pris("MTX_VTRSELFUPDATE");
        ASSERT_TRUE(pris.Possede());
        EXPECT_EQ(lancer(), 0);
    }
    EXPECT_EQ(b.LireParametre("webOk"), "5");
}

} // namespace
