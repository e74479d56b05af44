#pragma once
// The independent readers of the exported files.

#include <map>
#include <string>

namespace publication {

// Every element text and attribute of an XML file as Python's
// xml.etree reads it, by path: "/vtr/joueurs/joueur[2]/nom",
// "/vtr/tournoi@ref" (the index counts the siblings of the same name).
// Values are UTF-8 with backslash, tab, carriage return and line feed
// written as \\, \t, \r, \n. Empty when Python failed.
std::map<std::string, std::string> LireXmlPython(const std::string& fichier);
// The same transformation of a 1252 text, for comparisons.
std::string Attendu(const std::string& texte1252);

} // namespace publication
