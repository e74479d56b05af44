// Laying out and painting a 256-entry knock-out draw and a group of 22
// players, to the recording surface and to a picture through QPainter.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "model/fichierini.h"
#include "model/unites.h"
#include "painter/peintretableau.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "shell/surfaceqt.h"
#include "tests/painter/typespeintre.h"

namespace {

// Builds two in-memory draws and times three stages on each: layout alone, painting to a recording
// surface, and painting into a QImage through QPainter. The benchmark bodies take the function
// that builds the draw as a parameter, so one body serves both the knock-out and the group. Both
// painting benchmarks compute the layout first, with the same metrics and style they then paint
// with. Document supplies the texts asked for during painting, and the draws share one static
// types object.
class Document : public IDocumentDessin {
public:
    // Text is appended to what texte already holds. With bits 0x2 and 0x20 both set, player 3 adds
    // "Joueur3 15/1"; with neither, nothing is added.
    void FormaterJoueur(std::string& texte, int j, std::uint32_t champs) const override {
        if (champs & 0x2) texte += "Joueur" + std::to_string(j);
        if (champs & 0x20) texte += " 15/1";
    }
    std::optional<std::string> GetNomCourt(std::int16_t c) const override {
        return c == 0 ? std::optional<std::string>("Central") : std::nullopt;
    }
    int GetNbJours() const override { return 2; }
    bool IsRangsPouleAffiches() const override { return true; }
};

// The draws are given the address of this object, so it is a static that outlives the ones the
// benchmarks create.
peintretest::Types& Types() {
    static peintretest::Types t;
    return t;
}

std::unique_ptr<CTableau> Tableau256() {
    auto t = std::make_unique<CTableau>(&Types(), 1);
    t->SetDimensions(9, 1);
    // A full binary tree: 256 entries need 2 x 256 - 1 = 511 boxes, with entries in 255 to 510 and
    // box b fed by 2b + 1 and 2b + 2.
    t->AllouerBoites(511, CFormatMatch(&Types(), 1));
    for (int b = 255; b < 511; ++b) {
        CBoite& boite = *t->GetBoite(b);
        // Player indices start at 0 and entry numbers at 1: box 255 gets player 0 and entry 1, box
        // 510 gets player 255 and entry 256.
        boite.m_Joueur = static_cast<std::int16_t>(b - 255);
        boite.m_NumeroEntree = static_cast<std::int16_t>(b - 254);
        if (b % 16 == 0) boite.SetTeteSerie(b / 16);
    }
    // The first round played.
    for (int b = 127; b < 255; ++b) {
        // The winner is the player of the feeding box 2b + 1, so box 127 repeats box 255 and box
        // 254 repeats box 509. Boxes 0 to 126, the later rounds, stay unplayed.
        t->GetBoite(b)->m_Joueur = t->GetBoite(2 * b + 1)->m_Joueur;
        t->GetBoite(b)->m_Score->SetTexte("6/4 6/3", 0, 0, 0);
    }
    return t;
}

std::unique_ptr<CTableau> Poule22() {
    auto t = std::make_unique<CTableau>(&Types(), 1);
    t->SetType(POULE_SIMPLE);
    t->SetDimensions(22, 2);
    // The 22 x 22 grid of matches takes boxes 0 to 483; the 22 boxes from 484 on hold the players.
    t->AllouerBoites(22 * 23, CFormatMatch(&Types(), 1));
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            CBoite& cellule = *t->GetBoite(r * 22 + c);
            // A pair meets once, in the cell where the row is below the column; the diagonal and
            // the mirror cells are hidden. The row player wins, so player 0 wins 21 matches and
            // player 21 none, which agrees with the ranks k + 1 given below.
            if (r >= c) {
                cellule.m_Flags |= BOITE_CACHEE;
            } else {
                cellule.m_Joueur = static_cast<std::int16_t>(r);
                cellule.m_Score->SetTexte("6/2 6/2", 0, 0, 0);
            }
        }
    for (int k = 0; k < 22; ++k) {
        t->GetBoite(22 * 22 + k)->m_Joueur = static_cast<std::int16_t>(k);
        t->GetBoite(22 * 22 + k)->SetRangPoule(static_cast<std::uint8_t>(k + 1));
    }
    t->CreerPointsPoule();
    return t;
}

// An A4 page at 150 dpi: 210 mm gives 1240 pixels and 297 mm gives 1754.
VtrMetriques Papier() {
    VtrMetriques m;
    m.dpiX = m.dpiY = 150;
    m.papier = 1;
    m.largeur = 1240;
    m.hauteur = 1754;
    return m;
}

CStyleTableau Style(const VtrMetriques& m) {
    // A file that does not exist reads as the defaults.
    CFichierIni ini("/nonexistent/vantrel.ini");
    CStyleTableau s;
    s.Charger(ini, "ImprimeTab", &m);
    return s;
}

void Application() {
    // Qt keeps a reference to argc and uses argv for as long as the application lives, hence the
    // statics.
    static int argc = 1;
    static char nom[] = "bench_peintre";
    static char* argv[] = {nom, nullptr};
    if (!QGuiApplication::instance()) {
        // The platform is chosen while the application is being constructed, so the variable has
        // to be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void Disposition(benchmark::State& state, std::unique_ptr<CTableau> (*creer)()) {
    auto t = creer();
    const VtrMetriques m = Papier();
    const CStyleTableau style = Style(m);
    for (auto _ : state) {
        // Each iteration lays the draw out twice, first without style or page size and then for
        // the page, so the reported time covers both calls.
        t->CalculerDisposition(&m, nullptr, 0, 0);
        benchmark::DoNotOptimize(t->CalculerDisposition(&m, &style, m.largeur, m.hauteur));
    }
}

void Enregistrement(benchmark::State& state, std::unique_ptr<CTableau> (*creer)()) {
    auto t = creer();
    const VtrMetriques m = Papier();
    const CStyleTableau style = Style(m);
    const Document doc;
    t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    std::size_t operations = 0;
    for (auto _ : state) {
        // A new surface per iteration keeps the operation count to one painting instead of a
        // running total; its construction is part of the time.
        vtr::SurfaceEnregistree s(m);
        t->Dessiner(s.surface(), style, 0, 0, doc, 0, nullptr);
        operations = s.operations().size();
        benchmark::DoNotOptimize(operations);
    }
    state.counters["operations"] = static_cast<double>(operations);
}

void Image(benchmark::State& state, std::unique_ptr<CTableau> (*creer)()) {
    Application();
    auto t = creer();
    QImage image(1240, 1754, QImage::Format_RGB32);
    // 5906 dots per metre is 150 dpi. It must be set before metriquesDe derives the metrics from
    // the image.
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    const VtrMetriques m = vtr::SurfaceQt::metriquesDe(image);
    const CStyleTableau style = Style(m);
    const Document doc;
    const VtrTaille total = t->CalculerDisposition(&m, &style, m.largeur, m.hauteur);
    // Every page of the draw, as printing would paint it.
    const int pages = (ConvertirEnPixelsY(&m, total.cy) - 1) / m.hauteur + 1;
    for (auto _ : state) {
        for (int p = 0; p < pages; ++p) {
            image.fill(Qt::white);
            // Painter and surface live for one page only, so painting on the image has ended
            // before the next page fills it with white.
            QPainter painter(&image);
            vtr::SurfaceQt s(painter, m);
            // The vertical offset selects the page: p = 2 starts at pixel 3508.
            t->Dessiner(s.surface(), style, 0, p * m.hauteur, doc, 0, nullptr);
        }
    }
    state.counters["pages"] = pages;
}

// The second argument only names the case in the report; the third is the builder passed as creer.
BENCHMARK_CAPTURE(Disposition, Tableau256, Tableau256)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Disposition, Poule22, Poule22)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Enregistrement, Tableau256, Tableau256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Enregistrement, Poule22, Poule22)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Image, Tableau256, Tableau256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Image, Poule22, Poule22)->Unit(benchmark::kMillisecond);

} // namespace
