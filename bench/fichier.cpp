// Saving and reading a tournament of 1,500 players and 30 events, and the in-memory
// snapshot of it that the undo history takes, beside a plain read of the
// same file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/chargertypes.h"
#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/tempdir.h"

namespace {

// Builds one large tournament in memory and times the ways it is written and read: as a byte
// archive, as a file, and both ways for a snapshot, with a bare read of the file for comparison.
// Construire fills the document once and Tournoi keeps it; Octets and Chemin derive its byte image
// and its saved file from it. Documents read back are new objects, so reading leaves the shared
// one alone. CHote is installed before the document is made and answers the model's requests for
// the type factory.
constexpr int kJoueurs = 1500;
constexpr int kEpreuves = 30;

IObjectFactory* Fabrique() {
    static IObjectFactory* f = [] {
        IObjectFactory* r = ChargerFabrique(VTR_TYPES_FR_SO);
        if (r->SetVersion(2) != VTR_S_OK) std::abort();
        return r;
    }();
    return f;
}

class CHote : public IInterfaceModele {
public:
    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override {
        // Only this one type is known, up to version 2; other requests get null and leave declaree
        // untouched.
        if (nom != "FFT" || version > 2) return nullptr;
        if (declaree) *declaree = 2;
        // The reference handed out is the caller's own, so its release does not use up the one
        // Fabrique keeps.
        Fabrique()->AddRef();
        return Fabrique();
    }
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override {
        nom = "FFT";
        version = 2;
        return true;
    }
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override {
        // The test comes first: for another factory the result is false, and nom and version are
        // not written.
        return types == Fabrique() && GetPremierType(nom, version);
    }
    std::string GetCheminParametres() const override { return "/nonexistent/vantrel.ini"; }
};

const char* const kClassements[] = {"NC", "40",   "30/5", "30/3", "30/1",
                                    "30", "15/5", "15/3", "15/1", "15"};

// Players, each registered in one event; per event a qualifying draw of
// 64 entries and a final draw of 32, every match played and planned.
std::unique_ptr<CDocVantrel> Construire() {
    // Static, so that the interface is still installed when the benchmarks open documents later.
    // Tournoi's document is completed after these two and so is destroyed before them at exit.
    static CHote hote;
    static CInterfaceModeleFixee installe(hote);
    IObjectFactory* types = Fabrique();
    auto doc = std::make_unique<CDocVantrel>(types, 1);
    doc->m_Infos.m_Debut = CDate(1, 7, 2024);
    doc->m_Infos.m_Fin = CDate(14, 7, 2024);
    doc->m_Infos.m_Nom = "Grand tournoi";
    doc->m_NbCourts = 12;
    for (int c = 0; c < 12; ++c)
        doc->m_Courts[c].m_Nom = "Court " + std::to_string(c + 1);
    for (int e = 0; e < kEpreuves; ++e) {
        CEpreuve epreuve(types, static_cast<std::uint16_t>(e + 1));
        epreuve.m_Flags = e % 2;
        if (!doc->AjouterEpreuve(e, epreuve)) std::abort();
    }
    for (int j = 0; j < kJoueurs; ++j) {
        CJoueur joueur(types, false);
        // The flag is that of the event the player joins, j % 30: player 31 goes to event 1 and
        // both have flag 1.
        joueur.m_Flags = static_cast<std::uint8_t>((j % kEpreuves) % 2);
        joueur.m_Nom = "NOM" + std::to_string(j);
        joueur.m_Prenom = "Pr\xE9nom";
        joueur.m_Club = "Club " + std::to_string(j % 40);
        joueur.m_Ville = "Ville";
        joueur.m_Email = "joueur" + std::to_string(j) + "@exemple.fr";
        // Days stop at 28, so the date exists in every month; years run from 1960 to 2009.
        joueur.m_Naissance = CDate(1 + j % 28, 1 + j % 12, 1960 + j % 50);
        joueur.m_Classement->SetTexte(kClassements[j % 10], joueur.m_Flags);
        joueur.m_Solde.SetCentimes(j * 7);
        if (doc->AjouterJoueur(j, joueur, doc.get(), false) != j) std::abort();
        doc->InscrireJoueur(j, j % kEpreuves, true);
    }
    for (int e = 0; e < kEpreuves; ++e) {
        CEpreuve& epreuve = *doc->GetEpreuve(e);
        for (const auto& [colonnes, sortants] : {std::pair{6, 8}, std::pair{6, 1}}) {
            CTableau t(types, static_cast<std::uint16_t>(100 + e));
            t.SetDimensions(colonnes, sortants);
            t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, colonnes, sortants),
                            epreuve.m_FormatMatch);
            if (!epreuve.AjouterTableau(epreuve.GetNbTableaux(), t)) std::abort();
        }
        // Steps of kEpreuves from e stay among the event's own players: event 2 uses 2, 32, ...
        // 1472, then 1502 % 1500 = 2 again. This holds while kJoueurs is a multiple of kEpreuves.
        int j = e;
        for (int d = 0; d < 2; ++d) {
            CTableau& t = *epreuve.GetTableau(d);
            for (int b = t.GetNbBoites() - 1; b >= t.GetPremiereBoiteUtile(); --b) {
                CBoite& boite = *t.GetBoite(b);
                boite.m_Joueur = static_cast<std::int16_t>(j % kJoueurs);
                j += kEpreuves;
                boite.m_Score->SetTexte("6/4 3/6 7/5", 0, 0, 0);
                // Day, hour and court come from the box number: box 29 is played on 2 July at
                // 18:00 on court index 5.
                boite.m_Date = CDate(1 + b % 14, 7, 2024);
                boite.m_Heure.Set(9 + b % 10, 0);
                boite.m_Court = static_cast<std::int16_t>(b % 12);
            }
        }
    }
    return doc;
}

CDocVantrel& Tournoi() {
    static std::unique_ptr<CDocVantrel> doc = Construire();
    return *doc;
}

std::vector<std::uint8_t> Octets() {
    CArchiveMemoire memoire;
    // A default archive takes what Serialize writes; one built over bytes, as in BM_LireMemoire,
    // makes the same call read them.
    Tournoi().Serialize(memoire);
    return memoire.Octets();
}

const std::string& Chemin() {
    static vtr::TempDir dossier("vtrbench");
    static const std::string chemin = [] {
        std::string c = dossier.filePath("grand.vtr");
        if (!Tournoi().OnSaveDocument(c)) std::abort();
        return c;
    }();
    return chemin;
}

void BM_EcrireMemoire(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        CArchiveMemoire memoire;
        Tournoi().Serialize(memoire);
        n = memoire.Octets().size();
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["octets"] = static_cast<double>(n);
}
BENCHMARK(BM_EcrireMemoire)->Unit(benchmark::kMillisecond);

void BM_LireMemoire(benchmark::State& state) {
    const auto octets = Octets();
    for (auto _ : state) {
        // A new document each time, so its making and destruction count too.
        CDocVantrel doc(Fabrique(), 0);
        CArchiveMemoire memoire{std::span<const std::uint8_t>(octets)};
        doc.Serialize(memoire);
        benchmark::DoNotOptimize(doc.GetNbJoueurs());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * octets.size()));
}
BENCHMARK(BM_LireMemoire)->Unit(benchmark::kMillisecond);

// The undo history's whole-document snapshot: written, then read back.
void BM_Instantane(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        CArchiveMemoire ecriture;
        Tournoi().Serialize(ecriture);
        n = ecriture.Octets().size();
        CDocVantrel copie(Fabrique(), 0);
        // ecriture is declared first and so outlives the archive that reads its bytes.
        CArchiveMemoire lecture(ecriture.Octets());
        copie.Serialize(lecture);
        benchmark::DoNotOptimize(copie.GetNbJoueurs());
    }
    // n counts the image once, though it is both written and read.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_Instantane)->Unit(benchmark::kMillisecond);

// Saving: the file written beside the old one, flushed, renamed over it.
void BM_Enregistrer(benchmark::State& state) {
    const std::string& chemin = Chemin();
    for (auto _ : state)
        if (!Tournoi().OnSaveDocument(chemin)) state.SkipWithError("save failed");
    // The size comes from a memory archive made after the timing, not from the file.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Octets().size()));
}
BENCHMARK(BM_Enregistrer)->Unit(benchmark::kMillisecond);

void BM_Ouvrir(benchmark::State& state) {
    const std::string& chemin = Chemin();
    for (auto _ : state) {
        CDocVantrel doc(Fabrique(), 0);
        if (!doc.OnOpenDocument(chemin)) state.SkipWithError("open failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Octets().size()));
}
BENCHMARK(BM_Ouvrir)->Unit(benchmark::kMillisecond);

// The same file read plainly, in the reader's pieces of 64 KiB.
void BM_LectureBrute(benchmark::State& state) {
    const std::string& chemin = Chemin();
    std::vector<char> tampon(64 * 1024);
    std::size_t total = 0;
    for (auto _ : state) {
        const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) state.SkipWithError("open failed");
        // Reset each time, so that total ends as the size of one file and the iterations multiply
        // it below.
        total = 0;
        // n is signed: 0 at the end of the file and -1 on an error both stop the loop.
        for (ssize_t n; (n = ::read(fd, tampon.data(), tampon.size())) > 0;)
            total += static_cast<std::size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_LectureBrute)->Unit(benchmark::kMicrosecond);

} // namespace
