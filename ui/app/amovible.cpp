/*
 * Finds the mount that holds a path, then asks that mount's block device whether it is removable.
 * Paths under /media or /run/media are settled by name, before a table is read. Otherwise the
 * deepest matching mount gives the major:minor number that names the device's folder. A missing
 * table, device or flag file counts as not removable.
 */
#include "ui/app/amovible.h"

#include <fstream>
#include <sstream>

namespace vtr {
namespace {

// The slash test keeps "/media2/x" from passing as a path under "/media"; the folder itself does
// not match.
bool SousDossier(const std::string& chemin, const std::string& dossier) {
    return chemin.size() > dossier.size() && chemin.compare(0, dossier.size(), dossier) == 0 &&
           chemin[dossier.size()] == '/';
}

// Mount points in mountinfo escape blanks and the like as \ooo.
std::string Deseschapper(const std::string& t) {
    std::string r;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 3 < t.size()) {
            const std::string o = t.substr(i + 1, 3);
            if (o.find_first_not_of("01234567") == std::string::npos) {
                // Read in base 8, so "\040" becomes character 32, a blank.
                r += static_cast<char>(std::stoi(o, nullptr, 8));
                i += 3;
                continue;
            }
        }
        r += t[i];
    }
    return r;
}

bool LireUn(const std::string& fichier) {
    std::ifstream in(fichier);
    std::string v;
    return in >> v && v == "1";
}

} // namespace

bool EstSurSupportAmovible(const std::string& chemin, const std::string& montages,
                           const std::string& sys) {
    if (SousDossier(chemin, "/media") || SousDossier(chemin, "/run/media")) return true;
    std::ifstream in(montages);
    std::string ligne, meilleur, periph;
    while (std::getline(in, ligne)) {
        // id parent major:minor root mount-point ...
        std::istringstream l(ligne);
        std::string id, parent, majmin, racine, point;
        if (!(l >> id >> parent >> majmin >> racine >> point)) continue;
        point = Deseschapper(point);
        const bool contient = point == "/" || chemin == point || SousDossier(chemin, point);
        // The longest mount point wins: "/home" beats "/" for "/home/a.vtr". On equal length the
        // later line wins, since a later mount hides the earlier one.
        if (contient && point.size() >= meilleur.size()) {
            meilleur = point;
            periph = majmin;
        }
    }
    if (periph.empty() || periph.find(':') == std::string::npos) return false;
    // A partition's own folder lacks "removable"; its disk, one up, has it.
    const std::string dev = sys + "/dev/block/" + periph;
    return LireUn(dev + "/removable") || LireUn(dev + "/../removable");
}

} // namespace vtr
