/*
 * Finds the template folders and copies the chosen one into the export folder. Both tasks go
 * through one sorted directory listing, which makes the order of names and the choice of the first
 * page repeatable. Copying takes file by file: one that fails or is left out is noted with its
 * reason and the rest go on. Pages are changed in memory on the way, so the template itself stays
 * as it was.
 */
#include "filters/js/modeles.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "filters/common/fichiersweb.h"
#include "filters/common/texteweb.h"
#include "platform/codepage.h"

namespace vtr::js {
namespace {

constexpr std::size_t kTailleMax = 16 << 20;

struct Entree {
    std::string nom;
    unsigned char type;
};

// A folder that cannot be opened gives an empty list, the same as an empty folder.
std::vector<Entree> Lister(const std::string& dossier) {
    std::vector<Entree> v;
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return v;
    while (const dirent* e = ::readdir(d)) {
        const std::string nom = e->d_name;
        if (nom == "." || nom == "..") continue;
        unsigned char type = e->d_type;
        // Some file systems do not report the type in the listing. lstat is used rather than stat
        // so that a link still shows as a link and is left out by the callers.
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::lstat((dossier + "/" + nom).c_str(), &st) == 0)
                type = S_ISLNK(st.st_mode)   ? DT_LNK
                       : S_ISDIR(st.st_mode) ? DT_DIR
                       : S_ISREG(st.st_mode) ? DT_REG
                                             : DT_UNKNOWN;
        }
        v.push_back({nom, type});
    }
    ::closedir(d);
    std::sort(v.begin(), v.end(), [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
    return v;
}

// Compares the last four characters: "index.HTM" is a page, "index.html" is not, nor is a bare
// ".htm".
bool EstPage(const std::string& nom) {
    return nom.size() > 4 && equalsNoCase1252(std::string_view(nom).substr(nom.size() - 4), ".htm");
}

} // namespace

std::vector<std::string> ListerModeles(const std::string& dossierModeles) {
    std::vector<std::string> v;
    for (const Entree& e : Lister(dossierModeles))
        if (e.type == DT_DIR && e.nom[0] != '.') v.push_back(e.nom);
    return v;
}

CopieModele CopierModele(const std::string& dossierModele, const std::string& dossierExport,
                         const std::string& nomDonnees) {
    using filtres::Copie;
    CopieModele r;
    const auto ignorer = [&](const std::string& nom, const char* raison) {
        r.ignores.push_back(utf8ToCp1252(nom) + " (" + raison + ")");
    };
    for (const Entree& e : Lister(dossierModele)) {
        if (e.nom[0] == '.') {
            ignorer(e.nom, "nom en point");
            continue;
        }
        if (e.type == DT_LNK) {
            ignorer(e.nom, "lien");
            continue;
        }
        if (e.type != DT_REG) {
            ignorer(e.nom, "pas un fichier");
            continue;
        }
        const std::string cible = dossierExport + "/" + e.nom;
        const bool page = EstPage(e.nom);
        std::string contenu;
        Copie c = Copie::Existante;
        struct stat st;
        // lstat also finds a link whose target is gone, so such a name counts as present and c
        // keeps its first value.
        if (::lstat(cible.c_str(), &st) != 0) {
            c = filtres::LireFichierRegulier(dossierModele + "/" + e.nom, contenu, kTailleMax);
            if (c == Copie::Copiee) {
                // 10 is the length of "tournoi.js"; the two must change together.
                if (page)
                    if (const auto p = contenu.find("tournoi.js"); p != std::string::npos)
                        contenu.replace(p, 10, EncoderUrl(nomDonnees));
                c = filtres::CreerFichier(cible, contenu);
            }
        }
        switch (c) {
        case Copie::Copiee:
            break;
        case Copie::Existante:
            ignorer(e.nom, "d\xE9j\xE0 pr\xE9sent");
            break;
        case Copie::Refusee:
            ignorer(e.nom, "lien, trop grand ou pas un fichier");
            break;
        case Copie::Echec:
            // The literal is split because "c" is a hexadecimal digit and would otherwise become
            // part of the \xE9 escape.
            ignorer(e.nom, "erreur d'\xE9"
                           "criture");
            break;
        }
        // The page shown after the export, also when a copy from before
        // stays.
        if (page && r.page.empty() && (c == Copie::Copiee || c == Copie::Existante)) r.page = cible;
    }
    return r;
}

} // namespace vtr::js
