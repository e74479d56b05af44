/*
 * Ranks blank texts last and two blank ones as different, else keeps only the comparison's sign.
 */
#include "model/comparertextes.h"

#include "model/champtexte.h"
#include "platform/codepage.h"

int ComparerTextes(std::string_view a, std::string_view b) {
    if (IsBlanc(a)) return 1;
    if (IsBlanc(b)) return -1;
    const int c = vtr::compareNoCase1252(a, b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
