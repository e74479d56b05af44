/*
 * Times vtr::MulDiv with a first operand that grows by one each iteration.
 */
#include <benchmark/benchmark.h>

#include "platform/muldiv.h"

static void BM_MulDiv(benchmark::State& state) {
    std::int32_t a = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vtr::MulDiv(a, 254, 600));
        ++a;
    }
}
BENCHMARK(BM_MulDiv);
