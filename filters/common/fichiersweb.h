#pragma once
// Files an export copies beside what it writes (a style sheet, the pages
// of a template). Sources are outside folders: only regular files are
// read, never through a symbolic link; a target that exists, as a file or
// as a link, is never replaced.

#include <cstddef>
#include <string>

namespace vtr::filtres {

enum class Copie {
    Copiee,
    Existante, // the target exists and stays
    Refusee,   // the source is a link, not a regular file, or too large
    Echec,     // reading or writing failed (nothing of the target is left)
};

// The whole regular file, at most taille bytes; a link is refused.
Copie LireFichierRegulier(const std::string& chemin, std::string& contenu, std::size_t taille);
// Creates the file with these bytes unless something of that name exists.
Copie CreerFichier(const std::string& chemin, const std::string& contenu);
Copie CopierFichier(const std::string& source, const std::string& cible, std::size_t taille);

// The folder of a path, "." for a bare name.
std::string DossierDe(const std::string& chemin);
bool IsDossier(const std::string& chemin);

} // namespace vtr::filtres
