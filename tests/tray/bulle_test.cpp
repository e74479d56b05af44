// The balloon tip as the referee meets it: where it stands against its
// anchor, what it shows, and what closes it.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "tests/tray/outils.h"
#include "web/tray/geometriebulle.h"
#include "web/tray/infobulle.h"

namespace {

QRect Ecran() { return QGuiApplication::primaryScreen()->geometry(); }

// The balloon is gone once its deferred deletion has run.
bool Disparue(QPointer<CInfoBulle>& b) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b.isNull();
}

struct CasGeometrie {
    const char* nom;
    QPoint ancre;
    bool queueEnBas;
    bool pointeADroite;
};

}  // namespace

// Every quadrant and the edges of a 1920 x 1080 screen: the tip touches the
// anchor, the balloon stays on the screen, the tail keeps off the corners.
TEST(GeometrieBulle, LaPointeToucheLAncreDansChaqueQuartEtAuxBords) {
    const QRect ecran(0, 0, 1920, 1080);
    const CasGeometrie cas[] = {
        {"bas droite", {1800, 1060}, true, true},   {"bas gauche", {100, 1000}, true, false},
        {"haut droite", {1500, 40}, false, true},   {"haut gauche", {30, 30}, false, false},
        {"bord droit", {1905, 1070}, true, true},   {"bord gauche", {12, 700}, true, false},
        {"coin haut droit", {1910, 2}, false, true}, {"milieu", {960, 540}, true, false},
    };
    for (const QSize client : {QSize(220, 60), QSize(700, 300), QSize(40, 20)}) {
        for (const CasGeometrie& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(client.width()));
            const GeometrieBulle g = CalculerGeometrieBulle(client, c.ancre, ecran);
            EXPECT_EQ(g.fenetre.size(), client + QSize(16, 36));
            EXPECT_TRUE(ecran.contains(g.fenetre)) << g.fenetre.x() << "," << g.fenetre.y();
            EXPECT_EQ(g.fenetre.topLeft() + g.pointe, c.ancre);
            EXPECT_EQ(g.queueEnBas, c.queueEnBas);
            if (c.queueEnBas) {
                EXPECT_EQ(g.pointe.y(), g.fenetre.height() - 2);
                EXPECT_EQ(g.corps, QRect(0, 0, g.fenetre.width(), g.fenetre.height() - 20));
                EXPECT_LT(g.fenetre.bottom(), c.ancre.y() + 2);
            } else {
                EXPECT_EQ(g.pointe.y(), 1);
                EXPECT_EQ(g.corps.top(), 20);
                EXPECT_GE(g.fenetre.top(), c.ancre.y() - 1);
            }
            EXPECT_EQ(g.client, g.corps.adjusted(8, 8, -8, -8));
            for (const QPoint& p : g.queue) {
                EXPECT_GE(p.x(), 8);
                EXPECT_LE(p.x(), g.fenetre.width() - 8);
            }
            // A tail 20 pixels high with its tip straight under (or over)
            // one end of its base.
            EXPECT_EQ(std::abs(g.queue[0].y() - g.pointe.y()), 18 + (c.queueEnBas ? 0 : 1));
            EXPECT_EQ(std::abs(g.queue[0].x() - g.queue[1].x()), 20);
            EXPECT_TRUE(g.pointe.x() == g.queue[0].x() || g.pointe.x() == g.queue[1].x());
        }
    }
    // Unshifted, the tip stands on the right quarter or the left quarter.
    const GeometrieBulle droite = CalculerGeometrieBulle({400, 60}, {1500, 1000}, ecran);
    EXPECT_EQ(droite.pointe.x(), 3 * ((416 - 20) / 4) + 20);
    const GeometrieBulle gauche = CalculerGeometrieBulle({400, 60}, {500, 1000}, ecran);
    EXPECT_EQ(gauche.pointe.x(), (416 - 20) / 4);
}

// A bottom-right anchor on the real widget: the balloon stands above with
// the tail below, shifted left at the edge, the tip's pixel on the anchor.
TEST(Bulle, AncreEnBasADroiteBulleAuDessusDecaleeAuBord) {
    const QRect ecran = Ecran();
    const QPoint ancre(ecran.right() - 10, ecran.bottom() - 6);
    QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(
        QStringLiteral("  Mise à jour des classements"),
        QStringLiteral("Service web en cours... 40% de la base a été mis à jour"), ancre, {},
        CInfoBulle::kBoutonFermer | CInfoBulle::kPremierPlan, nullptr, {}, 0);
    ASSERT_TRUE(bulle);
    const GeometrieBulle& g = bulle->Geometrie();
    EXPECT_EQ(bulle->geometry(), g.fenetre);
    EXPECT_TRUE(g.queueEnBas);
    EXPECT_EQ(g.fenetre.right(), ecran.right()) << "shifted against the right edge";
    EXPECT_EQ(bulle->geometry().topLeft() + g.pointe, ancre);
    EXPECT_LT(bulle->geometry().bottom(), ancre.y() + 2);
    EXPECT_TRUE(bulle->windowFlags() & Qt::WindowStaysOnTopHint);

    // The shape: the tip and the body are in, the corners beside the tail out.
    const QRegion forme = bulle->mask();
    EXPECT_TRUE(forme.contains(g.pointe));
    EXPECT_FALSE(forme.contains(g.pointe + QPoint(0, 1)));
    EXPECT_TRUE(forme.contains(g.client.center()));
    EXPECT_FALSE(forme.contains(QPoint(1, g.fenetre.height() - 3)));
    EXPECT_FALSE(forme.contains(QPoint(0, 0)));

    const QImage image = bulle->grab().toImage();
    image.save(DossierImages() + "/bulle_bas_droite.png");
    const QColor fond = QToolTip::palette().color(QPalette::ToolTipBase);
    const QColor encre = QToolTip::palette().color(QPalette::ToolTipText);
    // The border runs down the tail to its tip; the body is the tooltip colour.
    EXPECT_TRUE(Proche(image.pixelColor(g.pointe), encre, 60));
    EXPECT_TRUE(Proche(image.pixelColor(g.pointe - QPoint(0, 5)), encre, 60));
    EXPECT_TRUE(Proche(image.pixelColor(g.client.left() + 2, g.client.bottom() - 1), fond, 10));
    EXPECT_GT(CompterCouleur(image, bulle->RectTitre(), encre, 120), 20) << "the title is drawn";
    EXPECT_GT(CompterCouleur(image, bulle->RectTexte(), encre, 120), 20) << "the text is drawn";
    bulle->Fermer();
    EXPECT_TRUE(Disparue(bulle));
}

// The mirror case: an anchor at the top left edge hangs the balloon below,
// shifted right, with its tail on the top edge.
TEST(Bulle, AncreEnHautAGaucheBulleAuDessousDecaleeAuBord) {
    const QRect ecran = Ecran();
    const QPoint ancre(ecran.left() + 10, ecran.top() + 3);
    QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"),
                                                      QStringLiteral("Un texte assez long pour la bulle"), ancre);
    ASSERT_TRUE(bulle);
    const GeometrieBulle& g = bulle->Geometrie();
    EXPECT_FALSE(g.queueEnBas);
    EXPECT_EQ(g.fenetre.left(), ecran.left());
    EXPECT_EQ(bulle->geometry().topLeft() + g.pointe, ancre);
    EXPECT_GT(g.corps.top(), g.pointe.y());
    EXPECT_TRUE(bulle->mask().contains(g.pointe));
    const QImage image = bulle->grab().toImage();
    image.save(DossierImages() + "/bulle_haut_gauche.png");
    EXPECT_TRUE(Proche(image.pixelColor(g.pointe), QToolTip::palette().color(QPalette::ToolTipText), 60));
    bulle->Fermer();
    EXPECT_TRUE(Disparue(bulle));
}

// The tail follows an anchor window when it moves.
TEST(Bulle, SuitSaFenetreDAncre) {
    QWidget fenetre;
    fenetre.setGeometry(100, 100, 200, 150);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                      QPoint(20, 20), {}, 0, &fenetre);
    ASSERT_TRUE(bulle);
    const QPoint avant = bulle->pos();
    const QPoint ancreAvant = fenetre.mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(avant + bulle->Geometrie().pointe, ancreAvant);
    fenetre.move(fenetre.pos() + QPoint(60, 30));
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.mapToGlobal(QPoint(20, 20)) - ancreAvant, QPoint(60, 30));
    EXPECT_EQ(bulle->pos() - avant, QPoint(60, 30));
    EXPECT_EQ(bulle->pos() + bulle->Geometrie().pointe, fenetre.mapToGlobal(QPoint(20, 20)));
    bulle->Fermer();
    EXPECT_TRUE(Disparue(bulle));
}

// A press and release on the close button closes; a press on it released
// elsewhere does not.
TEST(Bulle, BoutonFermer) {
    QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Un texte"),
                                                      QPoint(400, 500), {}, CInfoBulle::kBoutonFermer);
    ASSERT_TRUE(bulle);
    QSignalSpy fermee(bulle.data(), &CInfoBulle::fermee);
    const QRect bouton = bulle->RectBoutonFermer();
    ASSERT_EQ(bouton.size(), QSize(16, 16));
    EXPECT_TRUE(bulle->Geometrie().client.contains(bouton));
    EXPECT_EQ(bouton.right(), bulle->Geometrie().client.right());

    QTest::mouseMove(bulle, bouton.center());
    QTest::mousePress(bulle, Qt::LeftButton, {}, bouton.center());
    bulle->grab().save(DossierImages() + "/bulle_bouton_enfonce.png");
    QTest::mouseRelease(bulle, Qt::LeftButton, {}, bulle->Geometrie().client.bottomLeft());
    EXPECT_EQ(fermee.count(), 0);
    EXPECT_TRUE(bulle->isVisible());

    QTest::mouseClick(bulle, Qt::LeftButton, {}, bouton.center());
    EXPECT_EQ(fermee.count(), 1);
    EXPECT_TRUE(Disparue(bulle));
}

TEST(Bulle, DelaiEtFermetureDifferee) {
    QPointer<CInfoBulle> bulle =
        CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"), QPoint(300, 300), {}, 0,
                             nullptr, {}, 150);
    ASSERT_TRUE(bulle);
    EXPECT_TRUE(bulle->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Disparue(bulle); }, 3000));

    // Delayed: nothing runs out until the first closing event, which then
    // starts the timeout instead of closing.
    QWidget autre;
    autre.setGeometry(0, 0, 100, 100);
    autre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
    bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"), QPoint(300, 300), {},
                                 CInfoBulle::kDiffererFermeture | CInfoBulle::kFermerAppuiGauche, nullptr,
                                 {}, 150);
    ASSERT_TRUE(bulle);
    EXPECT_FALSE(bulle->DelaiEnCours());
    QTest::qWait(300);
    ASSERT_FALSE(Disparue(bulle));
    QTest::mouseClick(&autre, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_FALSE(Disparue(bulle));
    EXPECT_TRUE(bulle->DelaiEnCours());
    EXPECT_EQ(bulle->GetOptions() & 0x01FFu, 0u);
    EXPECT_TRUE(bulle->GetOptions() & CInfoBulle::kSupprimerALaFermeture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Disparue(bulle); }, 3000));
}

namespace {

enum class Geste { AppuiGauche, RelacheGauche, AppuiMilieu, RelacheMilieu, AppuiDroit, RelacheDroit,
                   Touche, GrandMouvement, PetitMouvement };

struct CasFermeture {
    const char* nom;
    unsigned options;
    Geste geste;
    bool ferme;
};

void Faire(Geste geste, QWidget* autre) {
    const QPoint p(50, 50);
    switch (geste) {
    case Geste::AppuiGauche: QTest::mousePress(autre, Qt::LeftButton, {}, p); break;
    case Geste::RelacheGauche: QTest::mouseRelease(autre, Qt::LeftButton, {}, p); break;
    case Geste::AppuiMilieu: QTest::mousePress(autre, Qt::MiddleButton, {}, p); break;
    case Geste::RelacheMilieu: QTest::mouseRelease(autre, Qt::MiddleButton, {}, p); break;
    case Geste::AppuiDroit: QTest::mousePress(autre, Qt::RightButton, {}, p); break;
    case Geste::RelacheDroit: QTest::mouseRelease(autre, Qt::RightButton, {}, p); break;
    case Geste::Touche: QTest::keyClick(autre->windowHandle(), Qt::Key_A); break;
    case Geste::GrandMouvement: QTest::mouseMove(autre, QPoint(90, 90)); break;
    case Geste::PetitMouvement: QTest::mouseMove(autre, QPoint(52, 49)); break;
    }
    QCoreApplication::processEvents();
}

}  // namespace

// Each closing option closes on its own gesture and only on it; the
// progress balloon's options (close button, topmost) ignore them all.
TEST(Bulle, OptionsDeFermeture) {
    using B = CInfoBulle;
    const CasFermeture cas[] = {
        {"relâche gauche", B::kFermerRelacheGauche, Geste::RelacheGauche, true},
        {"relâche gauche, appui", B::kFermerRelacheGauche, Geste::AppuiGauche, false},
        {"relâche milieu", B::kFermerRelacheMilieu, Geste::RelacheMilieu, true},
        {"relâche droit", B::kFermerRelacheDroit, Geste::RelacheDroit, true},
        {"relâche droit, gauche", B::kFermerRelacheDroit, Geste::RelacheGauche, false},
        {"appui gauche", B::kFermerAppuiGauche, Geste::AppuiGauche, true},
        {"appui gauche, relâche", B::kFermerAppuiGauche, Geste::RelacheGauche, false},
        {"appui milieu", B::kFermerAppuiMilieu, Geste::AppuiMilieu, true},
        {"appui droit", B::kFermerAppuiDroit, Geste::AppuiDroit, true},
        {"appui droit, milieu", B::kFermerAppuiDroit, Geste::AppuiMilieu, false},
        {"mouvement", B::kFermerMouvement, Geste::GrandMouvement, true},
        {"mouvement dans la tolérance", B::kFermerMouvement, Geste::PetitMouvement, false},
        {"touche", B::kFermerTouche, Geste::Touche, true},
        {"touche sans l'option", B::kFermerAppuiGauche, Geste::Touche, false},
        {"progression, mouvement", B::kBoutonFermer | B::kPremierPlan, Geste::GrandMouvement, false},
        {"progression, touche", B::kBoutonFermer | B::kPremierPlan, Geste::Touche, false},
        {"progression, clic", B::kBoutonFermer | B::kPremierPlan, Geste::AppuiGauche, false},
    };
    QWidget autre;
    autre.setGeometry(20, 20, 120, 120);
    autre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
    for (const CasFermeture& c : cas) {
        SCOPED_TRACE(c.nom);
        QTest::mouseMove(&autre, QPoint(50, 50));
        QCursor::setPos(autre.mapToGlobal(QPoint(50, 50)));
        QCoreApplication::processEvents();
        QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                          QPoint(500, 400), {}, c.options);
        ASSERT_TRUE(bulle);
        Faire(c.geste, &autre);
        QTest::qWait(120);  // the pointer is also watched on a timer
        EXPECT_EQ(Disparue(bulle), c.ferme);
        if (bulle) {
            bulle->Fermer();
            EXPECT_TRUE(Disparue(bulle));
        }
        // Leave no button down for the next case.
        QTest::mouseRelease(&autre, Qt::LeftButton, {}, QPoint(50, 50));
    }
}

// A click in a balloon with an address opens it and closes the balloon.
TEST(Bulle, AdresseOuverteAuClic) {
    QList<QUrl> ouvertes;
    CInfoBulle::SetOuvrirAdresse([&](const QUrl& u) {
        ouvertes.append(u);
        return true;
    });
    const QUrl adresse(QStringLiteral("https://exemple.test/aide.html"));
    QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                      QPoint(300, 300), {}, 0, nullptr, adresse);
    ASSERT_TRUE(bulle);
    QTest::mouseClick(bulle, Qt::LeftButton, {}, bulle->RectTexte().center());
    CInfoBulle::SetOuvrirAdresse(nullptr);
    EXPECT_EQ(ouvertes, QList<QUrl>{adresse});
    EXPECT_TRUE(Disparue(bulle));
}

// At large font sizes the text wraps within half the screen and every line
// fits inside the balloon, which stays on the screen.
TEST(Bulle, TexteReplieSansCoupureAuxGrandesTailles) {
    const QFont avant = QApplication::font();
    const QString texte = QStringLiteral(
        "L'icône restera affichée pendant toute la mise à jour.\nN'éteignez pas votre machine. "
        "Service web en cours...\tles classements de la base de joueurs sont envoyés par lots "
        "de cinquante licences, puis écrits dans la base.");
    const QRect ecran = Ecran();
    for (int points : {9, 16, 24}) {
        SCOPED_TRACE(points);
        QFont grande = avant;
        grande.setPointSize(points);
        QApplication::setFont(grande);
        QPointer<CInfoBulle> bulle =
            CInfoBulle::Afficher(QStringLiteral("  Mise à jour des classements"), texte,
                                 QPoint(ecran.right() - 20, ecran.bottom() - 4), {},
                                 CInfoBulle::kBoutonFermer | CInfoBulle::kDoubleBordure);
        ASSERT_TRUE(bulle);
        const QRect zone = bulle->RectTexte();
        const QRect client = bulle->Geometrie().client;
        EXPECT_TRUE(client.contains(zone));
        // Laid out again in the very rectangle painted, the text needs no
        // more room than it has.
        const QFontMetrics mesure(grande);
        const QRect besoin = mesure.boundingRect(zone, Qt::TextWordWrap | Qt::TextExpandTabs, texte);
        EXPECT_LE(besoin.height(), zone.height());
        EXPECT_LE(besoin.right(), zone.right());
        EXPECT_LE(besoin.width(), ecran.width() / 2);
        // No room left over either: the balloon is as tall as its lines.
        EXPECT_LT(zone.height() - besoin.height(), mesure.height());
        EXPECT_TRUE(client.contains(bulle->RectTitre()));
        EXPECT_TRUE(ecran.contains(bulle->geometry()));
        const QImage image = bulle->grab().toImage();
        image.save(DossierImages() + QStringLiteral("/bulle_texte_%1pt.png").arg(points));
        // The last line is drawn: ink in the text's bottom line.
        const QRect derniere(zone.left(), zone.bottom() - mesure.height() + 1, zone.width(), mesure.height());
        EXPECT_GT(CompterCouleur(image, derniere, QToolTip::palette().color(QPalette::ToolTipText), 120), 10);
        bulle->Fermer();
        EXPECT_TRUE(Disparue(bulle));
    }
    QApplication::setFont(avant);
}

// Where the desktop fades its tooltips, the balloon fades in and out over
// 200 ms unless its options say not to; where it does not, never.
TEST(Bulle, Fondus) {
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    const bool anime = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    const bool fondu = QApplication::isEffectEnabled(Qt::UI_FadeTooltip);
    struct Cas {
        bool effets;
        unsigned options;
        bool fonduOuverture, fonduFermeture;
    };
    using B = CInfoBulle;
    for (const Cas& c : {Cas{true, 0, true, true}, Cas{true, B::kSansFonduOuverture, false, true},
                         Cas{true, B::kSansFonduFermeture, true, false}, Cas{false, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.effets) + " " + std::to_string(c.options));
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, c.effets);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, c.effets);
        QPointer<CInfoBulle> bulle = CInfoBulle::Afficher(QStringLiteral("Titre"), QStringLiteral("Texte"),
                                                          QPoint(300, 300), {}, c.options);
        ASSERT_TRUE(bulle);
        EXPECT_EQ(bulle->windowOpacity() < 0.5, c.fonduOuverture);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bulle->windowOpacity() > 0.99; }, 2000));
        bulle->Fermer();
        EXPECT_EQ(Disparue(bulle), !c.fonduFermeture);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Disparue(bulle); }, 2000));
    }
    QApplication::setEffectEnabled(Qt::UI_General, general);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, anime);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, fondu);
}
