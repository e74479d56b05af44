// The dialogs of the add command as the referee drives them: the facts of
// the base, the options (kept or restored), the about box, and undoing
// the last change from the backup.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/inifile.h"
#include "tests/playerbaseext/fixture.h"

using namespace basetest;

namespace {

QPushButton* Bouton(QWidget* d, const QString& texte) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == texte) return b;
    ADD_FAILURE() << "no button " << texte.toStdString();
    return nullptr;
}

// Chooses an item of the dialog's menu bar as a referee does: opens the
// menu, then clicks the item.
void Menu(QWidget* d, const QString& menu, const QString& item) {
    auto* barre = d->findChild<QMenuBar*>();
    ASSERT_NE(barre, nullptr);
    for (QAction* a : barre->actions()) {
        if (a->text() != menu) continue;
        QMenu* m = a->menu();
        barre->setActiveAction(a);
        QTest::qWait(20);
        for (QAction* i : m->actions())
            if (i->text() == item) {
                ASSERT_TRUE(i->isEnabled()) << item.toStdString();
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(i).center());
                return;
            }
        FAIL() << "no item " << item.toStdString();
    }
    FAIL() << "no menu " << menu.toStdString();
}

// Saves a grab when VTR_CAPTURES names a folder (to look at the dialogs).
void Capturer(QWidget* w, const char* nom) {
    if (const char* dossier = std::getenv("VTR_CAPTURES"))
        w->grab().save(QString::fromLocal8Bit(dossier) + "/" + nom + ".png");
}

// Runs fn on the modal window of that title once it shows (polled, for the
// windows a menu item opens).
void QuandFenetre(const QString& titre, std::function<void(QWidget*)> fn,
                  QWidget* sauf = nullptr) {
    auto* minuterie = new QTimer;
    auto essais = std::make_shared<int>(0);
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != sauf && w->windowTitle() == titre) {
            minuterie->stop();
            minuterie->deleteLater();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            fn(w);
        } else if (++*essais > 300) {
            minuterie->stop();
            minuterie->deleteLater();
            ADD_FAILURE() << "no window " << titre.toStdString();
        }
    });
    minuterie->start();
}

bool IsEnabled(QWidget* d, const QString& menu, const QString& item) {
    auto* barre = d->findChild<QMenuBar*>();
    for (QAction* a : barre->actions())
        if (a->text() == menu) {
            emit a->menu()->aboutToShow();
            for (QAction* i : a->menu()->actions())
                if (i->text() == item) return i->isEnabled();
        }
    return false;
}

} // namespace

TEST_F(BaseHote, AddDialogShowsTheBaseAndItsOptions) {
    Charger();
    Joueur("MARTIN", "1234567V");
    AppelerAvec("&Ajouter dans la base...", [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(),
                  QString::fromUtf8("Ajouter les joueurs du tournoi dans la Base Générale"));
        const QString faits = d->findChild<QLabel*>("faits")->text();
        EXPECT_TRUE(faits.contains("BD_FFT.DBF")) << faits.toStdString();
        EXPECT_TRUE(faits.contains("FFT v3.0"));
        EXPECT_TRUE(faits.contains("Nombre de joueurs : 0"));
        Capturer(d, "110");
        // No backup yet: nothing to undo.
        EXPECT_FALSE(IsEnabled(d, "&Base", "&Annuler"));

        // Options: untick two boxes, cancel, the bits stay; then untick
        // and keep them.
        bool vu = false;
        auto options = [&](bool garder) {
            QuandFenetre(QString::fromUtf8("Options de la Base Générale des Joueurs"),
                         [&, garder](QWidget* o) {
                vu = true;
                auto cases = o->findChildren<QCheckBox*>();
                ASSERT_EQ(cases.size(), 7);
                const bool attendu[7] = {true, true, true, false, false, false, true};
                for (int i = 0; i < 7; ++i) EXPECT_EQ(cases[i]->isChecked(), attendu[i]) << i;
                Capturer(o, "128");
                // On the box itself: a short label leaves the widget's
                // middle empty.
                for (int i : {2, 5})
                    QTest::mouseClick(cases[i], Qt::LeftButton, {},
                                      QPoint(8, cases[i]->height() / 2));
                QTest::mouseClick(Bouton(o, garder ? "OK" : "&Annuler"), Qt::LeftButton);
            });
            Menu(d, "&Base", "&Options ...");
            QTest::qWait(50);
        };
        options(false);
        EXPECT_TRUE(vu);
        EXPECT_EQ(vtr::IniFile(Ini()).getInt("VtrPlayerBase32", "Options", 71), 71);
        vu = false;
        options(true);
        EXPECT_TRUE(vu);
        EXPECT_EQ(vtr::IniFile(Ini()).getInt("VtrPlayerBase32", "Options", -1), 0x01 | 0x02 | 0x20 | 0x40);

        // The about box.
        vu = false;
        QuandFenetre("A propos...", [&](QWidget* a) {
            vu = true;
            const QString t = a->findChild<QLabel*>("texte")->text();
            EXPECT_TRUE(t.contains("1.12.0.0")) << t.toStdString();
            EXPECT_TRUE(t.contains(QString::fromUtf8("Base Générale des Joueurs")));
            Capturer(a, "100");
            QTest::mouseClick(Bouton(a, "OK"), Qt::LeftButton);
        });
        Menu(d, "&?", "&A propos ...");
        QTest::qWait(50);
        EXPECT_TRUE(vu);
        QTest::mouseClick(Bouton(d, "Annuler"), Qt::LeftButton);
    });
    EXPECT_EQ(Lire(Base()).size(), 0u) << "cancelled";
}

TEST_F(BaseHote, UndoingTheLastAddRestoresTheBackup) {
    vtr::IniFile(Ini()).setString("VtrPlayerBase32", "Options", "7");
    Charger();
    Joueur("MARTIN", "1234567V");
    AppelerAvec("&Ajouter dans la base...", [](QWidget* d) {
        QTest::mouseClick(Bouton(d, "OK"), Qt::LeftButton);
    });
    ASSERT_EQ(Lire(Base()).size(), 1u);
    AppelerAvec("&Ajouter dans la base...", [&](QWidget* d) {
        ASSERT_TRUE(IsEnabled(d, "&Base", "&Annuler"));
        QuandFenetre(d->windowTitle(), [](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->text().startsWith(QString::fromUtf8("Voulez-vous revenir à la version du ")));
            QTest::mouseClick(m->button(QMessageBox::Yes), Qt::LeftButton);
        }, d);
        Menu(d, "&Base", "&Annuler");
    });
    EXPECT_EQ(Lire(Base()).size(), 0u) << "the empty base of before";
    // Base and backup now agree: nothing left to undo.
    AppelerAvec("&Ajouter dans la base...", [&](QWidget* d) {
        EXPECT_FALSE(IsEnabled(d, "&Base", "&Annuler"));
        QTest::mouseClick(Bouton(d, "Annuler"), Qt::LeftButton);
    });
    const auto m = Messages();
    EXPECT_NE(std::find(m.begin(), m.end(),
                        "Derni\xe8res modifications annul\xe9"
                        "es. La base contient 0 joueurs"),
              m.end());
}
