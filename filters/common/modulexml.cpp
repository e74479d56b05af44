/*
 * Gives the library that carries the XML writer its settings path, string table and version text.
 * The path and the table are module-wide state: the library sets them first, and the reading
 * functions work on what was set last. Folder and version lookups start from an address inside the
 * library, and an unknown path gives an empty text or leads to the program's settings file.
 */
#include "filters/common/modulexml.h"

#include <unistd.h>

#include <cstdio>

#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/versionnote.h"
#include "plugin-sdk/ressources.h"

namespace {

// A static inside a function is built on first use, so a call made while other files' statics are
// being built still finds a constructed string.
std::string& cheminIni() {
    static std::string chemin;
    return chemin;
}

const VtrRessource* g_Chaines = nullptr;
std::uint32_t g_NbChaines = 0;

// Saturates: v stops at 0x80000000 while digits come in, so "-2147483648" stays exact and
// "2147483648" is cut to 2147483647.
std::int32_t entierTexte(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > 0x80000000LL) v = 0x80000000LL;
    }
    if (negatif) v = -v;
    if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
    return static_cast<std::int32_t>(v);
}

} // namespace

void SetCheminIniModule(std::string chemin) {
    cheminIni() = std::move(chemin);
}

const std::string& GetCheminIniModule() {
    return cheminIni();
}

std::int32_t LireIniEntier(std::string_view section, std::string_view cle,
                           std::string_view defaut) {
    if (cheminIni().empty()) return entierTexte(defaut);
    const vtr::IniFile ini(cheminIni());
    return entierTexte(ini.getString(section, cle, defaut));
}

void SetChainesModule(const VtrRessource* table, std::uint32_t nombre) {
    g_Chaines = table;
    g_NbChaines = nombre;
}

std::string ChargerChaine(std::uint32_t numero) {
    std::uint32_t taille = 0;
    const void* d = VtrChercherRessource(g_Chaines, g_NbChaines, VTR_RT_STRING, numero, &taille);
    return d ? std::string(static_cast<const char*>(d), taille) : std::string();
}

std::string GetInfosVersion(const void* adresseDansModule) {
    const std::string chemin = vtr::modulePath(adresseDansModule);
    if (chemin.empty()) return {};
    return vtr::fileVersionText(chemin);
}

std::string DossierBibliotheque(const void* adresseDansModule) {
    const std::string chemin = vtr::modulePath(adresseDansModule);
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return {};
    // A library directly under the root keeps "/", since cutting before the slash would leave the
    // empty text that means no folder.
    return barre == 0 ? std::string("/") : chemin.substr(0, barre);
}

std::string CheminIniBibliotheque(const void* adresseDansModule) {
    const std::string dossier = DossierBibliotheque(adresseDansModule);
    if (!dossier.empty() && ::access(dossier.c_str(), W_OK) == 0) return dossier + "/vantrel.ini";
    return vtr::settingsFile();
}
