#pragma once
// A host for the print plug-ins' tests: a tournament held in plain records
// that the host functions hand out as the real host does (size word kept,
// refusal past the end), a planning by day and court, a selection and the
// messages window's lines.

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "plugin-sdk/fonctionshote.h"

namespace factice {

struct Message {
    std::string texte;
    bool ref = false;
    DllSelection sel{};
};

struct Monde {
    DllTournoi tournoi{};
    std::vector<DllJoueur> joueurs;
    std::vector<DllEpreuve> epreuves;
    std::map<std::pair<int, int>, DllTableau> tableaux;
    std::map<std::tuple<int, int, int>, DllBoite> boites;
    int courts = 0;
    std::map<std::pair<int, int>, std::vector<DllCreneau>> planning; // (day, court)
    DllSelection selection{};
    bool selectionOk = true;
    std::vector<Message> messages;
    std::vector<DllMenu> menus;
    std::vector<std::string> textesMenus;
    IObjectFactory* types = nullptr;
    VtrDocument jeton = 7;
};

Monde& M();
// A fresh world and a host table over it.
FonctionsHote Table(std::uint32_t version = VERSION_HOTE);
void Reinitialiser();

// Helpers to build a tournament.
DllJoueur& Joueur(const char* nom, const char* prenom, const char* classement = "",
                  char sexe = 'H');
DllJoueur& Equipe(const char* nom, std::initializer_list<int> membres);
DllEpreuve& Epreuve(const char* nom, char sexe = 'H');
DllTableau& Tableau(int e, int t, int type, int colonnes, int sortants = 1);
DllBoite& Boite(int e, int t, int b, int joueur = -1);
// Plans box b of (e, t) on a day and court at a time "hh:mm" (or "14h30").
DllCreneau& Planifier(int jour, int court, int e, int t, int b, const char* date,
                      const char* heure);

template <std::size_t N> void Ecrire(char (&champ)[N], const char* texte) {
    std::memset(champ, 0, N);
    std::strncpy(champ, texte, N - 1);
}

std::vector<std::string> Textes();

} // namespace factice
