// The draw editor on a full draw of 511 boxes with scores: repainting its
// window at 100% and 400%, and finding the box under a point.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/tableau.h"
#include "tests/common/hotetypetest.h"
#include "ui/views/viewtableau.h"

namespace {

// Builds a document with one partly played draw, shows it in the draw editor's view without a
// screen, and times the view's rendering and its search for a box. Editeur's constructor does the
// setting up, outside the timed loops, and starts with the Application call because widgets need a
// QApplication first. That object, argc and argv are static, since Qt refers to them until the
// end.
void Application() {
    static int argc = 1;
    static char nom[] = "bench_editeurtableau";
    static char* argv[] = {nom, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

// Members are destroyed from the last up: the view goes before the document it shows, and the
// document before the host.
struct Editeur {
    CHoteTypeTest hote;
    CInterfaceModeleFixee installe{hote};
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<vtr::vues::CViewTableau> vue;

    explicit Editeur(int zoom) {
        Application();
        doc = std::make_unique<CDocVantrel>();
        IObjectFactory* types = doc->GetTypes();
        for (int i = 0; i < 256; ++i) {
            CJoueur j(types, false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            j.m_Prenom = "Prenom";
            doc->AjouterJoueur(i, j, nullptr, false);
        }
        doc->AjouterEpreuve(0, CEpreuve(types, 1));
        CTableau t(types, 2);
        t.SetDimensions(9, 1);
        t.AllouerBoites(511, CFormatMatch(types, 1));
        for (int b = 255; b < 511; ++b)
            t.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b - 255);
        // Plays the rounds of 128 and 64 boxes, from the end down so that feeders are filled
        // first. The second feeder wins: box 254 takes the player of 510, and box 63 that of 128,
        // itself filled from 258.
        for (int m = 254; m >= 63; --m) {
            t.GetBoite(m)->m_Joueur = t.GetBoite(2 * m + 2)->m_Joueur;
            t.GetBoite(m)->m_Score->SetTexte("6/4 6/3", 0, 0, 0);
        }
        doc->GetEpreuve(0)->AjouterTableau(0, t);
        vue = std::make_unique<vtr::vues::CViewTableau>();
        vue->resize(1280, 960);
        vue->ChangerDocument(doc.get());
        vue->Selectionner(SelectionVue{SELECTION_TABLEAU, 0, 0, -1});
        vue->SetZoom(zoom);
        vue->SelectionnerBoite(300, true);
    }
};

void Repeindre(benchmark::State& state) {
    Editeur e(static_cast<int>(state.range(0)));
    QImage image(e.vue->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        e.vue->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(Repeindre)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BoiteAuPoint(benchmark::State& state) {
    Editeur e(100);
    const QSize taille = e.vue->GetZoneUtile().size();
    int x = 0, y = 0;
    for (auto _ : state) {
        // The steps visit scattered points and the modulo keeps them inside the area, which must
        // not be empty.
        x = (x + 37) % taille.width();
        y = (y + 53) % taille.height();
        benchmark::DoNotOptimize(e.vue->GetBoiteAuPoint(QPoint(x, y)));
    }
}
BENCHMARK(BoiteAuPoint)->Unit(benchmark::kMicrosecond);

} // namespace
