#pragma once
// Files of the companion program, built from the tree the exchange gives:
// what a referee's helper on the courts sends back.

#include <string>
#include <vector>

namespace compagnon {

struct Match {
    int epreuve = 0, tableau = 0, boite = 0;
    long idEpreuve = 0, idTableau = 0;
    int vainqueur = -1;
    std::string score;
    int prevenu = 0;
    std::string note;
};

struct Joueur {
    int id = 0;
    std::string type = "simple";
    std::string licence, nom, prenom, commentaire;
    std::string solde, cheque, especes;
    std::vector<int> equipiers;
};

struct Fichier {
    std::string source = "Quilmet";
    std::string version = "1.12.0.0";
    std::string date = "Mardi 02/06/2026";
    int jour = 1;
    long id = 0;
    std::string type = "TEST", nom, club, debut, fin;
    std::vector<Match> matches;
    int nbMatches = -1; // announced; -1: as many as there are
    std::vector<Joueur> joueurs;
    int nbJoueurs = -1;
};

// The file's bytes, lines ended by carriage return and line feed.
std::string Ecrire(const Fichier& f);

} // namespace compagnon
