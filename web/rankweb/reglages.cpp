/*
 * Turns the argument vector into a request flag and a base path, locates the settings file beside
 * that base and reads from it what is needed to reach the service. The functions keep no state of
 * their own: the ini file is what they share, and each reader or writer opens it by name. The
 * ranking type enters the address percent-encoded, through the path template taken from the
 * settings.
 */
#include "web/rankweb/reglages.h"

#include <algorithm>

#include "platform/inifile.h"
#include "web/rankweb/chaines.h"

namespace vtr::rankweb {
namespace {

// The length test comes first because size() - 3 would wrap around on a shorter string. Letters
// are raised by ASCII arithmetic, so the result does not depend on the locale.
bool FinitParDbf(const std::string& s) {
    if (s.size() < 3) return false;
    std::string fin = s.substr(s.size() - 3);
    std::transform(fin.begin(), fin.end(), fin.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return fin == "DBF";
}

} // namespace

LigneCommande LireLigneCommande(const std::vector<std::string>& arguments) {
    LigneCommande l;
    std::size_t i = 0;
    const auto v = std::find(arguments.begin(), arguments.end(), "-v");
    if (v != arguments.end()) {
        i = static_cast<std::size_t>(v - arguments.begin()) + 1;
        // A flag starting with '0' clears the request; a missing or empty flag leaves it true. The
        // bounds test must come first, since "-v" may be the last argument.
        l.demandeUtilisateur = !(i < arguments.size() && !arguments[i].empty() && arguments[i][0] == '0');
    }
    const auto b = std::find(arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i, arguments.size())),
                             arguments.end(), "-b");
    if (b == arguments.end()) return l;
    std::string chemin;
    // A path containing spaces arrives in pieces and is joined again: "-b", "mes", "club.dbf"
    // gives "mes club.dbf".
    for (auto it = b + 1; it != arguments.end(); ++it) {
        if (!chemin.empty()) chemin += ' ';
        chemin += *it;
    }
    if (FinitParDbf(chemin)) l.base = chemin;
    return l;
}

std::string FichierReglages(const std::string& base) {
    const std::size_t barre = base.rfind('/');
    if (barre == std::string::npos) return "vantrel.ini";
    return base.substr(0, barre + 1) + "vantrel.ini";
}

Reglages LireReglages(const std::string& fichier) {
    vtr::IniFile ini(fichier);
    Reglages r;
    r.adresseBase = ini.getString(kSectionService, "url", "https://www.vantrel.fr");
    // Trailing slashes go before the value is used, because the path appended to it brings its own
    // and the default site is copied from it.
    while (!r.adresseBase.empty() && r.adresseBase.back() == '/')
        r.adresseBase.pop_back();
    r.chemin = ini.getString(kSectionService, "chemin", Chaine(73));
    r.autorites = ini.getString(kSectionService, "autorites", "");
    r.licenceTest = ini.getString(kSectionService, "licenceTest", "0000001A");
    r.site = ini.getString(kSectionService, "site", r.adresseBase);
    r.aide = ini.getString(kSectionService, "aide", r.site + "/aide/vtrrankweb.html");
    return r;
}

OptionsHttp OptionsService(const Reglages& r) {
    OptionsHttp o;
    o.fichierAutorites = r.autorites;
    // Fifty rankings make a few kilobytes.
    o.tailleMaximale = 1u << 20;
    return o;
}

std::string AdresseService(const Reglages& r, const std::string& type) {
    std::string code;
    for (unsigned char c : type) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.') {
            code += static_cast<char>(c);
        } else {
            // The high half of the byte comes first: 0xE9 gives 14 and 9, hence "%E9". The loop
            // variable is unsigned so that bytes above 0x7F index the table correctly.
            static const char hex[] = "0123456789ABCDEF";
            code += '%';
            code += hex[c >> 4];
            code += hex[c & 15];
        }
    }
    std::string chemin = r.chemin;
    if (const std::size_t p = chemin.find("%s"); p != std::string::npos) chemin.replace(p, 2, code);
    return r.adresseBase + chemin;
}

bool IsMajAuto(const std::string& fichier) {
    return (vtr::IniFile(fichier).getInt(kSectionBase, "Options", 64) & kOptionMajAuto) != 0;
}

bool SetMajAuto(const std::string& fichier, bool oui) {
    vtr::IniFile ini(fichier);
    // The default 71 already contains bit 0x40 (64 + 7), so switching the option off in a file
    // without the key writes 7. The other bits are kept.
    int options = ini.getInt(kSectionBase, "Options", 71);
    options = oui ? (options | kOptionMajAuto) : (options & ~kOptionMajAuto);
    return ini.setString(kSectionBase, "Options", std::to_string(options));
}

} // namespace vtr::rankweb
