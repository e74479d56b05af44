#pragma once
// The planning file the companion program gives back, read forward in the
// order it holds its elements: header, tournament, the matches with their
// winners, scores, summons and notes, then the players it may have edited.
// Texts are cut to what the tournament's records keep; a missing number
// reads as CLecteurXml::kAbsent.

#include <cstdint>
#include <string>

#include "plugin-sdk/records.h"
#include "web/common/lecteurxml.h"

namespace vtr::quilmet {

struct EntetePlanning {
    std::string source;  // 20 characters kept
    std::string date;    // 40
    int jour = -1;       // 16 bits
    std::string version; // "a.b.c.d"
};

struct TournoiPlanning {
    long id = CLecteurXml::kAbsent;
    std::string type, nom, club, debut, fin;
};

struct MatchPlanning {
    int epreuve = -1, tableau = -1, boite = -1;
    long idEpreuve = CLecteurXml::kAbsent, idTableau = CLecteurXml::kAbsent;
    int vainqueur = CLecteurXml::kAbsent;
    std::string score; // 29 characters kept
    int prevenu = 0;   // 1: the players were told
    std::string note;  // 99 characters kept
};

class CLecteurPlanning : public CLecteurXml {
public:
    explicit CLecteurPlanning(const std::string& chemin);

    // False when there is no "planning" element.
    bool LireEntete(EntetePlanning& entete);
    // False when there is no "tournoi" element.
    bool LireTournoi(TournoiPlanning& tournoi);
    // The "matches" element and the count it announces.
    bool ChercherMatches(int& nombre);
    // The next match; false when it cannot be read whole.
    bool LireMatch(MatchPlanning& match);
    // The "joueurs" element and its count.
    bool ChercherJoueurs(int& nombre);
    // The next player into a record of the full size; false when it
    // cannot be read whole. The event bits are not read.
    bool LireJoueur(DllJoueur& joueur);

private:
    std::string Texte(const char* element, std::size_t maximum);
    float Montant(const char* element);
};

} // namespace vtr::quilmet
