#pragma once
// The program's own French texts by number, in Windows-1252.

#include <string>

namespace vtr::rankweb {

// Empty for an unknown number.
std::string Chaine(int numero);
// The text with each "%d" replaced in turn by the values.
std::string Chaine(int numero, int a, int b = 0);

// Texts of the two dialogs by control id.
std::string TexteConfirmation(int controle);
std::string TexteAPropos(int controle);

} // namespace vtr::rankweb
