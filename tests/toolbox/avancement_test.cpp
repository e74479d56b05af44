// The progress dialog opened through the real host, read and looked at as
// the referee sees it: figures, pies and the picture of the trend.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <cmath>
#include <functional>
#include <map>

#include "model/epreuve.h"
#include "model/joueur.h"
#include "tests/common/fuitesqt.h"
#include "tests/toolbox/hote.h"
#include "tests/toolbox/planning.h"

using namespace toolboxtest;

namespace {

constexpr const char* kAvancement = "Etat d'avancement ...";

// Today plus n days, in local time like the library's clock.
CDate Jour(int n) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday += n;
    tm.tm_hour = 12;
    std::mktime(&tm);
    return CDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}

struct Lu {
    std::map<int, QString> chiffres;
    int tendance = 0; // the picture shown
    QImage camemberts[2];
    QImage dialogue;
    QStringList lignes;
    int choisie = -1;
};

int s_Vues = 0;

class Avancement : public Toolbox {
protected:
    void Inscrire(int joueurs, int epreuve) {
        for (int j = 0; j < joueurs; ++j)
            doc->GetJoueur(j)->m_Inscriptions |= 1u << epreuve;
    }
    // Opens the dialog, reads it, optionally acts on it, then closes it
    // with its button.
    Lu Ouvrir(const std::function<void(QDialog&, Lu&)>& agir = {}) {
        Lu lu;
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            vu = true;
            Lire(*d, lu);
            if (agir) agir(*d, lu);
            QPushButton* fermer = nullptr;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == "&Fermer") fermer = b;
            ASSERT_NE(fermer, nullptr);
            QTest::mouseClick(fermer, Qt::LeftButton);
        });
        EXPECT_TRUE(Appeler(kAvancement));
        EXPECT_TRUE(vu);
        return lu;
    }
    static void Lire(QDialog& d, Lu& lu) {
        d.resize(d.sizeHint());
        for (int id : {1002, 1003, 1004, 1005, 1006, 1011})
            if (auto* l = d.findChild<QLabel*>(QString::number(id))) lu.chiffres[id] = l->text();
        for (int id = 1018; id <= 1021; ++id)
            if (auto* l = d.findChild<QLabel*>(QString::number(id)); l && l->isVisible())
                lu.tendance = lu.tendance ? -1 : id;
        for (int i = 0; i < 2; ++i)
            if (auto* w = d.findChild<QWidget*>(QString::number(1024 + i)))
                lu.camemberts[i] = w->grab().toImage();
        auto* liste = d.findChild<QComboBox*>("1001");
        if (liste) {
            for (int i = 0; i < liste->count(); ++i)
                lu.lignes << liste->itemText(i);
            lu.choisie = liste->currentIndex();
        }
        lu.dialogue = d.grab().toImage();
        if (const char* dossier = std::getenv("VTR_GRAB_DIR"))
            lu.dialogue.save(QString::fromLocal8Bit(dossier) +
                             QStringLiteral("/avancement-%1.png").arg(++s_Vues));
    }
};

// The colour at an angle (degrees counterclockwise from 3 o'clock) at
// two thirds of the pie's radius.
QColor Couleur(const QImage& pie, double angle) {
    const double r = (std::min({pie.width(), pie.height() - 10, 260}) - 2) / 2.0;
    const double cx = pie.width() / 2.0, cy = (pie.height() - 10) / 2.0;
    const double a = angle * M_PI / 180;
    const QImage i = pie.convertToFormat(QImage::Format_RGB32);
    const qreal ratio = pie.devicePixelRatio();
    return i.pixelColor(static_cast<int>((cx + 0.66 * r * std::cos(a)) * ratio),
                        static_cast<int>((cy - 0.66 * r * std::sin(a)) * ratio));
}

} // namespace

TEST_F(Avancement, AnEventOfSevenMatchesThreeDecided) {
    PreparerTournoi(*doc, 2, 13);
    doc->m_Infos.m_Debut = Jour(0);
    doc->m_Infos.m_Fin = Jour(0);
    AjouterTableau(*doc, 4, 0);
    Decider(*doc, 0, 0, 3);
    Inscrire(8, 0);
    // An event without a draw: its five players make four matches.
    AjouterTableau(*doc, 2, 1);
    doc->GetEpreuve(1)->SupprimerTableau(0);
    for (int j = 8; j < 13; ++j)
        doc->GetJoueur(j)->m_Inscriptions |= 2u;
    Charger();
    fenetre.selection.vues = VUE_TABLEAU;
    fenetre.selection.epreuve = 0;
    const Lu lu = Ouvrir([](QDialog& d, Lu& lu) {
        // The tournament's line when chosen in the list.
        auto* liste = d.findChild<QComboBox*>("1001");
        liste->setCurrentIndex(0);
        emit liste->activated(0);
        Lu tout;
        Lire(d, tout);
        lu.chiffres[1] = tout.chiffres[1004];
        lu.chiffres[2] = tout.chiffres[1002];
        lu.chiffres[3] = tout.chiffres[1011];
        liste->setCurrentIndex(2);
        emit liste->activated(2);
        Lire(d, tout);
        lu.chiffres[4] = tout.chiffres[1004];
        lu.chiffres[5] = tout.chiffres[1002];
    });
    ASSERT_EQ(lu.lignes.size(), 3);
    EXPECT_EQ(lu.lignes[0], "<Toutes les \u00E9preuves du tournoi>");
    EXPECT_EQ(lu.choisie, 1) << "the event selected in the views";
    EXPECT_EQ(lu.chiffres.at(1004), "7");
    EXPECT_EQ(lu.chiffres.at(1002), "3");
    EXPECT_EQ(lu.chiffres.at(1003), "4");
    // A tournament of today: one day, under way.
    EXPECT_EQ(lu.chiffres.at(1011), "1");
    EXPECT_EQ(lu.chiffres.at(1006), "1");
    EXPECT_EQ(lu.chiffres.at(1005), "0");
    // The pie at 42 %: blue from the left radius round past the bottom to
    // 331 degrees, magenta beyond.
    const QImage& pie = lu.camemberts[0];
    ASSERT_FALSE(pie.isNull());
    for (double a : {190.0, 270.0, 320.0})
        EXPECT_EQ(Couleur(pie, a), QColor(0, 0, 255)) << a;
    for (double a : {345.0, 60.0, 170.0})
        EXPECT_EQ(Couleur(pie, a), QColor(255, 0, 255)) << a;
    // Event without draw, then the sums.
    EXPECT_EQ(lu.chiffres.at(4), "4");
    EXPECT_EQ(lu.chiffres.at(5), "0");
    EXPECT_EQ(lu.chiffres.at(1), "11");
    EXPECT_EQ(lu.chiffres.at(2), "3");
    EXPECT_EQ(lu.chiffres.at(3), "1");
}

TEST_F(Avancement, TheTrendAgainstTheCalendar) {
    // 20 matches; eight days of which three have begun: 37.5 %.
    PreparerTournoi(*doc, 2, 8);
    doc->m_Infos.m_Debut = Jour(-2);
    doc->m_Infos.m_Fin = Jour(5);
    for (int colonnes : {5, 3, 2, 2})
        AjouterTableau(*doc, colonnes, 0);
    Inscrire(8, 0);
    struct Cas {
        int joues;
        int image;
        const char* quoi;
    };
    const Cas cas[] = {
        {8, 1019, "40 %: on schedule"}, {9, 1020, "45 %: ahead"}, {6, 1018, "30 %: behind"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Decider(*doc, 0, 0, std::min(c.joues, 15));
        Decider(*doc, 0, 1, c.joues - std::min(c.joues, 15));
        Decider(*doc, 0, 2, 0);
        Decider(*doc, 0, 3, 0);
        if (!modele) Charger();
        const Lu lu = Ouvrir();
        EXPECT_EQ(lu.chiffres.at(1004), "20");
        EXPECT_EQ(lu.chiffres.at(1002), QString::number(c.joues));
        EXPECT_EQ(lu.chiffres.at(1011), "8");
        EXPECT_EQ(lu.chiffres.at(1006), "3");
        EXPECT_EQ(lu.tendance, c.image);
    }
    // Everything played, the tournament over: finished.
    doc->m_Infos.m_Debut = Jour(-9);
    doc->m_Infos.m_Fin = Jour(-7);
    Decider(*doc, 0, 0, 15);
    Decider(*doc, 0, 1, 3);
    Decider(*doc, 0, 2, 1);
    Decider(*doc, 0, 3, 1);
    const Lu fini = Ouvrir();
    EXPECT_EQ(fini.chiffres.at(1011), "3");
    EXPECT_EQ(fini.chiffres.at(1006), "3") << "ended last week: every day has gone";
    EXPECT_EQ(fini.tendance, 1021);
    // Starting tomorrow: none has gone.
    doc->m_Infos.m_Debut = Jour(1);
    doc->m_Infos.m_Fin = Jour(2);
    const Lu demain = Ouvrir();
    EXPECT_EQ(demain.chiffres.at(1011), "2");
    EXPECT_EQ(demain.chiffres.at(1006), "0");
    EXPECT_EQ(demain.chiffres.at(1005), "2");
}
