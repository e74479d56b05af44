/*
 * Runs outside programs through pipes and gathers their output, and builds on that to have
 * Chromium print a page's DOM. Executer starts the child, feeds its input and reads both outputs
 * in one poll loop, then waits for its exit status. DomChromium makes a temporary profile,
 * assembles the command line and the file URL, runs them through Executer and removes the profile.
 */
#include "tests/common/commandes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace essai {

Resultat Executer(const std::vector<std::string>& arguments, const std::string& entree) {
    Resultat r;
    int in[2], out[2], err[2];
    // Close-on-exec keeps the pipe ends out of the child, except for the copies made by dup2 as 0,
    // 1 and 2. A child that inherited in[1] would never see the end of its own input.
    if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_adddup2(&fa, err[1], 2);
    std::vector<char*> argv;
    // The pointers refer to the strings of arguments, which outlive the call. The first argument
    // names the program, so the vector must not be empty.
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int e = ::posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    // The parent gives up the child's ends: while it held out[1] or err[1] itself, reading would
    // never reach end of file.
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (e != 0) {
        ::close(in[1]);
        ::close(out[0]);
        ::close(err[0]);
        return r;
    }
    std::size_t envoye = 0;
    // With no input the child sees end of file at once; -1 marks the end as closed for the loop
    // below.
    if (entree.empty()) {
        ::close(in[1]);
        in[1] = -1;
    }
    ::signal(SIGPIPE, SIG_IGN);
    bool ouvertOut = true, ouvertErr = true;
    // Both outputs are read in the same loop, since draining one first could leave the child stuck
    // on the other's full pipe.
    while (ouvertOut || ouvertErr || in[1] >= 0) {
        pollfd p[3];
        int n = 0;
        // Only open ends are listed, so positions in p vary and the events are matched by
        // descriptor.
        if (ouvertOut) p[n++] = {out[0], POLLIN, 0};
        if (ouvertErr) p[n++] = {err[0], POLLIN, 0};
        if (in[1] >= 0) p[n++] = {in[1], POLLOUT, 0};
        if (::poll(p, static_cast<nfds_t>(n), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (!p[i].revents) continue;
            if (p[i].fd == in[1]) {
                const ssize_t w = ::write(in[1], entree.data() + envoye, entree.size() - envoye);
                if (w > 0) envoye += static_cast<std::size_t>(w);
                // SIGPIPE is ignored, so writing to a child that stopped reading returns a
                // negative value, and the pipe is closed just as after the last byte.
                if (w < 0 || envoye == entree.size()) {
                    ::close(in[1]);
                    in[1] = -1;
                }
                continue;
            }
            char tampon[65536];
            const ssize_t lu = ::read(p[i].fd, tampon, sizeof tampon);
            // A hang-up also sets revents; read then returns 0, which marks that output as
            // finished.
            if (lu <= 0) {
                if (p[i].fd == out[0])
                    ouvertOut = false;
                else
                    ouvertErr = false;
                continue;
            }
            (p[i].fd == out[0] ? r.sortie : r.erreurs).append(tampon, static_cast<std::size_t>(lu));
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and gives -1.
    r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    return r;
}

bool Disponible(const std::string& programme) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p(path);
    std::size_t debut = 0;
    while (debut <= p.size()) {
        const std::size_t fin = p.find(':', debut);
        // "/bin:/usr/bin" gives "/bin" (0 to 4), then the rest from 5, where find answers npos.
        // Empty entries are skipped.
        const std::string dossier = p.substr(debut, fin == std::string::npos ? fin : fin - debut);
        if (!dossier.empty() && ::access((dossier + "/" + programme).c_str(), X_OK) == 0)
            return true;
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return false;
}

std::vector<std::string> ArgumentsChromium(const std::string& profil) {
    std::vector<std::string> a = {"chromium",
                                  "--headless",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--allow-file-access-from-files",
                                  "--user-data-dir=" + profil};
    // Chromium refuses to start as root with its sandbox on.
    if (::geteuid() == 0) a.push_back("--no-sandbox");
    return a;
}

std::string DomChromium(const std::string& fichierHtml) {
    char modele[] = "/tmp/vtr-chromium-XXXXXX";
    if (!::mkdtemp(modele)) return {};
    const std::string profil = modele;
    std::vector<std::string> a = ArgumentsChromium(profil);
    // A browser that hangs fails the test instead of stopping the run.
    if (Disponible("timeout")) a.insert(a.begin(), {"timeout", "120"});
    a.push_back("--dump-dom");
    std::string url = "file://";
    static const char* hex = "0123456789ABCDEF";
    // Unsigned bytes keep c >> 4 within 0 to 15 for non-ASCII text as well. A space, 0x20, becomes
    // "%20".
    for (const unsigned char c : fichierHtml) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    a.push_back(url);
    const Resultat r = Executer(a);
    Executer({"rm", "-rf", profil});
    return r.code == 0 ? r.sortie : std::string();
}

} // namespace essai
