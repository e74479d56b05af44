/*
 * Checks where the program finds its own files and where it keeps settings and data. The tests
 * steer this through environment variables and temporary folders: a writable program folder is
 * used itself, otherwise the user's XDG folders are, and they are created on demand.
 */
#include <gtest/gtest.h>

#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/paths.h"
#include "platform/tempdir.h"
#include "testfiles.h"

namespace {

using vtrtest::ScopedEnv;

// readlink adds no terminating zero, so the string is built from the returned length.
std::string exe() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    return n > 0 ? std::string(buf, n) : std::string();
}

// Gives 0 for a missing path, so comparing with 0700 also proves that the folder exists.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Its address lies in the test program itself, in contrast to iconv_open, which comes from a
// shared library.
int inThisProgram() {
    return 1;
}

TEST(Paths, ModulePathNamesTheFileThatHoldsTheAddress) {
    EXPECT_EQ(vtr::modulePath(reinterpret_cast<const void*>(&inThisProgram)), exe());
    const std::string lib = vtr::modulePath(reinterpret_cast<const void*>(&::iconv_open));
    EXPECT_EQ(lib.front(), '/') << lib;
    EXPECT_NE(lib, exe());
    EXPECT_NE(lib.find(".so"), std::string::npos) << lib;
    EXPECT_EQ(::access(lib.c_str(), F_OK), 0) << lib;
    EXPECT_EQ(vtr::modulePath(nullptr), "");
}

TEST(Paths, ProgramDirIsTheProgramsFolderUnlessATestSaysOtherwise) {
    {
        ScopedEnv none("VTR_PROGRAM_DIR", std::nullopt);
        EXPECT_EQ(vtr::programDir(), exe().substr(0, exe().rfind('/')));
    }
    ScopedEnv set("VTR_PROGRAM_DIR", "/some/where/");
    // The trailing slash is dropped, so callers can append "/name".
    EXPECT_EQ(vtr::programDir(), "/some/where");
}

TEST(Paths, SettingsAndDataLiveBesideAWritableProgram) {
    vtr::TempDir program("vtr-program");
    ScopedEnv dir("VTR_PROGRAM_DIR", program.path());
    EXPECT_EQ(vtr::settingsDir(), program.path());
    EXPECT_EQ(vtr::dataDir(), program.path());
    EXPECT_EQ(vtr::settingsFile(), program.path() + "/vantrel.ini");
}

TEST(Paths, ElseInTheUsersXdgFolders) {
    vtr::TempDir home("vtr-home");
    // A folder that does not exist cannot be written (root may write anywhere else).
    ScopedEnv dir("VTR_PROGRAM_DIR", home.path() + "/no-such-program-folder");
    ScopedEnv h("HOME", home.path());
    {
        ScopedEnv c("XDG_CONFIG_HOME", std::nullopt);
        // A relative XDG path does not count, so the default below HOME applies, just as for the
        // unset variable above.
        ScopedEnv d("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(vtr::settingsDir(), home.path() + "/.config/vantrel");
        EXPECT_EQ(vtr::dataDir(), home.path() + "/.local/share/vantrel");
        EXPECT_EQ(modeOf(home.path() + "/.config"), 0700u);
        EXPECT_EQ(modeOf(home.path() + "/.config/vantrel"), 0700u);
        EXPECT_EQ(modeOf(home.path() + "/.local/share/vantrel"), 0700u);
    }
    // Neither folder exists yet, so the calls below have to create the parents as well.
    ScopedEnv c("XDG_CONFIG_HOME", home.path() + "/cfg");
    ScopedEnv d("XDG_DATA_HOME", home.path() + "/data");
    EXPECT_EQ(vtr::settingsFile(), home.path() + "/cfg/vantrel/vantrel.ini");
    EXPECT_EQ(vtr::dataDir(), home.path() + "/data/vantrel");
    EXPECT_EQ(modeOf(home.path() + "/cfg/vantrel"), 0700u);
}

} // namespace
