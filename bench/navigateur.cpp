// The browser's search over a full player base (9,999 records, the most
// its N(4,0) numbers hold), per criterion: every record read, mapped and
// tested, and the lines of those that pass built.
#include <benchmark/benchmark.h>

#include <string>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "platform/tempdir.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/extension/navigateurcriteres.h"
#include "print/common/recordshote.h"

using namespace vtr::playerbase;

namespace {

// The base is built once, on the first call, and shared by all the searches. The folder is
// declared before the path because the initialiser needs it, and it stays until the program ends.
const std::string& Base() {
    static vtr::TempDir dossier("benchnavigateur");
    static const std::string chemin = [] {
        const std::string c = dossier.filePath("BD_FFT.DBF");
        CreerBaseVide(c);
        vtr::dbase::CMoteurDbf moteur;
        vtr::dbase::CTableDbf table(moteur);
        table.Ouvrir(c);
        // Nine rankings dealt by n % 9, the last one empty. As 9,999 is 9 times 1,111, each
        // ranking, "1S" included, is on exactly 1,111 records.
        const char* classements[] = {"NC", "30/2", "15/1", "4/6", "-15", "1S", "N12", "N3", ""};
        const char* clubs[] = {"TC Paris", "AS Nice", "TC Lyon", "US Metz", "RC Lens"};
        for (std::uint32_t n = 1; n <= kIdMax; ++n) {
            DllJoueur j{};
            using vtr::extension::Copier;
            // Names repeat every 1,000 records. The prefix JOUEUR12 fits the remainders 12 and 120
            // to 129, ten records each, so 110 in all.
            Copier(j.nom, "JOUEUR" + std::to_string(n % 1000));
            Copier(j.prenom, "Prenom");
            // The number is added to 1,000,000, which gives every record a different licence of
            // constant width.
            const std::string licence = std::to_string(1000000 + n) + "A";
            Copier(j.licence, licence);
            Copier(j.licenceLongue, licence);
            Copier(j.classementSimpleLong, classements[n % 9]);
            Copier(j.club, clubs[n % 5]);
            Copier(j.naissance, std::to_string(1950 + n % 60));
            Copier(j.commentaire, "<MAJ> 12/07/2026");
            j.sexe = n % 2 ? 'H' : 'F';
            j.cheque = 311299;
            AjouterJoueurBase(table, j, n, ContexteBase{});
        }
        // Closed before the path is returned, since the searches are given the path and not this
        // table.
        table.Fermer();
        return c;
    }();
    return chemin;
}

void Chercher(benchmark::State& etat, const CriteresBase& c) {
    // Fetched before the loop, so that building the base is never timed.
    const std::string& base = Base();
    std::size_t lignes = 0;
    for (auto _ : etat) {
        ResultatRecherche r = ChercherJoueurs(base, c, nullptr, HOTE_TIMESTAMP);
        lignes = r.lignes.size();
        benchmark::DoNotOptimize(r);
    }
    etat.counters["lignes"] = static_cast<double>(lignes);
    etat.counters["enregistrements"] = static_cast<double>(kIdMax);
}

void BM_ChercherTout(benchmark::State& etat) { Chercher(etat, {}); }
void BM_ChercherClassement1S(benchmark::State& etat) {
    CriteresBase c;
    c.classement = "1S";
    Chercher(etat, c);
}
void BM_ChercherClubEtSexe(benchmark::State& etat) {
    CriteresBase c;
    // The records hold "TC Lyon", so this also exercises a comparison that ignores case. That club
    // has n % 5 = 2 and women have even n, which leaves n % 10 = 2: 1,000 records.
    c.club = "tc lyon";
    c.sexe = 'F';
    Chercher(etat, c);
}
void BM_ChercherDebutNom(benchmark::State& etat) {
    CriteresBase c;
    c.nom = "JOUEUR12";
    Chercher(etat, c);
}

BENCHMARK(BM_ChercherTout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherClassement1S)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherClubEtSexe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherDebutNom)->Unit(benchmark::kMillisecond);

} // namespace
