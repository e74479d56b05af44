/*
 * Turns the host's planning records into the lists that the printed sheets need. The slots of a
 * day are gathered court by court into a sorting list and drawn out again as one sequence. Nothing
 * is kept between calls, and a refused read shows up as -1 or as a shorter list.
 */
#include "print/printpack/noyau/planning.h"

#include <string>

#include "print/common/listecreneaux.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/contexte.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

std::vector<DllCreneau> MatchesDuJour(const Contexte& c, int jour, int courts) {
    CListeCreneaux liste;
    // Court -1 is read as well as courts 0 to courts - 1. On a court the first slot refused ends
    // the reading.
    for (int court = -1; court < courts; ++court) {
        DllCreneau rec;
        for (int slot = 0; slot < 0x7FFF && LireCreneau(c.doc, c.hote, jour, court, slot, rec);
             ++slot) {
            if (c.AuMoins(kHote0906) && rec.document != c.doc) continue;
            // The time is rewritten before Ajouter, so the list sorts and returns one form of it.
            std::string heure(Texte(rec.boiteMatch.heure));
            FormaterHeure(heure);
            Copier(rec.boiteMatch.heure, heure);
            liste.Ajouter(rec);
        }
    }
    std::vector<DllCreneau> out;
    out.reserve(static_cast<std::size_t>(liste.GetNombre()));
    DllCreneau rec;
    while (liste.ExtrairePremier(rec))
        out.push_back(rec);
    return out;
}

int DernierJourPlanifie(const Contexte& c, int courts) {
    int dernier = -1;
    // The search goes on past empty days up to day 364, and slot 0 alone tells whether a court has
    // something.
    for (int jour = 0; jour < 365; ++jour)
        for (int court = -1; court < courts; ++court) {
            DllCreneau rec;
            if (LireCreneau(c.doc, c.hote, jour, court, 0, rec)) {
                dernier = jour;
                break;
            }
        }
    return dernier;
}

int JourSelectionne(const Contexte& c) {
    DllSelection s;
    if (!LireSelection(c.doc, c.hote, s)) return -1;
    if (!(s.vues & VUE_PLANNING) || s.jour < 0) return -1;
    return s.jour;
}

const char* MarqueConvocation(int etat) {
    switch (etat) {
    case 1:
        return "X";
    case 2:
        return "R";
    default:
        return " ";
    }
}

std::vector<DllJoueur> Personnes(const Contexte& c, int joueur) {
    std::vector<DllJoueur> out;
    DllJoueur j;
    if (joueur < 0 || !LireJoueur(c.doc, c.hote, joueur, j)) return out;
    if (j.equipe != 1) {
        out.push_back(j);
        return out;
    }
    int n = j.nbEquipiers;
    // Held between 0 and 5 before it indexes equipiers: 7 gives 5, and -2 gives an empty result.
    if (n < 0) n = 0;
    if (n > 5) n = 5;
    for (int k = 0; k < n; ++k) {
        DllJoueur m;
        if (LireJoueur(c.doc, c.hote, j.equipiers[k], m)) out.push_back(m);
    }
    return out;
}

} // namespace vtr::printpack
