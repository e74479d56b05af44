// The ini engine on a settings file of 2,000 keys: writing them one by one
// (each write is a whole atomic replacement of the file, flushed to disk),
// and reading them back in the three states a file can be in.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/inifile.h"
#include "platform/tempdir.h"

namespace {

constexpr int kKeys = 2000;
constexpr int kSections = 20;

std::string section(int i) {
    return "Section" + std::to_string(i % kSections);
}
std::string key(int i) {
    return "Key" + std::to_string(i);
}
std::string value(int i) {
    return "value-" + std::to_string(i * 7919) + ";3;C0C0C0";
}

std::string fileOf(const vtr::TempDir& dir) {
    return dir.path() + "/vantrel.ini";
}

void fill(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int s = 0; s < kSections; ++s) {
        out << "[Section" << s << "]\r\n";
        for (int i = s; i < kKeys; i += kSections)
            out << key(i) << "=" << value(i) << "\r\n";
        out << "\r\n";
    }
}

void touch(const std::string& path) {
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

void BM_Write2000NewKeys(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        vtr::TempDir dir("vtr-bench");
        vtr::IniFile ini(fileOf(dir));
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i)
            if (!ini.setString(section(i), key(i), value(i))) state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Write2000NewKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rewrite2000KeysOfAFullFile(benchmark::State& state) {
    vtr::TempDir dir("vtr-bench");
    fill(fileOf(dir));
    vtr::IniFile ini(fileOf(dir));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeys; ++i)
            if (!ini.setString(section(i), key(i), value(i + round)))
                state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Rewrite2000KeysOfAFullFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The file has not changed for a while: its stamps are trusted.
void BM_Read2000KeysOfASettledFile(benchmark::State& state) {
    vtr::TempDir dir("vtr-bench");
    fill(fileOf(dir));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const vtr::IniFile ini(fileOf(dir));
    for (auto _ : state)
        for (int i = 0; i < kKeys; ++i)
            benchmark::DoNotOptimize(ini.getString(section(i), key(i)));
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Read2000KeysOfASettledFile)->Unit(benchmark::kMillisecond);

// The file changed an instant ago: every read compares its bytes again.
void BM_Read2000KeysOfAJustWrittenFile(benchmark::State& state) {
    vtr::TempDir dir("vtr-bench");
    fill(fileOf(dir));
    const vtr::IniFile ini(fileOf(dir));
    for (auto _ : state) {
        state.PauseTiming();
        touch(fileOf(dir));
        state.ResumeTiming();
        for (int i = 0; i < kKeys; ++i)
            benchmark::DoNotOptimize(ini.getString(section(i), key(i)));
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Read2000KeysOfAJustWrittenFile)->Unit(benchmark::kMillisecond);

// Another program changed the file: the first read parses it all again.
void BM_FirstReadAfterAChange(benchmark::State& state) {
    vtr::TempDir dir("vtr-bench");
    const vtr::IniFile ini(fileOf(dir));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill(fileOf(dir));
        std::ofstream(fileOf(dir), std::ios::app) << "[Round]\r\nn=" << ++round << "\r\n";
        state.ResumeTiming();
        benchmark::DoNotOptimize(ini.getString("Round", "n"));
    }
}
BENCHMARK(BM_FirstReadAfterAChange)->Unit(benchmark::kMicrosecond);

} // namespace
