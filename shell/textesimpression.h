#pragma once
// The texts of printing by their numbers in the program's string table.

#include <cstdint>
#include <string>

namespace vtr {

enum : std::uint32_t {
    TXT_CHARGEMENT_DLL = 2020,     // "Chargement de la DLL de filtre impossible"
    TXT_APERCU = 5007,             // "Aperçu avant impression"
    TXT_IMPRIMER = 5008,           // "Imprimer"
    TXT_NUMERO_LIGNE = 5064,       // header of the line-number column
    TXT_LISTE_JOUEURS = 5065,      // title of the player listing
    TXT_HUITIEME = 5083,           // "1/%1 finale"
    TXT_FINALE = 5084,             // "Finale"
    TXT_AUCUNE_PAGE = 5085,        // "Aucune page à imprimer."
    TXT_REFERENCE_PAGE = 5144,     // "Page %1/%2\n%3"
    TXT_ENTREE_JOUEURS = 5196,     // "Liste joueurs"
    TXT_ENTREE_TABLEAU = 5198,     // "Tableau"
    TXT_ENTREE_PLANNING = 5201,    // "Planning journalier"
    TXT_ENTREE_MESSAGES = 5202,    // "Messages"
    TXT_PAGES_OMISES = 5801,       // the job was cut at its page limit
    TXT_TOTAL = 5802,              // "Total" line of the player list
    TXT_MARGES_PAGE = 5803,        // the draw style's margins leave no room
    TXT_PAGES_INVALIDES = 5804,    // a plug-in answered a negative page count
    TXT_ECHEC_IMPRESSION = 5805,   // the printer or file could not be written
};

// Windows-1252.
std::string TexteImpression(std::uint32_t id);

// "%1", "%2", "%3" replaced.
std::string Remplacer(std::string modele, const std::string& a1, const std::string& a2 = {},
                      const std::string& a3 = {});

} // namespace vtr
