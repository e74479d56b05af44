#pragma once
// The planning file sent to the companion program: one day's matches of
// this tournament with their boxes and the box each winner goes to, and
// the players of those matches, through the host functions only.

#include <cstdint>
#include <string>

#include "filters/common/ecrivaintournoi.h"
#include "print/common/listecreneaux.h"
#include "tools/toolbox/quilmetlistes.h"

namespace vtr::quilmet {

// What the host offers, from its table's size and interface version.
struct CapacitesQuilmet {
    bool longs = false;     // 0.9.9.7: long licence and rankings
    bool montants = false;  // 0.9.9.8: cash and cheque amounts
    bool identites = false; // 0.9.9.9: identifiers of tournament, events, draws
};
CapacitesQuilmet LireCapacites(const FonctionsHote* hote);

// The knock-out draw types; a group is 2 or more.
inline constexpr int kTypePoule = 2;

// The box the winner of a match goes to.
struct BoiteSuivante {
    int tableau = -1;
    int boite = -1;
};
// None in a group or after a final that qualifies no one; else the parent
// box, or for an outgoing qualifier n the box fed by the incoming
// qualifier n of the event's next draw.
BoiteSuivante TrouverBoiteSuivante(VtrDocument doc, FonctionsHote* hote, int epreuve, int tableau,
                                   int boite);

// The short label of an event: for the French federation its letters
// ("G", "D", "Mx", "DM"...) and age, else its sex letter and age category.
std::string LibelleEpreuvePlanning(const DllEpreuve& epreuve, bool fft);

class CEcrivainPlanning : public CEcrivainTournoi {
public:
    CEcrivainPlanning(const std::string& chemin, VtrDocument document, FonctionsHote* hote,
                      CapacitesQuilmet capacites);

    // The whole file: header, tournament, events, courts, the matches in
    // time order (emptying the list), their players by surname.
    void EcrirePlanning(const std::string& date, int jour, const std::string& version,
                        vtr::extension::CListeCreneaux& matches, int duree, int debut, int fin);

private:
    void EcrireTournoi();
    void EcrireEpreuves();
    void EcrireCourts();
    void EcrireMatch(const DllCreneau& creneau);
    void EcrireCote(const DllCreneau& creneau, int boite, int joueur, bool poule);
    void EcrireJoueur(const DllJoueur& joueur);
    void CollecterJoueurs(int index, int profondeur);

    CapacitesQuilmet m_Capacites;
    DllTournoi m_Tournoi{};
    bool m_Fft = false;
    CListeJoueursPlanning m_Joueurs;
};

} // namespace vtr::quilmet
