/*
 * Writes the tournament's players to a dBASE table, one record per player. Exporter completes the
 * file name, creates a temporary table in the target folder, asks the host for players by rising
 * index until it returns none, and lets EcrireJoueur fill the current record before it is
 * appended. Only a table that was written and closed without error is renamed over the target;
 * otherwise the temporary file is deleted and the error shown, so an existing file keeps its
 * content.
 */
#include "filters/dbf/exportdbf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::filtredbf {

using namespace vtr::dbase;
using vtr::extension::Texte;

namespace {

// These values are the field indexes passed to SetChamp, so their order must follow the rows of
// colonnesExport: CODEPOS is 6, the seventh row. The similar names in contextedbf.h number the
// wizard's columns and differ: CLUB is 4 there, CLUB_ is 15 here.
enum ColonneExport {
    ID,
    SEXE_,
    NOM_,
    PRENOM_,
    ADRESSE1,
    ADRESSE2,
    CODEPOS,
    VILLE_,
    TELEPH1,
    TELEPH2,
    EMAIL_,
    ANNEE_NAIS,
    LICENCE_,
    CLT_SIMPLE_,
    CLT_DOUBLE_,
    CLUB_,
    NATION,
    ASSIMILE,
    ETRANGER,
    SOLDE,
    RGT,
    CHEQUE,
    ESPECE,
    COMMENT,
};

// Creer gets no count, so the row with the empty name must stay last to end the list. Field names
// keep to the ten characters dBASE III allows.
const ChampDbf colonnesExport[] = {
    {"ID", 'N', 4, 0},       {"SEXE", 'C', 1, 0},        {"NOM", 'C', 40, 0},
    {"PRENOM", 'C', 40, 0},  {"ADRESSE1", 'C', 40, 0},   {"ADRESSE2", 'C', 40, 0},
    {"CODEPOS", 'C', 6, 0},  {"VILLE", 'C', 40, 0},      {"TELEPH1", 'C', 20, 0},
    {"TELEPH2", 'C', 20, 0}, {"EMAIL", 'C', 50, 0},      {"ANNEE_NAIS", 'C', 40, 0},
    {"LICENCE", 'C', 20, 0}, {"CLT_SIMPLE", 'C', 10, 0}, {"CLT_DOUBLE", 'C', 10, 0},
    {"CLUB", 'C', 40, 0},    {"NATION", 'C', 20, 0},     {"ASSIMILE", 'N', 4, 0},
    {"ETRANGER", 'N', 4, 0}, {"SOLDE", 'F', 4, 0},       {"RGT", 'C', 1, 0},
    {"CHEQUE", 'F', 4, 0},   {"ESPECE", 'F', 4, 0},      {"COMMENT", 'C', 100, 0},
    {"", 0, 0, 0},
};

// The folder part of a path, "." for a bare name.
std::string Dossier(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    // A slash at position 0 is the root folder, for which substr would give an empty string.
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

void EcrireJoueur(const ContexteDbf& c, CTableDbf& t, const DllJoueur& j, int index) {
    auto telephone = [&](std::string_view tel) {
        return GrouperTelephones(c) ? vtr::extension::GrouperChiffres(tel) : std::string(tel);
    };
    // The number comes from the host's index, not from the record count, so skipped entries leave
    // gaps: indexes 0 and 2 are written as 1 and 3.
    t.SetChampLong(ID, index + 1);
    if (j.sexe) t.SetChamp(SEXE_, std::string(1, j.sexe));
    t.SetChamp(NOM_, Texte(j.nom));
    t.SetChamp(PRENOM_, Texte(j.prenom));
    t.SetChamp(ADRESSE1, Texte(j.adresse1));
    t.SetChamp(ADRESSE2, Texte(j.adresse2));
    t.SetChamp(CODEPOS, Texte(j.codePostal));
    t.SetChamp(VILLE_, Texte(j.ville));
    t.SetChamp(TELEPH1, telephone(Texte(j.telephone1)));
    t.SetChamp(TELEPH2, telephone(Texte(j.telephone2)));
    t.SetChamp(EMAIL_, Texte(j.email));
    t.SetChamp(ANNEE_NAIS, Texte(j.naissance));
    // The long fields are read only from hosts that know them, in line with the record size
    // Exporter announces.
    t.SetChamp(LICENCE_, c.v997 ? Texte(j.licenceLongue) : Texte(j.licence));
    t.SetChamp(CLT_SIMPLE_, c.v997 ? Texte(j.classementSimpleLong) : Texte(j.classementSimple));
    t.SetChamp(CLT_DOUBLE_, c.v997 ? Texte(j.classementDoubleLong) : Texte(j.classementDouble));
    t.SetChamp(CLUB_, Texte(j.club));
    if (c.v996) {
        t.SetChamp(NATION, Texte(j.nationalite));
        t.SetChampLong(ASSIMILE, j.assimile);
        t.SetChampLong(ETRANGER, j.etranger);
    }
    // Amounts the four places cannot hold are refused and stay blank.
    t.SetChampFlottant(SOLDE, j.solde);
    if (c.v993 && j.paiement) t.SetChamp(RGT, std::string(1, j.paiement));
    if (c.v998) {
        t.SetChampFlottant(CHEQUE, j.cheque);
        t.SetChampFlottant(ESPECE, j.especes);
    }
    t.SetChamp(COMMENT, Texte(j.commentaire));
}

} // namespace

// The texts are Windows-1252 bytes, as AfficherMessageHote expects. Codes without a wording of
// their own fall to the last text.
std::string TexteErreurDbf(int code) {
    switch (code) {
    case DBF_MEMOIRE:
        return "Erreur m\xe9moire";
    case DBF_EXISTE:
        return "Le fichier existe d\xe9j\xe0";
    case DBF_OUVERTURE:
        return "Erreur d'ouverture du fichier";
    case DBF_ECRITURE:
        // The letter c is written as \x63 because it is also a hex digit and would otherwise be
        // read as part of the \xe9 escape.
        return "Erreur d'\xe9\x63riture";
    case DBF_TYPE_CHAMP:
        return "Type de champs inconnu";
    case DBF_DEJA_OUVERTE:
        return "Table en cours d'utilisation";
    case DBF_LECTURE:
    case DBF_POSITION:
        return "Erreur de lecture du fichier";
    default:
        return "Structure du fichier invalide";
    }
}

int Exporter(ContexteDbf& c, const char* chemin) {
    std::string nom = chemin ? chemin : "";
    std::size_t barre = nom.rfind('/');
    // The search for a dot starts after the last slash, so a dot in a folder name does not count:
    // "/a.b/liste" becomes "/a.b/liste.dbf", while "liste.txt" gets nothing added here.
    if (nom.find('.', barre == std::string::npos ? 0 : barre + 1) == std::string::npos)
        nom += ".dbf";
    const std::string final = CTableDbf::TesterSuffixe(nom);

    // The table is written beside the file it replaces, which it takes the
    // place of only once complete.
    std::string temporaire = Dossier(final) + "/.vtrexportXXXXXX.dbf";
    // The 4 is the length of ".dbf", which mkstemps keeps while it replaces the six X. It leaves
    // an empty file under the new name, so the descriptor is closed and Creer works on a file that
    // already exists.
    int fd = mkstemps(temporaire.data(), 4);
    if (fd < 0) {
        AfficherMessageHote(c, TexteErreurDbf(DBF_OUVERTURE), true);
        return 0;
    }
    ::close(fd);

    CMoteurDbf moteur;
    CTableDbf table(moteur);
    int code = table.Creer(temporaire, colonnesExport, true);
    if (code != 0) {
        ::unlink(temporaire.c_str());
        AfficherMessageHote(c, TexteErreurDbf(code), true);
        return 0;
    }
    const std::uint16_t taille = c.v997 ? kTailleDllJoueur : 526;
    int erreur = 0;
    for (int i = 0;; ++i) {
        DllJoueur j{};
        j.taille = taille;
        // A zero from the host marks the end of the players, as no count is asked for beforehand.
        if (!c.hote->HoteGetJoueur || !c.hote->HoteGetJoueur(c.doc, i, &j)) break;
        if (j.nbEquipiers != 0) continue;
        // Fields that EcrireJoueur leaves out, such as an unset sex, would otherwise keep the
        // previous player's value.
        table.ViderEnregistrement();
        EcrireJoueur(c, table, j, i);
        if ((erreur = table.AjouterEnregistrement()) != 0) break;
    }
    // The table is closed even after a failed append, and the first error wins over the one from
    // closing. The rename further down needs a closed, complete file.
    int fermeture = table.Fermer();
    if (erreur == 0) erreur = fermeture;
    if (erreur == 0) {
        // The new table takes the rights of the file it replaces, or the
        // usual ones of a new file.
        struct stat st {};
        // mkstemps creates its file with access for the owner only, so the final rights are set
        // explicitly before the rename.
        mode_t droits = 0;
        if (::stat(final.c_str(), &st) == 0) {
            droits = st.st_mode & 07777;
        } else {
            // umask can only be read by setting it, so the old mask is put back at once. With a
            // mask of 022 the new file gets 0644.
            mode_t masque = ::umask(0);
            ::umask(masque);
            droits = 0666 & ~masque;
        }
        ::chmod(temporaire.c_str(), droits);
    }
    if (erreur == 0 && std::rename(temporaire.c_str(), final.c_str()) != 0) erreur = DBF_ECRITURE;
    if (erreur != 0) {
        ::unlink(temporaire.c_str());
        AfficherMessageHote(c, TexteErreurDbf(erreur), true);
        return 0;
    }
    // With "ViewExport" on, success shows no message and the return value alone reports it.
    if (!IsVueExport(c))
        AfficherMessageHote(c, "L'exportation a \xe9t\xe9 effectu\xe9\x65 correctement. ", false);
    return 1;
}

} // namespace vtr::filtredbf
