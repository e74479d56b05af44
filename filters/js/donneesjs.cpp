/*
 * Turns a loaded tournament and the export choices into the text of a script whose function
 * returns one object literal. A writer class appends everything to a single string in one pass,
 * while two small helpers place the commas. Players are chosen and numbered first, since teams and
 * boxes refer to them by that number; the tournament, players, events and days then follow in that
 * order. Draws, boxes and days that are left out keep their place as empty slots, because a
 * planned match is just three indices into those arrays. The functions at the end format dates,
 * balances and times.
 */
#include "filters/js/donneesjs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "filters/common/texteweb.h"
#include "print/common/numerotation.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"

namespace vtr::js {
namespace {

using vtr::extension::Texte;
using vtr::filtres::EstEquipe;
using vtr::filtres::TableauLu;

// Upper bounds on the questions put to the host, so that the loops over courts and slots end even
// if it never says no.
constexpr int kNbCourtsMax = 50;
constexpr int kNbCreneauxMax = 50;

bool Chiffres(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The leading number of a text, -1 without one.
int Nombre(std::string_view t) {
    // Leading spaces are skipped and reading stops at the first other character, so "14h30" gives
    // 14 and "h30" gives -1.
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i == t.size() || t[i] < '0' || t[i] > '9') return -1;
    int v = 0;
    // The cap keeps a long run of digits from overflowing: v is at most 100000 before the next
    // step, so v * 10 + 9 still fits an int.
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = std::min(v * 10 + (t[i] - '0'), 100000);
    return v;
}

// The members of one object, each on its own line, all but the first
// after a comma.
class Membres {
public:
    explicit Membres(std::string& s) : m_S(s) {}
    void Texte(const char* nom, std::string_view valeur, bool toujours = false) {
        // Tested before Debut, which writes the comma and the name at once: giving up later would
        // leave a name without a value. With toujours an empty text is written as "".
        if (valeur.empty() && !toujours) return;
        Debut(nom);
        m_S += '"';
        EcrireTexteJs(m_S, valeur);
        m_S += "\"\n";
    }
    void Nombre(const char* nom, long long valeur) {
        Debut(nom);
        m_S += std::to_string(valeur);
        m_S += '\n';
    }
    void Date(const char* nom, std::string_view date, std::string_view heure = {}) {
        // A text that is no date drops the whole member, so the reader finds it undefined rather
        // than wrong.
        const std::string d = DateJs(date, heure);
        if (d.empty()) return;
        Debut(nom);
        m_S += d;
        m_S += '\n';
    }
    // The start of a member whose value the caller writes.
    void Debut(const char* nom) {
        if (!m_Premier) m_S += ',';
        m_Premier = false;
        m_S += nom;
        m_S += ':';
    }

private:
    std::string& m_S;
    bool m_Premier = true;
};

// Elements of an array, one a line, all but the first after a comma; an
// element left out is an empty slot.
class Elements {
public:
    explicit Elements(std::string& s) : m_S(s) {}
    void Suivant() {
        if (m_N++) m_S += ',';
    }
    // The comma alone holds the place, so later elements keep their index. JavaScript does not
    // count a last empty slot in the length: three elements of which the third is empty give a
    // length of 2.
    void Vide() {
        Suivant();
        m_S += '\n';
    }

private:
    std::string& m_S;
    int m_N = 0;
};

// Each flag is true from that host version on and guards the record fields read only from there:
// the long dates of boxes for v0990, the lock of a draw for v0994, the document of a slot for
// v0996.
struct Hote {
    bool v0990, v0994, v0996;
};

// The day as a number for comparing and subtracting, -1 unless the text has ten characters and
// three parts. DateJs also takes "5/1987", so a date can be written to the file and still not
// count here.
long long JourDe(std::string_view date) {
    int j = 0, m = 0, a = 0;
    if (date.size() != 10 || vtr::extension::DecouperDate(date, j, m, a) != 3) return -1;
    return vtr::extension::JoursDepuisEpoque(j, m, a);
}

// One object serves one export: the player numbers and the last day build up in its members during
// Ecrire, and a second call would go on from the first one's counts. Options and tournament are
// held by reference and must outlive it.
class CEcrivainJs {
public:
    CEcrivainJs(VtrDocument doc, FonctionsHote* hote, const OptionsJs& o,
                const filtres::TournoiLu& t)
        : m_Doc(doc), m_HoteT(hote), m_O(o), m_T(t) {
        const std::uint32_t v = vtr::extension::VersionHote(hote);
        m_H = {v >= 0x00090900, v >= 0x00090904, v >= 0x00090906};
        m_Debut = JourDe(Texte(t.rec.debut));
        const long long fin = JourDe(Texte(t.rec.fin));
        // Both end days count: 12/05 to 14/05 gives 3. The number stays 0 when a date is
        // unreadable or the end comes before the start, and EcrireJours then writes an empty
        // array.
        if (m_Debut >= 0 && fin >= m_Debut)
            m_NbJours = static_cast<int>(std::min(fin - m_Debut + 1, 366LL));
        // A saved day has no effect unless matchSel is 1, since m_DernierJour then stays -1.
        if (o.matchSel == 1 && o.matchJour)
            m_DernierJour = vtr::extension::JoursDepuisEpoque(
                JourDate(o.matchJour), MoisDate(o.matchJour), AnneeDate(o.matchJour));
        char nom[kTailleNomCourt + 1];
        for (int c = 0; c < kNbCourtsMax; ++c) {
            std::memset(nom, 0, sizeof nom);
            // The first refusal ends the list, so an index in m_Courts is also the host's court
            // number. EcrireJours passes it back to the host, and "Cou" points into the "C" array
            // with it.
            if (!hote->HoteGetCourt || !hote->HoteGetCourt(doc, c, nom)) break;
            m_Courts.emplace_back(nom);
        }
    }

    std::string Ecrire(std::int64_t maintenant, ComptesJs& comptes);

private:
    void ChoisirJoueurs();
    void EcrireTournoi(std::string& s, std::int64_t maintenant);
    void EcrireJoueur(std::string& s, const DllJoueur& j, int numero);
    void EcrireEpreuve(std::string& s, int e);
    void EcrireTableau(std::string& s, int e, int t);
    void EcrireBoites(std::string& s, const TableauLu& tab);
    void EcrireJours(std::string& s);
    bool MatchRetenu(const DllBoite& b) const;
    int Court(std::string_view nom) const;

    VtrDocument m_Doc;
    FonctionsHote* m_HoteT;
    const OptionsJs& m_O;
    const filtres::TournoiLu& m_T;
    Hote m_H{};
    long long m_Debut = -1;
    int m_NbJours = 0;
    long long m_DernierJour = -1; // the chosen last day, -1 for all
    int m_JourMax = -1;           // the last day of an exported planned match
    std::vector<std::string> m_Courts;
    std::vector<int> m_Numeros; // player -> number in the file, -1 when left out
    int m_NbExportes = 0;
};

// Marks the players to publish, then numbers the marked ones in list order: with players 0, 2 and
// 5 marked out of six, m_Numeros becomes 0, -1, 1, -1, -1, 2. It must run before any player or box
// is written.
void CEcrivainJs::ChoisirJoueurs() {
    const std::size_t nb = std::min<std::size_t>(m_T.joueurs.size(), 4000);
    std::vector<bool> choisi(nb, m_O.jouSel == 0);
    const auto choisir = [&](int j) {
        if (j >= 0 && j < static_cast<int>(nb)) choisi[static_cast<std::size_t>(j)] = true;
    };
    if (m_O.jouSel == 1) {
        for (std::size_t j = 0; j < nb; ++j)
            if (m_T.joueurs[j].epreuves) choisi[j] = true;
    } else if (m_O.jouSel == 2) {
        for (const auto& ep : m_T.epreuves)
            for (const TableauLu& tab : ep.tableaux) {
                // All boxes of a pool are looked at, but in a knock-out draw only those from the
                // first outgoing box to the last one.
                if (tab.IsPoule()) {
                    for (int b = 0; b < static_cast<int>(tab.boites.size()); ++b)
                        if (const DllBoite* x = tab.Boite(b)) choisir(x->joueur);
                    continue;
                }
                const int premier = vtr::extension::GetPremierSortant(tab.rec.sortants);
                for (int b = vtr::extension::GetDerniereBoite(tab.rec.colonnes, tab.rec.sortants);
                     b >= premier; --b)
                    if (const DllBoite* x = tab.Boite(b)) choisir(x->joueur);
            }
    }
    // A chosen team brings its members along, otherwise its "Equ" list would refer to players
    // missing from the file. With jouSel 0 everyone is marked already.
    if (m_O.jouSel != 0)
        for (std::size_t j = 0; j < nb; ++j)
            if (choisi[j] && EstEquipe(m_T.joueurs[j]))
                for (int m = 0; m < std::clamp<int>(m_T.joueurs[j].nbEquipiers, 0, 5); ++m)
                    choisir(m_T.joueurs[j].equipiers[m]);
    m_Numeros.assign(nb, -1);
    for (std::size_t j = 0; j < nb; ++j)
        if (choisi[j]) m_Numeros[j] = m_NbExportes++;
}

void CEcrivainJs::EcrireTournoi(std::string& s, std::int64_t maintenant) {
    const DllTournoi& t = m_T.rec;
    Membres m(s);
    m.Texte("Nom", Texte(t.nom), true);
    m.Texte("Hom", Texte(t.homologation));
    m.Date("Deb", Texte(t.debut));
    m.Date("Fin", Texte(t.fin));
    m.Texte("ClN", Texte(t.club));
    m.Texte("Ad1", Texte(t.adresseClub1));
    m.Texte("Ad2", Texte(t.adresseClub2));
    m.Texte("Lig", Texte(t.ligue));
    m.Texte("ArN", Texte(t.jugeArbitre));
    m.Texte("Ar1", Texte(t.adresseJugeArbitre1));
    m.Texte("Ar2", Texte(t.adresseJugeArbitre2));
    const std::time_t tt = static_cast<std::time_t>(maintenant);
    std::tm local{};
    localtime_r(&tt, &local);
    m.Debut("Gen");
    // tm_mon counts from 0 like the month of a JavaScript Date, so it needs no correction, while
    // tm_year counts from 1900. The time is the local time of the exporting machine.
    s += "new Date(" + std::to_string(local.tm_year + 1900) + "," + std::to_string(local.tm_mon) +
         "," + std::to_string(local.tm_mday) + "," + std::to_string(local.tm_hour) + "," +
         std::to_string(local.tm_min) + ")\n";
    m.Debut("C");
    // The line break must stay: without it the script would read the first court as part of the //
    // comment.
    s += "[//courts\n";
    Elements c(s);
    for (const std::string& nom : m_Courts) {
        c.Suivant();
        s += '"';
        EcrireTexteJs(s, nom);
        s += "\"\n";
    }
    s += "]\n";
}

void CEcrivainJs::EcrireJoueur(std::string& s, const DllJoueur& j, int numero) {
    s += "{//j" + std::to_string(numero) + "\n";
    Membres m(s);
    // A lower value publishes more: the tests "<= 1" and "== 0" below keep personal fields out at
    // the default of 2. A new personal field needs one of these tests too.
    const int champs = m_O.jouChamps;
    const bool equipe = EstEquipe(j);
    if (champs <= 1) m.Texte("Lic", j.licenceLongue[0] ? Texte(j.licenceLongue) : Texte(j.licence));
    std::string nom(Texte(j.nom));
    const int nbMembres = std::clamp<int>(j.nbEquipiers, 0, 5);
    // A team without a name of its own gets one from its members, each with the family name and
    // the first letter of the first name, as in "AAA P / BBB J". Members that cannot be found are
    // skipped.
    if (equipe && nom.empty())
        for (int k = 0; k < nbMembres; ++k)
            if (const DllJoueur* membre = m_T.Joueur(j.equipiers[k])) {
                if (!nom.empty()) nom += " / ";
                nom += std::string(Texte(membre->nom)) + " ";
                if (membre->prenom[0]) nom += membre->prenom[0];
            }
    m.Texte("Nom", nom, true);
    if (equipe && nbMembres > 0) {
        m.Debut("Equ");
        s += '[';
        for (int k = 0; k < nbMembres; ++k) {
            const int mbr = j.equipiers[k];
            // The host's player index is translated to the number in the file. A member outside
            // the list gives -1 and still takes its place in the array.
            const int n = mbr >= 0 && mbr < static_cast<int>(m_Numeros.size())
                              ? m_Numeros[static_cast<std::size_t>(mbr)]
                              : -1;
            if (k) s += ',';
            s += std::to_string(n);
        }
        s += "]\n";
    }
    if (!equipe) m.Texte("Pre", Texte(j.prenom));
    if (champs == 0) {
        m.Texte("Ad1", Texte(j.adresse1));
        m.Texte("Ad2", Texte(j.adresse2));
        m.Texte("Cdp", Texte(j.codePostal));
        m.Texte("Vil", Texte(j.ville));
        m.Texte("Te1", Texte(j.telephone1));
        m.Texte("Te2", Texte(j.telephone2));
    }
    if (champs <= 1) m.Date("Dat", Texte(j.naissance));
    if (champs == 0 && j.solde != 0.0f) m.Texte("Sol", SoldeJs(j.solde));
    const std::string_view cls =
        j.classementSimpleLong[0] ? Texte(j.classementSimpleLong) : Texte(j.classementSimple);
    m.Texte("Cls", cls);
    m.Texte("Sex", std::string_view(&j.sexe, j.sexe ? 1 : 0), true);
    if (champs <= 1) m.Texte("Clu", Texte(j.club));
    if (j.epreuves) m.Nombre("Ins", j.epreuves);
    if (champs == 0 && m_H.v0990) {
        m.Texte("Mel", Texte(j.email));
        m.Texte("Cmt", Texte(j.commentaire));
    }
    s += "}\n";
}

// Without a last day every match passes. With one, that day itself is included, and a match
// without a full date is dropped because it cannot be compared.
bool CEcrivainJs::MatchRetenu(const DllBoite& b) const {
    if (m_DernierJour < 0) return true;
    const long long jour = JourDe(Texte(b.dateLongue));
    return jour >= 0 && jour <= m_DernierJour;
}

// Gives the index of the court in "C", or -1 for an empty or unknown name. When several courts
// share their first 19 characters, a cut name finds the first of them.
int CEcrivainJs::Court(std::string_view nom) const {
    if (nom.empty()) return -1;
    for (std::size_t c = 0; c < m_Courts.size(); ++c) {
        const std::string_view n = m_Courts[c];
        // The box holds the first 19 characters of the name.
        if (n == nom ||
            (nom.size() == sizeof(DllBoite::court) - 1 && n.substr(0, nom.size()) == nom))
            return static_cast<int>(c);
    }
    return -1;
}

void CEcrivainJs::EcrireBoites(std::string& s, const TableauLu& tab) {
    const int nb = static_cast<int>(tab.boites.size());
    const int n = tab.rec.colonnes;
    // Knock-out boxes with nothing in them or below them.
    std::vector<bool> vide(static_cast<std::size_t>(nb), false);
    if (!tab.IsPoule()) {
        const int premier = vtr::extension::GetPremierSortant(tab.rec.sortants);
        // Runs from the last box down because the children of b are 2b+1 and 2b+2: boxes 7 and 8
        // must be settled before box 3. Children past the end count as empty, and so does each box
        // before the first outgoing one.
        for (int b = nb - 1; b >= 0; --b) {
            const DllBoite* x = tab.Boite(b);
            const auto videEnfant = [&](int c) {
                return c >= nb || vide[static_cast<std::size_t>(c)];
            };
            vide[static_cast<std::size_t>(b)] = b < premier || !x ||
                                                (x->joueur == -1 && x->ordre == 0 &&
                                                 videEnfant(2 * b + 1) && videEnfant(2 * b + 2));
        }
    }
    s += ",B:[\n";
    Elements el(s);
    for (int b = 0; b < nb; ++b) {
        const DllBoite* x = tab.Boite(b);
        // Bit 0 means empty. The marks add an even number that is never 0, for example 8 * 3 + 2 =
        // 26 for incoming qualifier 3, so a value of exactly 1 means empty and unmarked.
        int flags = 0;
        if (x) {
            if (x->qualifieEntrant)
                flags = 8 * x->qualifieEntrant + 2;
            else if (x->qualifieSortant)
                flags = 8 * x->qualifieSortant + 4;
            else if (x->tete)
                flags = 8 * x->tete + 6;
        }
        if (!tab.IsPoule()) {
            if (vide[static_cast<std::size_t>(b)]) flags |= 1;
        } else if (b < n * n) {
            // The first n * n boxes of a pool form a grid. Type 2 keeps only the cells above the
            // diagonal, type 3 drops just the diagonal: with n = 4 these are boxes 0, 5, 10 and
            // 15.
            const int ligne = b / n, colonne = b % n;
            if ((tab.rec.type == 2 && ligne >= colonne) || (tab.rec.type == 3 && b % (n + 1) == 0))
                flags |= 1;
        }
        // A marked box is written even when it is empty, with "Fla" 1, so that its qualifier or
        // seed number is not lost.
        if (!x || flags == 1) {
            el.Vide();
            continue;
        }
        el.Suivant();
        s += "{//b" + std::to_string(b) + "\n";
        Membres m(s);
        if (x->joueur >= 0) {
            // A player who was not chosen gives "Jou" -1, which differs from a box without a
            // player, where "Jou" is missing.
            const int num = x->joueur < static_cast<int>(m_Numeros.size())
                                ? m_Numeros[static_cast<std::size_t>(x->joueur)]
                                : -1;
            m.Nombre("Jou", num);
        }
        m.Texte("Sco", Texte(x->score));
        if (flags & 1) m.Nombre("Fla", 1);
        if (x->qualifieEntrant) m.Nombre("QE", x->qualifieEntrant);
        if (x->qualifieSortant) m.Nombre("QS", x->qualifieSortant);
        if (x->tete) m.Nombre("TS", x->tete);
        const std::string_view date = m_H.v0990 ? Texte(x->dateLongue) : Texte(x->date);
        // A match past the last day loses only its planning; player and score stay. The limit is
        // applied here only from v0990 on, as MatchRetenu reads dateLongue.
        if (!date.empty() && (!m_H.v0990 || MatchRetenu(*x))) {
            m.Date("Dat", date, m_O.matchChamps == 2 ? std::string_view() : Texte(x->heure));
            if (m_O.matchChamps == 0) m.Nombre("Cou", Court(Texte(x->court)));
            // Only full dates on or after the first day move m_JourMax, and the bound keeps the
            // difference small enough for the cast to int.
            const long long jour = JourDe(date);
            if (m_Debut >= 0 && jour >= m_Debut && jour - m_Debut < 0x7FFF)
                m_JourMax = std::max(m_JourMax, static_cast<int>(jour - m_Debut));
        }
        if (x->ordre) m.Nombre("Ord", x->ordre);
        s += "}\n";
    }
    s += "]\n";
}

void CEcrivainJs::EcrireTableau(std::string& s, int e, int t) {
    const TableauLu& tab = *m_T.Tableau(e, t);
    const DllTableau& r = tab.rec;
    s += "{//t" + std::to_string(t) + "\n";
    Membres m(s);
    m.Texte("Nom", Texte(r.titre), true);
    m.Nombre("Typ", r.type);
    m.Nombre("Col", r.colonnes);
    m.Nombre("Qua", r.sortants);
    if (m_H.v0990) {
        if (r.orientation) m.Nombre("Ori", r.orientation);
        m.Texte("Cl1",
                r.classementMinLong[0] ? Texte(r.classementMinLong) : Texte(r.classementMin));
        m.Texte("Cl2",
                r.classementMaxLong[0] ? Texte(r.classementMaxLong) : Texte(r.classementMax));
        const TableauLu* suivant = m_T.Tableau(e, t + 1);
        // "Sui" is written for a draw that has a position or stands just before one that has:
        // positions 0, 1, 2 give 1, 2, 3. Two neighbours that both have 0 give the first no "Sui".
        if (r.position || (suivant && suivant->rec.position)) m.Nombre("Sui", r.position + 1);
    }
    EcrireBoites(s, tab);
    s += "}\n";
}

void CEcrivainJs::EcrireEpreuve(std::string& s, int e) {
    const filtres::EpreuveLue& ep = m_T.epreuves[static_cast<std::size_t>(e)];
    const DllEpreuve& r = ep.rec;
    s += "{//e" + std::to_string(e) + "\n";
    Membres m(s);
    m.Texte("Nom", Texte(r.nom), true);
    m.Texte("Sex", std::string_view(&r.sexe, r.sexe ? 1 : 0), true);
    // strnlen stops at the size of the field, so a category that fills it without a final zero is
    // still read correctly.
    m.Texte("Cat", std::string_view(r.categorie, ::strnlen(r.categorie, sizeof r.categorie)));
    if (r.equipe) m.Nombre("Dou", r.equipe);
    m.Texte("Clt", r.classementMaxLong[0] ? Texte(r.classementMaxLong) : Texte(r.classementMax));
    if (r.consolante) m.Nombre("Con", r.consolante);
    m.Date("Deb", Texte(r.debut));
    m.Date("Fin", Texte(r.fin));
    const char format = m_H.v0990 ? r.format : 'A';
    m.Texte("Frm", std::string_view(&format, format ? 1 : 0), true);
    m.Debut("T");
    s += "[\n";
    Elements el(s);
    for (int t = 0; t < static_cast<int>(ep.tableaux.size()); ++t) {
        // An unlocked draw leaves an empty slot, so the draws after it keep the number that
        // planned matches use.
        if (m_O.tabVerrou && m_H.v0994 &&
            !ep.tableaux[static_cast<std::size_t>(t)].rec.verrouille) {
            el.Vide();
            continue;
        }
        el.Suivant();
        EcrireTableau(s, e, t);
    }
    s += "]\n}\n";
}

void CEcrivainJs::EcrireJours(std::string& s) {
    if (m_NbJours == 0) {
        s += ",D:[]//jours\n";
        return;
    }
    s += ",D:[//jours\n";
    Elements el(s);
    struct Match {
        int minutes, e, t, b;
    };
    for (int d = 0; d < m_NbJours; ++d) {
        std::vector<Match> matches;
        DllCreneau c;
        // Court -1 is asked before the named ones. The first slot the host refuses ends a court,
        // while a slot that is filtered out only passes to the next.
        for (int court = -1; court < static_cast<int>(m_Courts.size()); ++court)
            for (int n = 0; n < kNbCreneauxMax; ++n) {
                if (!vtr::extension::LireCreneau(m_Doc, m_HoteT, d, court, n, c)) break;
                if (m_H.v0996 && c.document != m_Doc) continue;
                const TableauLu* tab = m_T.Tableau(c.epreuve, c.tableau);
                // With the lock choice on, a match whose draw is not found is dropped as well,
                // since its lock cannot be checked.
                if (m_O.tabVerrou && m_H.v0994 && (!tab || !tab->rec.verrouille)) continue;
                if (!MatchRetenu(c.boiteMatch)) continue;
                matches.push_back(
                    {MinutesHeure(Texte(c.boiteMatch.heure)), c.epreuve, c.tableau, c.boite});
            }
        if (matches.empty()) {
            el.Vide();
            continue;
        }
        // Sorts by time of day, so 9h (540) comes before 14h30 (870), and a match without a time
        // counts as 0 and comes first. Being stable, the sort keeps court order among equal times.
        std::stable_sort(matches.begin(), matches.end(),
                         [](const Match& a, const Match& b) { return a.minutes < b.minutes; });
        el.Suivant();
        s += "{//d" + std::to_string(d) + "\nM:[\n";
        Elements m(s);
        for (const Match& x : matches) {
            m.Suivant();
            s += "new Match(" + std::to_string(x.e) + "," + std::to_string(x.t) + "," +
                 std::to_string(x.b) + ")\n";
        }
        s += "]\n}\n";
    }
    s += "]\n";
}

std::string CEcrivainJs::Ecrire(std::int64_t maintenant, ComptesJs& comptes) {
    ChoisirJoueurs();
    std::string s;
    s.reserve(1 << 20);
    s += "// Tournoi export\xE9 par Vantrel - VtrFilterJs.dll\n"
         "//=============================================\n"
         "function Match( e, t, b){this.e=e;this.t=t;this.b=b;}\n"
         "Match.prototype.epreuve=function( vtr) {return vtr.E[this.e];}\n"
         "Match.prototype.tableau=function( vtr) {return this.epreuve(vtr).T[this.t];}\n"
         "Match.prototype.boite=function( vtr) {return this.tableau(vtr).B[this.b];}\n"
         "var TABLEAU,PLANNING,JOUEUR;\n"
         "\n"
         "function InitTournoi(){\n"
         "return {\n";
    EcrireTournoi(s, maintenant);
    s += ",J:[\n";
    Elements j(s);
    // The chosen players are written in the order they were numbered, so the position in "J"
    // equals the number used by "Jou" and "Equ".
    for (std::size_t i = 0; i < m_Numeros.size(); ++i)
        if (m_Numeros[i] >= 0) {
            j.Suivant();
            EcrireJoueur(s, m_T.joueurs[i], m_Numeros[i]);
        }
    s += "]\n,E:[//\xE9preuves\n";
    Elements e(s);
    const int nbEpreuves = static_cast<int>(std::min<std::size_t>(m_T.epreuves.size(), 120));
    for (int n = 0; n < nbEpreuves; ++n) {
        e.Suivant();
        EcrireEpreuve(s, n);
    }
    s += "]\n";
    EcrireJours(s);
    s += "};\n}\n";
    // Filled in last because m_JourMax is only known once the boxes have been written. Without any
    // dated match it is still -1 and jours becomes 0.
    comptes.joueurs = m_NbExportes;
    comptes.epreuves = nbEpreuves;
    comptes.jours = m_JourMax + 1;
    return s;
}

} // namespace

std::string DateJs(std::string_view date, std::string_view heure) {
    // These defaults complete a shorter date: "1987" alone becomes new Date(1987,0,1).
    int j = 1, m = 1, a = 0;
    if (date.size() == 4 && Chiffres(date)) {
        a = Nombre(date);
    } else {
        // Digits and slashes only: "d/m/y" or "m/y".
        if (date.empty() || date.find_first_not_of("0123456789/") != std::string_view::npos ||
            std::count(date.begin(), date.end(), '/') > 2)
            return {};
        const int parties = vtr::extension::DecouperDate(date, j, m, a);
        if (parties < 2) return {};
        // Each part between slashes must hold digits, so "/5/1987" is refused.
        for (std::string_view p = date; !p.empty();) {
            const auto barre = p.find('/');
            if (!Chiffres(p.substr(0, barre))) return {};
            if (barre == std::string_view::npos) break;
            p = p.substr(barre + 1);
        }
    }
    if (a < 1 || a > 9999 || m < 1 || m > 12 || j < 1 || j > 31) return {};
    // JavaScript months start at 0: "12/05/1987" with "14h30" gives new Date(1987,4,12,14,30). A
    // bad hour leaves the day alone, and bad or missing minutes leave the hour.
    std::string s =
        "new Date(" + std::to_string(a) + "," + std::to_string(m - 1) + "," + std::to_string(j);
    const int h = Nombre(heure);
    if (h >= 0 && h < 24) {
        s += "," + std::to_string(h);
        const auto sep = heure.find_first_of("h:");
        if (sep != std::string_view::npos) {
            const int mn = Nombre(heure.substr(sep + 1));
            if (mn >= 0 && mn < 60) s += "," + std::to_string(mn);
        }
    }
    return s + ")";
}

std::string SoldeJs(float solde) {
    // Rounds to whole cents first and takes the sign from the result, so -0.001 gives ".00"
    // without a minus. For -2.5 the cents are -250, which gives "-", "2", "." and "50".
    const long long centimes = std::llround(static_cast<double>(solde) * 100.0);
    const unsigned long long a =
        static_cast<unsigned long long>(centimes < 0 ? -centimes : centimes);
    std::string s = centimes < 0 ? "-" : "";
    if (a >= 100) s += std::to_string(a / 100);
    s += '.';
    s += static_cast<char>('0' + a % 100 / 10);
    s += static_cast<char>('0' + a % 10);
    return s;
}

// "14h30" gives 14 * 60 + 30 = 870 and "9h" gives 540. The value serves as a sort key, so hours
// and minutes are not checked against 24 and 60.
int MinutesHeure(std::string_view heure) {
    const int h = Nombre(heure);
    if (h < 0) return 0;
    const auto sep = heure.find_first_of("h:");
    const int m = sep == std::string_view::npos ? 0 : Nombre(heure.substr(sep + 1));
    return h * 60 + (m > 0 ? m : 0);
}

std::string EcrireDonneesJs(VtrDocument doc, FonctionsHote* hote, const OptionsJs& options,
                            const filtres::TournoiLu& tournoi, std::int64_t maintenant,
                            ComptesJs& comptes) {
    CEcrivainJs e(doc, hote, options, tournoi);
    return e.Ecrire(maintenant, comptes);
}

} // namespace vtr::js
