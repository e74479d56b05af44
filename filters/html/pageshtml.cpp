/*
 * Turns a tournament into linked HTML pages, each built as one string and then written whole. The
 * constructor reads the tournament once into m_T; the four writers only read that copy, so none
 * needs another to run first. Pages find each other through file names and anchors built from
 * positions: "j" and a digit for a player, "b" for a box, "e" and "s" for a qualifier entering or
 * leaving a draw. A link and its anchor are often built in different methods, so a change to one
 * must be made in the other. Accented literals are Windows-1252 bytes, matching the charset that
 * Debut declares.
 */
#include "filters/html/pageshtml.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

#include "filters/common/texteweb.h"
#include "platform/atomicfile.h"
#include "platform/codepage.h"
#include "print/common/numerotation.h"
#include "print/common/recordshote.h"

namespace vtr::html {
namespace {

using vtr::extension::Texte;
using namespace vtr::extension;
using vtr::filtres::EstEquipe;
using vtr::filtres::TableauLu;

constexpr int kNbJoueursMax = 8192;

// The result is markup: passing it through here a second time would escape the entities
// themselves.
std::string E(std::string_view texte) {
    return EchapperHtml(texte);
}

std::string N(long long n) {
    return std::to_string(n);
}

// Fills echec on failure and leaves it untouched on success, so a caller may read it only after a
// false result.
bool Ecrire(const std::string& chemin, const std::string& page, EchecPage& echec) {
    // Pages are made again by the next export: no flush to the disk each.
    if (vtr::replaceFile(chemin, page, 0644, nullptr, false)) return true;
    echec.chemin = chemin;
    return false;
}

} // namespace

// A dot counts as the start of an extension only after the first character of the file name.
// "/x/open.htm" gives base "/x/open" and nom "open"; "/a.b/open" keeps its whole path, because its
// dot is in a folder, and "/x/.htm" keeps ".htm" as its name.
NomsPages::NomsPages(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    const std::size_t debutNom = barre == std::string::npos ? 0 : barre + 1;
    const auto point = chemin.rfind('.');
    base = point != std::string::npos && point > debutNom ? chemin.substr(0, point) : chemin;
    nom = base.substr(debutNom);
}

// Returns plain text that the caller must escape. A team's own name wins over the list of its
// members, who are found by their index in joueurs. Members "Durand Paul" and "Petit Anne" give
// "Durand P | Petit A".
std::string FormaterNomComplet(const DllJoueur& j, const std::vector<DllJoueur>& joueurs) {
    if (!EstEquipe(j)) return std::string(Texte(j.nom)) + " " + std::string(Texte(j.prenom));
    if (j.nom[0]) return std::string(Texte(j.nom));
    std::string s;
    // The count comes from the record, so it is held to 0 to 5 before it drives the loop; a
    // negative one gives an empty name.
    const int nb = std::clamp<int>(j.nbEquipiers, 0, 5);
    for (int m = 0; m < nb; ++m) {
        const int i = j.equipiers[m];
        // An index outside the list is passed over, and the separator below depends on s, not on
        // m, so a skipped first member leaves no stray bar.
        if (i < 0 || i >= static_cast<int>(joueurs.size())) continue;
        const DllJoueur& membre = joueurs[static_cast<std::size_t>(i)];
        if (!s.empty()) s += " | ";
        s += std::string(Texte(membre.nom)) + " " + (membre.prenom[0] ? membre.prenom[0] : ' ');
    }
    return s;
}

// An individual without a first name keeps the space after the surname.
std::string FormaterNomCourt(const DllJoueur& j, const std::vector<DllJoueur>& joueurs) {
    if (EstEquipe(j)) return FormaterNomComplet(j, joueurs);
    std::string s(Texte(j.nom));
    s += ' ';
    if (j.prenom[0]) s += j.prenom[0];
    return s;
}

// Members are initialised in the order the class declares them, not the order written here. m_Noms
// must stay declared before m_NomLien, which reads its nom, and m_T before the three references
// bound to its parts. Those references point into this object's own m_T, so a copied object would
// still refer to the original's data.
CExportHtml::CExportHtml(VtrDocument doc, FonctionsHote* hote, const std::string& chemin)
    : m_Doc(doc), m_Hote(hote), m_Noms(chemin), m_NomLien(EncoderUrl(m_Noms.nom)),
      m_T(filtres::LireTournoi(doc, hote, kNbJoueursMax, 31, 63)), m_Tournoi(m_T.rec),
      m_Joueurs(m_T.joueurs), m_Epreuves(m_T.epreuves) {
    // Guards the reading of the email and dateLongue fields: they are used only when the host
    // reports at least this version.
    m_Version0990 = HoteAuMoins(hote, 0x00090900);
}

// titre is plain text and gets escaped here, while entete is inserted as it stands and must
// already be markup. The body is left open for the caller to close.
std::string CExportHtml::Debut(const std::string& titre, const std::string& entete) const {
    return "<html>\r\n<head>\r\n"
           "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>\r\n"
           "<title>" +
           E(titre) + "</title>\r\n" + entete +
           "<link rel='stylesheet' href='tableau.css'>\r\n</head>\r\n<body>\r\n";
}

// Writes the opening tag only; the caller adds the text and closes it. Player 27 gives
// "j2.htm#j7", which must agree with the ten players to a page and the anchors of EcrireFiches.
std::string CExportHtml::Lien(int joueur) const {
    return "<a href='" + m_NomLien + "j" + N(joueur / 10) + ".htm#j" + N(joueur % 10) + "'>";
}

// The event anchors "e0", "e1" and so on written here are where the heading of each draw's page
// links back to.
bool CExportHtml::EcrireIndex(EchecPage& echec) {
    const DllTournoi& t = m_Tournoi;
    std::string p =
        Debut(std::string(Texte(t.nom)), "<meta name='generator' content='Vantrel HTML'>\r\n");
    p += "<h1>" + E(Texte(t.nom)) + "</h1>\r\n";
    p += "<h2>Informations g\xE9n\xE9rales</h2>\r\n";
    p += "<ul><table border='0' valign='top'>\r\n";
    // The title goes in unescaped, so it must be a literal of this code; the value comes from the
    // records and is escaped.
    const auto ligne = [&](std::string_view titre, std::string_view valeur) {
        p += "\t<tr><th align='right'>";
        p += titre;
        p += "</th><td>" + E(valeur) + "</td></tr>\r\n";
    };
    const auto adresse = [&](std::string_view a, std::string_view b) {
        p += "\t<tr><th align='right'></th><td>" + E(a) + "<br>" + E(b) + "</td></tr>\r\n";
    };
    ligne("No Homologation:", Texte(t.homologation));
    // The literal is cut after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows, and the "b" of "but" is one. The same cut is needed before "faite" further on.
    ligne("D\xE9"
          "but:",
          Texte(t.debut));
    ligne("Fin:", Texte(t.fin));
    ligne("Club:", Texte(t.club));
    adresse(Texte(t.adresseClub1), Texte(t.adresseClub2));
    ligne("Ligue:", Texte(t.ligue));
    ligne("Arbitre:", Texte(t.jugeArbitre));
    adresse(Texte(t.adresseJugeArbitre1), Texte(t.adresseJugeArbitre2));
    p += "</table></ul>\r\n";
    p += "<h2><a href='" + m_NomLien + "j.htm'>Liste des joueurs</a></h2>\r\n";
    p += "<h2>Epreuves</h2>\r\n";
    p += "<ul><table border='1'><tr align='left'><th>Nom</th><th>Clas max.</th><th>D\xE9"
         "but</th>"
         "<th>Fin</th><th>Tableaux</th></tr>";
    for (std::size_t e = 0; e < m_Epreuves.size(); ++e) {
        const DllEpreuve& ep = m_Epreuves[e].rec;
        p += "<tr valign='top'><td><a name='e" + N(static_cast<long long>(e)) + "'>" +
             E(Texte(ep.nom)) + "</a></td>";
        p += "<td align='right'>" + E(Texte(ep.classementMax)) + "</td>";
        p += "<td>" + E(Texte(ep.debut)) + "</td><td>" + E(Texte(ep.fin)) + "</td><td>";
        // Event 1, draw 0 links to a name ending in "e1t0.htm", the name EcrireTableaux must give
        // that page.
        for (std::size_t n = 0; n < m_Epreuves[e].tableaux.size(); ++n)
            p += "<a href='" + m_NomLien + "e" + N(static_cast<long long>(e)) + "t" +
                 N(static_cast<long long>(n)) + ".htm'>" +
                 E(Texte(m_Epreuves[e].tableaux[n].rec.titre)) + "</a><br>";
        p += "</td></tr>\r\n";
    }
    p += "</table></ul>\r\n</body>\r\n</html>";
    return Ecrire(m_Noms.base + ".htm", p, echec);
}

// Writes the same table five times, once for each sort order, to the base path plus the list's
// letter. The comparisons are chained: equal clubs go on to birth date, then ranking, then sex,
// then names. What gets sorted is a list of indices, so a player's number and link are the same on
// each page.
bool CExportHtml::EcrireListes(EchecPage& echec) {
    const auto& J = m_Joueurs;
    // Stops at the first zero or after n characters, so a field that fills its space with no
    // terminator is not read past its end.
    const auto texte = [](const char* c, std::size_t n) {
        return std::string_view(c, ::strnlen(c, n));
    };
    // Each key refines the next one's order.
    const auto noms = [&](const DllJoueur& a, const DllJoueur& b) {
        // Surnames compare byte by byte, so capitals come before small letters and accented
        // letters after both; first names ignore case.
        const int c = std::string_view(Texte(a.nom)).compare(Texte(b.nom));
        if (c) return c;
        return compareNoCase1252(Texte(a.prenom), Texte(b.prenom));
    };
    // The order is descending, which puts 'M' before 'F' and an empty value last. The casts keep
    // the result independent of whether char is signed.
    const auto sexe = [&](const DllJoueur& a, const DllJoueur& b) {
        if (a.sexe != b.sexe)
            return static_cast<unsigned char>(a.sexe) > static_cast<unsigned char>(b.sexe) ? -1 : 1;
        return noms(a, b);
    };
    // Only the ranking is reversed by the minus sign; players of equal ranking follow the usual
    // order of sexe. The comparison is on text, so "30/1" comes before "15/2".
    const auto classement = [&](const DllJoueur& a, const DllJoueur& b) {
        const int c = compareNoCase1252(texte(a.classementSimple, 6), texte(b.classementSimple, 6));
        return c ? -c : sexe(a, b);
    };
    const auto naissance = [&](const DllJoueur& a, const DllJoueur& b) {
        const int c = compareNoCase1252(texte(a.naissance, 12), texte(b.naissance, 12));
        return c ? c : classement(a, b);
    };
    const auto club = [&](const DllJoueur& a, const DllJoueur& b) {
        const int c = compareNoCase1252(texte(a.club, 40), texte(b.club, 40));
        return c ? c : naissance(a, b);
    };
    struct Liste {
        char lettre;
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<int(const DllJoueur&, const DllJoueur&)> ordre;
    };
    const Liste listes[] = {
        {'s', sexe}, {'j', noms}, {'m', classement}, {'g', naissance}, {'c', club}};
    std::vector<int> ordre(J.size());
    for (const Liste& l : listes) {
        // Starting again from document order for each list matters because the sort is stable:
        // players equal on all keys would otherwise keep the order of the previous list.
        for (std::size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = static_cast<int>(i);
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
            return l.ordre(J[static_cast<std::size_t>(a)], J[static_cast<std::size_t>(b)]) < 0;
        });
        std::string p = Debut(std::string(Texte(m_Tournoi.nom)) + " - Joueurs", "");
        p += "<h1><a name='l' href='" + m_NomLien + ".htm'>" + E(Texte(m_Tournoi.nom)) +
             "</a></h1>\r\n<h2>Liste des Joueurs</h2>\r\n";
        p += "<table cellspacing='0' border='1' valign='top'>\r\n";
        // The column this list is sorted by is shown in bold without a link; the others lead to
        // the list sorted by them.
        const auto entete = [&](char c, const char* titre) {
            if (l.lettre == c) return std::string("<th><b>") + titre + "</b></th>";
            return "<th><a href='" + m_NomLien + c + ".htm'>" + titre + "</a></th>";
        };
        p += "\t<tr><th>num</th>" + entete('s', "Sexe") + entete('j', "Nom Pr\xE9nom") +
             entete('m', "Clt") + entete('c', "Club") + "<th><b>Email</b></th></tr>\r\n";
        for (const int i : ordre) {
            const DllJoueur& j = J[static_cast<std::size_t>(i)];
            // The number shown is the player's position in the document counted from 1, not the
            // row. A zero sex gives an empty view, so no null byte gets into the page.
            p += "\t<tr><td>" + N(i + 1) + "</td><td>" +
                 E(std::string_view(&j.sexe, j.sexe ? 1 : 0)) + "</td><td>" + Lien(i) +
                 E(FormaterNomCourt(j, J)) + "</a></td>";
            p += "<td align='right'>" + E(Texte(j.classementSimple)) + "</td><td>" +
                 E(Texte(j.club)) + "</td>";
            // The version test must come first, so that email is not read when the host is too old
            // for it.
            if (m_Version0990 && j.email[0])
                p += "<td><a href='mailto:" + EncoderUrl(Texte(j.email), true) + "'>" +
                     E(Texte(j.email)) + "</a></td>";
            else
                p += "<td></td>";
            p += "</tr>\r\n";
        }
        p += "</table>\r\n</body>\r\n</html>";
        if (!Ecrire(m_Noms.base + l.lettre + ".htm", p, echec)) return false;
    }
    return true;
}

// Works in two passes: the first notes the boxes each player holds, the second writes the records
// and looks up the opponent and result for each of those boxes. This avoids searching all the
// draws again for each player.
bool CExportHtml::EcrireFiches(EchecPage& echec) {
    // Where each player stands in the knock-out draws, in the order of the
    // events, draws and boxes (highest first).
    struct Place {
        int e, t, b;
    };
    std::vector<std::vector<Place>> places(m_Joueurs.size());
    for (std::size_t e = 0; e < m_Epreuves.size(); ++e)
        for (std::size_t t = 0; t < m_Epreuves[e].tableaux.size(); ++t) {
            const TableauLu& tab = m_Epreuves[e].tableaux[t];
            // Only these two types number their boxes as a tree, which the sibling and parent
            // arithmetic below relies on. PageTableau makes the same distinction.
            if (tab.rec.type != 0 && tab.rec.type != 1) continue;
            const int premier = GetPremierSortant(tab.rec.sortants);
            for (int b = GetDerniereBoite(tab.rec.colonnes, tab.rec.sortants); b >= premier; --b) {
                const DllBoite* boite = tab.Boite(b);
                // A box may hold no player; the test on Joueur must come before its index is used
                // on places.
                if (boite && Joueur(boite->joueur))
                    places[static_cast<std::size_t>(boite->joueur)].push_back(
                        {static_cast<int>(e), static_cast<int>(t), b});
            }
        }

    const std::string titre(Texte(m_Tournoi.nom));
    std::string p;
    std::string chemin;
    for (std::size_t i = 0; i < m_Joueurs.size(); ++i) {
        const int n = static_cast<int>(i);
        // Each tenth player closes the page in progress and starts the next. With 23 players, the
        // first two pages are written on reaching indices 10 and 20, and the third after the loop.
        // At index 0 p is still empty, so nothing is written.
        if (n % 10 == 0) {
            if (!p.empty() && !Ecrire(chemin, p + "</table>\r\n</body>\r\n</html>", echec))
                return false;
            chemin = m_Noms.base + "j" + N(n / 10) + ".htm";
            // The title gives the range of a full page: with 23 players the last one still says 21
            // to 30.
            p = Debut(titre + " - Joueurs " + N(n + 1) + " \xE0 " + N(n + 10), "");
        }
        const DllJoueur& j = m_Joueurs[i];
        p += "<h3><a name='j" + N(n % 10) + "'>" + E(FormaterNomComplet(j, m_Joueurs)) +
             "</a> <small><small><a href='" + m_NomLien + "j.htm'>liste</a></small></small></h3>";
        p += "<ul><table border='1'>\r\n";
        p += "\t<tr><th align='right'>Nom, pr\xE9nom:</th><td>";
        if (EstEquipe(j)) {
            for (int m = 0; m < std::clamp<int>(j.nbEquipiers, 0, 5); ++m)
                if (const DllJoueur* membre = Joueur(j.equipiers[m]))
                    p += "<li>" + E(Texte(membre->nom)) + " " + E(Texte(membre->prenom)) +
                         "</li>\r\n";
        } else {
            p += E(FormaterNomComplet(j, m_Joueurs));
        }
        p += "</td></tr>\r\n";
        p += "\t<tr><th align='right'>Sexe:</th><td>" +
             E(std::string_view(&j.sexe, j.sexe ? 1 : 0)) + "</td></tr>\r\n";
        if (!EstEquipe(j))
            p += "\t<tr><th align='right'>Licence:</th><td>" + E(Texte(j.licence)) +
                 "</td></tr>\r\n";
        p += "\t<tr><th align='right'>Classement:</th><td>" + E(Texte(j.classementSimple)) +
             "</td></tr>\r\n";
        p += "\t<tr><th align='right'>Double:</th><td>" + E(Texte(j.classementDouble)) +
             "</td></tr>\r\n";
        p += "\t<tr><th align='right'>Date de naissance:</th><td>" + E(Texte(j.naissance)) +
             "</td></tr>\r\n";
        p += "\t<tr><th align='right'>Club:</th><td>" + E(Texte(j.club)) + "</td></tr>\r\n";
        p += "\t<tr valign='top'><th align='right'>Adresse:</th><td>" + E(Texte(j.adresse1)) +
             "<br>" + E(Texte(j.adresse2)) + "<br>" + E(Texte(j.codePostal)) + " " +
             E(Texte(j.ville)) + "</td></tr>\r\n";
        p += "\t<tr><th align='right'>T\xE9l\xE9phone:</th><td>" + E(Texte(j.telephone1)) + "  " +
             E(Texte(j.telephone2)) + "</td></tr>\r\n";
        p += "\t<tr valign='top'><th align='right'>Matchs:</th><td>\r\n";
        for (const Place& pl : places[i]) {
            const TableauLu& tab = Tableau(pl.e, pl.t);
            const int premier = GetPremierSortant(tab.rec.sortants);
            // The two boxes of a match are an odd one and the even one after it, and both lead to
            // (b - 1) / 2: boxes 3 and 4 meet for box 1. For box 0 this gives -1, which the test
            // below discards before it is used.
            const int s = pl.b % 2 ? pl.b + 1 : pl.b - 1;
            const int parent = (pl.b - 1) / 2;
            // A player in an outgoing box has no further match in this draw. With premier at 3,
            // box 7 leads to box 3 and is listed, while box 3 leads to box 1 and is skipped.
            if (pl.b == 0 || parent < premier) continue;
            const DllBoite* frere = tab.Boite(s);
            const DllJoueur* adversaire = frere ? Joueur(frere->joueur) : nullptr;
            if (!adversaire) continue;
            const DllBoite* suivante = tab.Boite(parent);
            const int a = frere->joueur;
            p += Lien(a) + E(Texte(adversaire->nom)) + " " + E(Texte(adversaire->prenom)) + " " +
                 E(Texte(adversaire->classementSimple)) + "</a>";
            // Both players of a match link to its even box, so 3 and 4 lead to "b4". Draw pages
            // run from the highest box down, so this is the upper of the two and the whole match
            // shows below it.
            p += " <a href='" + m_NomLien + "e" + N(pl.e) + "t" + N(pl.t) + ".htm#b" +
                 N(pl.b % 2 ? pl.b + 1 : pl.b) + "'>";
            // The player in the next box tells the result: none yet means still to play, this
            // player a win, anyone else a loss.
            if (!suivante || suivante->joueur == -1)
                p += "(\xE0 jouer)</a>";
            else if (suivante->joueur == n)
                p += "(victoire)</a>";
            else
                p += "(d\xE9"
                     "faite)</a>";
            p += "<br>\r\n";
        }
        p += "</td></tr>\r\n</table></ul>\r\n";
    }
    // Writes the last page, full or not. With no players p is empty and no file is made.
    if (!p.empty() && !Ecrire(chemin, p + "</table>\r\n</body>\r\n</html>", echec)) return false;
    return true;
}

// A score takes precedence over the planned date and time, and a non-breaking space keeps the cell
// from being empty. The result is already markup and must not be escaped again.
std::string CExportHtml::TexteResultat(const DllBoite& b) const {
    if (b.score[0]) return E(Texte(b.score));
    const std::string_view date = m_Version0990 ? Texte(b.dateLongue) : Texte(b.date);
    if (!date.empty()) return E(date) + " " + E(Texte(b.heure));
    return "&nbsp;";
}

// The first later draw of the same event wins. For qualifier 3 the text is anchored as "s3" and
// links to "e3" in that draw, where CelluleEntree writes the link back; if no draw takes the
// qualifier in, the anchor stays without a link.
std::string CExportHtml::LienSortant(int e, int t, int q) const {
    // The later draw that takes this qualifier in.
    const filtres::EpreuveLue& ep = m_Epreuves[static_cast<std::size_t>(e)];
    for (std::size_t n = static_cast<std::size_t>(t) + 1; n < ep.tableaux.size(); ++n)
        for (const DllBoite& b : ep.tableaux[n].boites)
            if (b.qualifieEntrant == q)
                return "<a name='s" + N(q) + "' href='" + m_NomLien + "e" + N(e) + "t" +
                       N(static_cast<long long>(n)) + ".htm#e" + N(q) + "'>Q" + N(q) + "</a>";
    return "<a name='s" + N(q) + "'>Q" + N(q) + "</a>";
}

// Builds the cell from left to right: order number or qualifier mark, player, then seed or
// outgoing qualifier. Knock-out and group pages both use it, and each path writes the "b" anchor
// that other pages link to.
std::string CExportHtml::CelluleEntree(int e, int t, int b) const {
    const TableauLu& tab = Tableau(e, t);
    const DllBoite* boite = tab.Boite(b);
    if (!boite) return "<a name='b" + N(b) + "'>&nbsp;</a>";
    std::string s;
    if (boite->ordre <= 0) {
        const int q = boite->qualifieEntrant;
        const filtres::EpreuveLue& ep = m_Epreuves[static_cast<std::size_t>(e)];
        // At draw 5 with position 2, the group begins at draw 3 and avant is 2. A negative
        // position counts as 0. If the group starts the event, avant is -1 and the mark is written
        // without a link.
        if (q == -1) {
            // The draw before this one's group of draws.
            const int avant = t - std::max<int>(tab.rec.position, 0) - 1;
            if (avant >= 0)
                s += "<a href='" + m_NomLien + "e" + N(e) + "t" + N(avant) + ".htm'>Q</a> ";
            else
                s += "Q ";
        } else if (q > 0) {
            // The earlier draw that lets this qualifier out.
            int source = -1;
            // Searches backwards, so the nearest earlier draw wins. The break leaves only the
            // inner loop; the test on source ends the outer one.
            for (int n = t - 1; n >= 0 && source < 0; --n)
                for (const DllBoite& x : ep.tableaux[static_cast<std::size_t>(n)].boites)
                    if (x.qualifieSortant == q) {
                        source = n;
                        break;
                    }
            // The "e" anchor is written with or without a source, since LienSortant may point to
            // it from an earlier draw.
            if (source >= 0)
                s += "<a name='e" + N(q) + "' href='" + m_NomLien + "e" + N(e) + "t" + N(source) +
                     ".htm#s" + N(q) + "'>Q" + N(q) + "</a> ";
            else
                s += "<a name='e" + N(q) + "'>Q" + N(q) + "</a> ";
        }
    } else {
        s += N(boite->ordre) + " ";
    }
    const DllJoueur* j = Joueur(boite->joueur);
    if (!j) {
        s += "<a name='b" + N(b) + "'>&nbsp;</a>";
    } else {
        // The anchor is closed before the player's link opens because HTML does not allow one a
        // element inside another.
        s += "<a name='b" + N(b) + "'></a>" + Lien(boite->joueur);
        if (boite->ordre >= 1)
            s += E(FormaterNomComplet(*j, m_Joueurs)) + " " + E(Texte(j->classementSimple));
        else
            s += E(FormaterNomCourt(*j, m_Joueurs));
        s += "</a>";
    }
    // A seeded box shows its seed and no outgoing qualifier link, even if it has both.
    if (boite->tete)
        s += " (" + N(boite->tete) + ")";
    else if (boite->qualifieSortant > 0)
        s += " " + LienSortant(e, t, boite->qualifieSortant);
    return s;
}

// Lays the tree out as a table with two rows for each entry box, one for the name and one for the
// result; in later columns the cells span twice as many rows each time. Rows run from the highest
// box down. With boxes 2 and 1 feeding box 0, the four rows start with name 2, result 2, name 1,
// result 1, while name 0 starts in the first row and result 0 in the third, each spanning two.
void CExportHtml::EcrireElimination(std::string& p, int e, int t) const {
    const TableauLu& tab = Tableau(e, t);
    const int col = tab.rec.colonnes, so = tab.rec.sortants;
    const int entree = GetNiveauEntree(col, so), sortie = GetNiveauSortants(so);
    const int derniere = GetDerniereBoite(col, so);
    // With no level to show there are no rows, which also keeps the width division below from
    // meeting a zero divisor.
    const int lignes = entree >= sortie ? 2 * GetNbBoites(entree, so) : 0;
    p += "<table border='0' cellspacing='0' width='100%'>\r\n";
    for (int k = 0; k < lignes; ++k) {
        p += "\t<tr>\r\n";
        // o is the box and a its half: 2 * o + 2 for the name, 2 * o + 1 for the result. For last
        // box 2, row 0 has a = 6 and row 1 has a = 5.
        int o = derniere - k / 2, a = 2 * derniere - k + 2;
        for (int niveau = entree; niveau >= sortie; --niveau) {
            // Elsewhere the even box is the upper one of its pair. In the last column the half
            // decides instead, giving JH and JBS, the two classes without a right border, so no
            // line leads on from an outgoing box.
            const bool haut = niveau == sortie ? a % 2 == 0 : o % 2 == 0;
            // Widths are set in the first row, which has a cell in each column; three levels give
            // 33% each.
            std::string td = k == 0 ? "<td width='" + N(100 / (entree - sortie + 1)) + "%'class='J"
                                    : std::string("<td class='J");
            td += haut ? 'H' : 'B';
            const int span = 1 << (entree - niveau);
            const std::string fin = span > 1 ? " rowspan=" + N(span) + ">" : std::string(">");
            // An odd half is a result and ends the row: the columns to its right are still covered
            // by cells spanning down from rows above.
            if (a % 2) {
                const DllBoite* boite = tab.Boite(o);
                p += td + "S'" + fin + "<a name='b" + N(o) + "'>" +
                     (boite ? TexteResultat(*boite) : std::string("&nbsp;")) + "</a></td>\r\n";
                break;
            }
            p += td + "'" + fin + CelluleEntree(e, t, o) + "</td>\r\n";
            // Moving one level up, a takes the number o had, so whether that box was even or odd
            // decides if its parent's name or result starts here.
            o = (o - 1) / 2;
            a = (a - 1) / 2;
        }
        p += "\t</tr>\r\n";
    }
    p += "</table>\r\n";
}

// Boxes n * n to n * n + n - 1 hold the players, and box v * n + u the match of row u against
// column v. With n = 4, the players are in 16 to 19 and row 3, column 1 is box 7. Rows and columns
// both run downwards from n - 1.
void CExportHtml::EcrirePoule(std::string& p, int e, int t) const {
    const TableauLu& tab = Tableau(e, t);
    const int n = tab.rec.colonnes;
    // Outside 1 to 22 no grid is written and the page keeps only its headings.
    if (n <= 0 || n > 22) return;
    const auto nomCourt = [&](const DllBoite* b) {
        const DllJoueur* j = b ? Joueur(b->joueur) : nullptr;
        return j ? E(FormaterNomCourt(*j, m_Joueurs)) : std::string();
    };
    p += "<table border='1' cellspacing='0'>\r\n<tr><td></td>";
    for (int k = n - 1; k >= 0; --k) {
        const std::string nom = nomCourt(tab.Boite(n * n + k));
        p += nom.empty() ? "<td>&nbsp;</td>" : "<td>" + nom + "</td>";
    }
    p += "</tr>\r\n";
    for (int u = n - 1; u >= 0; --u) {
        p += "<tr><td>" + CelluleEntree(e, t, n * n + u) + "</td>\r\n";
        for (int v = n - 1; v >= 0; --v) {
            const int b = v * n + u;
            // Nobody plays himself, and in type 2 only the cells with u above v are used, so each
            // pair appears once. Other types fill both halves.
            if (v == u || (tab.rec.type == 2 && u <= v)) {
                p += "\t<td>X</td>\r\n";
                continue;
            }
            const DllBoite* boite = tab.Boite(b);
            p += "\t<td><a name='b" + N(b) + "'>" + nomCourt(boite) + "</a><br>" +
                 (boite ? TexteResultat(*boite) : std::string("&nbsp;")) + "</td>\r\n";
        }
        // The diagonal stands for no match, so its box carries the outgoing qualifier of the row's
        // player, shown in an extra cell at the end.
        const DllBoite* diagonale = tab.Boite(u * n + u);
        if (diagonale && diagonale->qualifieSortant > 0)
            p += "<td>" + LienSortant(e, t, diagonale->qualifieSortant) + "</td>";
        p += "</tr>\r\n";
    }
    p += "</table>\r\n";
}

// Returns the page without writing it. The class names in the style are put together by
// EcrireElimination: J, then H or B for upper or lower, then S for a result. Names are underlined,
// and the right borders of JHS and JB join into the vertical line of the bracket.
std::string CExportHtml::PageTableau(int e, int t) const {
    const filtres::EpreuveLue& ep = m_Epreuves[static_cast<std::size_t>(e)];
    const TableauLu& tab = ep.tableaux[static_cast<std::size_t>(t)];
    std::string p =
        Debut(std::string(Texte(m_Tournoi.nom)) + " - Epreuve " + std::string(Texte(ep.rec.nom)) +
                  " - " + std::string(Texte(tab.rec.titre)),
              "<style>\r\n"
              "td.JH  { border-bottom:1px solid black; vertical-align:bottom;}\r\n"
              "td.JB  { border-bottom:1px solid black; border-right:1px solid black; "
              "vertical-align:bottom;}\r\n"
              "td.JHS { border-right:1px solid black; vertical-align:top;}\r\n"
              "td.JBS { vertical-align:top;}\r\n"
              "</style>\r\n");
    p += "<h1><a href='" + m_NomLien + ".htm'>" + E(Texte(m_Tournoi.nom)) + "</a></h1>\r\n";
    p += "<h2><a href='" + m_NomLien + ".htm#e" + N(e) + "'>Epreuve " + E(Texte(ep.rec.nom)) +
         "</a></h2>\r\n";
    p += "<h3>" + E(Texte(tab.rec.titre)) + "</h3>\r\n";
    if (tab.rec.type == 0 || tab.rec.type == 1)
        EcrireElimination(p, e, t);
    else
        EcrirePoule(p, e, t);
    p += "</body>\r\n</html>";
    return p;
}

// Pages written before a failure stay on disk.
bool CExportHtml::EcrireTableaux(EchecPage& echec) {
    for (std::size_t e = 0; e < m_Epreuves.size(); ++e)
        for (std::size_t t = 0; t < m_Epreuves[e].tableaux.size(); ++t)
            if (!Ecrire(m_Noms.base + "e" + N(static_cast<long long>(e)) + "t" +
                            N(static_cast<long long>(t)) + ".htm",
                        PageTableau(static_cast<int>(e), static_cast<int>(t)), echec))
                return false;
    return true;
}

} // namespace vtr::html
