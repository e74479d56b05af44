#include <gtest/gtest.h>

#include "shell/texteqt.h"

namespace {

TEST(Text1252, ConvertsThroughTheWindowsTableBothWays) {
    EXPECT_EQ(vtr::depuis1252("Fran\xE7ois"), QString::fromUtf8("Fran\u00E7ois"));
    // 0x80-0x9F are not the Latin-1 controls.
    EXPECT_EQ(vtr::depuis1252("\x80\x8C\x9F"), QString::fromUtf8("\u20AC\u0152\u0178"));
    EXPECT_EQ(vtr::depuis1252(std::string_view("a\0b", 3)).size(), 3);

    EXPECT_EQ(vtr::vers1252(QString::fromUtf8("\u20AC \u0153 \u00E9")), "\x80 \x9C \xE9");
    // What 1252 cannot hold becomes '?', a character beyond 16 bits only once.
    EXPECT_EQ(vtr::vers1252(QString::fromUtf8("\u65E5\U0001F600x")), "??x");
}

} // namespace
