/*
 * Checks that a file is replaced whole or not at all, and that temporary folders stay private and
 * clean up after themselves. New contents go to a temporary beside the target and take its place
 * on commit; replaceFile does this in one call, while AtomicWriter spreads it over several writes.
 * Most cases then read the target and list its folder, since a leftover temporary would show there
 * as a second entry. The TempDir cases cover permissions, moves, removal and the names it refuses.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/atomicfile.h"
#include "platform/tempdir.h"
#include "testfiles.h"

namespace {

using vtrtest::listFolder;
using vtrtest::readFile;
using vtrtest::writeFile;

class AtomicFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir.ok()) << dir.error(); }
    std::string file(const std::string& name = "target") const { return dir.path() + "/" + name; }
    std::vector<std::string> only(const std::string& name) const { return {name}; }

    vtr::TempDir dir{"vtr-atomic"};
};

// Returns 0 when stat fails, which matches none of the modes expected below. The mask drops the
// file type bits.
mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(AtomicFileTest, ReplacesTheContentsAndKeepsTheMode) {
    writeFile(file(), "old contents");
    ::chmod(file().c_str(), 0640);
    // The mode set above must survive, although the target is replaced by another file.
    ASSERT_TRUE(vtr::replaceFile(file(), "new"));
    EXPECT_EQ(readFile(file()), "new");
    EXPECT_EQ(modeOf(file()), 0640u);
    EXPECT_EQ(listFolder(dir.path()), only("target"));
}

TEST_F(AtomicFileTest, ANewFileTakesTheGivenModeLessTheUmask) {
    // The umask belongs to the whole process. The calls below use EXPECT, not ASSERT, so a failure
    // still reaches the line that restores it.
    const mode_t old = ::umask(022);
    EXPECT_TRUE(vtr::replaceFile(file("a"), "x"));
    EXPECT_TRUE(vtr::replaceFile(file("b"), "x", 0600));
    ::umask(old);
    EXPECT_EQ(modeOf(file("a")), 0644u);
    // 022 takes away write access for group and others; 0600 grants neither, so it stays as given.
    EXPECT_EQ(modeOf(file("b")), 0600u);
}

TEST_F(AtomicFileTest, ALinkIsFollowedAndKept) {
    writeFile(file("real"), "old");
    // The link is relative, so it has to be resolved from its own folder and not from the working
    // directory.
    ASSERT_EQ(::symlink("real", file("link").c_str()), 0);
    ASSERT_TRUE(vtr::replaceFile(file("link"), "new"));
    struct stat st;
    // lstat looks at the link itself, where stat would report the file behind it.
    ASSERT_EQ(::lstat(file("link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readFile(file("real")), "new");
}

TEST_F(AtomicFileTest, StreamedWritesLandOnlyOnCommit) {
    writeFile(file(), "old");
    {
        vtr::AtomicWriter w(file());
        ASSERT_TRUE(w.ok()) << w.error();
        EXPECT_TRUE(w.write("first "));
        EXPECT_TRUE(w.write(std::string(70000, 'z')));
        EXPECT_EQ(readFile(file()), "old");
        // The target and the temporary: both are in one folder, so the final rename stays within
        // one file system.
        EXPECT_EQ(listFolder(dir.path()).size(), 2u);
        ASSERT_TRUE(w.commit()) << w.error();
    }
    EXPECT_EQ(readFile(file()), "first " + std::string(70000, 'z'));
    EXPECT_EQ(listFolder(dir.path()), only("target"));
}

TEST_F(AtomicFileTest, AWriterLeftWithoutCommitChangesNothing) {
    writeFile(file(), "old");
    {
        vtr::AtomicWriter w(file());
        // No commit and no abandon: the destructor has to remove the temporary.
        w.write("half-way");
    }
    {
        vtr::AtomicWriter w(file());
        w.write("dropped");
        w.abandon();
        EXPECT_FALSE(w.commit());
    }
    EXPECT_EQ(readFile(file()), "old");
    EXPECT_EQ(listFolder(dir.path()), only("target"));
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFile) {
    writeFile(file(), "old");
    std::string error;
    {
        // The block confines the limit to the call, so the checks that follow run without it.
        vtrtest::ScopedFileSizeLimit limit(8192);
        EXPECT_FALSE(vtr::replaceFile(file(), std::string(100000, 'n'), 0666, &error));
    }
    // The message must name the file the caller asked for.
    EXPECT_NE(error.find(file()), std::string::npos) << error;
    EXPECT_EQ(readFile(file()), "old");
    EXPECT_EQ(listFolder(dir.path()), only("target"));

    vtr::AtomicWriter w(file());
    {
        vtrtest::ScopedFileSizeLimit limit(8192);
        EXPECT_TRUE(w.write(std::string(4000, 'a')));
        // 4000 bytes fit under 8192, but 8000 more would make 12000.
        EXPECT_FALSE(w.write(std::string(8000, 'b')));
    }
    EXPECT_FALSE(w.ok());
    // The limit is lifted by now, yet the failure sticks: otherwise a commit could install a file
    // with a hole in its contents.
    EXPECT_FALSE(w.write("more"));
    EXPECT_FALSE(w.commit());
    EXPECT_EQ(readFile(file()), "old");
    // The writer is still alive here, so the temporary went with the failure and not with the
    // destructor.
    EXPECT_EQ(listFolder(dir.path()), only("target"));
}

TEST_F(AtomicFileTest, AFailedRenameRemovesTheTemporary) {
    // A file cannot be renamed over a folder, so the failure comes at the last step, once the
    // temporary exists.
    ASSERT_EQ(::mkdir(file().c_str(), 0700), 0);
    std::string error;
    EXPECT_FALSE(vtr::replaceFile(file(), "x", 0666, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(listFolder(dir.path()), only("target"));
    EXPECT_FALSE(vtr::replaceFile(file() + "/none/file", "x", 0666, &error));
}

TEST(TempDir, IsPrivateAndGoesWithItsContents) {
    vtr::TempDir outside("vtr-outside");
    ASSERT_TRUE(outside.ok());
    const std::string keep = outside.filePath("keep");
    vtrtest::writeFile(keep, "keep me");
    std::string path;
    {
        // The trailing slash must not be doubled in the path, which the prefix check below would
        // reveal.
        vtrtest::ScopedEnv tmp("TMPDIR", outside.path() + "/");
        vtr::TempDir t("work");
        ASSERT_TRUE(t.ok()) << t.error();
        path = t.path();
        EXPECT_EQ(path.rfind(outside.path() + "/work-", 0), 0u) << path;
        EXPECT_EQ(modeOf(path), 0700u);
        {
            vtr::UniqueFd fd = t.createFile("a");
            ASSERT_TRUE(fd);
            EXPECT_EQ(::write(fd.get(), "abc", 3), 3);
        }
        EXPECT_EQ(modeOf(t.filePath("a")), 0600u);
        ASSERT_EQ(::mkdir((path + "/sub").c_str(), 0700), 0);
        vtrtest::writeFile(path + "/sub/b", "b");
        // A link out of the folder is removed, never followed.
        ASSERT_EQ(::symlink(outside.path().c_str(), (path + "/sub/out").c_str()), 0);
        // Ownership moves along with the folder: t is no longer ok, and moved removes it at the
        // end of the block.
        vtr::TempDir moved = std::move(t);
        EXPECT_FALSE(t.ok());
        EXPECT_EQ(moved.path(), path);
    }
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
    EXPECT_EQ(vtrtest::readFile(keep), "keep me");
}

TEST(TempDir, RefusesExistingFilesPlantedLinksAndOtherFolders) {
    vtr::TempDir t;
    ASSERT_TRUE(t.ok());
    EXPECT_TRUE(t.createFile("a"));
    EXPECT_FALSE(t.createFile("a"));
    vtr::TempDir other;
    vtrtest::writeFile(other.filePath("target"), "secret");
    ASSERT_EQ(::symlink(other.filePath("target").c_str(), t.filePath("link").c_str()), 0);
    // The link's name is taken, so creation fails instead of writing through to the other folder;
    // opening refuses the link as well.
    EXPECT_FALSE(t.createFile("link"));
    EXPECT_FALSE(t.openFile("link"));
    EXPECT_TRUE(t.openFile("a"));
    // A name must be a single component inside the folder. For the rest filePath gives an empty
    // string, so callers have to check for it.
    for (const char* bad : {"", ".", "..", "../x", "sub/x", "/etc/passwd"}) {
        EXPECT_EQ(t.filePath(bad), "") << bad;
        EXPECT_FALSE(t.createFile(bad)) << bad;
    }
    EXPECT_EQ(vtrtest::readFile(other.filePath("target")), "secret");
}

} // namespace
