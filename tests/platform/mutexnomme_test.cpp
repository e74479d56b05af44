#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/mutexnomme.h"
#include "platform/tempdir.h"
#include "testfiles.h"

namespace {

// Whether another process can take the mutex now.
bool PrisParUnAutre(const char* nom) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        vtr::MutexNomme m(nom);
        ::_exit(m.Possede() ? 0 : 1);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    return !(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
}

TEST(MutexNomme, UnSeulDetenteurParNomEtLeVerrouPartAvecLui) {
    vtr::TempDir runtime("vtrmtx");
    vtrtest::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().c_str());
    EXPECT_EQ(vtr::MutexNomme::Chemin("MTX_VTRRANKWEB"), runtime.path() + "/MTX_VTRRANKWEB");
    EXPECT_FALSE(vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"));
    {
        vtr::MutexNomme premier("MTX_VTRRANKWEB");
        ASSERT_TRUE(premier.Possede());
        // Refused to a second holder, in this process as in another one.
        EXPECT_FALSE(vtr::MutexNomme("MTX_VTRRANKWEB").Possede());
        EXPECT_TRUE(PrisParUnAutre("MTX_VTRRANKWEB"));
        EXPECT_TRUE(vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"));
        // Another name is another mutex.
        EXPECT_FALSE(vtr::MutexNomme::EstPris("MTX_VTRSELFUPDATE"));
        EXPECT_FALSE(PrisParUnAutre("MTX_VTRSELFUPDATE"));
        // The probe took nothing.
        EXPECT_TRUE(premier.Possede());
    }
    EXPECT_FALSE(vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"));
    EXPECT_FALSE(PrisParUnAutre("MTX_VTRRANKWEB"));

    // A holder that dies without cleaning up leaves the mutex free.
    const pid_t pid = ::fork();
    if (pid == 0) {
        static vtr::MutexNomme m("MTX_VTRRANKWEB");
        ::_exit(m.Possede() ? 0 : 1);
    }
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    EXPECT_FALSE(vtr::MutexNomme::EstPris("MTX_VTRRANKWEB"));
    // A name that would leave the folder is refused.
    EXPECT_FALSE(vtr::MutexNomme("../x").Possede());
}

} // namespace
