#pragma once
// Reading the host's records the way every extension does: the record is
// zeroed and its size word set before the call, and the host table is
// checked before each entry is used (a short or missing table refuses).
// Texts of the records are fixed fields; Texte() reads one safely even when
// the host left it unterminated.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "plugin-sdk/fonctionshote.h"

namespace vtr::extension {

// The host interface version, 0 for a table shorter than 32 bytes (an old
// host whatever its version field says).
std::uint32_t VersionHote(const FonctionsHote* hote);
inline bool HoteAuMoins(const FonctionsHote* hote, std::uint32_t version) {
    return VersionHote(hote) >= version;
}

// Each answers false when the host refuses or lacks the function; the
// record is then all zero but for its size word.
bool LireTournoi(VtrDocument doc, FonctionsHote* hote, DllTournoi& rec);
bool LireJoueur(VtrDocument doc, FonctionsHote* hote, int joueur, DllJoueur& rec);
bool LireEpreuve(VtrDocument doc, FonctionsHote* hote, int epreuve, DllEpreuve& rec);
bool LireTableau(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, DllTableau& rec);
bool LireBoite(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau, int boite,
               DllBoite& rec);
bool LireCreneau(VtrDocument doc, FonctionsHote* hote, int jour, int court, int creneau,
                 DllCreneau& rec);
bool LireSelection(VtrDocument doc, FonctionsHote* hote, DllSelection& rec);
// Whether court n exists (-1, the row without a court, always does).
bool CourtExiste(VtrDocument doc, FonctionsHote* hote, int court);
// Courts 0 to n-1 exist.
int CompterCourts(VtrDocument doc, FonctionsHote* hote);
// Sends a line to the messages window; ref may be null.
bool EnvoyerMessage(VtrDocument doc, FonctionsHote* hote, std::string_view texte,
                    const DllSelection* ref);

// The text of a fixed field: up to its first zero or its end.
template <std::size_t N> std::string_view Texte(const char (&champ)[N]) {
    const void* zero = std::memchr(champ, 0, N);
    return {champ, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - champ) : N};
}

// Copies a text into a fixed field, cut to leave its terminating zero.
template <std::size_t N> void Copier(char (&champ)[N], std::string_view texte) {
    const std::size_t n = texte.size() < N - 1 ? texte.size() : N - 1;
    std::memcpy(champ, texte.data(), n);
    std::memset(champ + n, 0, N - n);
}

} // namespace vtr::extension
