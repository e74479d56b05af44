/*
 * Keeps three names side by side in one folder: the tournament file, its recovery copy and its
 * backup. Each function works out the paths it needs from the file's own path, so nothing is held
 * between calls.
 */
#include "model/recuperation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

std::string TexteErreur(const std::string& chemin, int erreur) {
    return "cannot rename " + chemin + ": " +
           std::error_code(erreur, std::generic_category()).message();
}

} // namespace

std::string GetCheminRecuperation(const std::string& chemin) {
    return chemin + ".rec";
}
std::string GetCheminSauvegarde(const std::string& chemin) {
    return chemin + ".bak";
}

bool ExisteRecuperation(const std::string& chemin) {
    struct stat st;
    // A folder or device bearing the name does not count as a recovery copy.
    return ::stat(GetCheminRecuperation(chemin).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AccepterRecuperation(const std::string& chemin, std::string* erreur) {
    const std::string sauvegarde = GetCheminSauvegarde(chemin);
    std::remove(sauvegarde.c_str());
    bool ok = true;
    if (std::rename(chemin.c_str(), sauvegarde.c_str()) != 0) {
        if (erreur) *erreur = TexteErreur(chemin, errno);
        ok = false;
    }
    const std::string copie = GetCheminRecuperation(chemin);
    // Tried even when the first renaming failed: with the file itself missing, the copy still
    // takes its name, though the result stays false.
    if (std::rename(copie.c_str(), chemin.c_str()) != 0) {
        // The first failure's text is kept; a second one does not overwrite it.
        if (erreur && ok) *erreur = TexteErreur(copie, errno);
        ok = false;
    }
    return ok;
}

void RefuserRecuperation(const std::string& chemin) {
    std::remove(GetCheminRecuperation(chemin).c_str());
}
