#pragma once
// The listing of the installed plug-ins (command "Extensions..."): the
// filters, print libraries and ranking types with their versions and
// descriptions, into the messages window.

#include <string>
#include <vector>

namespace vtr {

class CListesExtensions;
class IDocumentHote;

std::vector<std::string> LignesExtensions(const CListesExtensions& listes,
                                          const std::string& dossier,
                                          const std::string& cheminProgramme);

// The document's messages window is closed and opened again under the
// listing's title with these lines.
void AfficherExtensions(IDocumentHote& document, const std::vector<std::string>& lignes);

} // namespace vtr
