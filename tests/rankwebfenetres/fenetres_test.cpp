// The updater as a referee meets it, offscreen (so with no tray: the small
// window stands in for the icon): dialog 140, the progress, "Quitter", the
// final message, the about dialog; and the real program against the lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "platform/inifile.h"
#include "platform/namedlock.h"
#include "platform/tempdir.h"
#include "tests/rankweb/basetest.h"
#include "tests/rankweb/lecture.h"
#include "tests/web/serveurs.h"
#include "web/rankweb/chaines.h"
#include "web/rankweb/fenetres/application.h"
#include "web/rankweb/fenetres/dlgaproposutilitaire.h"
#include "web/rankweb/fenetres/dlgconfirmermaj.h"
#include "web/rankweb/fenetres/textes.h"
#include "web/rankweb/majclassements.h"
#include "web/rankweb/reglages.h"
#include "web/tray/fenetreprogression.h"
#include "web/tray/infobulle.h"
#include "web/tray/systemtray.h"

namespace {

using namespace vtr::rankweb;
using essai::Joueur;

// Finds a window the running program has opened: the first visible top-level widget of type T,
// with the given object name if there is one, else null. The windows belong to the program and may
// go at once, so callers look again on each tick and keep no pointer.
template <class T>
T* Visible(const char* nom = nullptr) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        T* t = qobject_cast<T*>(w);
        if (t && t->isVisible() && (!nom || t->objectName() == QLatin1String(nom))) return t;
    }
    return nullptr;
}

// Saves a picture of the window for the eye, when a folder is given.
void Capturer(QWidget* w, const char* nom) {
    const QByteArray dossier = qgetenv("VTR_CAPTURES");
    if (dossier.isEmpty() || !w) return;
    w->grab().save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QLatin1String(nom) +
                   QStringLiteral(".png"));
}

// What the person does, step by step, while the program runs: f is called
// every 20 ms on the user-interface thread.
class Automate {
public:
    explicit Automate(std::function<void()> f) : f_(std::move(f)) {
        // The timer fires only while an event loop runs, which is how f gets to act inside the
        // blocking call of ExecuterVtrRankWeb. f can find the same window tick after tick, so a
        // step that must happen once needs a flag of its own.
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { f_(); });
        minuterie_.start(20);
    }

private:
    std::function<void()> f_;
    // Declared after f_ and so destroyed before it: no tick can call a function already gone.
    QTimer minuterie_;
};

void Cliquer(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

class FenetresRankWeb : public ::testing::Test {
protected:
    // The servers, and what they have logged, last for the whole suite, so each base here has a
    // type of its own and Journal counts only the requests made for it.
    static void SetUpTestSuite() { serveurs_ = new Serveurs(VTR_SERVEUR_HTTPS); }
    static void TearDownTestSuite() {
        delete serveurs_;
        serveurs_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(serveurs_->bon, 0) << "the local HTTPS servers did not start";
        // The child started by LancerProgramme inherits this variable, so both processes use the
        // same private runtime folder.
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.path()));
        // Addresses the program would open are noted in ouvertes_ instead. The function captures
        // this, so TearDown has to remove it before the fixture goes.
        SetOuvrirAdresse([this](const QUrl& u) {
            ouvertes_.push_back(u.toString());
            return true;
        });
    }
    void TearDown() override { SetOuvrirAdresse(nullptr); }

    // Every base of a test shares the one vantrel.ini in dossier_, so the last call decides how
    // the service answers for all of them. The help address added here is the one F1 should open.
    std::string Base(const std::string& type, const std::vector<Joueur>& joueurs, const std::string& mode) {
        const std::string chemin = essai::BaseDeService(dossier_, *serveurs_, type, joueurs, mode);
        vtr::IniFile ini(dossier_.filePath("vantrel.ini"));
        ini.setString(kSectionService, "site", "https://extensions.example/");
        ini.setString(kSectionService, "aide", "https://extensions.example/aide.html");
        return chemin;
    }
    std::vector<std::string> Journal(const std::string& type) {
        return essai::JournalService(*serveurs_, type);
    }

    static Serveurs* serveurs_;
    vtr::TempDir runtime_{"vtrrun"};
    vtr::TempDir dossier_{"vtrrankui"};
    std::vector<QString> ouvertes_;
};
Serveurs* FenetresRankWeb::serveurs_ = nullptr;

TEST_F(FenetresRankWeb, LaMiseAJourDemandeeSeVoitJusquAuMessageFinal) {
    const std::string base = Base("GUI", essai::Perimes(120), "lent");
    const std::string ini = dossier_.filePath("vantrel.ini");
    // 71 is 64 + 7: bit 0x40 is set, so dialog 140 should open with its box ticked, and unticking
    // it should leave 7.
    vtr::IniFile(ini).setString(kSectionBase, "Options", "71");
    std::set<QString> bulles;
    QString message, texte140;
    bool bulle = false, apropos = false, caseCochee = false;
    Automate a([&] {
        // Everything happens in one tick because Oui closes the dialog: the texts and the box are
        // read first, then the box is unticked, then Oui. A second tick on the same dialog would
        // tick the box again.
        if (auto* d = Visible<CDlgConfirmerMaj>()) {
            texte140 = d->Texte2()->text() + QLatin1Char(' ') + d->Texte1()->text();
            caseCochee = d->CaseAuto()->isChecked();
            Capturer(d, "dlg140-demande");
            // The referee no longer wants the check at start, and agrees.
            Cliquer(d->CaseAuto());
            Cliquer(d->BoutonOui());
        }
        if (auto* f = Visible<CFenetreProgression>()) {
            if (!f->Texte().isEmpty()) bulles.insert(f->Texte());
            // The text can stay for many ticks; apropos limits this to one click. The about dialog
            // opens with 70 players still to do, and the update has to reach 120 all the same.
            if (f->Texte().contains(QLatin1String("(50/120)")) && !apropos) {
                apropos = true;
                Capturer(f, "fenetre-progression");
                Cliquer(f->Bouton(kCommandeAPropos));
            }
        }
        if (auto* b = Visible<CInfoBulle>()) {
            if (!bulle) Capturer(b, "bulle");
            bulle = true;
        }
        if (auto* d = Visible<CDlgAProposUtilitaire>()) {
            Capturer(d, "dlg103");
            d->close();
        }
        if (auto* m = Visible<QMessageBox>("messageFinal")) {
            message = m->text();
            Capturer(m, "message-final");
            Cliquer(m->button(QMessageBox::Ok));
        }
    });
    EXPECT_EQ(ExecuterVtrRankWeb({"-v", "1", "-b", base}), 0);
    EXPECT_TRUE(caseCochee);
    EXPECT_EQ(texte140, TexteChaine(90).trimmed() + QLatin1Char(' ') + TexteChaine(91));
    EXPECT_FALSE(IsMajAuto(ini));
    EXPECT_EQ(vtr::IniFile(ini).getString(kSectionBase, "Options"), "7");
    for (const char* t : {"Mise \u00e0 jour des classements (50/120)", "Mise \u00e0 jour des classements (100/120)",
                          "Mise \u00e0 jour des classements (120/120)"})
        EXPECT_EQ(bulles.count(QString::fromUtf8(t)), 1u) << t;
    EXPECT_TRUE(bulle) << "the first progress balloon";
    EXPECT_TRUE(apropos);
    EXPECT_EQ(message, TexteChaine(74));
    EXPECT_EQ(essai::Tailles(Journal("GUI")), (std::vector<int>{1, 50, 50, 20}));
    const auto lus = essai::LireParPython(base);
    ASSERT_EQ(lus.size(), 120u);
    for (const auto& [licence, champs] : lus) {
        EXPECT_EQ(champs.at("CLT_SIMPLE"), essai::ClassementServeur(licence));
        EXPECT_EQ(champs.at("TIMESTAMP"), "311230");
    }
    // Nothing of the program is left on the screen.
    EXPECT_EQ(Visible<CFenetreProgression>(), nullptr);
}

TEST_F(FenetresRankWeb, QuitterPendantUnLotLEcritEtSArrete) {
    const std::string base = Base("QUIT", essai::Perimes(200), "treslent");
    const std::string avant = essai::LireFichier(base);
    QString message;
    std::size_t requetesAuClic = 0;
    Automate a([&] {
        if (auto* d = Visible<CDlgConfirmerMaj>()) Cliquer(d->BoutonOui());
        // A batch after the first is on its way (the service takes a second
        // and a half over each): the referee quits.
        if (auto* f = Visible<CFenetreProgression>(); f && requetesAuClic == 0) {
            // requetesAuClic at 0 is also the sign that Quitter has not been clicked yet. Three
            // bodies are the probe, the first batch and the second one, still being answered.
            const std::size_t n = Journal("QUIT").size();
            if (n >= 3) {
                requetesAuClic = n;
                Cliquer(f->Bouton(kCommandeQuitter));
            }
        }
        if (auto* m = Visible<QMessageBox>("messageFinal")) {
            message = m->text();
            Cliquer(m->button(QMessageBox::Ok));
        }
    });
    EXPECT_EQ(ExecuterVtrRankWeb({"-v", "1", "-b", base}), STATUT_ANNULE);
    ASSERT_GE(requetesAuClic, 3u);
    EXPECT_EQ(message, TexteChaine(87));
    // The batch under way was finished and written; no other was sent.
    const auto journal = Journal("QUIT");
    // An equal count shows that nothing was sent after the click. 200 players make four batches,
    // five bodies with the probe, so fewer than five means the stop really cut the update short.
    ASSERT_EQ(journal.size(), requetesAuClic);
    ASSERT_LT(journal.size(), 5u);
    // The probe writes nothing, hence the - 1: three bodies give 100 records written, licences 1
    // to 100, and the rest keep 0.
    const int ecrits = 50 * static_cast<int>(journal.size() - 1);
    const auto lus = essai::LireParPython(base);
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(lus.at(essai::Licence(i)).at("TIMESTAMP"), i <= ecrits ? "311230" : "0") << i;
    EXPECT_EQ(essai::LireFichier(dossier_.filePath("BD_QUIT.BAK")), avant);
}

// The session ends (SIGTERM, as a Linux session ends its programs): the
// batch under way is written, then the program ends without a message.
TEST_F(FenetresRankWeb, LaFinDeSessionArreteApresLeLotEnCours) {
    std::string base = Base("SESSION", essai::Perimes(200), "treslent");
    std::string avant = essai::LireFichier(base);
    std::size_t requetes = 0;
    int messages = 0;
    {
        Automate a([&] {
            if (auto* d = Visible<CDlgConfirmerMaj>()) Cliquer(d->BoutonOui());
            if (requetes == 0 && Visible<CFenetreProgression>()) {
                const std::size_t n = Journal("SESSION").size();
                if (n >= 3) {
                    // The signal goes to the test process itself, which it would kill by default:
                    // it may be sent only while the program runs and has its own handling in
                    // place.
                    requetes = n;
                    ::kill(::getpid(), SIGTERM);
                }
            }
            // Any message box counts here, whatever its name, since none is expected.
            if (Visible<QMessageBox>()) ++messages;
        });
        EXPECT_EQ(ExecuterVtrRankWeb({"-v", "1", "-b", base}), STATUT_ANNULE);
    }
    ASSERT_GE(requetes, 3u);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(Journal("SESSION").size(), requetes);
    const int ecrits = 50 * static_cast<int>(requetes - 1);
    const auto lus = essai::LireParPython(base);
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(lus.at(essai::Licence(i)).at("TIMESTAMP"), i <= ecrits ? "311230" : "0") << i;
    EXPECT_EQ(essai::LireFichier(dossier_.filePath("BD_SESSION.BAK")), avant);

    // While dialog 140 waits: it goes unanswered, nothing is written and
    // the settings keep their value.
    base = Base("SESSION2", essai::Perimes(10), "ok");
    avant = essai::LireFichier(base);
    vtr::IniFile(dossier_.filePath("vantrel.ini")).setString(kSectionBase, "Options", "71");
    bool signale = false;
    {
        Automate a([&] {
            if (auto* d = Visible<CDlgConfirmerMaj>(); d && !signale) {
                // Set before the signal, so that it is sent once. The box is clicked but Oui is
                // not: the change to Options must not be kept.
                signale = true;
                Cliquer(d->CaseAuto());
                ::kill(::getpid(), SIGTERM);
            }
            if (Visible<QMessageBox>()) ++messages;
        });
        EXPECT_EQ(ExecuterVtrRankWeb({"-v", "1", "-b", base}), STATUT_ANNULE);
    }
    EXPECT_TRUE(signale);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(essai::LireFichier(base), avant);
    EXPECT_FALSE(std::ifstream(dossier_.filePath("BD_SESSION2.BAK")).good());
    EXPECT_EQ(vtr::IniFile(dossier_.filePath("vantrel.ini")).getString(kSectionBase, "Options"), "71");
    // Once the program is done, SIGTERM is the process's own again.
    struct sigaction actuel {};
    ::sigaction(SIGTERM, nullptr, &actuel);
    // sigaction with a null new action only reads the current one. SIG_DFL shows the program's
    // handling was taken down when it ended.
    EXPECT_EQ(actuel.sa_handler, SIG_DFL);
}

TEST_F(FenetresRankWeb, DemarrageAutomatiqueNeParleQuEnCasDeSucces) {
    // Nothing to update on an automatic start: no window at all.
    std::vector<Joueur> frais = essai::Perimes(5);
    // 311299 is far enough ahead to count as valid, so no record needs the service.
    for (auto& j : frais)
        j.timestamp = 311299;
    std::string base = Base("AUTO", frais, "ok");
    int fenetres = 0;
    {
        Automate a([&] {
            if (Visible<QMessageBox>() || Visible<CDlgConfirmerMaj>()) ++fenetres;
        });
        EXPECT_EQ(ExecuterVtrRankWeb({"-v", "0", "-b", base}), STATUT_A_JOUR);
    }
    EXPECT_EQ(fenetres, 0);

    // Overloaded service on an automatic start: silent; on request: said.
    base = Base("SURCH", essai::Perimes(5), "surcharge");
    // Both starts use the same base: an overloaded answer writes nothing, so its records are still
    // expired the second time. Dialog 140 is not handled because the overload comes back from the
    // probe, before the question is asked.
    for (const char* v : {"0", "1"}) {
        QString message;
        Automate a([&] {
            if (auto* m = Visible<QMessageBox>("messageFinal")) {
                message = m->text();
                Cliquer(m->button(QMessageBox::Ok));
            }
        });
        EXPECT_EQ(ExecuterVtrRankWeb({"-v", v, "-b", base}), 2);
        EXPECT_EQ(message, std::string(v) == "0" ? QString() : TexteChaine(84)) << v;
    }

    // Automatic mode of dialog 140, then "Non": no message, nothing done.
    base = Base("NON", essai::Perimes(5), "ok");
    QString note;
    QColor couleur;
    Automate a([&] {
        if (auto* d = Visible<CDlgConfirmerMaj>()) {
            note = d->Texte2()->text();
            couleur = d->Texte2()->palette().color(QPalette::WindowText);
            Capturer(d, "dlg140-automatique");
            // F1 must come before Non, while the dialog is still there. It goes through the
            // function set in SetUp, so the help address ends in ouvertes_ and no browser opens.
            QTest::keyClick(d, Qt::Key_F1);
            Cliquer(d->BoutonNon());
        }
        if (Visible<QMessageBox>()) ADD_FAILURE() << "a message after Non";
    });
    EXPECT_EQ(ExecuterVtrRankWeb({"-v", "0", "-b", base}), STATUT_REFUSE);
    // On an automatic start this text comes from TexteConfirmation, not from string 90 as on
    // request, and is shown in blue.
    EXPECT_EQ(note, Texte(TexteConfirmation(CDlgConfirmerMaj::kTexte2)));
    EXPECT_EQ(couleur, QColor(0, 0, 255));
    EXPECT_EQ(ouvertes_, std::vector<QString>{QStringLiteral("https://extensions.example/aide.html")});
    EXPECT_FALSE(std::ifstream(dossier_.filePath("BD_NON.BAK")).good());
}

TEST_F(FenetresRankWeb, AProposSansBase) {
    QString titre, commentaire, version;
    bool gras = false, souligne = false;
    Automate a([&] {
        if (auto* d = Visible<CDlgAProposUtilitaire>()) {
            titre = d->windowTitle();
            commentaire = d->Controle(CDlgAProposUtilitaire::kCommentaires)->text();
            version = d->Controle(CDlgAProposUtilitaire::kVersion)->text();
            gras = d->Controle(CDlgAProposUtilitaire::kAvertissement)->font().weight() == QFont::Bold;
            QLabel* site = d->Controle(CDlgAProposUtilitaire::kSite);
            souligne = site->font().underline();
            Capturer(d, "dlg103-sans-base");
            QTest::mouseClick(site, Qt::LeftButton, Qt::NoModifier, site->rect().center());
            d->accept();
        }
    });
    // A path that is not a base gives the about dialog.
    EXPECT_EQ(ExecuterVtrRankWeb({"-v", "1", "-b", dossier_.filePath("notes.txt")}), 0);
    EXPECT_EQ(titre, QStringLiteral("A propos de VtrRankWeb"));
    EXPECT_EQ(commentaire, QString::fromUtf8("Cette application ne peut-être lancée qu'à partir de Vantrel"));
    EXPECT_EQ(version, QStringLiteral("1.0.0.0"));
    EXPECT_TRUE(gras);
    EXPECT_TRUE(souligne);
    // The click on the site was passed on once. Base is not called here, so there is no
    // vantrel.ini giving the address, and only the count is compared.
    ASSERT_EQ(ouvertes_.size(), 1u);
}

// Runs the real program offscreen; its exit status, -1 when it had to be
// killed after the delay.
int LancerProgramme(const std::vector<std::string>& arguments, int secondes) {
    const std::string programme = std::string(std::getenv("VTR_BIN_DIR")) + "/vtrrankweb";
    // argv points into programme and arguments, which therefore have to stay alive and unchanged
    // until execv. The casts are needed because execv takes char* without const; the list must end
    // in a null pointer.
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    // The child must not return into the tests. If execv fails, _exit ends it at once, without the
    // parent's exit handlers, and 127 cannot be mistaken for the 0 or 2 the callers expect.
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv(programme.c_str(), argv.data());
        ::_exit(127);
    }
    int etat = 0;
    // Twenty waits of 50 ms make a second: a delay of 15 gives 300 tries.
    for (int i = 0; i < secondes * 20; ++i) {
        // WNOHANG returns 0 while the child still runs. Besides the delay, a child ended by a
        // signal also gives -1.
        if (::waitpid(pid, &etat, WNOHANG) == pid) return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &etat, 0);
    return -1;
}

// The real program: a second start while the lock is held ends at once,
// without a window and without touching the base.
TEST_F(FenetresRankWeb, UnDeuxiemeLancementSeTait) {
    const std::string base = Base("DOUBLE", essai::Perimes(5), "ok");
    const std::string avant = essai::LireFichier(base);
    vtr::NamedLock premier(kMutexRankWeb);
    ASSERT_TRUE(premier.acquire());
    // A status of 0 is also what a full update gives, so the empty journal and the unchanged bytes
    // are what prove the second start did nothing.
    EXPECT_EQ(LancerProgramme({"-v", "1", "-b", base}, 15), 0);
    EXPECT_TRUE(Journal("DOUBLE").empty());
    EXPECT_EQ(essai::LireFichier(base), avant);

    // Without the lock the same start works: the service is asked (and,
    // overloaded, the automatic start ends without a word).
    premier.release();
    const std::string surcharge = Base("SEUL", essai::Perimes(5), "surcharge");
    EXPECT_EQ(LancerProgramme({"-v", "0", "-b", surcharge}, 30), 2);
    EXPECT_EQ(Journal("SEUL").size(), 1u);
}

} // namespace
