/*
 * Exercises vtr::IniFile on real files in a temporary folder: how it reads hand-made files, how it
 * edits them and when it has to leave them alone. Most tests put raw bytes on disk with writeFile,
 * act through IniFile and compare the whole file afterwards, so comments, spacing and line ends
 * count as much as values. Several tests keep one object alive while the file changes behind it,
 * and expect the next read to show the change.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "testfiles.h"

namespace {

using vtrtest::listFolder;
using vtrtest::readFile;
using vtrtest::writeFile;

// googletest builds a new fixture for each test, so each starts with its own empty folder. A
// failed assertion in SetUp keeps the test body from running. file() only forms a path and creates
// nothing.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.ok()) << dir.error(); }
    std::string file(const std::string& name = "vantrel.ini") const {
        return dir.path() + "/" + name;
    }

    vtr::TempDir dir{"vtr-ini"};
};

// A file as a Windows user or program leaves it: comments, padding, quotes,
// mixed case, a duplicate key and section, lines of no meaning, and no line
// end after the last line.
std::string handWritten(const std::string& eol) {
    // The order matters: the second reload and the second [SETTINGS] come after the first ones,
    // which have to win, and the stray key comes before the first header so that it belongs to no
    // section.
    const char* lines[] = {
        "; settings of the referee's tool",
        "Stray=before any section",
        "[Settings]",
        "Reload=1",
        "  Lang = English ",
        "Quoted=\"  padded  \"",
        "Single='x'",
        "Half=\"open",
        "reload=2",
        "no equals sign here",
        "=no key",
        "Empty=",
        "; between sections",
        "",
        "[ Window ]",
        "X=10",
        "[SETTINGS]",
        "Extra=yes",
        "[Last]",
    };
    std::string s;
    for (const char* l : lines)
        s += std::string(l) + eol;
    return s + "Final=end"; // no line end
}

// Runs the same expectations once for each line end given to the suite below, so a carriage return
// left on a value or name would show.
class HandWrittenFile : public IniFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HandWrittenFile, ReadsAsTheProfileFunctionsWould) {
    writeFile(file(), handWritten(GetParam()));
    const vtr::IniFile ini(file());
    const struct {
        const char* section;
        const char* key;
        const char* expected; // nullptr: absent
    } cases[] = {
        {"Settings", "Reload", "1"},
        {"SETTINGS", "RELOAD", "1"},
        {"settings", "lang", "English"},
        {"Settings", "Quoted", "  padded  "},
        {"Settings", "Single", "x"},
        {"Settings", "Half", "\"open"},
        {"Settings", "Empty", ""},
        {"Window", "x", "10"},
        {"Last", "Final", "end"},
        {"Settings", "Extra", nullptr}, // second [SETTINGS] unseen
        {"Settings", "no equals sign here", nullptr},
        {"Settings", "Stray", nullptr},
        {"Nowhere", "Reload", nullptr},
        {"Settings", "", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.hasKey(c.section, c.key), c.expected != nullptr) << c.section << "/" << c.key;
        // The default tells an absent key from an empty value: Empty= has to give "", not
        // "(none)".
        EXPECT_EQ(ini.getString(c.section, c.key, "(none)"), c.expected ? c.expected : "(none)")
            << c.section << "/" << c.key;
    }
    // Reload=1 stands before reload=2, and the first one counts.
    EXPECT_EQ(ini.getInt("Settings", "reload", 7), 1);
    // Names come trimmed, in file order, in the spelling of their first header, and a repeated
    // section is listed once.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Settings", "Window", "Last"}));
    // The duplicate reload, the line without an equals sign, the line without a key and Extra from
    // the second [SETTINGS] are all left out.
    EXPECT_EQ(ini.keys("settings"),
              (std::vector<std::string>{"Reload", "Lang", "Quoted", "Single", "Half", "Empty"}));
    EXPECT_TRUE(ini.keys("Nowhere").empty());
    EXPECT_TRUE(ini.hasSection("window"));
    EXPECT_FALSE(ini.hasSection("Stray"));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, HandWrittenFile, ::testing::Values("\r\n", "\n"));

// Digits are read up to the first other character, so 42abc gives 42 and 0x1F gives 0. Without a
// digit directly after the optional sign, or with a number outside 32 bits, the default is
// returned. The smallest int is written as a subtraction because 2147483648 itself is no int.
TEST_F(IniFileTest, IntegersAsTheProfileIntegerRead) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"42abc", 42},
        {"abc", -99},
        {"", -99},
        {" 5 ", 5},
        {"0x1F", 0},
        {"- 4", -99},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"99999999999999999999", -99},
    };
    vtr::IniFile ini(file());
    for (const auto& c : cases) {
        // Each value passes through the file before it is read as a number. The default -99 equals
        // none of the numbers in the table, so it can only mean a refused value.
        ASSERT_TRUE(ini.setString("S", "k", c.value));
        EXPECT_EQ(ini.getInt("S", "k", -99), c.expected) << c.value;
    }
    EXPECT_EQ(ini.getInt("S", "absent", 5), 5);
}

// Reading strips outer blanks and one pair of matching quotes, so values that have these
// themselves come back whole only if setString writes them in a protected form. The bytes above
// 0x7F are 1252 text and must not be changed on the way.
TEST_F(IniFileTest, ValuesComeBackExactlyAsWritten) {
    const std::string values[] = {
        "plain",
        "",
        " leading",
        "trailing ",
        "\"quoted\"",
        "'single'",
        "\"",
        "a=b;c=d",
        "\xE9t\xE9 \x80",
        "[Section]",
        "; not a comment",
        std::string(5000, 'x'),
    };
    vtr::IniFile ini(file());
    for (const auto& v : values) {
        ASSERT_TRUE(ini.setString("Values", "v", v));
        EXPECT_EQ(ini.getString("Values", "v", "(none)"), v);
    }
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddKeysOrSections) {
    vtr::IniFile ini(file());
    ASSERT_TRUE(ini.setString("S", "k", "one\r\n[Evil]\r\nInjected=1\ntwo"));
    // Each carriage return and each line feed becomes one space, so \r\n leaves two and a lone \n
    // leaves one.
    EXPECT_EQ(ini.getString("S", "k"), "one  [Evil]  Injected=1 two");
    EXPECT_FALSE(ini.hasSection("Evil"));
    EXPECT_EQ(ini.keys("S"), std::vector<std::string>{"k"});
}

TEST_F(IniFileTest, NamesThatWouldChangeTheFileAreRefused) {
    writeFile(file(), "[S]\r\nk=1\r\n");
    vtr::IniFile ini(file());
    // Each name would be read back as something else: a closing bracket ends the section name
    // early, an equals sign ends the key, a line break starts a new line, and a leading semicolon
    // or bracket turns the key line into a comment or a header.
    const std::pair<const char*, const char*> bad[] = {
        {"", "k"},    {"  ", "k"},     {"S]x", "k"}, {"S\n", "k"}, {"S", ""},
        {"S", "a=b"}, {"S", "k\r\nx"}, {"S", ";k"},  {"S", "[k"},
    };
    for (const auto& [section, key] : bad)
        EXPECT_FALSE(ini.setString(section, key, "v")) << key;
    EXPECT_EQ(readFile(file()), "[S]\r\nk=1\r\n");
}

TEST_F(IniFileTest, AnEditChangesOnlyItsOwnLine) {
    const std::string before = handWritten("\r\n");
    writeFile(file(), before);
    vtr::IniFile ini(file());
    // The names match without case, but the line keeps the file's own spelling, Lang. The literal
    // is split because \xE7 would otherwise take the following a as another hex digit.
    ASSERT_TRUE(ini.setString("SETTINGS", "LANG",
                              "Fran\xE7"
                              "ais"));
    std::string expected = before;
    // 17 is the length of the old line with its padding; the new line has none, while all other
    // bytes stay, the missing last line end included.
    expected.replace(expected.find("  Lang = English "), 17,
                     "Lang=Fran\xE7"
                     "ais");
    EXPECT_EQ(readFile(file()), expected);
    // Writing the same value again leaves the file alone.
    struct stat a, b;
    ::stat(file().c_str(), &a);
    ASSERT_TRUE(ini.setString("Settings", "Lang",
                              "Fran\xE7"
                              "ais"));
    ::stat(file().c_str(), &b);
    // A save that puts a new file in place of the old one would change the inode number, so an
    // equal number shows that no such replacement took place.
    EXPECT_EQ(a.st_ino, b.st_ino);
}

TEST_F(IniFileTest, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEndOfTheFile) {
    writeFile(file(), "[A]\nk=1\n; about B\n\n[B]\nm=2");
    vtr::IniFile ini(file());
    ASSERT_TRUE(ini.setString("a", "New", "x"));
    ASSERT_TRUE(ini.setString("B", "n", "y"));
    ASSERT_TRUE(ini.setString("C", "o", "z"));
    // New lands after the last key of [A], so the comment and blank line above [B] stay with [B].
    // The unfinished m=2 gets its line end before n=y is added, a blank line separates the new
    // section, and the file's plain \n is kept throughout.
    EXPECT_EQ(readFile(file()), "[A]\nk=1\nNew=x\n; about B\n\n[B]\nm=2\nn=y\n\n[C]\no=z\n");
}

TEST_F(IniFileTest, ANewFileIsWrittenWithWindowsLineEnds) {
    vtr::IniFile ini(file());
    ASSERT_TRUE(ini.setString("Settings", "Reload", "1"));
    ASSERT_TRUE(ini.setString("Window", "X", "5"));
    // With no line end in the file to follow, \r\n is used. The blank line comes only between
    // sections, not before the first.
    EXPECT_EQ(readFile(file()), "[Settings]\r\nReload=1\r\n\r\n[Window]\r\nX=5\r\n");
}

TEST_F(IniFileTest, DeletedKeysAndSectionsAreGoneWithTheirDuplicates) {
    writeFile(file(), "; head\r\n[S]\r\nk=1\r\nother=2\r\nK=3\r\n\r\n[T]\r\nt=1\r\n[s]\r\nk=4\r\n"
                      "; about U\r\n[U]\r\nu=1\r\n");
    vtr::IniFile ini(file());
    ASSERT_TRUE(ini.deleteKey("S", "k"));
    EXPECT_FALSE(ini.hasKey("S", "k"));
    EXPECT_EQ(ini.getString("S", "other"), "2");
    ASSERT_TRUE(ini.deleteSection("S"));
    EXPECT_FALSE(ini.hasSection("S"));
    // Both [S] and [s] are gone, with the blank line that followed the first. The comment above
    // [U] lies after the last key of [s] but is kept, since it belongs to what follows.
    EXPECT_EQ(readFile(file()), "; head\r\n[T]\r\nt=1\r\n; about U\r\n[U]\r\nu=1\r\n");
    // Nothing to delete is no failure.
    EXPECT_TRUE(ini.deleteKey("T", "absent"));
    EXPECT_TRUE(ini.deleteSection("Absent"));
    // A file that does not exist counts as having nothing to delete.
    EXPECT_TRUE(vtr::IniFile(file() + ".missing").deleteKey("T", "t"));
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
    vtr::IniFile a(file());
    vtr::IniFile b(file());
    for (int i = 0; i < 50; ++i) {
        // Same length every time, so that only the contents tell them apart.
        const std::string v = std::to_string(10 + i);
        ASSERT_TRUE(a.setString("S", "k", v));
        // Each object has read the file before the other one writes, so an answer from its earlier
        // reading would be stale here.
        EXPECT_EQ(b.getString("S", "k"), v);
        ASSERT_TRUE(b.setString("S", "k", v + "b"));
        EXPECT_EQ(a.getString("S", "k"), v + "b");
    }
    EXPECT_EQ(a.keys("S"), std::vector<std::string>{"k"});
}

TEST_F(IniFileTest, AChangeByAnotherProgramIsSeenAtOnce) {
    vtr::IniFile ini(file());
    ASSERT_TRUE(ini.setString("S", "k", "aaaa"));
    EXPECT_EQ(ini.getString("S", "k"), "aaaa");
    for (const char* v : {"bbbb", "cccc", "dddd"}) {
        // Rewritten in place: same file, same size, within the same tick.
        writeFile(file(), std::string("[S]\r\nk=") + v + "\r\n");
        EXPECT_EQ(ini.getString("S", "k"), v);
    }
    ::unlink(file().c_str());
    // A deleted file reads like an empty one; contents remembered from before must not answer.
    EXPECT_EQ(ini.getString("S", "k", "gone"), "gone");
}

TEST_F(IniFileTest, AnOldFileRewrittenInPlaceIsSeen) {
    // Stamps old enough to be trusted without a look at the contents.
    writeFile(file(), "[S]\r\nk=old\r\n");
    // The first entry is the access time and the second the modification time, both far in the
    // past.
    struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file().c_str(), past, 0), 0);
    vtr::IniFile ini(file());
    EXPECT_EQ(ini.getString("S", "k"), "old");
    // The new text has the same length as the old, so the size gives no hint; the fresh
    // modification time does.
    writeFile(file(), "[S]\r\nk=new\r\n");
    EXPECT_EQ(ini.getString("S", "k"), "new");
}

TEST_F(IniFileTest, AFailedWriteLeavesTheFileAsItWas) {
    const std::string before = "[S]\r\nk=1\r\n";
    writeFile(file(), before);
    vtr::IniFile ini(file());
    {
        // The disk fills up part-way through the new file.
        vtrtest::ScopedFileSizeLimit limit(4096);
        // 100000 bytes cannot fit under a limit of 4096, so the write breaks off. The limit is
        // confined to this block so that the checks below run without it.
        EXPECT_FALSE(ini.setString("S", "big", std::string(100000, 'x')));
    }
    EXPECT_EQ(readFile(file()), before);
    // The refused value must not linger in the object either.
    EXPECT_EQ(ini.getString("S", "big", "none"), "none");
    // The half-written new file has to be removed after the failure, not just left unused.
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"vantrel.ini"});

    // The name is taken by a folder: the rename fails.
    const std::string folder = file("folder.ini");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    vtr::IniFile onFolder(folder);
    EXPECT_EQ(onFolder.getString("S", "k", "def"), "def");
    // A regular file cannot be renamed over a folder, so the save fails at its last step, when the
    // new contents are already written.
    EXPECT_FALSE(onFolder.setString("S", "k", "v"));
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"folder.ini", "vantrel.ini"}));
    EXPECT_TRUE(listFolder(folder).empty());

    // No folder to write in.
    EXPECT_FALSE(vtr::IniFile(dir.path() + "/none/vantrel.ini").setString("S", "k", "v"));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
    // Far larger than any settings file: read as empty, and kept.
    {
        vtr::UniqueFd fd = dir.createFile("huge.ini");
        ASSERT_TRUE(fd);
        // Extends the file to 65 MiB without writing data, so the test stays quick. The descriptor
        // closes with the block, before IniFile opens the file.
        ASSERT_EQ(::ftruncate(fd.get(), off_t{65} << 20), 0);
    }
    vtr::IniFile ini(file("huge.ini"));
    EXPECT_EQ(ini.getString("S", "k", "def"), "def");
    // Saving now would replace the whole file with this one key, because its contents were read as
    // empty.
    EXPECT_FALSE(ini.setString("S", "k", "v"));
    struct stat st;
    ASSERT_EQ(::stat(file("huge.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, off_t{65} << 20);
}

TEST_F(IniFileTest, DamagedFilesReadWithoutHarm) {
    std::string binary;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the top eight bits of each step are used.
    std::uint32_t x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        binary += static_cast<char>(x >> 24);
    }
    const std::string cases[] = {
        binary,
        "[S]\nlong=" + std::string(100000, 'y') + "\nafter=1",
        "no=sections\nat=all\n",
        std::string("[S]\0\nk=v\0w\n", 12),
        "[unterminated\nk=v\n[]\nk=w\n[\n=\n[[S]]\nk=x",
        "\r\r\n\n\r[S]\r\r\nk=v\r\r\n",
        std::string(1, '\0'),
        "",
    };
    for (const auto& c : cases) {
        writeFile(file(), c);
        vtr::IniFile ini(file());
        // The results do not matter here; the walk only has to finish on whatever sections and
        // keys the damage produces.
        for (const auto& s : ini.sections())
            for (const auto& k : ini.keys(s))
                (void)ini.getString(s, k);
        (void)ini.getInt("S", "k", 0);
        // Writing into it keeps what it had and adds what was written.
        ASSERT_TRUE(ini.setString("Added", "key", "value"));
        EXPECT_EQ(ini.getString("Added", "key"), "value");
        // The added section goes to the end, so the damaged bytes have to remain as an unchanged
        // start of the file.
        EXPECT_EQ(readFile(file()).substr(0, c.size()), c.empty() ? "" : c.substr(0, c.size()));
    }
    writeFile(file(), "[S]\nlong=" + std::string(100000, 'y') + "\nafter=1");
    EXPECT_EQ(vtr::IniFile(file()).getString("S", "long").size(), 100000u);
    EXPECT_EQ(vtr::IniFile(file()).getString("S", "after"), "1");
    writeFile(file(), "[unterminated\nk=v\n[[S]]\nk=x");
    // A header without a closing bracket takes the rest of its line as the name.
    EXPECT_EQ(vtr::IniFile(file()).getString("unterminated", "k"), "v");
    // The first closing bracket ends the name, so [[S]] is the section "[S".
    EXPECT_EQ(vtr::IniFile(file()).getString("[S", "k"), "x");
}

} // namespace
