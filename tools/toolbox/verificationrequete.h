#pragma once
// What the player checks send to the check service and what they open:
// form-encoded values, the names as the service expects them, the pages'
// addresses, the one redirect the service may answer with, and the page
// saved for the browser.

#include <string>
#include <string_view>

namespace vtr {
class TempDir;
}

namespace vtr::toolbox {

// A value of a form body or query: letters, digits and "*-._" kept, a blank
// as "+", every other byte as "%XX".
std::string EncoderFormulaire(std::string_view valeur);

// The first name up to its first byte of code 128 or above.
std::string NormaliserPrenom(std::string_view prenom);
// The surname with the accented letters the service does not take
// (A grave, C cedilla, E grave, acute, circumflex and diaeresis, their
// small forms and small u grave) made plain. Windows-1252.
std::string NormaliserNomFamille(std::string_view nom);

// The service's page for a ranking type: base, path, "/", type, ".php"
// (the type encoded so that it cannot leave its path segment). Empty when
// the base is not an https address with a host, or the type is empty.
std::string PageService(std::string_view base, std::string_view chemin, std::string_view type);

// Form bodies and queries, every value encoded; without a format, no
// "TYPE".
std::string RequeteLicence(std::string_view licence, char sexe, std::string_view format);
std::string RequeteNom(std::string_view nom, std::string_view prenom, char sexe);

// An answer that begins with "Location:" names a page to show instead.
enum class Renvoi {
    Aucun,    // not a redirect: the answer is the page itself
    Refuse,   // a redirect elsewhere than https on the service's own host and port
    Autorise, // adresse holds the address to open
};
Renvoi LireRenvoi(std::string_view reponse, std::string_view adresseService, std::string& adresse);

// Writes the page into the private folder under a plain file name,
// replacing an earlier one; chemin receives its path. False when the name
// is not a plain file name or the page could not be written whole.
bool EnregistrerPage(const TempDir& dossier, std::string_view nom, std::string_view octets,
                     std::string& chemin);

} // namespace vtr::toolbox
