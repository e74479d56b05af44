#pragma once
// The tournament as static HTML pages: an index, one page per draw, five
// sorted player lists and player records ten to a file, linked together
// and to a style sheet beside them. Every text of the records is escaped.

#include <cstdint>
#include <string>
#include <vector>

#include "filters/common/tournoilu.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr::html {

// Files of an export to path: base path (the path without the extension
// of its file name) and base name (its file name).
struct NomsPages {
    std::string base;
    std::string nom;
    explicit NomsPages(const std::string& chemin);
};

// "%s %s" for an individual; a team's name, or its members' surnames and
// initials joined by " | ".
std::string FormaterNomComplet(const DllJoueur& joueur, const std::vector<DllJoueur>& joueurs);
// "%s %c" for an individual, the full name for a team.
std::string FormaterNomCourt(const DllJoueur& joueur, const std::vector<DllJoueur>& joueurs);

// A file that could not be written: its path is reported.
struct EchecPage {
    std::string chemin;
};

class CExportHtml {
public:
    CExportHtml(VtrDocument doc, FonctionsHote* hote, const std::string& chemin);

    // Each writer stops at its first failure and tells which file failed.
    bool EcrireIndex(EchecPage& echec);
    bool EcrireListes(EchecPage& echec);
    bool EcrireFiches(EchecPage& echec);
    bool EcrireTableaux(EchecPage& echec);

    const NomsPages& Noms() const { return m_Noms; }

private:
    std::string Debut(const std::string& titre, const std::string& entete) const;
    std::string Lien(int joueur) const;
    std::string CelluleEntree(int e, int t, int b) const;
    std::string TexteResultat(const DllBoite& b) const;
    std::string PageTableau(int e, int t) const;
    void EcrireElimination(std::string& p, int e, int t) const;
    void EcrirePoule(std::string& p, int e, int t) const;
    std::string LienSortant(int e, int t, int q) const;
    const DllJoueur* Joueur(int j) const { return m_T.Joueur(j); }
    const filtres::TableauLu& Tableau(int e, int t) const { return *m_T.Tableau(e, t); }

    VtrDocument m_Doc;
    FonctionsHote* m_Hote;
    NomsPages m_Noms;
    std::string m_NomLien; // the base name as a link holds it
    bool m_Version0990 = false;
    filtres::TournoiLu m_T;
    const DllTournoi& m_Tournoi;
    const std::vector<DllJoueur>& m_Joueurs;
    const std::vector<filtres::EpreuveLue>& m_Epreuves;
};

} // namespace vtr::html
