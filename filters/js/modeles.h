#pragma once
// The HTML templates of the JavaScript export: each folder under "modeles"
// beside the filter (but those whose names begin with ".") is one; its
// pages read the data file by the name "tournoi.js".

#include <string>
#include <vector>

namespace vtr::js {

// The template folders' names, sorted.
std::vector<std::string> ListerModeles(const std::string& dossierModeles);

struct CopieModele {
    std::string page;                 // the first page (".htm") in the export folder, if any
    std::vector<std::string> ignores; // what was not copied, with the reason (1252)
};

// Copies the files of the template into the export folder. A file that is
// there stays; links, folders, names beginning with "." and very large
// files are left out. In each page (".htm", any case) the first
// "tournoi.js" becomes nomDonnees (encoded for a link).
CopieModele CopierModele(const std::string& dossierModele, const std::string& dossierExport,
                         const std::string& nomDonnees);

} // namespace vtr::js
