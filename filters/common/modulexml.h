#pragma once
// Module functions that travel with the XML writer: each library that
// carries the writer gets its own copy, working on its own settings file,
// string table and version block.

#include <cstdint>
#include <string>
#include <string_view>

struct VtrRessource;

// The library's settings file, set when the library binds to the host.
void SetCheminIniModule(std::string chemin);
const std::string& GetCheminIniModule();
// The key's value read from that file (the default text when the key is
// missing) as a signed 32-bit number: an optional sign and the leading
// decimal digits, 0 when there are none.
std::int32_t LireIniEntier(std::string_view section, std::string_view cle, std::string_view defaut);

// The library's own string table, given once by the library.
void SetChainesModule(const VtrRessource* table, std::uint32_t nombre);
// The text of that number, empty when absent.
std::string ChargerChaine(std::uint32_t numero);

// The "FileVersion" of the version block of the library holding that
// address ("1.12.0.0"): the declared text, else the fixed file version;
// empty without a block.
std::string GetInfosVersion(const void* adresseDansModule);

// The settings file of a plug-in: "vantrel.ini" beside the library holding
// that address when its folder is writable (as installed, and in the build
// tree), else the program's settings file.
std::string CheminIniBibliotheque(const void* adresseDansModule);
// The folder of the library holding that address (no trailing slash).
std::string DossierBibliotheque(const void* adresseDansModule);
