// Stands in for the ranking updater: holds its lock, writes its arguments
// one a line into $VTR_FACTICE_ARGS, then waits for $VTR_FACTICE_ARGS.fin
// (at most ten seconds) before it lets the lock go.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/mutexnomme.h"

int main(int argc, char** argv) {
    vtr::MutexNomme verrou("MTX_VTRRANKWEB");
    const char* sortie = std::getenv("VTR_FACTICE_ARGS");
    if (!sortie) return 2;
    const std::string chemin = sortie;
    {
        std::FILE* f = std::fopen((chemin + ".tmp").c_str(), "w");
        if (!f) return 3;
        for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
        std::fclose(f);
        std::filesystem::rename(chemin + ".tmp", chemin);
    }
    for (int i = 0; i < 1000 && !std::filesystem::exists(chemin + ".fin"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
