/*
 * Builds the list of players to call from scheduled matches and hands it out in sorted order.
 * Ajouter stores one entry per person, Trier orders the indices of those not yet taken, and
 * ExtrairePremier walks that order and marks what it gives out. Entries stay in place until Vider,
 * so the indices held in ordre_ and pris_ remain valid.
 */
#include <algorithm>

#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "print/printpack/noyau/convocations.h"
#include "print/printpack/noyau/formatage.h"
#include "print/printpack/noyau/planning.h"

namespace vtr::printpack {

using namespace vtr::extension;
using vtr::extension::Texte;

void CListeConvocations::Ajouter(const DllCreneau& m) {
    if (c_.AuMoins(kHote0906) && m.document != c_.doc) return;
    DllEpreuve e;
    LireEpreuve(c_.doc, c_.hote, m.epreuve, e);
    const std::string code = FormaterCodeEpreuve(c_, e);
    const bool grouper = c_.IsTypeFF();
    int j = 0, mo = 0, a = 0;
    const std::string date(Texte(m.boiteMatch.dateLongue));
    DecouperDate(date, j, mo, a);
    std::string heure(Texte(m.boiteMatch.heure));
    FormaterHeure(heure);
    // Each side keeps its own notification state, which goes to everyone listed for that side.
    const std::pair<int, int> cotes[2] = {{m.joueur1, m.boiteMatch.notifie1},
                                          {m.joueur2, m.boiteMatch.notifie2}};
    for (auto [joueur, etat] : cotes) {
        // A negative index marks a side without a player.
        if (joueur < 0) continue;
        for (const DllJoueur& p : Personnes(c_, joueur)) {
            CConvocation cv;
            cv.joueur = p.index;
            cv.nom = std::string(Texte(p.nom)) + " " + std::string(Texte(p.prenom));
            if (cv.nom.size() > 80) cv.nom.resize(80);
            const std::string t1 = grouper ? GrouperChiffres(Texte(p.telephone1))
                                           : std::string(Texte(p.telephone1));
            const std::string t2 = grouper ? GrouperChiffres(Texte(p.telephone2))
                                           : std::string(Texte(p.telephone2));
            cv.telephones = t1;
            if (!t1.empty() && !t2.empty()) cv.telephones += " - " + t2;
            cv.date = date.substr(0, 11);
            cv.heure = heure.substr(0, 5);
            cv.code = code;
            cv.etat = etat;
            cv.ligneListe = p.ligneListe;
            // Year, month and day in one number, so that dates compare in calendar order: 14, 3
            // and 2024 give 20240314.
            cv.dateCle = a * 10000 + mo * 100 + j;
            entrees_.push_back(std::move(cv));
        }
    }
    // A new entry makes the order stale; the next extraction sorts again.
    trie_ = false;
}

void CListeConvocations::Trier() {
    ordre_.clear();
    // Only the new entries get false. Those already handed out keep their mark and are left out of
    // the new order.
    pris_.resize(entrees_.size(), false);
    for (std::uint32_t i = 0; i < entrees_.size(); ++i)
        if (!pris_[i]) ordre_.push_back(i);
    std::sort(ordre_.begin(), ordre_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const CConvocation& x = entrees_[a];
        const CConvocation& y = entrees_[b];
        if (const int c = x.nom.compare(y.nom); c != 0) return c < 0;
        if (x.dateCle != y.dateCle) return x.dateCle < y.dateCle;
        if (const int c = x.heure.compare(y.heure); c != 0) return c < 0;
        // Indices differ, so this last test also leaves no two entries equal.
        return a > b; // the one added last first
    });
    prochain_ = 0;
    trie_ = true;
}

bool CListeConvocations::ExtrairePremier(CConvocation& out) {
    if (!trie_) Trier();
    while (prochain_ < ordre_.size()) {
        const std::uint32_t i = ordre_[prochain_++];
        if (pris_[i]) continue;
        pris_[i] = true;
        out = entrees_[i];
        return true;
    }
    return false;
}

void CListeConvocations::Vider() {
    entrees_.clear();
    pris_.clear();
    ordre_.clear();
    prochain_ = 0;
    trie_ = false;
}

} // namespace vtr::printpack
