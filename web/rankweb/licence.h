#pragma once
// Licence check letters and ranking expiry dates (DDMMYY numbers: day *
// 10000 + month * 100 + two-digit year).

#include <string_view>

namespace vtr::rankweb {

// The licence, right-trimmed, has eight characters or more and its eighth
// is the letter of the number of its first seven (A to Z without I, O, Q).
bool VerifierLettreLicence(std::string_view licence);
// The check letter of a licence number.
char LettreLicence(long numero);

// 1 when the ranking of expiry n has expired: n at most 10099, or now is
// past local midnight at the start of day n (expired on the day itself).
int IsClassementPerime(long n);
// The DDMMYY number of now plus two days, in local time.
long DateDansDeuxJours();
// DDMMYY of a time (seconds since 1970) in local time.
long DateJJMMAA(long long temps);

} // namespace vtr::rankweb
