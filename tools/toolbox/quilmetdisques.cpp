/*
 * Finds the removable drives by reading the mount table line by line. Each line is cut into
 * fields, its escaped paths are decoded, and the mount is kept if it lies under a desktop mount
 * folder or if the block device's flag says it is removable. ListerDisques works on the text and
 * flag folder it is given, and ListerDisquesAmovibles feeds it those of the running system.
 */
#include "tools/toolbox/quilmetdisques.h"

#include <fstream>
#include <sstream>

namespace vtr::quilmet {

namespace {

// mountinfo escapes blanks and a few others as three octal digits.
std::string Decoder(std::string_view t) {
    // "\040" gives 0*64 + 4*8 + 0 = 32, a blank. A backslash not followed by three octal digits is
    // kept as it stands.
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\' && i + 3 < t.size()) {
            const std::string_view o = t.substr(i + 1, 3);
            if (o.size() == 3 && o.find_first_not_of("01234567") == std::string_view::npos) {
                s += static_cast<char>((o[0] - '0') * 64 + (o[1] - '0') * 8 + (o[2] - '0'));
                i += 3;
                continue;
            }
        }
        s += t[i];
    }
    return s;
}

// The fields are views into the line, so the text must outlive them. Runs of blanks produce no
// empty field.
std::vector<std::string_view> Champs(std::string_view ligne) {
    std::vector<std::string_view> c;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && ligne[i] == ' ')
            ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ')
            ++i;
        if (i > debut) c.push_back(ligne.substr(debut, i - debut));
    }
    return c;
}

bool Lire1(const std::string& fichier) {
    std::ifstream f(fichier);
    // A flag file that is missing or unreadable counts as not removable.
    char c = 0;
    return f.get(c) && c == '1';
}

// The device's "removable" flag, or its parent disk's for a partition.
bool Amovible(const std::string& sysfs, std::string_view source) {
    // Sources that are not device paths, and names with a further slash such as those under
    // /dev/mapper, are refused before sysfs is read.
    if (!source.starts_with("/dev/")) return false;
    const std::string nom(source.substr(5));
    if (nom.empty() || nom.find('/') != std::string::npos) return false;
    const std::string bloc = sysfs + "/class/block/" + nom;
    // The entry in class/block is a symbolic link, so ".." leads to the parent of its target: for
    // the partition sdb1 that is the disk sdb.
    return Lire1(bloc + "/removable") || Lire1(bloc + "/../removable");
}

// The slash is required, so "/mediatheque" is not under "/media", nor is "/media" itself.
bool Sous(std::string_view chemin, std::string_view dossier) {
    return chemin.size() > dossier.size() && chemin.starts_with(dossier) &&
           chemin[dossier.size()] == '/';
}

} // namespace

std::vector<Disque> ListerDisques(std::string_view mountinfo, const std::string& sysfs) {
    std::vector<Disque> disques;
    while (!mountinfo.empty()) {
        const std::size_t fin = mountinfo.find('\n');
        const std::string_view ligne = mountinfo.substr(0, fin);
        mountinfo.remove_prefix(fin == std::string_view::npos ? mountinfo.size() : fin + 1);
        const std::vector<std::string_view> c = Champs(ligne);
        // A varying number of optional fields comes before the lone "-", so it is searched for
        // from index 6 on; the type and the source follow it. 0 means not found.
        std::size_t tiret = 0;
        for (std::size_t i = 6; i < c.size(); ++i)
            if (c[i] == "-") {
                tiret = i;
                break;
            }
        if (tiret == 0 || tiret + 2 >= c.size() || c.size() < 5) continue;
        const std::string point = Decoder(c[4]);
        const std::string_view type = c[tiret + 1];
        const std::string source = Decoder(c[tiret + 2]);
        if (point == "/" || type == "iso9660" || type == "udf" || source.starts_with("/dev/sr"))
            continue;
        if (!(Sous(point, "/media") || Sous(point, "/run/media") || Amovible(sysfs, source)))
            continue;
        bool deja = false;
        for (const Disque& d : disques)
            deja |= d.chemin == point;
        // A mount point listed twice keeps its first entry.
        if (deja) continue;
        // "/media/usb/CLE" is shown as "CLE (/media/usb/CLE)".
        const std::size_t barre = point.rfind('/');
        disques.push_back({point.substr(barre + 1) + " (" + point + ")", point});
    }
    return disques;
}

std::vector<Disque> ListerDisquesAmovibles() {
    std::ifstream f("/proc/self/mountinfo");
    std::stringstream s;
    s << f.rdbuf();
    return ListerDisques(s.str(), "/sys");
}

} // namespace vtr::quilmet
