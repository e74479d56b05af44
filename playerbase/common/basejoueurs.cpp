/*
 * Moves players between the rows of a dBASE table and the host's DllJoueur record, and brings
 * tables of older layouts up to the current one. Reading goes from the table's current row through
 * LireJoueurBase; writing goes through EcrireJoueurBase into the row buffer, which
 * AjouterJoueurBase then appends. The host version steers both directions, because it decides
 * which parts of the record exist. OuvrirBase recognises a layout by its field names and count,
 * and sends an older one through ConvertirBase, which copies row by row with that same read and
 * write pair. Errors travel up as integer codes, 0 meaning success.
 */
#include "playerbase/common/basejoueurs.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "filters/dbase/moteurdbf.h"
#include "platform/codepage.h"
#include "print/common/outilsextension.h"

namespace vtr::playerbase {

using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;
namespace fs = std::filesystem;

// The order must match ChampBase, since ControlerStructure compares by position and the mapping
// addresses fields by number. The older layouts are prefixes of this list: 17 fields end at
// COMMENT, 20 at ETRANGER, 21 at MAGIC. A new field can therefore go only at the end, with a new
// case in GetVersionStructure.
const vtr::dbase::ChampDbf kChampsBase[NB_CHAMPS_BASE + 1] = {
    {"ID", 'N', 4, 0},         {"SEXE", 'C', 1, 0},       {"NOM", 'C', 40, 0},
    {"PRENOM", 'C', 40, 0},    {"ADRESSE1", 'C', 40, 0},  {"ADRESSE2", 'C', 40, 0},
    {"CODEPOS", 'C', 6, 0},    {"VILLE", 'C', 40, 0},     {"TELEPH1", 'C', 20, 0},
    {"TELEPH2", 'C', 20, 0},   {"EMAIL", 'C', 50, 0},     {"ANNEE_NAIS", 'C', 40, 0},
    {"LICENCE", 'C', 20, 0},   {"CLT_SIMPLE", 'C', 10, 0}, {"CLT_DOUBLE", 'C', 10, 0},
    {"CLUB", 'C', 40, 0},      {"COMMENT", 'C', 100, 0},  {"NATION", 'C', 20, 0},
    {"ASSIMILE", 'N', 1, 0},   {"ETRANGER", 'N', 1, 0},   {"MAGIC", 'C', 1, 0},
    {"TIMESTAMP", 'C', 7, 0},  {"", 0, 0, 0},
};

namespace {

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    return t;
}

// A field's text without its trailing blanks, cut to fit the array with its NUL.
template <std::size_t N>
void copierChamp(const CTableDbf& table, int champ, char (&dest)[N]) {
    // Only trailing blanks go, because the table pads its text on the right; leading ones are
    // kept. Text longer than N - 1 is cut without an error.
    std::string t = table.GetChamp(champ);
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    std::size_t n = std::min(t.size(), N - 1);
    std::memcpy(dest, t.data(), n);
    dest[n] = '\0';
}

// A text array of the record, which may lack its NUL when full.
template <std::size_t N>
std::string_view texte(const char (&source)[N]) {
    // The bounded length keeps the read inside the array when a full field leaves no room for a
    // NUL.
    return std::string_view(source, strnlen(source, N));
}

// substr clamps to the text's length, so a text shorter than the prefix simply compares unequal.
bool commence(std::string_view t, std::string_view debut) {
    return t.substr(0, debut.size()) == debut;
}

// Parsing stops at the first character that is not a digit, so "12AB" gives 12. Blank text, text
// without a leading number and overflow give siFaux. Callers that need digits alone must check
// that themselves, as AnneeNaissance does.
long nombre(std::string_view t, long siFaux = 0) {
    t = sansBlancs(t);
    long v = 0;
    auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || t.empty()) return siFaux;
    (void)fin;
    return v;
}

unsigned char majuscule(char c) { return vtr::upper1252(static_cast<unsigned char>(c)); }

// "12 RUE DE LA PAIX" gives "12 rue De La Paix": the number and the street
// word stay small.
std::string adresse1(std::string_view t) {
    // Everything is lowered first, then capitals return only once two blanks have been passed.
    // Without a house number the count still applies: "RUE DE L'EGLISE" gives "rue de L'Eglise",
    // because "de" follows the first blank. The loop starts at 1 since it looks at the character
    // before.
    std::string r = vtr::toLower1252(t);
    int blancs = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i - 1] == ' ') ++blancs;
        if (blancs >= 2 && (r[i - 1] == ' ' || r[i - 1] == '\''))
            r[i] = static_cast<char>(majuscule(r[i]));
    }
    return r;
}

// Unlike adresse1 this raises the first letter of every word, also after an apostrophe: "BAT B"
// gives "Bat B".
std::string titre(std::string_view t) {
    std::string r = vtr::toLower1252(t);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (i == 0 || r[i - 1] == ' ' || r[i - 1] == '\'')
            r[i] = static_cast<char>(majuscule(r[i]));
    return r;
}

// Keeps the first non-zero code and ignores later ones. The call passed as argument has already
// run by then, so a failing field does not stop the remaining ones from being stored.
int garder(int& premier, int code) {
    if (premier == 0) premier = code;
    return premier;
}

} // namespace

std::string NomBase(std::string_view dossier, std::string_view typeClassement) {
    std::string nom = "BD_" + std::string(typeClassement) + ".DBF";
    if (dossier.empty()) return nom;
    std::string r(dossier);
    if (r.back() != '/') r += '/';
    return r + nom;
}

std::string NomSauvegarde(std::string_view base) {
    fs::path p{std::string(base)};
    p.replace_extension(".BAK");
    return p.string();
}

void LireJoueurBase(const CTableDbf& table, DllJoueur& j, std::uint32_t versionHote) {
    const bool nouveau = versionHote >= HOTE_NOUVEAU;
    std::memset(&j, 0, sizeof j);
    j.taille = nouveau ? kTailleDllJoueur : kTailleAncienJoueur;
    long id = table.GetChampLong(CHAMP_ID);
    // The record's index is a signed 16-bit number; an ID outside 0 to 32767 becomes 0 instead of
    // wrapping.
    j.index = static_cast<std::int16_t>(id >= 0 && id <= 0x7fff ? id : 0);
    // Going through c_str() makes an empty field yield NUL rather than reading past the text. A
    // blank is mapped to NUL as well, so the host sees one value for "not given".
    j.sexe = table.GetChamp(CHAMP_SEXE).substr(0, 1).c_str()[0];
    if (j.sexe == ' ') j.sexe = '\0';
    copierChamp(table, CHAMP_NOM, j.nom);
    copierChamp(table, CHAMP_PRENOM, j.prenom);
    copierChamp(table, CHAMP_ADRESSE1, j.adresse1);
    copierChamp(table, CHAMP_ADRESSE2, j.adresse2);
    copierChamp(table, CHAMP_CODEPOS, j.codePostal);
    copierChamp(table, CHAMP_VILLE, j.ville);
    copierChamp(table, CHAMP_TELEPH1, j.telephone1);
    copierChamp(table, CHAMP_TELEPH2, j.telephone2);
    copierChamp(table, CHAMP_EMAIL, j.email);
    copierChamp(table, CHAMP_ANNEE_NAIS, j.naissance);
    copierChamp(table, CHAMP_LICENCE, j.licence);
    copierChamp(table, CHAMP_CLT_SIMPLE, j.classementSimple);
    copierChamp(table, CHAMP_CLT_DOUBLE, j.classementDouble);
    // The same three fields are read a second time into the longer arrays, each copy cut to its
    // own array's size. An older host gets only the short ones, as its record has no room for the
    // others.
    if (nouveau) {
        copierChamp(table, CHAMP_LICENCE, j.licenceLongue);
        copierChamp(table, CHAMP_CLT_SIMPLE, j.classementSimpleLong);
        copierChamp(table, CHAMP_CLT_DOUBLE, j.classementDoubleLong);
    }
    copierChamp(table, CHAMP_CLUB, j.club);
    copierChamp(table, CHAMP_COMMENT, j.commentaire);
    // A comment reaches the host only when it starts with one of these two markers; other text is
    // blanked.
    std::string_view note = texte(j.commentaire);
    if (!commence(note, "<!>") && !commence(note, "<MAJ>"))
        std::memset(j.commentaire, 0, sizeof j.commentaire);
    copierChamp(table, CHAMP_NATION, j.nationalite);
    j.assimile = table.GetChampLong(CHAMP_ASSIMILE) != 0 ? 1 : 0;
    j.etranger = table.GetChampLong(CHAMP_ETRANGER) != 0 ? 1 : 0;
    // The expiry is day, month and year packed as a number, so 31 December 2026 is 311226. Seven
    // digits at most stay below 2^24, which a float holds exactly.
    if (versionHote >= HOTE_TIMESTAMP)
        j.cheque = static_cast<float>(nombre(table.GetChamp(CHAMP_TIMESTAMP)));
}

// Fills the row buffer only; the caller still has to append or write the row. All fields are
// attempted even after a failure.
int EcrireJoueurBase(CTableDbf& table, const DllJoueur& j, const ContexteBase& c) {
    const bool nouveau = c.versionHote >= HOTE_NOUVEAU;
    int code = 0;
    // SetChamp takes text, so the single character gets its own NUL; an unset sex becomes an empty
    // string.
    char sexe[2] = {j.sexe, '\0'};
    garder(code, table.SetChamp(CHAMP_SEXE, sexe));
    garder(code, table.SetChamp(CHAMP_NOM, texte(j.nom)));
    garder(code, table.SetChamp(CHAMP_PRENOM, texte(j.prenom)));
    if (c.adressesMinuscules) {
        garder(code, table.SetChamp(CHAMP_ADRESSE1, adresse1(texte(j.adresse1))));
        garder(code, table.SetChamp(CHAMP_ADRESSE2, titre(texte(j.adresse2))));
    } else {
        garder(code, table.SetChamp(CHAMP_ADRESSE1, texte(j.adresse1)));
        garder(code, table.SetChamp(CHAMP_ADRESSE2, texte(j.adresse2)));
    }
    garder(code, table.SetChamp(CHAMP_CODEPOS, texte(j.codePostal)));
    garder(code, table.SetChamp(CHAMP_VILLE, texte(j.ville)));
    // Digits are regrouped for hosts before HOTE_TELEPHONES, and for any ranking type whose name
    // starts with "FF", such as "FFT". Otherwise the phones are stored as typed.
    const bool grouper = c.versionHote < HOTE_TELEPHONES || commence(c.typeClassement, "FF");
    for (auto [champ, tel] : {std::pair{CHAMP_TELEPH1, texte(j.telephone1)},
                              std::pair{CHAMP_TELEPH2, texte(j.telephone2)}})
        garder(code, table.SetChamp(champ, grouper ? vtr::extension::GrouperChiffres(tel)
                                                   : std::string(tel)));
    garder(code, table.SetChamp(CHAMP_EMAIL, texte(j.email)));
    garder(code, table.SetChamp(CHAMP_ANNEE_NAIS, texte(j.naissance)));
    // A new host's long arrays take precedence, since the short ones may hold a cut value. They
    // must not be read for an older host, whose record lacks them.
    garder(code, table.SetChamp(CHAMP_LICENCE, nouveau ? texte(j.licenceLongue) : texte(j.licence)));
    garder(code, table.SetChamp(CHAMP_CLT_SIMPLE, nouveau ? texte(j.classementSimpleLong)
                                                          : texte(j.classementSimple)));
    garder(code, table.SetChamp(CHAMP_CLT_DOUBLE, nouveau ? texte(j.classementDoubleLong)
                                                          : texte(j.classementDouble)));
    garder(code, table.SetChamp(CHAMP_CLUB, texte(j.club)));
    garder(code, table.SetChamp(CHAMP_COMMENT, texte(j.commentaire)));
    garder(code, table.SetChamp(CHAMP_NATION, texte(j.nationalite)));
    garder(code, table.SetChampLong(CHAMP_ASSIMILE, j.assimile != 0));
    garder(code, table.SetChampLong(CHAMP_ETRANGER, j.etranger != 0));
    // An older host's record ends before the float, or uses it for a cheque.
    const float cheque = j.cheque; // packed: not bound by reference
    long expiration = 0;
    // The range test comes before the cast, because converting NaN or an out-of-range float to
    // long is undefined. The upper bound keeps the number within the field's 7 characters;
    // anything refused is stored as 0.
    if (c.versionHote >= HOTE_TIMESTAMP && std::isfinite(cheque) && cheque >= 0.f &&
        cheque < 1e7f)
        expiration = static_cast<long>(cheque);
    garder(code, table.SetChampLong(CHAMP_TIMESTAMP, expiration));
    return code;
}

// "14/07/1998" gives "1998", and a bare "1998" passes too. "14/07/98" gives nothing, since 98 lies
// below 1900 and no century is assumed.
std::string AnneeNaissance(std::string_view date) {
    std::size_t barre = date.rfind('/');
    if (barre != std::string_view::npos) date = date.substr(barre + 1);
    date = sansBlancs(date);
    if (date.empty() || date.size() > 4) return {};
    // nombre would accept a minus sign or trailing letters, so digits are checked first.
    for (char ch : date)
        if (ch < '0' || ch > '9') return {};
    long annee = nombre(date, -1);
    return annee >= 1900 && annee <= 2100 ? std::string(date) : std::string();
}

int AjouterJoueurBase(CTableDbf& table, const DllJoueur& joueur, std::uint32_t numero,
                      const ContexteBase& contexte) {
    if (numero < 1 || numero > kIdMax) return BASE_PLEINE;
    // Works on a copy, so that reducing the birth date to a year leaves the caller's record as it
    // was.
    DllJoueur j = joueur;
    std::string annee = AnneeNaissance(texte(j.naissance));
    std::memset(j.naissance, 0, sizeof j.naissance);
    std::memcpy(j.naissance, annee.data(), annee.size());
    // The order matters: the buffer is reset before the ID and the other fields go in, and nothing
    // is appended unless each of them was accepted.
    if (int e = table.ViderEnregistrement()) return e;
    if (int e = table.SetChampLong(CHAMP_ID, static_cast<long>(numero))) return e;
    if (int e = EcrireJoueurBase(table, j, contexte)) return e;
    return table.AjouterEnregistrement();
}

int CopierJoueursBase(CTableDbf& cible, CTableDbf& source, std::uint32_t premier,
                      const ContexteBase& contexte) {
    std::uint32_t numero = premier;
    DllJoueur j;
    // The engine answers an empty table's first read with a record error.
    if (source.GetNbEnregistrements() == 0) return 0;
    // DBF_FIN is the normal end of the walk; any other non-zero code is returned. Rows appended
    // before an error stay in the target, so the caller must discard it if it wants all or
    // nothing.
    for (int e = source.LirePremier(); e != vtr::dbase::DBF_FIN; e = source.LireSuivant()) {
        if (e != 0) return e;
        // Deleted rows use up no number: with the second of three rows deleted and premier 1, the
        // others become 1 and 2.
        if (source.IsSupprime()) continue;
        LireJoueurBase(source, j, contexte.versionHote);
        if (int a = AjouterJoueurBase(cible, j, numero++, contexte)) return a;
    }
    return 0;
}

// Accepts any prefix of the current layout, even 18 fields, which is no known version; field
// widths are not compared.
int ControlerStructure(const CTableDbf& table) {
    const int n = table.GetNbChamps();
    if (n > NB_CHAMPS_BASE) return -1;
    for (int i = 0; i < n; ++i) {
        const char* nom = table.GetNomChamp(i);
        if (!nom || std::strcmp(nom, kChampsBase[i].nom) != 0 ||
            table.GetTypeChamp(i) != kChampsBase[i].type)
            return -1;
    }
    return n;
}

// Looks at the count alone, so the answer means something only for a table that ControlerStructure
// accepts.
int GetVersionStructure(const CTableDbf& table) {
    switch (table.GetNbChamps()) {
    case 17: return 10;
    case 20: return 11;
    case 21: return 20;
    case 22: return 30;
    default: return 0;
    }
}

bool IsStructureConnue(const CTableDbf& table) {
    return ControlerStructure(table) >= 0 && GetVersionStructure(table) != 0;
}

int ConvertirBase(const std::string& base, const std::string& copie) {
    CMoteurDbf moteur;
    CTableDbf source(moteur);
    if (source.Ouvrir(copie) != 0) return vtr::dbase::DBF_OUVERTURE;
    fs::path p(base);
    // "BD_FFT.DBF" is rebuilt as "~BD_FFT.DBF" in the same folder, which lets the rename replace
    // the base in one step on one file system.
    const std::string neuve = (p.parent_path() / ("~" + p.filename().string())).string();
    int code = 0;
    {
        CTableDbf cible(moteur);
        if (cible.Creer(neuve, kChampsBase, true) != 0) return vtr::dbase::DBF_OUVERTURE;
        // The default context stands for the newest host with an empty ranking type, so long
        // fields are used, phones are not regrouped and addresses keep their case.
        ContexteBase contexte; // the data as it stands: no rewording
        code = CopierJoueursBase(cible, source, 1, contexte);
        // The table is closed before the rename, and a failed close counts as a failed conversion
        // unless an earlier error is already held.
        if (int f = cible.Fermer(); code == 0) code = f;
    }
    source.Fermer();
    std::error_code ec;
    if (code == 0) fs::rename(neuve, base, ec);
    if (code == 0 && ec) code = vtr::dbase::DBF_ECRITURE;
    // remove overwrites ec, so the rename's outcome has to be turned into code before this point.
    if (code != 0) fs::remove(neuve, ec);
    return code;
}

int CreerBaseVide(const std::string& base) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as present and is left
    // alone.
    if (fs::exists(fs::symlink_status(base, ec))) return 0;
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    int code = table.Creer(base, kChampsBase, false);
    if (int f = table.Fermer(); code == 0) code = f;
    return code;
}

// On success the table is left open, whether or not a conversion took place.
int OuvrirBase(CTableDbf& table, const std::string& base, const std::string& dossierTravail) {
    if (int e = table.Ouvrir(base)) return e;
    const int version = IsStructureConnue(table) ? GetVersionStructure(table) : 0;
    if (version == 30) return 0;
    // Closed before the file is copied and replaced; after the conversion it is opened again to
    // see the new table.
    table.Fermer();
    if (version == 0) return BASE_STRUCTURE;
    // The working copy may be left read-only by an earlier run.
    const fs::path copie = fs::path(dossierTravail) / kNomCopieTravail;
    std::error_code ec;
    // A failure here is ignored, as on a first run when no copy exists; copy_file then resets ec
    // and its result decides.
    fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write, ec);
    fs::copy_file(base, copie, fs::copy_options::overwrite_existing, ec);
    if (ec) return vtr::dbase::DBF_OUVERTURE;
    if (int e = ConvertirBase(base, copie.string())) return e;
    return table.Ouvrir(base);
}

} // namespace vtr::playerbase
