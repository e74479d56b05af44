// The general player base: merging a 1,500-player tournament into a base
// of 9,999 records (the most its N(4,0) numbers hold), and an update of
// its rankings from an external table of 1,000 records, reported beside
// the estimate the referee is shown before it. Times are per operation.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/common/classements.h"
#include "playerbase/common/operationsbase.h"

using namespace vtr::dbase;
using namespace vtr::playerbase;

namespace {

// Fills a dBase player base once, then times two operations on it: merging a tournament of known
// players and applying the rankings of an external table. A player is derived from its number
// alone, so rebuilding one from the same number gives the licence already in the base. Both
// benchmarks work on the single file held by LaBase, and what one writes there stays for the
// other. The helper poser zeroes a fixed-size field and copies at most N - 1 bytes, so long text
// is cut and a final null byte remains.
template <std::size_t N> void poser(char (&d)[N], const std::string& t) {
    std::memset(d, 0, N);
    std::memcpy(d, t.data(), std::min(t.size(), N - 1));
}

// Seven digits and a letter, as in 1009999A for n = 9999: the 8 characters that Controle requires
// of a licence.
std::string Licence(int n) { return std::to_string(1000000 + n) + "A"; }

DllJoueur Joueur(int n) {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    j.sexe = n % 2 ? 'H' : 'F';
    poser(j.nom, "NOM" + std::to_string(n));
    poser(j.prenom, "Prenom");
    poser(j.licence, Licence(n));
    poser(j.licenceLongue, Licence(n));
    poser(j.ville, n % 3 ? "" : "PARIS");
    poser(j.club, "TC " + std::to_string(n % 200));
    poser(j.classementSimpleLong, "30");
    poser(j.classementSimple, "30");
    return j;
}

// Member initialisers run before the constructor body, so chemin is ready there although it is
// declared below. It must stay after dossier, from which it is computed.
struct Base {
    Base() {
        CMoteurDbf m;
        CTableDbf t(m);
        t.Creer(chemin, kChampsBase, true);
        for (int n = 1; n <= static_cast<int>(kIdMax); ++n) {
            DllJoueur j = Joueur(n);
            poser(j.commentaire, "<MAJ> 01/01/2026");
            AjouterJoueurBase(t, j, static_cast<std::uint32_t>(n), {});
        }
        // The benchmarks reopen the file by its path, so the table is closed before the
        // constructor returns.
        t.Fermer();
    }
    vtr::TempDir dossier{"benchbase"};
    vtr::TempDir travail{"benchbasetravail"};
    std::string chemin = dossier.filePath("BD_FFT.DBF");
};

Base& LaBase() {
    static Base b;
    return b;
}

void BM_FusionTournoi1500DansBase9999(benchmark::State& state) {
    Base& b = LaBase();
    // Known players spread over the base, so that the base stays full.
    std::vector<DllJoueur> tournoi;
    // 6661 shares no factor with 9999, so the 1,500 numbers are all different: 1, 6662, 3324 and
    // so on.
    for (int i = 0; i < 1500; ++i) tournoi.push_back(Joueur(1 + (i * 6661) % 9999));
    ParametresAjout p;
    p.dateFin = "14/07/2027";
    // The source is asked by index and keeps no position, so the same one serves every iteration;
    // false means that the index is past the last player.
    const SourceJoueurs source = [&](int i, DllJoueur& j) {
        if (i >= static_cast<int>(tournoi.size())) return false;
        j = tournoi[static_cast<std::size_t>(i)];
        return true;
    };
    for (auto _ : state) {
        // Nothing restores the base between iterations: each merge starts from the file the
        // previous one left.
        const int e = MettreAJourBase(b.chemin, b.travail.filePath("tmpVTR00.DBF"), source, p);
        if (e != 0) state.SkipWithError("merge failed");
    }
}
BENCHMARK(BM_FusionTournoi1500DansBase9999)->Unit(benchmark::kMillisecond);

struct Controle : IControleClassements {
    bool IsLicence(const std::string& t) override { return t.size() == 8; }
    bool IsClassement(const std::string& t) override { return !t.empty(); }
};

void BM_MiseAJourExterne1000(benchmark::State& state) {
    Base& b = LaBase();
    const std::string externe = b.travail.filePath("EXTERNE.DBF");
    {
        // The order of the columns matters: positions 0, 1 and 2 are used by SetChamp below and
        // given to the reader in the timed loop.
        const ChampDbf champs[] = {{"LIC", 'C', 20, 0}, {"SIMPLE", 'C', 10, 0},
                                   {"DOUBLE", 'C', 10, 0}, {"", 0, 0, 0}};
        CMoteurDbf m;
        CTableDbf t(m);
        t.Creer(externe, champs, true);
        for (int i = 0; i < 1000; ++i) {
            t.ViderEnregistrement();
            // 7919 and 9999 have no common factor, so these are 1,000 distinct licences, all
            // present in the base.
            t.SetChamp(0, Licence(1 + (i * 7919) % 9999));
            t.SetChamp(1, "15/1");
            t.SetChamp(2, "15/2");
            t.AjouterEnregistrement();
        }
        t.Fermer();
    }
    Controle controle;
    // The reading speed is measured on the base itself and the estimate computed from it before
    // the update is timed, so that the two can be compared.
    const double h = MesurerLectureBase(b.chemin);
    const Estimation e = EstimerDuree(1000, h);
    long changes = 0;
    for (auto _ : state) {
        CLecteurClassementsDbf lecteur(externe, 0, 1, 2, controle, true);
        changes = MettreAJourClassementsDbf(b.chemin, lecteur);
    }
    // 1,000 records at h milliseconds each, converted to seconds: h = 2 gives 2 s.
    state.counters["estime_s"] = 1000.0 * h / 1000.0;
    state.counters["estime_affiche"] = static_cast<double>(e.valeur);
    // Counters hold only numbers, so the unit of the displayed estimate is reduced to 1 for
    // minutes and 0 for anything else.
    state.counters["estime_minutes"] = std::strcmp(e.unite, "minute") == 0 ? 1 : 0;
    state.counters["changes"] = static_cast<double>(changes);
}
// One iteration, because the update writes to the shared base and a second pass would start from
// rankings already updated.
BENCHMARK(BM_MiseAJourExterne1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
