/*
 * Checks a licence's letter against its number and works out ranking expiry dates, with day, month
 * and year packed in one number.
 */
#include "web/rankweb/licence.h"

#include <ctime>

#include "platform/clock.h"
#include "playerbase/common/classements.h"

namespace vtr::rankweb {

char LettreLicence(long numero) {
    const long r = (numero - 1) % 23;
    char lettre = static_cast<char>('A' + r);
    // Each step works on the letter already shifted, so their order matters: 14 gives 'N', then
    // 'O', then 'P', and 23 ends on 'Z'.
    if (lettre >= 'I') ++lettre;
    if (lettre >= 'O') ++lettre;
    if (lettre >= 'Q') ++lettre;
    return lettre;
}

bool VerifierLettreLicence(std::string_view licence) {
    while (!licence.empty() && licence.back() == ' ')
        licence.remove_suffix(1);
    if (licence.size() < 8) return false;
    // The usual text-to-number reading: blanks, a sign, then the digits
    // that follow; none gives 0.
    std::string_view sept = licence.substr(0, 7);
    std::size_t i = 0;
    while (i < sept.size() && (sept[i] == ' ' || sept[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < sept.size() && (sept[i] == '+' || sept[i] == '-')) negatif = sept[i++] == '-';
    long numero = 0;
    for (; i < sept.size() && sept[i] >= '0' && sept[i] <= '9'; ++i)
        numero = numero * 10 + (sept[i] - '0');
    if (negatif) numero = -numero;
    // For "0000014P" the number read is 14, whose letter is 'P'.
    return licence[7] == LettreLicence(numero);
}

int IsClassementPerime(long n) { return vtr::playerbase::IsClassementPerime(n) ? 1 : 0; }

long DateJJMMAA(long long temps) {
    const std::time_t t = static_cast<std::time_t>(temps);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_mon counts from 0. The 7th of March in a year ending in 25 gives 70000 + 300 + 25 =
    // 70325.
    return local.tm_mday * 10000L + (local.tm_mon + 1) * 100L + (local.tm_year % 100);
}

long DateDansDeuxJours() {
    return DateJJMMAA(vtr::now() + 172800);
}

} // namespace vtr::rankweb
