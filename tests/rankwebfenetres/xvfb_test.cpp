// The update under a real XEmbed tray: an X server (Xvfb) and a panel with
// a tray (trayer) of the test's own; this program runs again on that
// display, and the first progress balloon must point at the icon.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/tempdir.h"
#include "tests/rankweb/basetest.h"
#include "tests/rankweb/lecture.h"
#include "tests/web/serveurs.h"
#include "web/rankweb/fenetres/application.h"
#include "web/rankweb/fenetres/dlgconfirmermaj.h"
#include "web/tray/infobulle.h"

namespace {

// Runs the same executable twice: the outer test starts an X server and launches this program
// again on its display, and the inner test starts a panel there, runs the update and watches the
// windows from a timer. The environment variable named here tells the two runs apart, since the
// inner test skips itself without it. The outer test then judges the child by its exit code and
// its printed summary.
constexpr char kVariableEnfant[] = "VTR_RANKWEB_XVFB";

// Asks politely first, then kills after three seconds. The last wait collects a killed process, so
// the QProcess is not destroyed while its program still runs.
void Arreter(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(3000)) p.kill();
    p.waitForFinished(3000);
}

} // namespace

TEST(BarreXvfbRankWeb, LaPremiereBulleMontreLIcone) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "Xvfb or trayer missing";
    QProcess serveur;
    serveur.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so parallel runs do not fight over a fixed one.
    serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    ASSERT_TRUE(serveur.waitForStarted());
    QByteArray numero;
    // The number may arrive in pieces, so the reads add up until the newline shows it is complete;
    // "99" and a newline give DISPLAY ":99".
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            numero += serveur.readAllStandardOutput();
            return numero.contains('\n');
        },
        10000));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(numero.trimmed()));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No session bus: Qt then embeds the icon in the X tray itself.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    // main() sets offscreen only when this variable is empty, so the child keeps xcb.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(kVariableEnfant), QStringLiteral("1"));
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EnfantXvfbRankWeb.*")});
    ASSERT_TRUE(enfant.waitForStarted());
    const bool fini = enfant.waitForFinished(90000);
    const std::string sortie = QString::fromLocal8Bit(enfant.readAll()).toStdString();
    // The child goes before the server it draws on. Both are stopped before the assertions below,
    // because a failed ASSERT leaves the test at once.
    if (!fini) Arreter(enfant);
    Arreter(serveur);
    ASSERT_TRUE(fini) << sortie;
    EXPECT_EQ(enfant.exitCode(), 0) << sortie;
    // A skipped test also exits with 0, so the summary must show that one test really passed.
    EXPECT_NE(sortie.find("[  PASSED  ] 1 test"), std::string::npos) << sortie;
}

// Run by the test above on its display.
TEST(EnfantXvfbRankWeb, MiseAJourDansUneVraieZone) {
    if (qEnvironmentVariableIsEmpty(kVariableEnfant)) GTEST_SKIP() << "run by BarreXvfbRankWeb";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QProcess panneau;
    panneau.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // On the 1024x768 screen, a 160x28 panel at the bottom right covers x 864 to 1023 and y 740 to
    // 767, the area checked at the end.
    panneau.start(QStringLiteral("trayer"),
                  {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                   QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                   QStringLiteral("--width"), QStringLiteral("160"), QStringLiteral("--heighttype"),
                   QStringLiteral("pixel"), QStringLiteral("--height"), QStringLiteral("28")});
    ASSERT_TRUE(panneau.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 15000))
        << "trayer's tray never came";

    Serveurs serveurs(VTR_SERVEUR_HTTPS);
    ASSERT_NE(serveurs.bon, 0);
    vtr::TempDir dossier("vtrrankx");
    const std::string base = essai::BaseDeService(dossier, serveurs, "XVFB", essai::Perimes(120), "lent");
    QPoint pointe;
    bool fenetreRemplacement = false;
    QTimer minuterie;
    // ExecuterVtrRankWeb returns only when the update is over, so the timer has to answer the
    // dialogs from inside its event loops.
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* d = qobject_cast<vtr::rankweb::CDlgConfirmerMaj*>(w)) d->BoutonOui()->click();
            // A null point means no balloon seen yet, so later balloons do not replace the first
            // position. The tip is relative to the balloon, hence the added top-left corner.
            if (auto* b = qobject_cast<CInfoBulle*>(w); b && pointe.isNull())
                pointe = b->geometry().topLeft() + b->Geometrie().pointe;
            if (auto* m = qobject_cast<QMessageBox*>(w)) m->button(QMessageBox::Ok)->click();
            if (w->inherits("CFenetreProgression")) fenetreRemplacement = true;
        }
    });
    minuterie.start(20);
    EXPECT_EQ(vtr::rankweb::ExecuterVtrRankWeb({"-v", "1", "-b", base}), 0);
    minuterie.stop();
    EXPECT_FALSE(fenetreRemplacement) << "a tray is there: no stand-in window";
    // In trayer's panel at the bottom right, where the icon is.
    EXPECT_TRUE(QRect(1024 - 160, 768 - 28, 160, 28).contains(pointe)) << pointe.x() << "," << pointe.y();
    Arreter(panneau);
}
