#pragma once
// Windows-1252 (the text of the model, files and records), Unicode at the
// edges, and code page 850 (dBASE and Paradox tables). Characters that the
// target page cannot hold become '?'.

#include <string>
#include <string_view>

namespace vtr {

// Unicode scalar of a 1252 byte; the five bytes 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
char32_t cp1252ToUnicode(unsigned char c);
// The 1252 byte of a Unicode scalar, or -1 when 1252 has none.
int unicodeToCp1252(char32_t u);

std::string cp1252ToUtf8(std::string_view text);
// Invalid UTF-8 sequences and unmapped characters give '?'.
std::string utf8ToCp1252(std::string_view text);

std::string cp1252ToCp850(std::string_view text);
std::string cp850ToCp1252(std::string_view text);

// Case of Windows-1252 letters, accented ones included; never the C locale.
unsigned char upper1252(unsigned char c);
unsigned char lower1252(unsigned char c);
std::string toUpper1252(std::string_view text);
std::string toLower1252(std::string_view text);
// <0, 0, >0 as a and b compare with case folded.
int compareNoCase1252(std::string_view a, std::string_view b);
bool equalsNoCase1252(std::string_view a, std::string_view b);

} // namespace vtr
