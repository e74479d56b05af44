/*
 * Turns the records of an open table into players and hands the accepted ones to the host. For
 * each record that is not deleted, ImporterEnregistrements fetches the columns chosen on wizard
 * pages 1 and 2 through GetValeurColonne, fills a fresh DllJoueur, and asks FiltrerEnregistrement
 * whether it meets the criteria. The filters see the converted player, not the raw record, so a
 * criterion on a column that was not mapped works on an empty text. The table must be open, and
 * the context bound to its host.
 */
#include "filters/dbf/importdbf.h"

#include <ctime>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "print/common/dateextension.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"

namespace vtr::filtredbf {

using namespace vtr::dbase;
using vtr::extension::Copier;
using vtr::extension::Texte;

namespace {

std::string SansBlancs(std::string_view s) {
    std::string r;
    for (char ch : s)
        if (ch != ' ') r += ch;
    return r;
}

} // namespace

// longueur counts the terminating NUL, so callers can pass the sizeof of the target field: 20
// allows 19 characters. An unmapped or out-of-range column gives an empty text, which leaves the
// player's field empty.
std::string GetValeurColonne(const CTableDbf& table, bool dos, int colonne, std::size_t longueur) {
    if (colonne <= 0 || colonne > table.GetNbChamps() || longueur == 0) return {};
    const int champ = colonne - 1;
    if (table.GetLongueurChamp(champ) == 0) return {};
    std::string t = table.GetChamp(champ);
    // The explicit length 2 makes the NUL part of the set; a plain literal would end at it and
    // trim blanks only.
    std::size_t fin = t.find_last_not_of(std::string_view(" \0", 2));
    t.resize(fin == std::string::npos ? 0 : fin + 1);
    const char type = table.GetTypeChamp(champ);
    if (type == 'N' || type == 'n') {
        t = SansBlancs(t);
        // The fraction is cut, not rounded: " 12.70" becomes "12".
        if (std::size_t point = t.find('.'); point != std::string::npos) t.resize(point);
    } else if ((type == 'D' || type == 'd') && t.size() == 8) {
        // dBASE stores a date as YYYYMMDD, so "19850314" becomes "14/03/1985". A date that is not
        // eight characters long after trimming passes unchanged.
        t = t.substr(6, 2) + "/" + t.substr(4, 2) + "/" + t.substr(0, 4);
    }
    if (dos) t = vtr::cp1252ToCp850(t);
    if (t.size() > longueur - 1) t.resize(longueur - 1);
    return t;
}

int AnneeSaison() {
    std::time_t maintenant = static_cast<std::time_t>(vtr::now());
    std::tm tm{};
    localtime_r(&maintenant, &tm);
    // tm_mon counts from 0, so 9 is October: 30 September 2023 gives 2023 and the next day gives
    // 2024.
    return tm.tm_year + 1900 + (tm.tm_mon >= 9 ? 1 : 0);
}

// Compares two category objects of the host: one moved to the wizard's choice, the other set from
// the player's birth date, the tournament date and the sex. The player passes if his category's
// age range lies within the chosen one: 13 to 14 fits in 13 to 18, but 11 to 14 does not. Without
// a birth date or a type factory he is refused.
bool FiltrerCategorie(const ContexteDbf& c, const DllJoueur& j, int categorie) {
    if (Texte(j.naissance).empty()) return false;
    IObjectFactory* types = nullptr;
    if (!c.hote->HoteGetTypes || !c.hote->HoteGetTypes(c.doc, &types) || !types) return false;
    vtr::extension::DateTenue naissance(vtr::extension::CreerDateNaissance(j));
    vtr::extension::DateTenue reference(vtr::extension::CreerDateTournoi(c.tournoi));
    void* choisie = nullptr;
    void* joueur = nullptr;
    bool passe = false;
    if (types->CreerObjet(TYPE_CATEGORIE, &choisie) == VTR_S_OK && choisie &&
        types->CreerObjet(TYPE_CATEGORIE, &joueur) == VTR_S_OK && joueur && naissance.get() &&
        !naissance->IsVide() && reference.get()) {
        auto* cc = static_cast<ICategorie*>(choisie);
        auto* cj = static_cast<ICategorie*>(joueur);
        // The wizard's entry 0 is "<toutes>", so choice 1 is the host's category 0.
        if (VtrEnumOf(choisie)->Atteindre(static_cast<std::int16_t>(categorie - 1))) {
            cj->SetDates(naissance.get(), reference.get(), j.sexe == 'H' ? SEXE_HOMME : SEXE_FEMME);
            passe = cj->GetAgeMin() >= cc->GetAgeMin() && cj->GetAgeMax() <= cc->GetAgeMax();
        }
    }
    // The second object is not created if the first one fails, so each pointer is tested before
    // its release.
    if (choisie) static_cast<ICategorie*>(choisie)->Release();
    if (joueur) static_cast<ICategorie*>(joueur)->Release();
    types->Release();
    return passe;
}

namespace {

// The categories of older hosts, by the birth year against the season's.
bool FiltrerCategorieFixe(const DllJoueur& j, int categorie) {
    int jour = 0, mois = 0, annee = 0;
    if (vtr::extension::DecouperDate(Texte(j.naissance), jour, mois, annee) == 0) return false;
    // Only the year counts: for season 2024 a player born in 2012 is 12 all season and falls in
    // category 3. The case numbers are positions in categoriesFixes, so both must change together.
    const int age = AnneeSaison() - annee;
    switch (categorie) {
    case 1:
        return age == 9;
    case 2:
        return age == 10;
    case 3:
        return age == 11 || age == 12;
    case 4:
        return age == 13 || age == 14;
    case 5:
        return age == 15 || age == 16;
    case 6:
        return age == 17 || age == 18;
    case 7:
        return age >= 19 && age <= 34;
    case 8:
        return age >= 35 && age <= 44;
    case 9:
        return age >= 45 && age <= 54;
    case 10:
        return age >= 55 && age <= 64;
    case 11:
        return age > 64;
    default:
        return true;
    }
}

} // namespace

// A criterion set to 0 is not applied; the others must all be met, and the first one that fails
// ends the test.
bool FiltrerEnregistrement(const ContexteDbf& c, const DllJoueur& j) {
    const int* criteres = c.reglages.pages[2];
    if (const int de = criteres[CLT_DE]; de != 0) {
        const std::string_view clt =
            c.v997 ? Texte(j.classementSimpleLong) : Texte(j.classementSimple);
        // A ranking missing from the list gets the position just past its end, after all known
        // ones.
        int position = static_cast<int>(c.classements.size());
        for (std::size_t k = 0; k < c.classements.size(); ++k)
            if (c.classements[k] == clt) {
                position = static_cast<int>(k);
                break;
            }
        // The lower choice counts from 1, as its 0 means no criterion, while the upper one is
        // compared as a position from 0. Choices 3 and 5 therefore keep positions 2 to 5, which in
        // the fixed list are "30/5" to "30/2".
        if (position < de - 1 || position > criteres[CLT_A]) return false;
    }
    if (const int dep = criteres[DEPARTEMENT]; dep != 0) {
        std::string_view cp = Texte(j.codePostal);
        // The department is the first two digits of the postal code: "06400" gives 6. Codes that
        // are shorter or begin otherwise are refused.
        if (cp.size() < 2 || cp[0] < '0' || cp[0] > '9' || cp[1] < '0' || cp[1] > '9') return false;
        if ((cp[0] - '0') * 10 + (cp[1] - '0') != dep) return false;
    }
    if (const int cat = criteres[CATEGORIE]; cat != 0) {
        if (c.v996 ? !FiltrerCategorie(c, j, cat) : !FiltrerCategorieFixe(j, cat)) return false;
    }
    // The club criterion needs both a mapped club column and a text to look for. That text may
    // occur anywhere in the player's club, which is put in capitals first, so the stored text must
    // itself be in capitals to match.
    if (c.reglages.pages[1][CLUB] != 0 && !c.reglages.club.empty()) {
        std::string club = vtr::toUpper1252(Texte(j.club));
        if (club.find(c.reglages.club) == std::string::npos) return false;
    }
    return true;
}

// complet becomes true only when the loop reaches the end. After a read error or a refusal by the
// host, the players already added stay and the counts so far are returned.
ResultatImport ImporterEnregistrements(const ContexteDbf& c, CTableDbf& table,
                                       const Avancement& avance) {
    ResultatImport r;
    const auto& p1 = c.reglages.pages[0];
    const auto& p2 = c.reglages.pages[1];
    const bool dos = c.reglages.dos;
    auto valeur = [&](int colonne, std::size_t longueur) {
        return GetValeurColonne(table, dos, colonne, longueur);
    };
    auto telephone = [&](int colonne) {
        std::string t = valeur(colonne, 20);
        if (GrouperTelephones(c)) t = vtr::extension::GrouperChiffres(t);
        return t;
    };
    bool sexeSignale = false;
    const std::uint32_t total = table.GetNbEnregistrements();
    for (std::uint32_t n = 1; n <= total; ++n) {
        if (table.LireEnregistrement(n) != 0) {
            AfficherMessageHote(c, "Erreur de lecture du fichier", true);
            return r;
        }
        ++r.lus;
        // Progress is reported before deleted or filtered records are skipped, so the count still
        // reaches the total.
        if (avance) avance(n, total);
        // A record marked deleted is no longer part of the table.
        if (table.IsSupprime()) continue;
        DllJoueur j{};
        Copier(j.nom, valeur(p1[NOM], sizeof j.nom));
        Copier(j.prenom, valeur(p1[PRENOM], sizeof j.prenom));
        Copier(j.adresse1, valeur(p1[ADRESSE], sizeof j.adresse1));
        Copier(j.codePostal, valeur(p1[CODE_POSTAL], sizeof j.codePostal));
        Copier(j.ville, valeur(p1[VILLE], sizeof j.ville));
        Copier(j.telephone1, telephone(p1[TELEPHONE1]));
        Copier(j.telephone2, telephone(p1[TELEPHONE2]));
        Copier(j.naissance, valeur(p2[ANNEE], sizeof j.naissance));
        if (c.v997) {
            // Blanks are removed before the cut to 20 characters, so they do not use up places of
            // the number.
            if (c.nomType == "FFT")
                Copier(j.licenceLongue, SansBlancs(valeur(p2[LICENCE], 256)).substr(0, 20));
            else
                Copier(j.licenceLongue, valeur(p2[LICENCE], sizeof j.licenceLongue));
            Copier(j.classementSimpleLong, valeur(p2[CLT_SIMPLE], sizeof j.classementSimpleLong));
            Copier(j.classementDoubleLong, valeur(p2[CLT_DOUBLE], sizeof j.classementDoubleLong));
        } else {
            Copier(j.licence, SansBlancs(valeur(p2[LICENCE], 256)));
            Copier(j.classementSimple, valeur(p2[CLT_SIMPLE], sizeof j.classementSimple));
            Copier(j.classementDouble, valeur(p2[CLT_DOUBLE], sizeof j.classementDouble));
        }
        Copier(j.club, valeur(p2[CLUB], sizeof j.club));
        Copier(j.email, valeur(p2[EMAIL], sizeof j.email));
        if (p1[SEXE] != 0) {
            std::string s = valeur(p1[SEXE], 6);
            // Only the first letter counts, in either case: "dame" and "W" give 'F', "garçon" and
            // "m" give 'H'.
            char premier =
                s.empty() ? 0 : static_cast<char>(vtr::upper1252(static_cast<unsigned char>(s[0])));
            if (premier == 'D' || premier == 'F' || premier == 'W')
                j.sexe = 'F';
            else if (premier == 'G' || premier == 'H' || premier == 'M')
                j.sexe = 'H';
            else if (!sexeSignale) {
                // The warning appears once per import, not for every record; the player goes on
                // without a sex.
                sexeSignale = true;
                AfficherMessageHote(
                    c, "Le champ choisi n'est pas repr\xe9sentatif du sexe des joueurs", true);
            }
        }
        j.taille = c.v997 ? kTailleDllJoueur : 526;
        if (!FiltrerEnregistrement(c, j)) continue;
        // A host that refuses a player ends the import with no message from here.
        if (!c.hote->HoteAjouterJoueur || !c.hote->HoteAjouterJoueur(c.doc, &j)) return r;
        ++r.ajoutes;
    }
    r.complet = true;
    return r;
}

} // namespace vtr::filtredbf
