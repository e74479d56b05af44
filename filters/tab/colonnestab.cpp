/*
 * Gives the column kinds their names and keeps a layout in one section of a settings file, each
 * column as a "ChampN" key holding "name;width". Reading looks the names up in the same table that
 * writing takes them from, so a changed name makes older settings unreadable from that column on.
 */
#include "filters/tab/colonnestab.h"

#include "platform/codepage.h"
#include "platform/inifile.h"

namespace vtr::filtretab {

namespace {

// Indexed by Genre, so the order must follow the enum exactly. The texts are Windows-1252 bytes.
const char* const noms[NB_GENRES] = {
    "-",
    "Id",
    "Licence",
    "Nom",
    "Pr\xe9nom",
    "Adresse 1",
    "Adresse 2",
    "CodePostal",
    "Ville",
    "T\xe9l\xe9phone 1",
    "T\xe9l\xe9phone 2",
    "Date Nais.",
    "Solde",
    "Classement",
    "Clt Double",
    "Sexe",
    "Club",
    "Email",
    "Commentaire",
    "Nationalit\xe9",
    "Etranger",
    "Assimil\xe9",
};

} // namespace

const char* NomGenre(int genre) {
    return genre >= 0 && genre < NB_GENRES ? noms[genre] : "";
}

int NbGenresOfferts(std::uint32_t versionHote) {
    // The number is an exclusive bound on Genre: 18 ends with EMAIL and 17 with CLUB.
    if (versionHote >= 0x00090906) return 22;
    if (versionHote >= 0x00090900) return 18;
    return 17;
}

Disposition DispositionInitiale() {
    Disposition d;
    d.colonnes = {{NOM, 20}, {PRENOM, 20}, {SEXE, 1}, {LICENCE, 10}, {CLASSEMENT, 6}, {CLUB, 30}};
    return d;
}

Disposition LireReglages(const std::string& fichierIni, int genresOfferts) {
    vtr::IniFile ini(fichierIni);
    Disposition d;
    // The starting layout serves only when the section is absent; a section without a usable
    // column gives an empty list.
    if (!ini.hasSection(kSection)) return DispositionInitiale();
    d.type = ini.getInt(kSection, "type", 0);
    if (d.type < 0 || d.type > 2) d.type = 0;
    // 59 is the semicolon.
    d.separateur = static_cast<char>(ini.getInt(kSection, "separ", 59));
    d.guillemet = static_cast<char>(ini.getInt(kSection, "chaine", 0));
    for (std::size_t i = 0; i < kColonnesMax; ++i) {
        const std::string cle = "Champ" + std::to_string(i);
        // The first key that is absent or can't be read ends the list, so the numbering must have
        // no gaps.
        if (!ini.hasKey(kSection, cle)) break;
        const std::string v = ini.getString(kSection, cle);
        const std::size_t pv = v.find(';');
        if (pv == std::string::npos) break;
        int largeur = 0;
        // Digits are taken only while the width is below 10000, which rules out overflow: "123456"
        // gives 12345. A width of zero ends the list.
        for (std::size_t k = pv + 1; k < v.size() && v[k] >= '0' && v[k] <= '9' && largeur < 10000;
             ++k)
            largeur = largeur * 10 + (v[k] - '0');
        if (largeur == 0) break;
        int genre = -1;
        // Only kinds offered to this host are searched; a column of a later kind ends the list
        // like an unknown name.
        for (int g = 0; g < genresOfferts; ++g)
            if (vtr::equalsNoCase1252(v.substr(0, pv), noms[g])) genre = g;
        if (genre < 0) break;
        d.colonnes.push_back({genre, largeur});
    }
    return d;
}

bool EcrireReglages(const std::string& fichierIni, const Disposition& d) {
    vtr::IniFile ini(fichierIni);
    // Clears the section first, or the extra columns of a longer earlier layout would be read
    // back.
    ini.deleteSection(kSection);
    bool ok = ini.setString(kSection, "type", std::to_string(d.type));
    // The write stands before "&& ok" so that it is still tried after an earlier one has failed.
    // The unsigned cast stores E9h as 233 rather than -23.
    ok = ini.setString(kSection, "separ",
                       std::to_string(static_cast<unsigned char>(d.separateur))) &&
         ok;
    ok = ini.setString(kSection, "chaine",
                       std::to_string(static_cast<unsigned char>(d.guillemet))) &&
         ok;
    for (std::size_t i = 0; i < d.colonnes.size(); ++i)
        ok = ini.setString(kSection, "Champ" + std::to_string(i),
                           std::string(NomGenre(d.colonnes[i].genre)) + ";" +
                               std::to_string(d.colonnes[i].largeur)) &&
             ok;
    return ok;
}

} // namespace vtr::filtretab
