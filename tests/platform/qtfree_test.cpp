/*
 * Guards the rule that certain folders and libraries stay free of Qt, in two ways. One test
 * searches each source line for Qt includes with the pattern from qtInclude, which has its own
 * test of hits and misses. The other reads a list of what the libraries link and rejects any
 * mention of Qt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An include of a Qt header: <QString>, <QtCore/qglobal.h>, "qobject.h".
const std::regex& qtInclude() {
    static const std::regex re(
        R"re(^\s*#\s*include\s*[<"](Qt[A-Za-z0-9]*/|Q[A-Za-z0-9_]*(\.h)?[>"]|q[a-z0-9_]*\.h[>"]))re");
    return re;
}

TEST(QtFree, TheIncludePatternKnowsQtHeaders) {
    for (const char* line :
         {"#include <QString>", "#  include <QtCore/QObject>", "#include \"QDebug\"",
          "#include <qglobal.h>", "  #include <QPainter.h>", "#include <QtGui>"})
        EXPECT_TRUE(std::regex_search(line, qtInclude())) << line;
    for (const char* line : {"#include <string>", "#include \"platform/qsomething.h\"",
                             "// #include <QString> would be wrong here", "#include <queue>",
                             "#include \"model/quota.h\""})
        EXPECT_FALSE(std::regex_search(line, qtInclude())) << line;
}

TEST(QtFree, NoSourceOfTheQtFreeFoldersIncludesQt) {
    const char* root = std::getenv("VTR_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "VTR_SOURCE_DIR is set by the test runner";
    const std::set<std::string> sourceKinds = {".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
    int scanned = 0;
    for (const char* folder : {"platform", "model", "plugin-sdk", "painter"}) {
        const fs::path dir = fs::path(root) / folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file() || !sourceKinds.count(e.path().extension().string())) continue;
            ++scanned;
            std::ifstream in(e.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, qtInclude()))
                    << e.path().string() << ":" << n << ": " << line;
        }
    }
    // Without this, folders with no matching sources would let the test pass having checked
    // nothing.
    EXPECT_GT(scanned, 0);
}

TEST(QtFree, TheQtFreeLibrariesLinkNoQt) {
    std::ifstream in(VTR_QT_FREE_LINKS);
    ASSERT_TRUE(in) << VTR_QT_FREE_LINKS;
    std::set<std::string> roots;
    std::string line;
    while (std::getline(in, line)) {
        // Each line has the form "library: what it links"; the part before the colon is collected
        // for the final comparison.
        const auto colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        roots.insert(line.substr(0, colon));
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("Qt"), std::string::npos) << line;
    }
    // The exact set makes the test fail if a library drops out of the list and would no longer be
    // checked.
    EXPECT_EQ(roots, (std::set<std::string>{"vtr_platform", "vtr_model", "vtr_plugin_sdk",
                                            "vtr_painter"}));
}

} // namespace
