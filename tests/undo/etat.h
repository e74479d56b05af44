#pragma once
// Everything a tournament holds that a command may change, as text, so that
// two states compare as a whole and a difference shows where it lies: a
// digest of its tournament file's bytes, then each field by name. What the
// file does not hold (the planning cache, list marks, current matches, the
// per-level shape of draws, the availability of days beyond the planning
// days) is left out.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/fichiertournoi.h"
#include "model/tableau.h"
#include "model/valeurstype.h"

namespace etat {

inline void Champ(std::string& s, const char* nom, long long v) {
    s += nom;
    s += '=';
    s += std::to_string(v);
    s += ' ';
}

inline void Texte(std::string& s, const char* nom, std::string_view v) {
    s += nom;
    s += "=\"";
    s += v;
    s += "\" ";
}

template <class W> void Classement(std::string& s, const char* nom, const W& c) {
    Texte(s, nom, GetTexteType(c));
    if (!c.IsNul()) Champ(s, "v", c->GetValeur());
}

inline void Boite(std::string& s, const CBoite& b) {
    Champ(s, "j", b.m_Joueur);
    Texte(s, "score", GetTexteType(b.m_Score));
    Champ(s, "entree", b.m_NumeroEntree);
    Champ(s, "date", b.m_Date.GetValeur());
    Champ(s, "heure", b.m_Heure.GetValeur());
    Champ(s, "court", b.m_Court);
    Champ(s, "flags", b.m_Flags);
    Champ(s, "format", b.GetFormat().IsNul() ? -1 : b.GetFormat()->GetCle());
    Texte(s, "note", b.m_Note);
}

inline void Tableau(std::string& s, const CTableau& t) {
    Champ(s, "type", t.GetType());
    Champ(s, "colonnes", t.GetNbColonnes());
    Champ(s, "sortants", t.GetNbSortants());
    Texte(s, "titre", t.GetTitreSaisi());
    Champ(s, "verrou", t.m_Verrouille);
    Champ(s, "suite", t.m_Suite);
    Champ(s, "orientation", t.m_Orientation);
    Champ(s, "id", t.m_Identifiant);
    Champ(s, "modif", t.m_DateModif.GetValeur());
    Classement(s, "min", t.m_ClassementMin);
    Classement(s, "max", t.m_ClassementMax);
    Champ(s, "boites", t.GetNbBoites());
    s += '\n';
    for (int b = 0; b < t.GetNbBoites(); ++b) {
        s += "    b" + std::to_string(b) + ": ";
        Boite(s, *t.GetBoite(b));
        s += '\n';
    }
}

// Masks of the planning days only: the others are neither used nor stored.
inline void Masques(std::string& s, const std::array<std::uint32_t, NB_JOURS_MAX>& masques,
                    int jours) {
    s += "dispo=";
    for (int d = 0; d < jours; ++d)
        s += std::to_string(masques[static_cast<std::size_t>(d)]) + ",";
}

inline void Joueur(std::string& s, const CJoueur& j, int jours) {
    Champ(s, "flags", j.m_Flags);
    Texte(s, "nom", j.m_Nom);
    Texte(s, "prenom", j.m_Prenom);
    Texte(s, "adr",
          std::string(j.m_Adresse1) + "|" + std::string(j.m_Adresse2) + "|" +
              std::string(j.m_CodePostal) + "|" + std::string(j.m_Ville));
    Texte(s, "tel", std::string(j.m_Telephone1) + "|" + std::string(j.m_Telephone2));
    Texte(s, "mel", j.m_Email);
    Champ(s, "naissance", j.m_Naissance.GetValeur());
    Classement(s, "cl", j.m_Classement);
    Classement(s, "cl2", j.m_ClassementDouble);
    Champ(s, "statut", j.m_Statut);
    Classement(s, "cleq", j.m_ClassementEquipe);
    Champ(s, "cat", j.m_Categorie.IsNul() ? -1 : j.m_Categorie->GetCode());
    Texte(s, "club", j.m_Club);
    Champ(s, "solde", j.m_Solde.GetCentimes());
    Champ(s, "especes", j.m_Especes.GetCentimes());
    Champ(s, "cheque", j.m_Cheque.GetCentimes());
    Champ(s, "modif", j.m_DateModif.GetValeur());
    Texte(s, "lic", GetTexteType(j.m_Licence));
    Champ(s, "inscr", j.m_Inscriptions);
    Texte(s, "comm", j.m_Commentaire);
    Texte(s, "nat", j.m_Nationalite);
    Champ(s, "nbeq", j.m_NbEquipiers);
    for (const std::int16_t m : j.m_Equipiers)
        Champ(s, "eq", m);
    Masques(s, j.m_Disponibilites, jours);
    s += '\n';
}

// The tournament file's bytes of the document.
inline std::vector<std::uint8_t> Octets(CDocVantrel& doc) {
    CArchiveMemoire memoire;
    doc.Serialize(memoire);
    return memoire.Octets();
}

inline std::string Decrire(CDocVantrel& doc);

// The state as saving the tournament and opening it again gives it: the
// dump of a document read from the tournament's file bytes, with a digest
// of that document's own bytes. What a reading makes again (ranks in
// groups, categories, team rankings, a group's outgoing players) is then
// the same on both sides whatever the edits left in memory.
inline std::string Etat(CDocVantrel& doc) {
    CArchiveMemoire image(Octets(doc));
    CDocVantrel lu(doc.GetTypes(), 0);
    lu.Serialize(image);
    return Decrire(lu);
}

inline std::string Decrire(CDocVantrel& doc) {
    std::string s;
    // The file first: whatever it holds that the lines below miss.
    {
        std::uint64_t h = 1469598103934665603ull;
        const std::vector<std::uint8_t> octets = Octets(doc);
        for (const std::uint8_t o : octets)
            h = (h ^ o) * 1099511628211ull;
        Champ(s, "fichier", static_cast<long long>(octets.size()));
        Champ(s, "empreinte", static_cast<long long>(h >> 1));
        s += '\n';
    }
    Champ(s, "id", doc.GetIdentifiant());
    Texte(s, "type", doc.GetNomType());
    Champ(s, "genre", doc.m_Genre);
    const InfosTournoi& i = doc.m_Infos;
    Champ(s, "debut", i.m_Debut.GetValeur());
    Champ(s, "fin", i.m_Fin.GetValeur());
    for (const std::string_view t :
         {i.m_Nom.Get(), i.m_Homologation.Get(), i.m_Club.Get(), i.m_AdresseClub1.Get(),
          i.m_AdresseClub2.Get(), i.m_Ligue.Get(), i.m_JugeArbitre.Get(),
          i.m_AdresseJugeArbitre1.Get(), i.m_AdresseJugeArbitre2.Get()})
        Texte(s, "info", t);
    Champ(s, "options", i.m_Option1 * 1000000LL + i.m_AfficherRangsPoule * 1000 + i.m_Option3);
    Champ(s, "courts", doc.m_NbCourts);
    const int jours = NbJoursPlanning(doc.m_Infos);
    s += '\n';
    for (std::size_t c = 0; c < doc.m_Courts.size(); ++c) {
        s += "court" + std::to_string(c) + ": ";
        Texte(s, "nom", doc.m_Courts[c].m_Nom);
        Masques(s, doc.m_Courts[c].m_Disponibilites, jours);
        s += '\n';
    }
    for (int j = 0; j < doc.GetNbJoueurs(); ++j) {
        s += "joueur" + std::to_string(j) + ": ";
        Joueur(s, *doc.GetJoueur(j), jours);
    }
    for (int e = 0; e < doc.GetNbEpreuves(); ++e) {
        const CEpreuve& ep = *doc.GetEpreuve(e);
        s += "epreuve" + std::to_string(e) + ": ";
        Champ(s, "flags", ep.m_Flags);
        Champ(s, "cat", ep.m_Categorie.IsNul() ? -1 : ep.m_Categorie->GetCode());
        Classement(s, "max", ep.m_ClassementMax);
        Champ(s, "consolation", ep.m_Consolation);
        Champ(s, "debut", ep.m_Debut.GetValeur());
        Champ(s, "fin", ep.m_Fin.GetValeur());
        Champ(s, "modif", ep.m_DateModif.GetValeur());
        Champ(s, "format", ep.m_FormatMatch.IsNul() ? -1 : ep.m_FormatMatch->GetCle());
        Champ(s, "couleur", ep.m_Couleur);
        Champ(s, "id", ep.m_Identifiant);
        s += '\n';
        for (int t = 0; t < ep.GetNbTableaux(); ++t) {
            s += "  tableau" + std::to_string(t) + ": ";
            Tableau(s, *ep.GetTableau(t));
        }
    }
    return s;
}

// Empty when the states are equal, else their first differing lines.
inline std::string Ecart(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::string ecart;
    std::size_t i = 0;
    std::size_t j = 0;
    int lignes = 0;
    while ((i < a.size() || j < b.size()) && lignes < 3) {
        const std::size_t fi = std::min(a.find('\n', i), a.size());
        const std::size_t fj = std::min(b.find('\n', j), b.size());
        const std::string la = a.substr(i, fi - i);
        const std::string lb = b.substr(j, fj - j);
        if (la != lb) {
            ecart += "\n- " + la.substr(0, 400) + "\n+ " + lb.substr(0, 400);
            ++lignes;
        }
        i = fi + 1;
        j = fj + 1;
    }
    return ecart;
}

} // namespace etat
