// The icon in a real XEmbed tray: an X server (Xvfb) and a panel with a
// tray (trayer) of the test's own; this program runs again on that display
// and shows the icon through the library.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "tests/tray/outils.h"
#include "web/tray/bulleprogression.h"
#include "web/tray/fenetreprogression.h"
#include "web/tray/icones.h"
#include "web/tray/localisateuricone.h"
#include "web/tray/systemtray.h"

namespace {

// Checks the icon in a real X tray, with two processes. The outer test starts Xvfb, learns its
// display number, runs this same executable on it with a filter for the inner test, and judges
// that run by its exit code and output. The inner test starts trayer, creates the icon and looks
// for its yellow in grabs of the screen, then takes the panel away and brings it back. The
// variable named here links the two runs: it carries the image folder, and when it is empty the
// inner test skips.
constexpr char kVariableEnfant[] = "VTR_TRAY_XVFB";

// Stops a process at the end of a scope, also when an ASSERT returns early. It holds only a
// reference, so the QProcess must be declared before it and outlive it. Copies are forbidden, as
// two guards would then stop one process.
struct Arret {
    explicit Arret(QProcess& processus) : p(processus) {}
    Arret(const Arret&) = delete;
    Arret& operator=(const Arret&) = delete;
    QProcess& p;
    ~Arret() {
        if (p.state() != QProcess::NotRunning) {
            p.terminate();
            // The process has three seconds to end by itself before it is killed. The second wait
            // lets a killed process finish before its QProcess is destroyed, and returns at once
            // if it had already ended.
            if (!p.waitForFinished(3000)) p.kill();
            p.waitForFinished(3000);
        }
    }
};

// trayer as a panel at the bottom right of the screen, its tray dark.
void LancerPanneau(QProcess& panneau) {
    // Only trayer's errors are passed on; they reach the output that the outer test collects and
    // prints on failure.
    panneau.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // start returns at once, so callers wait for the tray itself. The width 160 and height 28 are
    // repeated in kPanneau and must change together with it.
    panneau.start(QStringLiteral("trayer"),
                  {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                   QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                   QStringLiteral("--width"), QStringLiteral("160"), QStringLiteral("--heighttype"),
                   QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("28"),
                   QStringLiteral("--transparent"), QStringLiteral("true"), QStringLiteral("--alpha"),
                   QStringLiteral("0"), QStringLiteral("--tint"), QStringLiteral("0x202020")});
}

// Compared with a tolerance of 60, which Proche applies to the sum over the three channels: a
// pixel 20 off in each still counts.
const QColor kJaune(0xD8, 0xE8, 0x3A);
// Flush with the right and bottom edges of a 1024 by 768 screen: it starts at (864, 740).
const QRect kPanneau(1024 - 160, 768 - 28, 160, 28);

int JauneDansPanneau() {
    // Window 0 is the whole screen, so this counts what is really displayed there, not what a
    // widget would paint.
    return CompterCouleur(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), kPanneau, kJaune, 60);
}

}  // namespace

TEST(BarreXvfb, IconeEtMenuApparaissentDansUneVraieZone) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    // Looked up only to decide whether to skip; the inner test starts it by name.
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (xvfb.isEmpty() || trayer.isEmpty()) GTEST_SKIP() << "Xvfb or trayer missing";
    (void)trayer;
    // The server picks a free display itself and tells its number once it
    // is ready.
    QProcess serveur;
    Arret arretServeur{serveur};
    // The display number comes on standard output, because of -displayfd 1, so that channel must
    // stay readable here and only the errors are forwarded.
    serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    ASSERT_TRUE(serveur.waitForStarted());
    QByteArray numero;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The number may arrive in pieces, so the reads are joined until the newline that ends
            // it. An output of "7" and a newline gives the display ":7".
            numero += serveur.readAllStandardOutput();
            return numero.contains('\n');
        },
        10000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No session bus: Qt then embeds the icon in the X tray itself.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    QProcess enfant;
    env.insert(QString::fromLatin1(kVariableEnfant), DossierImages());
    // main chooses offscreen when this is empty, and the child would inherit that value from here,
    // so it has to be replaced.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    // The filter also keeps the child from running the outer test again and starting a further
    // server.
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EnfantXvfb.*")});
    ASSERT_TRUE(enfant.waitForStarted());
    // The output is read before the result is asserted, so that a run that took too long still
    // shows what it said.
    const bool fini = enfant.waitForFinished(60000);
    const QString sortie = QString::fromLocal8Bit(enfant.readAll());
    ASSERT_TRUE(fini) << sortie.toStdString();
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    // A skipped test also ends with exit code 0; only this summary line proves that the inner test
    // ran and passed.
    EXPECT_TRUE(sortie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << sortie.toStdString();
}

// Run by the test above on its display.
TEST(EnfantXvfb, IconeMenuEtBulle) {
    const QString dossier = qEnvironmentVariable(kVariableEnfant);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by BarreXvfb";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Both are held by pointer so that the panel can be stopped and made anew below. The guard
    // comes second and is therefore destroyed first.
    auto panneau = std::make_unique<QProcess>();
    auto arret = std::make_unique<Arret>(*panneau);
    LancerPanneau(*panneau);
    ASSERT_TRUE(panneau->waitForStarted());
    // The tray appears some time after trayer's process has started. The icon is created only
    // then, as the checks below expect it to begin in the tray.
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 15000))
        << "trayer's tray never came";

    CSystemTray icone;
    QSignalSpy commandes(&icone, &CSystemTray::commande);
    ASSERT_TRUE(icone.Creer(nullptr, QStringLiteral("Vantrel - Connexion au service Web"),
                            IconeRessource(kIconeInitiale), 136, false,
                            {{kCommandeAPropos, QStringLiteral("A propos ...")},
                             {kCommandeQuitter, QStringLiteral("Quitter")}}));
    EXPECT_TRUE(icone.DansZoneNotification());
    EXPECT_FALSE(icone.FenetreRemplacement()->isVisible()) << "no stand-in with a tray";
    // The panel gives the icon its place later; until then the geometry is empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !icone.Geometrie().isEmpty(); }, 10000));
    QTest::qWait(500);
    const QRect place = icone.Geometrie();
    QScreen* ecran = QGuiApplication::primaryScreen();
    // The literal 1024 and 768 in the checks below rest on this size.
    ASSERT_EQ(ecran->geometry(), QRect(0, 0, 1024, 768));
    // In trayer's panel at the bottom right.
    EXPECT_GT(place.left(), 1024 - 160 - 1);
    EXPECT_GT(place.top(), 768 - 28 - 1);

    const QImage avecIcone = ecran->grabWindow(0).toImage();
    avecIcone.save(dossier + "/xvfb_icone.png");
    // The ball's yellow shows where the icon is, and only there.
    EXPECT_GT(CompterCouleur(avecIcone, place, kJaune, 60), 10);
    // This area ends at row 699, above the panel, which begins at row 740.
    EXPECT_EQ(CompterCouleur(avecIcone, QRect(0, 0, 1024, 700), kJaune, 60), 0);

    // A right click on the icon opens its menu, bold default item first.
    QWidget* fenetreIcone = nullptr;
    // CSystemTray does not hand out the window in the tray, so it is found as the visible
    // top-level window that overlaps the icon's place. Menus are left out, and the last match
    // wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->frameGeometry().intersects(place) && !qobject_cast<QMenu*>(w))
            fenetreIcone = w;
    ASSERT_TRUE(fenetreIcone);
    QTest::mouseClick(fenetreIcone, Qt::RightButton, {}, fenetreIcone->rect().center());
    QMenu* menu = icone.Menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
    QTest::qWait(300);
    ecran->grabWindow(0).save(dossier + "/xvfb_menu.png");
    EXPECT_TRUE(ecran->geometry().contains(menu->geometry()));
    // The menu opens upwards from the panel, so its bottom edge is compared with the icon's top.
    EXPECT_LT(std::abs(menu->geometry().bottom() - place.top()), 60) << "the menu opens by the icon";
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->defaultAction()->text(), QStringLiteral("A propos ..."));
    QAction* quitter = menu->actions().at(1);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(quitter).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandes.count() == 1; }, 3000));
    EXPECT_EQ(commandes[0][0].toInt(), kCommandeQuitter);

    // The progress balloon points at the icon from above.
    CLocalisateurIcone localisateur;
    localisateur.Lier(&icone, 136);
    QPoint point;
    ASSERT_EQ(localisateur.GetPosition(point, 0), 1);
    EXPECT_TRUE(place.contains(point));
    QPointer<CInfoBulle> bulle = AfficherBulleProgression(localisateur, 0);
    ASSERT_TRUE(bulle);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bulle));
    QTest::qWait(300);
    EXPECT_EQ(bulle->pos() + bulle->Geometrie().pointe, point);
    EXPECT_TRUE(bulle->Geometrie().queueEnBas);
    EXPECT_TRUE(ecran->geometry().contains(bulle->geometry()));
    const QImage avecBulle = ecran->grabWindow(0).toImage();
    avecBulle.save(dossier + "/xvfb_bulle.png");
    // More than half of the balloon must have the tooltip's base colour, which leaves room for the
    // text and the outline.
    EXPECT_GT(CompterCouleur(avecBulle, bulle->geometry(), QToolTip::palette().color(QPalette::ToolTipBase), 10),
              bulle->width() * bulle->height() / 2);
    // Shaped: the screen beside the tail is not the balloon's colour.
    const QPoint coin = bulle->pos() + QPoint(1, bulle->height() - 3);
    // coin lies inside the widget's rectangle but beside the tail, so a window without a shape
    // would show the balloon's colour there.
    EXPECT_FALSE(Proche(avecBulle.pixelColor(coin), QToolTip::palette().color(QPalette::ToolTipBase), 10));
    bulle->Fermer();

    // The tray goes: the stand-in window takes the icon's place; the tray
    // comes back: so does the icon.
    arret.reset();
    // Resetting the guard has stopped trayer, so its QProcess can be replaced. The new one is not
    // started yet, which leaves a time without a tray.
    panneau = std::make_unique<QProcess>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return icone.FenetreRemplacement()->isVisible(); }, 10000));
    EXPECT_FALSE(icone.DansZoneNotification());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(icone.FenetreRemplacement()));
    ecran->grabWindow(0).save(dossier + "/xvfb_sans_zone.png");
    arret = std::make_unique<Arret>(*panneau);
    LancerPanneau(*panneau);
    ASSERT_TRUE(QTest::qWaitFor([&] { return icone.DansZoneNotification() && !icone.Geometrie().isEmpty(); },
                                15000));
    EXPECT_FALSE(icone.FenetreRemplacement()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return JauneDansPanneau() > 10; }, 5000)) << "the icon is back";
    ecran->grabWindow(0).save(dossier + "/xvfb_retour.png");

    // A hidden icon stays hidden whatever the tray does.
    icone.MasquerIcone();
    EXPECT_TRUE(QTest::qWaitFor([] { return JauneDansPanneau() == 0; }, 5000));
    arret.reset();
    panneau = std::make_unique<QProcess>();
    arret = std::make_unique<Arret>(*panneau);
    LancerPanneau(*panneau);
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 15000));
    // Waits for something that must not happen: a full watch interval and 500 more give the icon
    // time to react to the new tray, so that the checks below mean something.
    QTest::qWait(CSystemTray::kIntervalleSurveillance + 500);
    EXPECT_EQ(JauneDansPanneau(), 0);
    EXPECT_FALSE(icone.FenetreRemplacement()->isVisible());
    EXPECT_TRUE(icone.EstMasquee());
}
