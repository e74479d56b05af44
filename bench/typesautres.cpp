// Filling a ranking combo box from the largest scales: every value of the
// FFTT scale (over a thousand), of the Swiss example classes and of a Swiss
// table with a wide competition-value range, each walked with
// Premier/Suivant and its text copied, as a dialog does; and the per-call
// cost of the texts these walks and the typing go through.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sharedlibrary.h"
#include "platform/tempdir.h"
#include "plugin-sdk/typesobjets.h"

namespace {

struct Bibliotheque {
    vtr::SharedLibrary lib;
    PFN_GetObjectFactory obtenir = nullptr;

    explicit Bibliotheque(const char* chemin) : lib(chemin) {
        obtenir = lib.function<PFN_GetObjectFactory>(kGetObjectFactoryName);
        if (!obtenir) {
            std::fprintf(stderr, "%s: %s\n", chemin, lib.message().c_str());
            std::abort();
        }
    }
    // A factory reading the given settings file.
    IObjectFactory* fabrique(const std::string& parametres) const {
        setenv("VTR_TYPES_PARAM", parametres.c_str(), 1);
        IObjectFactory* f = nullptr;
        if (obtenir(&f) != VTR_S_OK) std::abort();
        return f;
    }
};

Bibliotheque& fftt() {
    static Bibliotheque b(VTR_TYPES_TTFR_SO);
    return b;
}
Bibliotheque& suisse() {
    static Bibliotheque b(VTR_TYPES_CH_SO);
    return b;
}

// Swiss classes with 1,000 positions and competition values from 0.001 to
// 14.000: 15,001 values with NC.
const std::string& classesLarges() {
    static vtr::TempDir dossier("vtrbench");
    static const std::string chemin = [] {
        std::string ini = "[VtrTypesCh-Classement-Messieur]\n"
                          "N1=0;10;Nationale\nN2=0;50;Nationale\nN3=0;200;Nationale\n"
                          "N4=0;1000;Nationale\n";
        const int bornes[] = {14000, 12000, 10000, 8000, 6000, 4000, 2000, 1000, 1};
        for (int i = 0; i < 9; ++i)
            ini += "R" + std::to_string(i + 1) + "=" + std::to_string(bornes[i]) + ";0;Regionale\n";
        ini += "NC=0;0;Non classe\n";
        vtr::UniqueFd fd = dossier.createFile("vtrParam.ini");
        if (!fd || ::write(fd.get(), ini.data(), ini.size()) != static_cast<ssize_t>(ini.size()))
            std::abort();
        return dossier.filePath("vtrParam.ini");
    }();
    return chemin;
}

// The example beside the libraries.
std::string exemple() {
    const std::string so = VTR_TYPES_CH_SO;
    return so.substr(0, so.rfind('/') + 1) + "vtrParam.ini";
}

IClassement* classement(IObjectFactory* f) {
    void* p = nullptr;
    if (f->CreerObjet(TYPE_CLASSEMENT, &p) != VTR_S_OK) std::abort();
    return static_cast<IClassement*>(p);
}

// One combo box: every value's text copied, its value kept beside it.
void remplir(benchmark::State& state, IObjectFactory* f, std::uint8_t sexe) {
    IClassement* c = classement(f);
    IEnumType* e = VtrEnumOf(c);
    std::vector<std::string> textes;
    std::vector<std::int32_t> valeurs;
    for (auto _ : state) {
        textes.clear();
        valeurs.clear();
        c->SetValeur(0, sexe);
        e->Premier();
        while (e->Suivant()) {
            textes.emplace_back(c->GetTexte());
            valeurs.push_back(c->GetValeur());
        }
        benchmark::DoNotOptimize(textes.data());
    }
    state.counters["values"] = static_cast<double>(textes.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(textes.size()));
    c->Release();
    f->Release();
}

void BM_RemplirFftt(benchmark::State& state) {
    remplir(state, fftt().fabrique("/nonexistent/vtrParam.ini"),
            static_cast<std::uint8_t>(state.range(0)));
}
BENCHMARK(BM_RemplirFftt)->Arg(SEXE_HOMME)->Arg(SEXE_FEMME)->Unit(benchmark::kMicrosecond);

void BM_RemplirSuisseExemple(benchmark::State& state) {
    remplir(state, suisse().fabrique(exemple()), SEXE_HOMME);
}
BENCHMARK(BM_RemplirSuisseExemple)->Unit(benchmark::kMicrosecond);

void BM_RemplirSuisseLarge(benchmark::State& state) {
    remplir(state, suisse().fabrique(classesLarges()), SEXE_HOMME);
}
BENCHMARK(BM_RemplirSuisseLarge)->Unit(benchmark::kMicrosecond);

// What one value costs: its text and series (a list view's column), and
// typing a text back.
void textes(benchmark::State& state, IObjectFactory* f, const std::vector<std::string>& tapes) {
    IClassement* c = classement(f);
    std::vector<std::int32_t> valeurs;
    for (const auto& t : tapes)
        valeurs.push_back(c->SetTexte(t.c_str(), SEXE_HOMME)->GetValeur());
    const std::size_t n = tapes.size();
    std::size_t i = 0;
    if (state.range(0) == 0) {
        for (auto _ : state) {
            c->SetValeur(static_cast<std::int16_t>(valeurs[i++ % n]), SEXE_HOMME);
            benchmark::DoNotOptimize(c->GetTexte());
            benchmark::DoNotOptimize(c->GetSerie());
        }
    } else {
        for (auto _ : state)
            benchmark::DoNotOptimize(c->SetTexte(tapes[i++ % n].c_str(), SEXE_HOMME)->GetValeur());
    }
    c->Release();
    f->Release();
}

void BM_TexteFftt(benchmark::State& state) {
    textes(state, fftt().fabrique("/nonexistent/vtrParam.ini"),
           {"N1", "N57", "N999", "25", "53", "95", "NC", "~", "N1001"});
}
BENCHMARK(BM_TexteFftt)->ArgName("typing")->Arg(0)->Arg(1);

void BM_TexteSuisse(benchmark::State& state) {
    textes(state, suisse().fabrique(classesLarges()),
           {"N1 N3", "N4 N999", "R1 15.250", "R5 7.5", "R9 0.001", "NC", "X1", "R9 99.000"});
}
BENCHMARK(BM_TexteSuisse)->ArgName("typing")->Arg(0)->Arg(1);

} // namespace
