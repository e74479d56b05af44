// The HTTP client: a 10 MB answer from a local HTTPS server.
#include <benchmark/benchmark.h>

#include "tests/web/serveurs.h"
#include "web/common/clienthttp.h"

static void BM_Reponse10Mo(benchmark::State& state) {
    Serveurs serveurs(VTR_SERVEUR_HTTPS);
    OptionsHttp options;
    options.fichierAutorites = serveurs.ca();
    CClientHttp client("Vantrel", options);
    // The size asked for here is the one counted as bytes processed below; the two must change
    // together.
    const std::string adresse = Serveurs::url(serveurs.bon, "/grand?n=10485760");
    for (auto _ : state) {
        const char* r = client.Telecharger(adresse.c_str(), false);
        if (!r) state.SkipWithError("no answer");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * 10485760);
}
// Wall time is measured because the client spends part of each download waiting for the server,
// which CPU time would miss.
BENCHMARK(BM_Reponse10Mo)->Unit(benchmark::kMillisecond)->UseRealTime();
