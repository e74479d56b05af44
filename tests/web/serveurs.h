/*
 * Runs a Python script as a child process tied to the object by two pipes. The constructor waits
 * for the child's first output line and reads four ports from it; the destructor closes the
 * child's input, sends SIGTERM and waits for its end. When the start fails the ports stay 0, which
 * a test can check.
 */
#pragma once
// The four local HTTPS servers of tests/web/serveur_https.py (sound
// certificate, another host's name, expired, unknown CA), started for the
// object's life with a CA made for the run.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/tempdir.h"

class Serveurs {
public:
    explicit Serveurs(const char* script) {
        int sortie[2], entree[2];
        if (pipe(sortie) != 0) return;
        if (pipe(entree) != 0) {
            close(sortie[0]);
            close(sortie[1]);
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(sortie[1], 1);
            dup2(entree[0], 0);
            close(sortie[0]);
            close(entree[1]);
            execlp("python3", "python3", script, dossier_.path().c_str(), nullptr);
            // Reached only if python3 cannot be run; _exit ends the child without running the test
            // program's own cleanup.
            _exit(127);
        }
        // With this end left open here, fgets would never see the end of the output of a dead
        // child.
        close(sortie[1]);
        close(entree[0]);
        stdin_ = entree[1];
        FILE* f = fdopen(sortie[0], "r");
        char ligne[128] = {};
        if (f && fgets(ligne, sizeof ligne, f)) {
            std::istringstream in(ligne);
            in >> bon >> mauvaisNom >> expire >> inconnu;
        }
        if (f) fclose(f);
    }
    ~Serveurs() {
        if (stdin_ >= 0) close(stdin_);
        // pid_ is -1 without a child, and kill with -1 would signal every process it may reach.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Serveurs(const Serveurs&) = delete;
    Serveurs& operator=(const Serveurs&) = delete;

    std::string ca() const { return dossier_.path() + "/ca.pem"; }
    // Where the files served under /fichiers/ go.
    std::string fichiers() const { return dossier_.path() + "/fichiers"; }
    static std::string url(int port, const std::string& chemin, const char* hote = "localhost") {
        return "https://" + std::string(hote) + ":" + std::to_string(port) + chemin;
    }
    int bon = 0, mauvaisNom = 0, expire = 0, inconnu = 0;

private:
    vtr::TempDir dossier_{"vtrweb"};
    pid_t pid_ = -1;
    int stdin_ = -1;
};
