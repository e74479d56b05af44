#include "model/boitesauvee.h"

#include "model/docvantrel.h"
#include "model/tableau.h"

namespace {

template <class Garder>
std::vector<CBoiteSauvee> Sauver(const CDocVantrel& document, Garder garder) {
    std::vector<CBoiteSauvee> boites;
    for (int e = 0; e < document.GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *document.GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            for (int b = 0; b < tableau.GetNbBoites(); ++b)
                if (garder(tableau, b))
                    boites.emplace_back(*tableau.GetBoite(b),
                                        ReferenceBoite{static_cast<std::int16_t>(e),
                                                       static_cast<std::int16_t>(t),
                                                       static_cast<std::int16_t>(b)});
        }
    }
    return boites;
}

} // namespace

std::vector<CBoiteSauvee> SauverBoitesJoueur(const CDocVantrel& document, int joueur) {
    // Every box, those before the first usable one included: the deletion
    // empties them all.
    return Sauver(document, [&](const CTableau& tableau, int b) {
        return tableau.GetBoite(b)->m_Joueur == joueur;
    });
}

std::vector<CBoiteSauvee> SauverBoitesCourt(const CDocVantrel& document, int court) {
    // Every box that names the court, planned on a tournament day or not:
    // the planning cache holds only some of them.
    return Sauver(document, [&](const CTableau& tableau, int b) {
        return !tableau.IsBoiteJoueur(b) && tableau.GetBoite(b)->m_Court == court;
    });
}

void RestaurerBoites(CDocVantrel& document, const std::vector<CBoiteSauvee>& boites) {
    for (const CBoiteSauvee& sauvee : boites)
        if (CBoite* boite = sauvee.m_Place.GetBoite(document))
            *boite = static_cast<const CBoite&>(sauvee);
}
