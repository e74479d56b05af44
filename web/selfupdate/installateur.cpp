/*
 * Brings an installer from the network to a running process. TelechargerFichier writes the answer
 * into the private folder, OuvrirInstallateur reopens it read-only, VerifierInstallateur checks
 * size and signature through that descriptor, and LancerInstallateur executes the same descriptor,
 * so check and run concern one open file. Callers must keep this order and hold the descriptor
 * open until the launch returns.
 */
#include "web/selfupdate/installateur.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "web/common/clienthttp.h"

extern char** environ;

namespace {

// write may take fewer bytes than offered, so the loop advances by what was taken: with 5000 of
// 8192 written, 3192 remain. EINTR is retried; a return of 0 counts as failure, which keeps the
// loop from spinning.
bool EcrireTout(int fd, const char* donnees, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, donnees, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        donnees += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

} // namespace

long TelechargerFichier(CClientHttp& client, const char* adresse, const vtr::TempDir& dossier,
                        const char* nom, const std::function<void(long)>& progression) {
    if (!adresse || !*adresse || !nom || dossier.filePath(nom).empty()) return -1;
    if (!client.OuvrirUrl(adresse, true)) return -1;
    // A file left by an earlier attempt is replaced, never written through.
    ::unlink(dossier.filePath(nom).c_str());
    vtr::UniqueFd fd = dossier.createFile(nom);
    // Mode 0700 lets the owner execute the file and leaves no bits to others, which
    // OuvrirInstallateur later insists on.
    if (!fd || ::fchmod(fd.get(), 0700) != 0) return -1;
    char tampon[8192];
    long total = 0;
    for (int n; (n = client.LireReponse(tampon, sizeof tampon)) > 0;) {
        if (!EcrireTout(fd.get(), tampon, static_cast<std::size_t>(n))) return -1;
        total += n;
        if (progression) progression(total);
    }
    if (!fd.reset()) return -1;
    return total;
}

vtr::UniqueFd OuvrirInstallateur(const vtr::TempDir& dossier, const char* nom) {
    if (!nom) return {};
    vtr::UniqueFd fd = dossier.openFile(nom);
    struct stat st {};
    // Mode 0700 masked with 0077 gives 0 and passes; 0755 gives 055 and is refused, as is a file
    // of another owner.
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 0077) != 0)
        return {};
    return fd;
}

VerificationInstallateur VerifierInstallateur(int fd, long tailleAttendue,
                                              const std::string& signatureBase64,
                                              const CleEd25519& cle) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return VerificationInstallateur::Illisible;
    // Comparing the size before the buffer is allocated keeps the allocation to the size the
    // caller announced.
    if (tailleAttendue <= 0 || st.st_size != tailleAttendue)
        return VerificationInstallateur::TailleDifferente;
    std::vector<unsigned char> contenu(static_cast<std::size_t>(st.st_size));
    std::size_t lu = 0;
    while (lu < contenu.size()) {
        const ssize_t r =
            ::pread(fd, contenu.data() + lu, contenu.size() - lu, static_cast<off_t>(lu));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return VerificationInstallateur::Illisible;
        lu += static_cast<std::size_t>(r);
    }
    // The file must not have grown behind our back.
    unsigned char octet;
    if (::pread(fd, &octet, 1, static_cast<off_t>(lu)) != 0)
        return VerificationInstallateur::TailleDifferente;
    return VerifierSignature(contenu, signatureBase64, cle)
               ? VerificationInstallateur::Valide
               : VerificationInstallateur::SignatureRefusee;
}

ResultatLancement LancerInstallateur(int fd, const std::string& dossierProduit, int attenteMs) {
    ResultatLancement resultat;
    if (fd < 0) return resultat;
    // Everything the child needs is ready before the fork: it only execs.
    std::string nom = "Vantrel_Mise_A_Jour", silencieux = "--silent",
                dossier = "--dir=" + dossierProduit;
    char* arguments[] = {nom.data(), silencieux.data(), dossier.data(), nullptr};
    int tube[2];
    // O_CLOEXEC makes the pipe report the exec: success closes the child's write end and the
    // parent reads 0 bytes, failure sends errno and the parent reads more than 0. The parent must
    // close its own write end before reading, or the end of file would never come.
    if (::pipe2(tube, O_CLOEXEC) != 0) return resultat;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return resultat;
    }
    if (pid == 0) {
        ::close(tube[0]);
        ::fexecve(fd, arguments, environ);
        const int e = errno;
        [[maybe_unused]] const ssize_t w = ::write(tube[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(tube[1]);
    // The pipe closes unread when the exec succeeded.
    int erreur = 0;
    ssize_t r;
    do
        r = ::read(tube[0], &erreur, sizeof erreur);
    while (r < 0 && errno == EINTR);
    ::close(tube[0]);
    // The child could not exec and is exiting with 127; waiting for it here leaves no zombie, and
    // the issue stays NonLance.
    if (r > 0) {
        ::waitpid(pid, nullptr, 0);
        return resultat;
    }
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(attenteMs);
    // The child is polled every 50 ms, and before the clock is looked at, so a delay of 0 still
    // notices a child that has already ended.
    for (;;) {
        int statut = 0;
        const pid_t w = ::waitpid(pid, &statut, WNOHANG);
        if (w == pid) {
            resultat.issue = ResultatLancement::Termine;
            resultat.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
            return resultat;
        }
        if (w < 0 && errno != EINTR) return resultat;
        if (std::chrono::steady_clock::now() >= fin) {
            // Left to finish on its own; it may still be copying files.
            resultat.issue = ResultatLancement::DelaiDepasse;
            return resultat;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
