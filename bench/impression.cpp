// Printing at the largest sizes: counting the pages of a job over a
// tournament of 8,191 players, 31 events of 63 draws and 42 days on 15
// courts; drawing a 511-box draw page and a full planning page at 600 dpi;
// replaying a preview page at screen size.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "model/epreuve.h"
#include "model/tableau.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "shell/extensions.h"
#include "shell/impression.h"
#include "shell/sortieimpression.h"
#include "shell/surfaceqt.h"
#include "tests/document/tournoi.h"

namespace {

// Prepares print jobs over built documents, then times their parts: laying out, drawing a page,
// replaying a recorded one. A fixture struct holds host, document and settings; preparer lays out
// a job for one kind of page, and ImprimerPage draws page 0 either on a surface that records the
// operations or through Qt into a PDF in memory. The fixtures are static and filled before the
// timed loops. Benchmarks that draw with QPainter must call application first; its argc and argv
// are static because Qt keeps references to them.
void application() {
    if (!QGuiApplication::instance()) {
        static int argc = 1;
        static char nom[] = "bench_impression";
        static char* argv[] = {nom, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// An A4 page at 600 dpi with 5 mm margins.
VtrMetriques a4() {
    VtrMetriques m;
    m.dpiX = m.dpiY = 600;
    // Each length is converted on its own: 200 mm x 600 / 25.4 = 4724, and 5 mm give 118. That is
    // why the width is one less than 4961 - 2 x 118 = 4725.
    m.largeur = 4724;
    m.hauteur = 6779;
    m.papier = 1;
    m.largeurPapier = 4961;
    m.hauteurPapier = 7016;
    m.margeGauche = m.margeHaut = 118;
    return m;
}

// Built in the order declared: the host comes first because ini takes its path from it, and it
// goes last.
struct Grand {
    CHoteTournoi hote;
    CDocVantrel doc;
    CFichierIni ini{hote.GetCheminParametres()};

    Grand() {
        doc.m_Infos.m_Nom = "Tournoi maximal";
        doc.m_Infos.m_Debut = CDate(1, 6, 2026);
        doc.m_Infos.m_Fin = CDate(12, 7, 2026); // 42 days
        for (int i = 0; i < CDocVantrel::NB_JOUEURS_MAX; ++i) {
            CJoueur j(doc.GetTypes(), false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            j.m_Prenom = "P";
            doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        }
        for (int c = 0; c < 15; ++c)
            doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
        // Counts the draws across the events, so that numbers, players and match slots go on from
        // one event to the next.
        int n = 0;
        for (int e = 0; e < CDocVantrel::NB_EPREUVES_MAX; ++e) {
            CEpreuve ep(doc.GetTypes(), static_cast<std::uint16_t>(e + 1));
            doc.AjouterEpreuve(e, ep);
            for (int t = 0; t < CEpreuve::NB_TABLEAUX_MAX; ++t) {
                CTableau tab(doc.GetTypes(), static_cast<std::uint16_t>(1000 + n));
                tab.SetDimensions(4, 1);
                tab.AllouerBoites(15, CFormatMatch(doc.GetTypes(), 0));
                // Each draw takes the next eight players: 7 to 14 for n = 0, 15 to 22 for n = 1,
                // going back to 0 after 8190.
                for (int b = 7; b < 15; ++b)
                    tab.GetBoite(b)->m_Joueur = static_cast<std::int16_t>((n * 8 + b) % 8191);
                // The first round planned: 42 days x 15 courts, 16 a cell at most.
                for (int b = 3; b < 7; ++b) {
                    CBoite* m = tab.GetBoite(b);
                    // k goes up by one from match to match, also between draws (3 to 6, then 7 to
                    // 10), filling the courts, then the days, then the hours. For k = 700: court
                    // index 10, day 46 % 42 = 4, so 5 June, and hour 8 + 1 = 9.
                    const int k = n * 4 + b;
                    m->m_Date = doc.m_Infos.m_Debut + (k / 15) % 42;
                    m->m_Heure.Set(8 + (k / 630) % 14, 0);
                    m->m_Court = static_cast<std::int16_t>(k % 15);
                }
                doc.GetEpreuve(e)->AjouterTableau(t, tab);
                ++n;
            }
        }
        doc.CalculerNbJours();
    }
};

Grand& grand() {
    static Grand g;
    return g;
}

void BM_CompterTravail(benchmark::State& state) {
    Grand& g = grand();
    vtr::CListesExtensions listes;
    vtr::CSelectionImpression sel;
    // The entries are built first, since Choisir picks them by index.
    sel.ConstruireEntrees(listes);
    sel.m_Mode = IMP_MODE_TOUT;
    sel.m_Cadre.selection.lignes = 1;
    for (int e = 0; e < 4; ++e)
        sel.Choisir(e, true);
    const VtrMetriques m = a4();
    vtr::CImpression job(g.doc, nullptr, nullptr);
    job.LireStyles(g.ini, &m);
    int pages = 0;
    for (auto _ : state) {
        // Lays out the job and gives its page count; no surface is passed, so nothing is drawn.
        pages = job.Preparer(sel, m, 1);
        job.Terminer(true); // the layouts freed, as at every job's end
    }
    state.counters["pages"] = pages;
    state.counters["omises"] = job.GetPagesOmises();
}
BENCHMARK(BM_CompterTravail)->Unit(benchmark::kMillisecond);

// A 256-entry draw: 511 boxes.
struct Tableau511 {
    CHoteTournoi hote;
    CDocVantrel doc;
    CFichierIni ini{hote.GetCheminParametres()};
    Tableau511() {
        doc.m_Infos.m_Nom = "Tableau de 256";
        for (int i = 0; i < 256; ++i) {
            CJoueur j(doc.GetTypes(), false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        }
        CEpreuve ep(doc.GetTypes(), 1);
        doc.AjouterEpreuve(0, ep);
        CTableau tab(doc.GetTypes(), 2);
        tab.SetDimensions(9, 1);
        tab.AllouerBoites(511, CFormatMatch(doc.GetTypes(), 0));
        // Only the first round gets players; boxes 0 to 254 stay as allocated.
        for (int b = 255; b < 511; ++b)
            tab.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b - 255);
        doc.GetEpreuve(0)->AjouterTableau(0, tab);
        // Fit to one page, so that the whole draw is on it.
        ini.SetSection("ImprimeTab");
        // Written before preparer runs, as LireStyles reads the styles from this ini.
        ini.EcrireOctet("bfOptions", 2);
    }
};

// The job's first page of one kind, prepared.
template <class Doc> void preparer(Doc& d, vtr::CImpression& job, vtr::CSelectionImpression& sel,
                                   int entree, const VtrMetriques& m) {
    vtr::CListesExtensions listes;
    sel.ConstruireEntrees(listes);
    sel.m_Mode = IMP_MODE_TOUT;
    sel.Choisir(entree, true);
    job.LireStyles(d.ini, &m);
    // No Terminer follows: the layouts must stay for the calls of ImprimerPage.
    job.Preparer(sel, m, 1);
}

// Page 0 of the job drawn through Qt into a PDF at 600 dpi, as printing does.
void pagePdf(vtr::CImpression& job, const VtrMetriques& m) {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&tampon);
    // Must match the dpi of m and be set before the painter starts, or the page would come out at
    // another scale.
    pdf.setResolution(600);
    // Declared after pdf and tampon, so it ends before them; the PDF is finished at that point,
    // within the measured time.
    QPainter p(&pdf);
    vtr::SurfaceQt s(p, m);
    job.ImprimerPage(0, s.table(), nullptr);
}

void BM_PageTableau511(benchmark::State& state) {
    static Tableau511 d;
    vtr::CImpression job(d.doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    const VtrMetriques m = a4();
    preparer(d, job, sel, vtr::PAGE_TABLEAU, m);
    for (auto _ : state) {
        // A new surface each time, so that operations do not pile up from one iteration to the
        // next.
        vtr::SurfaceEnregistree s(m);
        job.ImprimerPage(0, s.table(), nullptr);
        benchmark::DoNotOptimize(s.operations().size());
    }
}
BENCHMARK(BM_PageTableau511)->Unit(benchmark::kMillisecond);

void BM_PageTableau511Pdf(benchmark::State& state) {
    application();
    static Tableau511 d;
    vtr::CImpression job(d.doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    const VtrMetriques m = a4();
    preparer(d, job, sel, vtr::PAGE_TABLEAU, m);
    for (auto _ : state)
        pagePdf(job, m);
}
BENCHMARK(BM_PageTableau511Pdf)->Unit(benchmark::kMillisecond);

// A planning day with every court full (16 matches each).
struct PlanningPlein {
    CHoteTournoi hote;
    CDocVantrel doc;
    CFichierIni ini{hote.GetCheminParametres()};
    PlanningPlein() {
        doc.m_Infos.m_Nom = "Planning plein";
        doc.m_Infos.m_Debut = CDate(1, 6, 2026);
        for (int i = 0; i < 512; ++i) {
            CJoueur j(doc.GetTypes(), false);
            j.m_Nom = "JOUEUR" + std::to_string(i);
            doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false);
        }
        for (int c = 0; c < 15; ++c)
            doc.AjouterCourt(c, "Court " + std::to_string(c + 1));
        CEpreuve ep(doc.GetTypes(), 1);
        doc.AjouterEpreuve(0, ep);
        CTableau tab(doc.GetTypes(), 2);
        tab.SetDimensions(9, 1);
        tab.AllouerBoites(511, CFormatMatch(doc.GetTypes(), 0));
        for (int b = 255; b < 511; ++b)
            tab.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b - 255);
        for (int b = 0; b < 240; ++b) {
            CBoite* m = tab.GetBoite(127 + b % 128 + (b >= 128 ? -64 : 0));
            // One date for them all, so that they fall on a single planning day.
            m->m_Date = doc.m_Infos.m_Debut;
            m->m_Heure.Set(8 + (b / 15) % 15, 0);
            m->m_Court = static_cast<std::int16_t>(b % 15);
        }
        doc.GetEpreuve(0)->AjouterTableau(0, tab);
        doc.CalculerNbJours();
        // Fifteen courts on the page: narrow slots.
        ini.SetSection("ImprimePln");
        ini.EcrirePaire("siz_Creneau", 290, 45);
    }
};

void BM_PagePlanning(benchmark::State& state) {
    static PlanningPlein d;
    vtr::CImpression job(d.doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    const VtrMetriques m = a4();
    preparer(d, job, sel, vtr::PAGE_PLANNING, m);
    for (auto _ : state) {
        vtr::SurfaceEnregistree s(m);
        job.ImprimerPage(0, s.table(), nullptr);
        benchmark::DoNotOptimize(s.operations().size());
    }
    // The job may hold more pages than the one drawn, which is page 0.
    state.counters["pages"] = job.GetNbPages();
}
BENCHMARK(BM_PagePlanning)->Unit(benchmark::kMillisecond);

void BM_PagePlanningPdf(benchmark::State& state) {
    application();
    static PlanningPlein d;
    vtr::CImpression job(d.doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    const VtrMetriques m = a4();
    preparer(d, job, sel, vtr::PAGE_PLANNING, m);
    for (auto _ : state)
        pagePdf(job, m);
}
BENCHMARK(BM_PagePlanningPdf)->Unit(benchmark::kMillisecond);

// The recorded 511-box page replayed into a window-sized picture.
void BM_RejouerApercu(benchmark::State& state) {
    application();
    static Tableau511 d;
    vtr::CImpression job(d.doc, nullptr, nullptr);
    vtr::CSelectionImpression sel;
    const VtrMetriques m = a4();
    preparer(d, job, sel, vtr::PAGE_TABLEAU, m);
    vtr::SurfaceEnregistree page(m);
    // Recorded once, so that the loop times the replay and not the drawing of the page.
    job.ImprimerPage(0, page.table(), nullptr);
    // The size keeps the proportions of A4: 1075 / 760 = 1.414, like 297 / 210.
    QImage image(760, 1075, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter ends with the iteration, as an image takes one active painter at a time.
        QPainter p(&image);
        vtr::RejouerPage(page, p, image.rect());
    }
    state.counters["operations"] = static_cast<double>(page.operations().size());
}
BENCHMARK(BM_RejouerApercu)->Unit(benchmark::kMillisecond);

} // namespace
