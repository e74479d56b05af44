#pragma once
// The tests' peers: python3-dbf through pair_dbf.py, and dbfdump.

#include "platform/codepage.h"
#include "platform/tempdir.h"
#include "tests/platform/testfiles.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace vtrtest {

// Standard output of a command run by the shell; the paths given are the
// tests' own temporary files.
inline std::string sortieCommande(const std::string& commande, int* statut = nullptr) {
    std::string sortie;
    if (std::FILE* p = ::popen(commande.c_str(), "r")) {
        std::array<char, 4096> t;
        while (std::size_t n = std::fread(t.data(), 1, t.size(), p))
            sortie.append(t.data(), n);
        int s = ::pclose(p);
        if (statut) *statut = s;
    } else if (statut) {
        *statut = -1;
    }
    return sortie;
}

inline std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        r.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return r;
}

inline std::vector<std::string> couper(const std::string& ligne, char separateur) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (;;) {
        std::size_t fin = ligne.find(separateur, debut);
        r.push_back(
            ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return r;
}

// The table as python3-dbf reads it: lines "V", "F ..." and the records,
// in Windows-1252.
inline std::vector<std::string> lirePython(const std::string& chemin) {
    int statut = 0;
    std::string s = sortieCommande(std::string(VTR_DEBIAN_PYTHON) + " " + VTR_PAIR_DBF + " read '" +
                                       chemin + "' 2>&1",
                                   &statut);
    std::vector<std::string> r;
    for (auto& l : lignes(s))
        r.push_back(vtr::utf8ToCp1252(l));
    if (statut != 0) r.insert(r.begin(), "ERREUR " + s);
    return r;
}

// Writes a table with python3-dbf: the field specification, then records
// with values split by \x1f (text in Windows-1252).
inline bool ecrirePython(const vtr::TempDir& dossier, const std::string& chemin,
                         const std::string& genre, const std::string& champs,
                         const std::vector<std::string>& enregistrements) {
    std::string entree = champs + "\n";
    for (auto& e : enregistrements)
        entree += vtr::cp1252ToUtf8(e) + "\n";
    std::string fichierEntree = dossier.filePath("entree.txt");
    writeFile(fichierEntree, entree);
    int statut = 0;
    sortieCommande(std::string(VTR_DEBIAN_PYTHON) + " " + VTR_PAIR_DBF + " write '" + chemin +
                       "' " + genre + " < '" + fichierEntree + "' 2>&1",
                   &statut);
    return statut == 0;
}

} // namespace vtrtest
