/*
 * Loads the export choices from the settings file and saves them back. Numbers are forced into
 * their valid range on reading, so the rest of the export can rely on them. The last day is text
 * in the file and a packed number in memory, with 0 standing for no date both ways.
 */
#include "filters/js/optionsjs.h"

#include <algorithm>
#include <cstdio>

#include "platform/inifile.h"

namespace vtr::js {
namespace {

constexpr const char* kSection = "VtrFilterJs";

// Does not check the length itself: the caller must make sure that debut + n lies within the text.
int Chiffres(const std::string& t, std::size_t debut, std::size_t n) {
    int v = 0;
    for (std::size_t i = debut; i < debut + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return -1;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

} // namespace

// Day in bits 0 to 4, month from bit 5, year from bit 16: 12/05/1987 is 12 + 160 + 1987 * 65536.
std::uint32_t PackerDate(int jour, int mois, int annee) {
    return static_cast<std::uint32_t>(jour) | static_cast<std::uint32_t>(mois) << 5 |
           static_cast<std::uint32_t>(annee) << 16;
}

std::uint32_t LireDateOption(const std::string& t) {
    if (t.size() != 10) return 0;
    // A part with a non-digit comes back as -1 and fails the range test below.
    const int j = Chiffres(t, 0, 2), m = Chiffres(t, 3, 2), a = Chiffres(t, 6, 4);
    if (j < 1 || j > 31 || m < 1 || m > 12 || a < 1901 || a > 2050) return 0;
    return PackerDate(j, m, a);
}

std::string TexteDateOption(std::uint32_t d) {
    if (!d) return {};
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%02d/%04d", JourDate(d), MoisDate(d), AnneeDate(d));
    return t;
}

OptionsJs LireOptions(const std::string& ini, bool verrou) {
    const vtr::IniFile f(ini);
    OptionsJs o;
    const auto choix = [&](const char* cle, int def, int max) {
        // A value edited by hand, such as JouSel=7, becomes the nearest valid one, here 2.
        return std::clamp(f.getInt(kSection, cle, def), 0, max);
    };
    o.tabVerrou = verrou ? choix("TabVerrou", 0, 1) : 0;
    o.jouSel = choix("JouSel", 0, 2);
    o.jouChamps = choix("JouChamps", 2, 2);
    o.matchSel = choix("MatchSel", 0, 1);
    o.matchChamps = choix("MatchChamps", 0, 2);
    o.matchJour = LireDateOption(f.getString(kSection, "MatchJour"));
    o.modele = f.getString(kSection, "Modele");
    return o;
}

bool EcrireOptions(const std::string& ini, const OptionsJs& o, bool verrou) {
    vtr::IniFile f(ini);
    bool ok = true;
    // Without the lock choice the stored key is left alone, so it survives a run on an older host.
    if (verrou) ok &= f.setString(kSection, "TabVerrou", std::to_string(o.tabVerrou));
    // "&=" still makes each call, so one failed key does not stop the others from being saved.
    ok &= f.setString(kSection, "JouSel", std::to_string(o.jouSel));
    ok &= f.setString(kSection, "JouChamps", std::to_string(o.jouChamps));
    ok &= f.setString(kSection, "MatchSel", std::to_string(o.matchSel));
    ok &= f.setString(kSection, "MatchChamps", std::to_string(o.matchChamps));
    if (o.matchJour)
        ok &= f.setString(kSection, "MatchJour", TexteDateOption(o.matchJour));
    else if (f.hasKey(kSection, "MatchJour"))
        ok &= f.deleteKey(kSection, "MatchJour");
    if (!o.modele.empty())
        ok &= f.setString(kSection, "Modele", o.modele);
    else if (f.hasKey(kSection, "Modele"))
        ok &= f.deleteKey(kSection, "Modele");
    return ok;
}

} // namespace vtr::js
