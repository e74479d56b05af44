#pragma once
// Runs an outside program of the test machine (node, Chromium, xmllint,
// Python) with an argument vector, no shell, and collects what it prints.

#include <string>
#include <vector>

namespace essai {

struct Resultat {
    int code = -1;      // exit status, -1 when it did not run or was killed
    std::string sortie; // standard output
    std::string erreurs;
};

// entree goes to the program's standard input.
Resultat Executer(const std::vector<std::string>& arguments, const std::string& entree = {});

// The program is on the PATH.
bool Disponible(const std::string& programme);

// The Chromium options of a headless run that talks to no one, with a new
// profile folder; --no-sandbox only when running as root.
std::vector<std::string> ArgumentsChromium(const std::string& profil);
// The serialized DOM of a page after its scripts ran; empty when Chromium
// is missing or failed.
std::string DomChromium(const std::string& fichierHtml);

} // namespace essai
