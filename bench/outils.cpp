// The tools extension through the real host: the court arrangement of a
// day of 200 matches on 15 courts, and the progress statistics of a
// tournament of 30 events, from the menu command to the dialog shown.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/epreuve.h"
#include "model/joueur.h"
#include "model/tableau.h"
#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "shell/documentmodele.h"
#include "shell/extensions.h"
#include "tests/toolbox/fenetreoutils.h"

namespace {

using namespace toolboxtest;

// Everything the two benchmarks share. The pointers start empty because Installer must set up the
// environment and the files before it creates the objects, in a fixed order.
struct Banc {
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<vtr::TempDir> dossier;
    std::unique_ptr<vtr::CHote> hote;
    std::unique_ptr<Interface> interface;
    std::unique_ptr<CInterfaceModeleFixee> installe;
    Fenetre fenetre;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<vtr::CDocumentModele> modele;

    // The text must equal the menu entry exactly, with its "&" and its dots. An unknown entry
    // stops the program, so a benchmark can't time a command that isn't there.
    std::uint32_t Commande(std::string_view texte) const {
        for (const vtr::ElementMenu& e : hote->Menus().GetElements())
            if (e.texte == texte) return e.commande;
        std::abort();
    }
};

// The draw's boxes 0 to 2^(colonnes-1)-2 are its matches.
CTableau& Tableau(CDocVantrel& d, int e, int colonnes) {
    CEpreuve& ep = *d.GetEpreuve(e);
    CTableau t(d.GetTypes(), static_cast<std::uint16_t>(100 + ep.GetNbTableaux()));
    // Five columns give 16 entries and 31 boxes: matches in 0 to 14, entries in 15 to 30. Players
    // are dealt modulo their number, so the document must have its players before its draws.
    const int entrees = 1 << (colonnes - 1);
    t.SetDimensions(colonnes, 1);
    t.AllouerBoites(2 * entrees - 1, CFormatMatch(d.GetTypes(), 0));
    for (int b = 0; b < entrees; ++b)
        t.GetBoite(entrees - 1 + b)->m_Joueur = static_cast<std::int16_t>(b % d.GetNbJoueurs());
    ep.AjouterTableau(ep.GetNbTableaux(), t);
    // The draw built above is a local, so the caller gets the one held by the event and can go on
    // filling it.
    return *ep.GetTableau(ep.GetNbTableaux() - 1);
}

// A tournament of 400 players on 15 courts: 30 events of a 16-entry draw
// each, half their matches decided; 200 matches on 2 June, crowded in the
// morning so that many must move.
void Remplir(CDocVantrel& d) {
    d.m_Infos.m_Nom = "Open du Lac";
    d.m_Infos.m_Debut = CDate(1, 6, 2026);
    d.m_Infos.m_Fin = CDate(14, 6, 2026);
    for (int j = 0; j < 400; ++j) {
        CJoueur joueur(d.GetTypes(), false);
        joueur.m_Nom = "JOUEUR" + std::to_string(j);
        // One bit per event. Player 1 enters events 1 and 7; when j is a multiple of 5 both terms
        // give the same bit, and the player has a single event.
        joueur.m_Inscriptions = (1u << (j % 30)) | (1u << ((j * 7) % 30));
        d.AjouterJoueur(j, joueur, nullptr, false, false);
    }
    for (int c = 0; c < 15; ++c)
        d.AjouterCourt(c, "Court " + std::to_string(c + 1));
    int planifies = 0;
    for (int e = 0; e < 30; ++e) {
        CEpreuve ep(d.GetTypes(), static_cast<std::uint16_t>(3 + e % 20));
        ep.m_Debut = CDate(1 + e % 5, 6, 2026);
        ep.m_Fin = CDate(10 + e % 5, 6, 2026);
        d.AjouterEpreuve(e, ep);
        CTableau& t = Tableau(d, e, 5);
        // Boxes 8 to 14 are decided, boxes 0 to 6 are scheduled and box 7 is left alone. Seven
        // matches an event would make 210, so the cap of 200 is reached four matches into the 29th
        // event.
        for (int b = 0; b < 15; ++b) {
            CBoite& m = *t.GetBoite(b);
            if (b >= 8) m.m_Joueur = 0;
            if (b < 7 && planifies < 200) {
                m.m_Date = CDate(2, 6, 2026);
                // Fifteen matches share each hour from 9 to 19, then the hours start again, so
                // matches 165 to 199 crowd 9 to 11 once more. Match 20 falls at 10:00.
                m.m_Heure.Set(9 + (planifies / 15) % 11, (planifies % 4) * 15);
                // 7 and 15 have no common factor, so each group of fifteen matches uses every
                // court once.
                m.m_Court = static_cast<std::int16_t>((planifies * 7) % 15);
                ++planifies;
            }
        }
    }
    // The matches were written straight into the boxes, so the document has to be told that its
    // planning is out of date.
    d.InvaliderPlanning();
}

Banc& Installer() {
    // Kept to the very end: Qt's own globals go before a static would.
    static Banc& b = *new Banc;
    // The static initialiser runs this setup once, for whichever benchmark comes first.
    static const bool fait = [] {
        // Qt reads the platform when the application is created, so this must come first; no
        // display is then needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, which must therefore outlive this
        // function.
        static int argc = 1;
        static char nom[] = "bench_outils";
        static char* argv[] = {nom, nullptr};
        b.qt = std::make_unique<QApplication>(argc, argv);
        b.dossier = std::make_unique<vtr::TempDir>("vtrbenchoutils");
        const std::string& dossier = b.dossier->path();
        ::setenv("VTR_PROGRAM_DIR", dossier.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
        namespace fs = std::filesystem;
        const fs::path types(VTR_TYPES_FR_SO);
        fs::copy_file(types, dossier + "/VtrTypesFr32.so");
        fs::copy_file(types.parent_path() / "vtrParam.ini", dossier + "/vtrParam.ini");
        fs::copy_file(VTR_TOOLBOX_SO, dossier + "/VtrToolbox32.so");
        // No self-updater at load.
        vtr::IniFile(dossier + "/vantrel.ini").setString("VtrToolbox32", "autoMaj", "0");
        b.hote = std::make_unique<vtr::CHote>(dossier, dossier + "/Vantrel");
        b.interface = std::make_unique<Interface>(*b.hote, dossier + "/vtrParam.ini");
        b.installe = std::make_unique<CInterfaceModeleFixee>(*b.interface);
        // The search needs the copied library and the ini key already in the folder, hence its
        // place after them.
        if (!b.hote->ChercherExtensions()) std::abort();
        b.hote->SetFenetre(&b.fenetre);
        b.doc = std::make_unique<CDocVantrel>();
        b.interface->m_Doc = b.doc.get();
        Remplir(*b.doc);
        b.modele = std::make_unique<vtr::CDocumentModele>(*b.doc, *b.hote);
        b.hote->Appels().InitialiserExtensions(*b.modele);
        return true;
    }();
    (void)fait;
    return b;
}

void BM_ArrangementDUneJournee(benchmark::State& state) {
    Banc& b = Installer();
    const std::uint32_t commande = b.Commande("&Arrangement des matches");
    b.fenetre.selection.vues = VUE_PLANNING;
    // Days count from 0 and the tournament starts on 1 June, so this is 2 June, the day holding
    // the matches.
    b.fenetre.selection.jour = 1;
    int deplaces = 0;
    for (auto _ : state) {
        if (!b.hote->Appels().AppelerMenu(*b.modele, commande)) std::abort();
        state.PauseTiming();
        // Back to the crowded day for the next round.
        if (b.doc->GetListeCommandes().IsAnnulable()) {
            ++deplaces;
            b.doc->GetListeCommandes().Annuler();
        }
        b.doc->GetMessages().Detruire();
        state.ResumeTiming();
    }
    state.counters["matches"] = 200;
    // Divided by the number of iterations: 1 means that every round changed something.
    state.counters["avecChangement"] =
        benchmark::Counter(deplaces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArrangementDUneJournee)->Unit(benchmark::kMillisecond);

void BM_AvancementDeTrenteEpreuves(benchmark::State& state) {
    Banc& b = Installer();
    const std::uint32_t commande = b.Commande("Etat d'avancement ...");
    for (auto _ : state) {
        // The dialog closes as soon as it is shown.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
        });
        if (!b.hote->Appels().AppelerMenu(*b.modele, commande)) std::abort();
    }
    state.counters["epreuves"] = 30;
}
BENCHMARK(BM_AvancementDeTrenteEpreuves)->Unit(benchmark::kMillisecond);

} // namespace
