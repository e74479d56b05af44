/*
 * Builds the XML text of a planning file in memory from a Fichier and returns it as bytes. Ecrire
 * goes through the header, the tournament, the matches and the players in that order and passes
 * each tag to one Sortie, which gathers the text and tracks the depth. Tags must therefore be
 * closed in the reverse order of their opening. Element escapes its text, while attributes are put
 * into the tag as they stand. Values for which Fichier has no field are written as constants.
 */
#include "tests/quilmet/compagnon.h"

namespace compagnon {

namespace {

// Works one character at a time, so the ampersand of an inserted entity is not escaped again:
// "a<b" becomes "a&lt;b". Other bytes, accented ones included, pass unchanged.
std::string Echapper(const std::string& t) {
    std::string s;
    for (char c : t) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
    return s;
}

struct Sortie {
    std::string s;
    int profondeur = 0;
    void Ligne(const std::string& t) {
        // The line break comes before the line, so the text has no final one until Ecrire adds it.
        // The depth must not be negative here: the cast would turn it into an enormous length.
        s += "\r\n" + std::string(static_cast<std::size_t>(profondeur) * 2, ' ') + t;
    }
    // The opening tag is written before the depth grows and the closing tag after it shrinks, so
    // both stand in the same column. `tag` may contain attributes; Fermer needs the bare name.
    void Ouvrir(const std::string& tag) {
        Ligne("<" + tag + ">");
        ++profondeur;
    }
    void Fermer(const std::string& nom) {
        --profondeur;
        Ligne("</" + nom + ">");
    }
    void Element(const std::string& nom, const std::string& texte) {
        Ligne("<" + nom + ">" + Echapper(texte) + "</" + nom + ">");
    }
};

} // namespace

std::string Ecrire(const Fichier& f) {
    Sortie o;
    // Set directly and not through Ligne, because the declaration must be the very first bytes.
    // Nothing is converted, so the caller's strings must already be in ISO-8859-1.
    o.s = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    o.Ouvrir("planning src=\"" + f.source + "\" date=\"" + f.date + "\" iJour=\"" +
             std::to_string(f.jour) + "\" version=\"" + f.version + "\"");
    o.Ouvrir("tournoi id=\"" + std::to_string(f.id) + "\" type=\"" + f.type + "\"");
    o.Element("nom", f.nom);
    o.Element("clubNom", f.club);
    o.Element("dateDebut", f.debut);
    o.Element("dateFin", f.fin);
    o.Fermer("tournoi");
    o.Ouvrir("epreuves nb=\"0\"");
    o.Fermer("epreuves");
    o.Ouvrir("courts nb=\"0\"");
    o.Fermer("courts");
    // A count given by the caller wins over the real one, so a test can announce 5 matches and
    // supply 2.
    const int nb = f.nbMatches >= 0 ? f.nbMatches : static_cast<int>(f.matches.size());
    o.Ouvrir("matches nb=\"" + std::to_string(nb) + "\" duree=\"90\" debut=\"600\" fin=\"1350\"");
    for (const Match& m : f.matches) {
        o.Ouvrir("match iEpreuve=\"" + std::to_string(m.epreuve) + "\" iTableau=\"" +
                 std::to_string(m.tableau) + "\"");
        o.Element("labelEprDesc", "Simple");
        o.Element("labelEpr", "G");
        o.Element("idEpr", std::to_string(m.idEpreuve));
        o.Element("labelTab", "Tableau");
        o.Element("idTab", std::to_string(m.idTableau));
        // Both sides are written with id 0, as Match has no field for the players.
        for (int k = 0; k < 2; ++k) {
            o.Ouvrir("iJoueur etat=\"normal\"");
            o.Element("id", "0");
            o.Fermer("iJoueur");
        }
        o.Ouvrir("boite id=\"" + std::to_string(m.boite) + "\"");
        o.Element("date", "Ma 02/06");
        o.Element("heure", "10:00");
        o.Element("court", "Central");
        o.Element("formatMatch", "");
        o.Element("vainqueur", std::to_string(m.vainqueur));
        o.Element("score", m.score);
        o.Element("bPrevenu1", std::to_string(m.prevenu));
        o.Element("bPrevenu2", "0");
        o.Element("note", m.note);
        o.Fermer("boite");
        o.Ouvrir("prochain");
        o.Element("iBoite", "-1");
        o.Element("idTableau", "-1");
        o.Element("date", "");
        o.Element("heure", "");
        o.Fermer("prochain");
        o.Fermer("match");
    }
    o.Fermer("matches");
    const int nj = f.nbJoueurs >= 0 ? f.nbJoueurs : static_cast<int>(f.joueurs.size());
    o.Ouvrir("joueurs nb=\"" + std::to_string(nj) + "\"");
    for (const Joueur& j : f.joueurs) {
        o.Ouvrir("joueur id=\"" + std::to_string(j.id) + "\" sexe=\"H\" type=\"" + j.type + "\"");
        o.Element("licence", j.licence);
        o.Element("nom", j.nom);
        o.Element("prenom", j.prenom);
        for (const char* e : {"adresse1", "adresse2", "codePostal", "ville", "telephone1",
                              "telephone2", "dateNais"})
            o.Element(e, "");
        o.Element("solde", j.solde);
        o.Element("clastSimple", "");
        o.Element("clastDouble", "");
        o.Element("club", "");
        o.Element("email", "");
        o.Element("inscription", "0");
        o.Element("commentaire", j.commentaire);
        o.Element("soldeType", "");
        o.Element("nationalite", "");
        o.Element("etranger", "0");
        o.Element("assimile", "0");
        o.Element("montantCheque", j.cheque);
        o.Element("montantEspece", j.especes);
        // Members are written only for this type; those set on any other player are ignored.
        if (j.type == "equipe") {
            o.Ouvrir("equipiers nEquipier=\"" + std::to_string(j.equipiers.size()) + "\"");
            for (int e : j.equipiers)
                o.Element("iEquipier", std::to_string(e));
            o.Fermer("equipiers");
        }
        o.Fermer("joueur");
    }
    o.Fermer("joueurs");
    o.Fermer("planning");
    // Ends the last line, since Ligne only puts breaks in front.
    o.s += "\r\n";
    return o.s;
}

} // namespace compagnon
