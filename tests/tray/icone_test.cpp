// The notification icon where there is no tray (offscreen Qt): its
// stand-in window carries the tooltip and the commands; the animation,
// the locator and the progress balloon work through it.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

#include "tests/tray/outils.h"
#include "web/tray/bulleprogression.h"
#include "web/tray/fenetreprogression.h"
#include "web/tray/icones.h"
#include "web/tray/localisateuricone.h"
#include "web/tray/systemtray.h"

namespace {

const QList<ElementMenu> kMenu = {{kCommandeAPropos, QStringLiteral("A propos ...")},
                                  {kCommandeQuitter, QStringLiteral("Quitter")}};

// Members are destroyed in reverse order, so cible goes before icone at the end of a test: the
// icon has to cope with a target that is already gone.
struct Icone : ::testing::Test {
    CSystemTray icone;
    QWidget cible;
    // With masque true the icon starts hidden. A failed ASSERT_TRUE leaves only this function, not
    // the test that called it. The number 136 is the one the locator must later be bound to.
    void Creer(bool masque) {
        ASSERT_TRUE(icone.Creer(&cible, QStringLiteral("Vantrel - Connexion au service Web"),
                                IconeRessource(kIconeInitiale), 136, masque, kMenu));
    }
};

}  // namespace

// One icon goes through hidden, shown, clicked, hidden, shown again and withdrawn, so each step
// rests on the state left by the one before.
TEST_F(Icone, SansZoneLaFenetreDeRemplacementPorteInfoBulleEtCommandes) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    Creer(true);
    // A spy records only what is emitted after it is built, so it has to exist before the clicks.
    QSignalSpy commandes(&icone, &CSystemTray::commande);
    CFenetreProgression* fenetre = icone.FenetreRemplacement();
    ASSERT_TRUE(fenetre);
    EXPECT_FALSE(fenetre->isVisible()) << "created hidden";
    EXPECT_TRUE(icone.EstMasquee());

    ASSERT_TRUE(icone.AfficherIcone());
    // Position and size are settled only once the window is exposed, so the geometry checks must
    // come after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
    EXPECT_FALSE(icone.DansZoneNotification());
    EXPECT_EQ(fenetre->Texte(), QStringLiteral("Vantrel - Connexion au service Web"));
    icone.ChangerInfoBulle(QStringLiteral("Mise à jour des classements (%1/%2)").arg(50).arg(120));
    EXPECT_EQ(fenetre->Texte(), QStringLiteral("Mise à jour des classements (50/120)"));

    // At the bottom right of the desktop, where the tray would be.
    const QRect bureau = fenetre->screen()->availableGeometry();
    EXPECT_TRUE(bureau.contains(fenetre->frameGeometry()));
    // The left and top edges themselves lie past the middle, so the whole window is in the bottom
    // right quarter.
    EXPECT_GT(fenetre->frameGeometry().left(), bureau.center().x());
    EXPECT_GT(fenetre->frameGeometry().top(), bureau.center().y());
    EXPECT_EQ(icone.Geometrie(), fenetre->frameGeometry());

    QPushButton* apropos = fenetre->Bouton(kCommandeAPropos);
    QPushButton* quitter = fenetre->Bouton(kCommandeQuitter);
    ASSERT_TRUE(apropos && quitter);
    EXPECT_EQ(apropos->text(), QStringLiteral("A propos ..."));
    const QImage image = fenetre->grab().toImage();
    image.save(DossierImages() + "/fenetre_sans_zone.png");
    // Nothing cut off: the text and both buttons lie inside the window.
    EXPECT_TRUE(fenetre->rect().contains(quitter->geometry()));
    EXPECT_GE(quitter->width(), quitter->sizeHint().width());

    QTest::mouseClick(apropos, Qt::LeftButton);
    QTest::mouseClick(quitter, Qt::LeftButton);
    fenetre->close();  // the window's own close button asks to stop too
    // Three signals in the order of the actions: the two buttons, then the close, which sends the
    // same number as the Quitter button.
    ASSERT_EQ(commandes.count(), 3);
    EXPECT_EQ(commandes[0][0].toInt(), kCommandeAPropos);
    EXPECT_EQ(commandes[1][0].toInt(), kCommandeQuitter);
    EXPECT_EQ(commandes[2][0].toInt(), kCommandeQuitter);
    EXPECT_TRUE(fenetre->isVisible()) << "the program can still be stopped";

    EXPECT_TRUE(icone.MasquerIcone());
    EXPECT_FALSE(fenetre->isVisible());
    // A hidden icon has no place on the screen, and an empty rectangle is how Geometrie says so.
    EXPECT_TRUE(icone.Geometrie().isEmpty());
    EXPECT_TRUE(icone.AfficherIcone());
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(icone.RetirerIcone());
    EXPECT_FALSE(fenetre->isVisible());
}

// At large font sizes the stand-in window grows: its longest tooltip and
// both buttons stay whole.
TEST_F(Icone, FenetreDeRemplacementEntiereAuxGrandesTailles) {
    // The application font is shared by the whole process, so it is kept here and put back after
    // the loop for the tests that follow.
    const QFont avant = QApplication::font();
    for (int points : {9, 20}) {
        SCOPED_TRACE(points);
        QFont grande = avant;
        grande.setPointSize(points);
        QApplication::setFont(grande);
        // A separate icon for each size, built after setFont, so that its window is laid out with
        // the new font from the start. It is created shown and without a target widget.
        CSystemTray autre;
        ASSERT_TRUE(autre.Creer(nullptr, QStringLiteral("Mise à jour des classements (10000/10000)"),
                                IconeRessource(kIconeInitiale), 136, false, kMenu));
        CFenetreProgression* fenetre = autre.FenetreRemplacement();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
        fenetre->grab().save(DossierImages() + QStringLiteral("/fenetre_sans_zone_%1pt.png").arg(points));
        EXPECT_TRUE(fenetre->screen()->availableGeometry().contains(fenetre->frameGeometry()));
        for (QWidget* w : fenetre->findChildren<QWidget*>()) {
            EXPECT_TRUE(fenetre->rect().contains(w->geometry()));
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            // The height a wrapped label needs depends on its width, so it is checked against the
            // height its text takes at the width it was given.
            if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap())
                EXPECT_GE(l->height(), l->heightForWidth(l->width()));
            else
                EXPECT_GE(w->height(), w->minimumSizeHint().height());
        }
    }
    QApplication::setFont(avant);
}

TEST_F(Icone, InfoBulleCoupeeA63EtMenuAvecElementParDefaut) {
    Creer(false);
    EXPECT_TRUE(icone.FenetreRemplacement()->isVisible()) << "created shown";
    // 80 characters against a limit of 63: the last 17 are dropped, and the same cut text must
    // come back from the icon, the system icon and the window.
    const QString longue(80, QLatin1Char('x'));
    icone.ChangerInfoBulle(longue);
    EXPECT_EQ(icone.GetInfoBulle(), longue.left(63));
    EXPECT_EQ(icone.IconeSysteme()->toolTip(), longue.left(63));
    EXPECT_EQ(icone.FenetreRemplacement()->Texte(), longue.left(63));

    QSignalSpy commandes(&icone, &CSystemTray::commande);
    QMenu* menu = icone.Menu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->defaultAction(), menu->actions().first());
    EXPECT_EQ(icone.IconeSysteme()->contextMenu(), menu);
    menu->actions().at(1)->trigger();
    // Emitted by hand, as there is no tray icon to click here.
    emit icone.IconeSysteme()->activated(QSystemTrayIcon::DoubleClick);
    // A single click sends nothing: three actions were made above, but only two commands are
    // counted below.
    emit icone.IconeSysteme()->activated(QSystemTrayIcon::Trigger);
    ASSERT_EQ(commandes.count(), 2);
    EXPECT_EQ(commandes[0][0].toInt(), kCommandeQuitter);
    EXPECT_EQ(commandes[1][0].toInt(), kCommandeAPropos) << "a double click sends the default item";
}

TEST_F(Icone, ListeDIcones) {
    Creer(true);
    EXPECT_TRUE(icone.ChargerListeIcones(kIconeAnimation1, kIconeAnimation2));
    EXPECT_EQ(icone.NombreIcones(), 2);
    // A reversed range is refused and also empties the list loaded just before: the count falls
    // from 2 to 0.
    EXPECT_FALSE(icone.ChargerListeIcones(kIconeAnimation2, kIconeAnimation1));
    EXPECT_EQ(icone.NombreIcones(), 0);
    EXPECT_FALSE(icone.Animer(500, 0)) << "no animation without icons";
    // A range with a missing icon is refused as a whole, so the list is never left partly filled.
    EXPECT_FALSE(icone.ChargerListeIcones(8040, 8042)) << "a number we have no icon for";
    EXPECT_EQ(icone.NombreIcones(), 0);
}

// The animation steps through the list and, past its duration, stops and
// gives back the icon shown before it.
TEST_F(Icone, AnimationSArreteApresSaDureeEtRendLIcone) {
    Creer(false);
    QDateTime maintenant = QDateTime::currentDateTimeUtc();
    // The lambda holds maintenant by reference, so moving the variable moves the time the icon
    // sees, and 500 seconds can pass without waiting for them.
    icone.SetHorloge([&] { return maintenant; });
    // Copies of a QIcon share their cacheKey, so an equal key later means that this very icon was
    // given back, not one that looks like it.
    const qint64 initiale = icone.GetIcone().cacheKey();
    ASSERT_TRUE(icone.ChargerListeIcones(kIconeAnimation1, kIconeAnimation2));
    ASSERT_TRUE(icone.Animer(20, 500));
    EXPECT_TRUE(icone.EstAnimee());
    // Both icons of the list in turn, whatever the load on the machine.
    QSet<qint64> vues;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The starting icon may still be showing at the first polls, so it is left out of the
            // set.
            if (icone.GetIcone().cacheKey() != initiale) vues.insert(icone.GetIcone().cacheKey());
            EXPECT_EQ(icone.IconeSysteme()->icon().cacheKey(), icone.GetIcone().cacheKey());
            return vues.size() >= 2;
        },
        5000));
    EXPECT_EQ(vues.size(), 2);
    EXPECT_TRUE(icone.EstAnimee());
    // The limit is strict: at exactly 500 seconds the animation still runs, at 501 it stops.
    maintenant = maintenant.addSecs(500);
    QTest::qWait(30);
    EXPECT_TRUE(icone.EstAnimee()) << "500 seconds are not past yet";
    maintenant = maintenant.addSecs(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !icone.EstAnimee(); }, 1000));
    EXPECT_EQ(icone.GetIcone().cacheKey(), initiale);

    // Stopped by hand, the same.
    ASSERT_TRUE(icone.Animer(10, 0));
    QTest::qWait(30);
    icone.ArreterAnimation();
    EXPECT_EQ(icone.GetIcone().cacheKey(), initiale);
}

// The worker thread changes the tooltip, shows and steps the icon; the
// changes land on the interface thread.
TEST_F(Icone, ChangementsDepuisUnAutreFil) {
    // Created hidden, so the window can only become visible through the worker's AfficherIcone.
    Creer(true);
    ASSERT_TRUE(icone.ChargerListeIcones(kIconeAnimation1, kIconeAnimation2));
    std::thread fil([&] {
        icone.AfficherIcone();
        icone.ChangerInfoBulle(QStringLiteral("Mise à jour des classements (120/120)"));
        icone.AnimerEtape();
    });
    // No events are handled here during join, so the three calls must return without waiting for
    // this thread; a blocking call to it would hang the test.
    fil.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return icone.FenetreRemplacement()->isVisible(); }, 2000));
    // The text and the index are read without a further wait, so they must have landed by the time
    // the window shows.
    EXPECT_EQ(icone.FenetreRemplacement()->Texte(), QStringLiteral("Mise à jour des classements (120/120)"));
    EXPECT_EQ(icone.IndexAnimation(), 1);
}

TEST_F(Icone, LocalisateurEtBulleDeProgression) {
    CLocalisateurIcone localisateur;
    QPoint point;
    // GetPosition returns -1 when it has no icon to look for, 0 when it falls back on the corner
    // of the desktop and 1 when it found the icon.
    EXPECT_EQ(localisateur.GetPosition(point, 0), -1) << "not bound";
    Creer(true);
    // A number of -1 leaves the locator unbound even though the icon exists.
    localisateur.Lier(&icone, -1);
    EXPECT_EQ(localisateur.GetPosition(point, 0), -1);
    localisateur.Lier(&icone, 136);

    // Hidden: the corner of the desktop where the tray usually is.
    const QRect bureau = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(localisateur.GetPosition(point, 0), 0);
    // QRect::right() is left + width - 1, hence 39 and 19 for a rectangle of 40 by 20. On an 800
    // by 600 desktop it starts at (760, 580) and the point below is (766, 589).
    EXPECT_EQ(localisateur.GetRectZoneNotification(),
              QRect(bureau.right() - 39, bureau.bottom() - 19, 40, 20));
    EXPECT_EQ(point, QPoint(bureau.right() - 39 + 6, bureau.bottom() - 10));

    // Shown without a tray: the stand-in window is the icon.
    icone.AfficherIcone();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(icone.FenetreRemplacement()));
    for (int methode : {0, 1, 2, 3}) {
        EXPECT_EQ(localisateur.GetPosition(point, methode), 1);
        EXPECT_TRUE(icone.FenetreRemplacement()->frameGeometry().contains(point));
    }

    const qint64 avant = icone.GetIcone().cacheKey();
    // A QPointer turns null when its widget is deleted, so a balloon that is gone shows up as a
    // failed check, not as a stale pointer.
    QPointer<CInfoBulle> premiere = AfficherBulleProgression(localisateur, 0);
    ASSERT_TRUE(premiere);
    EXPECT_NE(icone.GetIcone().cacheKey(), avant) << "the icon is set again";
    EXPECT_EQ(premiere->Titre(), QStringLiteral("  Mise à jour des classements"));
    EXPECT_EQ(premiere->Texte(), QStringLiteral("L'icône restera affichée pendant toute la mise à jour.\n"
                                                "N'éteignez pas votre machine"));
    EXPECT_EQ(premiere->GetDelai(), 30000);
    EXPECT_TRUE(premiere->DelaiEnCours());
    // The mask keeps the low 13 bits, of which exactly 9, 10 and 12 must be set; higher bits are
    // not compared.
    EXPECT_EQ(premiere->GetOptions() & 0x1FFFu, 0x1600u);
    // pointe counts from the balloon's corner, so pos() is added to get screen coordinates. point
    // still holds the answer to the last method tried, 3.
    EXPECT_EQ(premiere->pos() + premiere->Geometrie().pointe, point) << "the tip on the window";
    EXPECT_TRUE(premiere->Geometrie().queueEnBas);

    // The percentage picks the message and its delay: 0 gives the opening text for 30000, 41 a
    // progress line for 10000.
    QPointer<CInfoBulle> suite = AfficherBulleProgression(localisateur, 41);
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->Texte(), QStringLiteral("Service web en cours... 41% de la base a été mis à jour"));
    EXPECT_EQ(suite->GetDelai(), 10000);
    suite->grab().save(DossierImages() + "/bulle_progression.png");
    premiere->Fermer();
    suite->Fermer();
}
