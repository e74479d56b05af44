#pragma once
// Texts of the records (Windows-1252) as the web exports publish them.

#include <string>
#include <string_view>

// For HTML text and attribute values between quotes of either kind: the
// five special characters as entities, carriage return as a reference (so
// that the parser keeps it), the other control bytes but tab and line feed
// left out. The pages declare windows-1252, so other bytes stay.
void EcrireTexteHtml(std::string& sortie, std::string_view texte);
std::string EchapperHtml(std::string_view texte);

// For the inside of a JavaScript string between double quotes: backslash
// and double quote after a backslash, each carriage return and line feed
// pair, lone line feed and lone carriage return as \n, the other control
// bytes and "<" as \x escapes (so that no "</script>" ever appears). The
// data file is read as windows-1252, so other bytes stay.
void EcrireTexteJs(std::string& sortie, std::string_view texte);
std::string EchapperJs(std::string_view texte);

// A file name or an e-mail address inside a link: every byte but letters,
// digits and "-._~" (and "@" when asked) percent-encoded, so that no
// quote, blank, "#" or "?" changes what the link names.
std::string EncoderUrl(std::string_view texte, bool arobase = false);
