#pragma once
// The player summons: one entry per player (a team's members one each)
// per planned match, taken out by name, then date, then time.

#include <cstdint>
#include <string>
#include <vector>

#include "print/printpack/noyau/contexte.h"
#include "print/printpack/noyau/feuille.h"

namespace vtr::printpack {

struct CConvocation {
    int joueur = -1;
    std::string nom;        // "surname first", at most 80 characters
    std::string telephones; // "phone 1 - phone 2"
    std::string date;       // the match's date text
    std::string heure;      // "hh:mm"
    std::string code;       // the event's short code
    int etat = 0;           // the summons state of his side
    int ligneListe = 0;     // his list position + 1 (above 0: shown)
    int dateCle = 0;        // year, month, day for ordering
};

class CListeConvocations {
public:
    explicit CListeConvocations(const Contexte& c) : c_(c) {}
    // The entries of both players of a planned match of this tournament.
    void Ajouter(const DllCreneau& match);
    bool ExtrairePremier(CConvocation& out);
    int GetNombre() const { return static_cast<int>(entrees_.size()); }
    void Vider();

private:
    void Trier();
    const Contexte& c_;
    std::vector<CConvocation> entrees_; // in the order added
    std::vector<bool> pris_;
    std::vector<std::uint32_t> ordre_;
    std::size_t prochain_ = 0;
    bool trie_ = false;
};

// The days the summons cover.
struct FenetreConvocations {
    int premier = 0;
    int dernier = -1;
    int options = 25;
    int nbJours = 5;
    bool futurSeulement = false;
    int Jours() const;
};
FenetreConvocations CalculerFenetre(const Contexte& c, int courts);
// The entries of the window in order (in selection mode only the players
// shown in the host's list).
std::vector<CConvocation> EntreesConvocations(const Contexte& c, const FenetreConvocations& f,
                                              int courts, int mode);
void DessinerConvocations(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                          int mode, const FenetreConvocations& f,
                          const std::vector<CConvocation>& entrees);

} // namespace vtr::printpack
