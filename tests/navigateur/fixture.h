/*
 * Sets up and drives the browser tests from the files on disk to the windows on screen. A test
 * writes its records with EcrireBase, starts the program with Demarrer, acts through Ouvrir, and
 * reads the file back with LireBase. A modal command blocks its caller, so Ouvrir and Pendant
 * queue the work on the event loop before they trigger the command; Pendant can be nested in
 * Ouvrir for windows opened from the browser. Widgets and commands are found by object name, so
 * the names given here must match those of the program.
 */
#pragma once
// The program with the player base extension beside it, a base written
// before start-up, and the browser opened from the tools menu as the
// referee opens it. What the referee does in the browser runs while it is
// shown (it is modal); the browser is closed afterwards whatever happened.

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "platform/codepage.h"
#include "playerbase/common/basejoueurs.h"
#include "print/common/recordshote.h"
#include "shell/fenetrehote.h"
#include "tests/ui/programme.h"
#include "ui/frame/frametennis.h"

namespace vtrtest {

// One player to write into a base. The texts are bytes in code page 1252, hence the escapes in the
// tests. By default the player is an H with a stamp that has not expired and no remark, so a test
// names only what matters to it.
struct Fiche {
    Fiche(std::string n, std::string p, std::string l, std::string s, std::string c,
          std::string a, char x = 'H', int t = 311299, std::string note = {})
        : nom(std::move(n)), prenom(std::move(p)), licence(std::move(l)), simple(std::move(s)),
          club(std::move(c)), naissance(std::move(a)), sexe(x), timestamp(t),
          commentaire(std::move(note)) {}
    std::string nom, prenom, licence, simple, club, naissance;
    char sexe;
    int timestamp; // DDMMYY; 311299 is 31 December 2099
    std::string commentaire;
};

// A licence the French type accepts: seven digits and their check letter.
inline std::string Licence(unsigned n) {
    // The 23 letters leave out I, O and Q. For 1000001, (n - 1) % 23 is 1000000 % 23 = 6, which
    // gives G and the licence 1000001G. n must lie between 1 and 9999999: the zero padding relies
    // on at most seven digits.
    static const char lettres[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
    std::string t = std::to_string(n);
    t.insert(0, 7 - t.size(), '0');
    return t + lettres[(n - 1) % 23];
}

// Makes the base afresh, with the records in the order given. It uses ASSERT and therefore returns
// void; a failure stops the writing at that record.
inline void EcrireBase(const std::string& chemin, const std::vector<Fiche>& fiches) {
    using namespace vtr::playerbase;
    // The result is ignored, since the file need not exist yet.
    std::remove(chemin.c_str());
    ASSERT_EQ(CreerBaseVide(chemin), 0);
    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf table(moteur);
    ASSERT_EQ(table.Ouvrir(chemin), 0);
    std::uint32_t n = 0;
    for (const Fiche& f : fiches) {
        DllJoueur j{};
        using vtr::extension::Copier;
        Copier(j.nom, f.nom);
        Copier(j.prenom, f.prenom);
        // The structure has a short and a long field for the licence and for the singles ranking;
        // both receive the same text.
        Copier(j.licence, f.licence);
        Copier(j.licenceLongue, f.licence);
        Copier(j.classementSimple, f.simple);
        Copier(j.classementSimpleLong, f.simple);
        Copier(j.club, f.club);
        Copier(j.naissance, f.naissance);
        Copier(j.commentaire, f.commentaire);
        j.sexe = f.sexe;
        // The stamp travels in the cheque field. A float holds whole numbers exactly up to
        // 16777216, so a six-digit date such as 311299 passes without rounding.
        j.cheque = static_cast<float>(f.timestamp);
        ASSERT_EQ(AjouterJoueurBase(table, j, ++n, ContexteBase{}), 0);
    }
    // Closed and checked before returning, so that the program or LireBase can then open a
    // finished file.
    ASSERT_EQ(table.Fermer(), 0);
}

// The records of a base: `ID`, surname, `COMMENT`, `TIMESTAMP`, in file order.
struct Ligne {
    long id;
    std::string nom, commentaire, timestamp, simple;
};
// A base that cannot be opened gives an empty list, which is why tests assert the size before they
// index it.
inline std::vector<Ligne> LireBase(const std::string& chemin) {
    namespace pb = vtr::playerbase;
    std::vector<Ligne> r;
    vtr::dbase::CMoteurDbf moteur;
    vtr::dbase::CTableDbf table(moteur);
    if (table.Ouvrir(chemin) != 0) return r;
    // Strips the spaces that pad a dBase field on either side, so a blank field compares equal to
    // "".
    auto texte = [&](int c) {
        std::string t = table.GetChamp(c);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        while (!t.empty() && t.front() == ' ') t.erase(0, 1);
        return t;
    };
    // Stops at the first code other than 0, whether that is the end of the table or an error.
    for (int e = table.LirePremier(); e == 0; e = table.LireSuivant())
        r.push_back({table.GetChampLong(pb::CHAMP_ID), texte(pb::CHAMP_NOM),
                     texte(pb::CHAMP_COMMENT), texte(pb::CHAMP_TIMESTAMP),
                     texte(pb::CHAMP_CLT_SIMPLE)});
    return r;
}

// Records what plug-ins ask the main window to show, and passes it on.
struct SelectionsVues : vtr::IFenetreHote {
    explicit SelectionsVues(vtr::IFenetreHote* reelle) : m_Reelle(reelle) {}
    VtrFenetre* GetFenetre() override { return m_Reelle->GetFenetre(); }
    bool AjouterMenu(int position, const std::string* texte, std::uint16_t commande) override {
        return m_Reelle->AjouterMenu(position, texte, commande);
    }
    bool GetSelection(VtrDocument d, vtr::ValeursSelection& s) override {
        return m_Reelle->GetSelection(d, s);
    }
    std::optional<int> GetLigneListe(VtrDocument d, int joueur) override {
        return m_Reelle->GetLigneListe(d, joueur);
    }
    void SetSelection(VtrDocument d, const vtr::SelectionLue& s, std::uint16_t taille) override {
        // Noted before it is passed on, so the request is recorded whatever the real window does
        // with it.
        m_Selections.push_back(s);
        m_Reelle->SetSelection(d, s, taille);
    }
    // Not owned: the real window must outlive this wrapper, which hands each call on to it.
    vtr::IFenetreHote* m_Reelle;
    std::vector<vtr::SelectionLue> m_Selections;
};

class Navigateur : public ::testing::Test {
protected:
    // Licences reported, search on change, information shown.
    static constexpr int kAuto = 0x07;

    Installation m_Installation{{"VtrTypesFr32.so", "VtrPlayerBase32.so"}};

    // The variable belongs to the whole process; TearDown removes it so that the next test does
    // not inherit this test's folder.
    void SetUp() override { ::setenv("VTR_PROGRAM_DIR", m_Installation.Dossier().c_str(), 1); }
    void TearDown() override { ::unsetenv("VTR_PROGRAM_DIR"); }

    std::string Base() const { return m_Installation.Chemin("BD_FFT.DBF"); }

    // Options of the extension, then start-up on a new tournament.
    void Demarrer(int options) {
        // Written before start-up so that the extension finds its options when the program loads
        // it.
        m_Installation.Parametre("VtrPlayerBase32", "Options", std::to_string(options));
        ASSERT_TRUE(m_Installation.Demarrer());
    }
    vtr::CFrameTennis* Cadre() { return m_Installation.Application().GetFrame(); }
    CDocVantrel* Document() { return Cadre()->GetDocument(); }

    QAction* Outil(const QString& texte) {
        // The tools menu is the fifth of the menu bar, so this index depends on the order of the
        // menus. The refresh brings enabled states up to date, as opening the menu by hand would.
        // The text must match exactly, with its & and dots; otherwise the result is null.
        QMenu* outil = Cadre()->menuBar()->actions().at(4)->menu();
        Cadre()->Registre().MettreAJourMenu(outil);
        for (QAction* a : outil->actions())
            if (a->text() == texte) return a;
        return nullptr;
    }

    // "&Ouvrir la base..." with f run on the shown browser; the browser is
    // closed by its "&Fermer" afterwards unless f closed it.
    bool Ouvrir(const std::function<void(QDialog&)>& f) {
        QAction* ouvrir = Outil(QStringLiteral("&Ouvrir la base..."));
        if (!ouvrir || !ouvrir->isEnabled()) return false;
        bool vu = false;
        // trigger() returns only when the browser has closed, so f is queued first and runs inside
        // the modal loop. The captures by reference hold because this function is still waiting in
        // trigger() at that time.
        QTimer::singleShot(0, qApp, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->objectName() != QStringLiteral("111")) {
                ADD_FAILURE() << "the browser is not shown";
                // An unexpected dialog is rejected so that trigger() can return; left open, it
                // would block the test.
                if (d) d->reject();
                return;
            }
            vu = true;
            // An ASSERT that fails in f returns only from f, so the closing on the next line still
            // takes place.
            f(*d);
            if (d->isVisible()) QTest::mouseClick(Bouton(*d, "40009"), Qt::LeftButton);
        });
        ouvrir->trigger();
        return vu;
    }

    // Runs f on the next modal window that shows while g runs.
    static void Pendant(const std::function<void()>& g, const std::function<void(QWidget&)>& f,
                        const char* nom) {
        // Works as Ouvrir does: the callback is queued, then g blocks on the window it opens. nom
        // is the object name of the window expected; another one is reported and rejected.
        bool vu = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QLatin1String(nom)) {
                ADD_FAILURE() << "window " << nom << " not shown";
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                return;
            }
            vu = true;
            f(*w);
            // A window that f has accepted is already hidden and is left alone; one still open is
            // cancelled so that g can return.
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
        g();
        EXPECT_TRUE(vu) << nom;
    }

    // Types a text, accented letters as a keyboard layout gives them.
    static void Taper(QWidget* w, const QString& texte) {
        for (const QChar c : texte) {
            // Other characters go as an unknown key that carries its text, which is what an edit
            // field inserts.
            if (c.unicode() < 0x80)
                QTest::keyClicks(w, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Chooses a file in the file dialog and clicks its accept button.
    static void ChoisirFichier(QWidget& w, const std::string& chemin) {
        auto* d = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(chemin));
        // This is the name Qt gives to the button box of its own file dialog, so the dialog must
        // not be the native one of the platform.
        auto* boutons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(boutons, nullptr);
        for (QAbstractButton* b : boutons->buttons())
            if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(b, Qt::LeftButton);
        // The dialog stays open when it refuses the path, so this tells a file that was not
        // accepted.
        EXPECT_FALSE(d->isVisible()) << chemin;
    }

    static QPushButton* Bouton(QWidget& d, const char* nom) {
        return d.findChild<QPushButton*>(QLatin1String(nom));
    }
    static QAction* Commande(QWidget& d, const char* id) {
        return d.findChild<QAction*>(QLatin1String(id));
    }
    static QTreeWidget* Liste(QWidget& d) {
        return d.findChild<QTreeWidget*>(QStringLiteral("liste"));
    }
    static std::vector<std::string> Lignes(QWidget& d) {
        std::vector<std::string> r;
        QTreeWidget* l = Liste(d);
        // The text is turned back into code page 1252 so that it compares directly with the bytes
        // of a Fiche or a Ligne.
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            r.push_back(vtr::utf8ToCp1252(
                l->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString()));
        return r;
    }
    static QString Statut(QWidget& d) {
        return d.findChild<QLabel*>(QStringLiteral("statut"))->text();
    }
    // Clicks the line of that surname.
    static bool CliquerLigne(QWidget& d, const QString& nom) {
        QTreeWidget* l = Liste(d);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = l->topLevelItem(i);
            // The space after the name makes it match whole: DUPONT does not pick DUPONTEL. The
            // first line that matches is the one clicked.
            if (!item->text(0).startsWith(nom + QLatin1Char(' '))) continue;
            // Scrolled into view first, because the click goes to a position in the viewport and a
            // line outside it could not be hit.
            l->scrollToItem(item);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              l->visualItemRect(item).center());
            return item->isSelected();
        }
        return false;
    }
    // Opens a drop-down list and clicks one of its entries.
    static void Choisir(QWidget& d, const char* liste, const QString& texte) {
        auto* c = d.findChild<QComboBox*>(QLatin1String(liste));
        ASSERT_NE(c, nullptr);
        const int i = c->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        c->showPopup();
        // The entry is clicked in the popup's own view, so the signals of a real choice are sent.
        // The index uses the model column and root of the list, so that it designates the row
        // findText found.
        QAbstractItemView* v = c->view();
        const QModelIndex index = v->model()->index(i, c->modelColumn(), v->rootIndex());
        v->scrollTo(index);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
        EXPECT_EQ(c->currentText(), texte);
    }
    static bool IconeVisible(QWidget& d) {
        auto* i = d.findChild<QSystemTrayIcon*>();
        // A browser without an icon object counts as one whose icon is hidden.
        return i && i->isVisible();
    }
    // Copies all the messages of the document so far; to see those of one action, note the size
    // before it and look past that point.
    std::vector<std::string> Messages() {
        std::vector<std::string> r;
        const CLignesMessages& m = Document()->GetMessages();
        for (int i = 0; i < m.GetNbLignes(); ++i) r.push_back(m.GetLigne(i)->m_Texte);
        return r;
    }
};

} // namespace vtrtest
