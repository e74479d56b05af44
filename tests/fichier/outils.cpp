#include "tests/fichier/outils.h"

std::unique_ptr<CDocVantrel> LireDocument(const std::vector<std::uint8_t>& octets) {
    auto document = std::make_unique<CDocVantrel>();
    LireDans(*document, octets);
    return document;
}

void LireDans(CDocVantrel& document, const std::vector<std::uint8_t>& octets) {
    CArchiveMemoire memoire(octets);
    document.Serialize(memoire);
}

std::vector<std::uint8_t> EcrireDocument(CDocVantrel& document) {
    CArchiveMemoire memoire;
    document.Serialize(memoire);
    return memoire.Octets();
}

std::string Texte(const char* texte) {
    return texte ? texte : "";
}
