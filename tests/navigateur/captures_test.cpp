// Every window of the browser drawn over a large base with long texts, at
// its own size and enlarged; kept as PNG files in $VTR_CAPTURES when set,
// so that they can be looked at.
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <cstdlib>

#include "tests/navigateur/fixture.h"

using namespace vtrtest;

namespace {

// Pending events run first, so that layout and painting left by a resize or a fresh window are
// done before the picture is taken. The size check catches a window that opened collapsed.
void Capturer(QWidget& w, const char* nom) {
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    EXPECT_FALSE(image.isNull()) << nom;
    EXPECT_GT(image.width(), 100) << nom;
    // With the variable unset or empty nothing is written and only the checks above count.
    if (const char* dossier = std::getenv("VTR_CAPTURES"); dossier && *dossier) {
        QDir().mkpath(QString::fromLocal8Bit(dossier));
        image.save(QString::fromLocal8Bit(dossier) + QLatin1Char('/') + QLatin1String(nom) +
                   QStringLiteral(".png"));
    }
}

TEST_F(Navigateur, EveryWindowDrawsOverALargeBase) {
    std::vector<Fiche> f;
    for (unsigned i = 1; i <= 3000; ++i)
        f.push_back({"DE LA ROCHEFOUCAULD-MONTBAZON" + std::to_string(i),
                     "Marie-Th\xe9r\xe8se-Ang\xe9lique", Licence(1000000 + i),
                     i % 3 ? "15/1" : "N12", "Tennis Club Municipal de Saint-Germain-en-Laye",
                     "1987", i % 2 ? 'H' : 'F', 311299,
                     "<MAJ> 12/07/2026"});
    f[0].timestamp = 10099; // expired: the icon shows
    EcrireBase(Base(), f);
    Demarrer(kAuto);
    EXPECT_TRUE(Ouvrir([&](QDialog& d) {
        ASSERT_EQ(Lignes(d).size(), 3000u);
        Capturer(d, "navigateur");
        d.resize(1600, 1000);
        Capturer(d, "navigateur-grand");
        // The surname must be matched whole: MONTBAZON20 and MONTBAZON2000 are in the list as
        // well, and CliquerLigne tells them apart by the space after the name.
        ASSERT_TRUE(CliquerLigne(d, QStringLiteral("DE LA ROCHEFOUCAULD-MONTBAZON2")));
        Pendant([&] { Commande(d, "40040")->trigger(); },
                [](QWidget& w) { Capturer(w, "modifier"); }, "101");
        Pendant([&] { Commande(d, "40029")->trigger(); },
                [](QWidget& w) { Capturer(w, "note"); }, "132");
        Pendant([&] { Commande(d, "40039")->trigger(); },
                [](QWidget& w) { Capturer(w, "majdbf"); }, "136");
        // The progress window of a recovery.
        const std::string autre = m_Installation.Chemin("autre.dbf");
        EcrireBase(autre, {{"NOUVEAU", "Yves", Licence(3000001), "30", "", "1960", 'H'}});
        bool progression = false;
        Pendant([&] { Commande(d, "40015")->trigger(); },
                [&](QWidget& w) {
                    // Queued before the file is accepted, so that it fires in the event loop that
                    // runs next, when the progress window should be the active modal one. Any
                    // other window there leaves progression false and the test fails below.
                    QTimer::singleShot(0, qApp, [&] {
                        if (QWidget* p = QApplication::activeModalWidget();
                            p && p->objectName() == QStringLiteral("107")) {
                            progression = true;
                            Capturer(*p, "progression");
                        }
                    });
                    ChoisirFichier(w, autre);
                },
                "fichier");
        EXPECT_TRUE(progression);
        QMenu* menu = Commande(d, "40018")->associatedObjects().isEmpty()
                          ? nullptr
                          : qobject_cast<QMenu*>(Commande(d, "40018")->associatedObjects()[0]);
        ASSERT_NE(menu, nullptr);
        // exec() blocks until the menu closes, so the capture and the closing are scheduled
        // beforehand. The menu is the timer's context: were it destroyed first, the callback would
        // not run.
        QTimer::singleShot(50, menu, [&] {
            Capturer(*menu, "menujoueur");
            menu->close();
        });
        menu->exec(d.mapToGlobal(QPoint(40, 40)));
    }));
}

} // namespace
