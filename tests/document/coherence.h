/*
 * Two independent passes over a const document. Verifier follows stored indices and pointers and
 * reports those that lead nowhere as test failures. Prendre turns the same references into text
 * keyed by names and identifiers, so two results stay comparable after an operation has shifted
 * the indices. A caller takes one Photo before removing a player and one after, then hands both to
 * ComparerApresJoueur with the name of the player who left. Names serve as keys, so players and
 * teams need distinct names for the comparison to mean anything.
 */
#pragma once
// Checks of a whole tournament: every index it holds names something that
// exists (boxes, team members, registrations, message lines, courts,
// current matches, the planning cache, the links of draws), and a picture
// of what each reference names, by name, to compare before and after an
// operation.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/docvantrel.h"

namespace coherence {

// Gives an empty string when GetJoueur finds nobody, so callers can pass an index that means no
// player.
inline std::string Nom(const CDocVantrel& doc, int j) {
    const CJoueur* joueur = doc.GetJoueur(j);
    return joueur ? joueur->m_Nom.GetTexte() : std::string();
}

// Adds a failure for every dangling index; true when there was none.
inline bool Verifier(const CDocVantrel& doc) {
    int fautes = 0;
    const auto faute = [&](const std::string& ou) {
        // Stops reporting after ten failures to keep the output readable, but goes on counting, so
        // the result is still false.
        if (++fautes <= 10) ADD_FAILURE() << ou;
    };
    const int nj = doc.GetNbJoueurs();
    const int ne = doc.GetNbEpreuves();
    for (int j = 0; j < nj; ++j) {
        const CJoueur& joueur = *doc.GetJoueur(j);
        // Bits from ne upwards must be zero: with 30 events, bits 30 and 31. The test on 32 comes
        // first because shifting a 32-bit value by its full width is undefined.
        if (ne < 32 && (joueur.m_Inscriptions >> ne) != 0)
            faute("registration beyond the events, player " + std::to_string(j));
        if (joueur.m_NbEquipiers < 0 || joueur.m_NbEquipiers > CJoueur::NB_EQUIPIERS_MAX)
            faute("member count of " + std::to_string(j));
        for (int k = 0; k < CJoueur::NB_EQUIPIERS_MAX; ++k) {
            const int m = joueur.m_Equipiers[static_cast<std::size_t>(k)];
            // Slots past the member count must hold -1; slots within it hold -1 or a valid index.
            // With a count of 2, slots 0 and 1 may name players and slot 2 onwards must be -1.
            if (k >= joueur.m_NbEquipiers ? m != -1 : (m != -1 && (m < 0 || m >= nj)))
                faute("member slot " + std::to_string(k) + " of " + std::to_string(j));
        }
        if (!joueur.m_MatchCourant.IsVide() && !joueur.m_MatchCourant.GetBoite(doc))
            faute("current match of " + std::to_string(j));
    }
    for (int e = 0; e < ne; ++e) {
        const CEpreuve& epreuve = *doc.GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            // Compares addresses, so a draw that was moved or inserted without relinking its
            // neighbours fails here. At both ends the link must equal what GetTableau returns for
            // an index just outside the range.
            if (tableau.m_Precedent != epreuve.GetTableau(t - 1) ||
                tableau.m_Suivant != epreuve.GetTableau(t + 1))
                faute("links of draw " + std::to_string(t));
            for (int b = 0; b < tableau.GetNbBoites(); ++b) {
                const CBoite& boite = *tableau.GetBoite(b);
                if (boite.m_Joueur != -1 && (boite.m_Joueur < 0 || boite.m_Joueur >= nj))
                    faute("player of box " + std::to_string(e) + "/" + std::to_string(t) + "/" +
                          std::to_string(b));
                if (!tableau.IsBoiteJoueur(b) && boite.m_Court != -1 &&
                    (boite.m_Court < 0 || boite.m_Court >= doc.m_NbCourts))
                    faute("court of box " + std::to_string(b));
            }
        }
    }
    const CLignesMessages& lignes = doc.GetMessages();
    for (int i = 0; i < lignes.GetNbLignes(); ++i) {
        const ReferenceMessage& r = lignes.GetLigne(i)->m_Reference;
        if (r.GetJoueur() != ReferenceMessage::JOUEUR_AUCUN && r.GetJoueur() >= nj)
            faute("player of line " + std::to_string(i));
        // A reference narrows from event to draw to box, so the check stops at the first level
        // that is absent.
        if (r.GetEpreuve() == ReferenceMessage::EPREUVE_AUCUNE) continue;
        const CEpreuve* epreuve = doc.GetEpreuve(r.GetEpreuve());
        if (!epreuve) {
            faute("event of line " + std::to_string(i));
            continue;
        }
        if (r.GetTableau() == ReferenceMessage::TABLEAU_AUCUN) continue;
        const CTableau* tableau = epreuve->GetTableau(r.GetTableau());
        if (!tableau)
            faute("draw of line " + std::to_string(i));
        else if (r.GetBoite() != ReferenceMessage::BOITE_AUCUNE && !tableau->GetBoite(r.GetBoite()))
            faute("box of line " + std::to_string(i));
    }
    // The cache is examined only while it is flagged valid; its contents mean nothing otherwise.
    if (doc.m_PlanningValide) {
        // The bound is inclusive: with 15 courts, rows 0 to 15 are read, one more than there are
        // courts.
        for (int c = 0; c <= doc.m_NbCourts; ++c)
            for (int d = 0; d < doc.m_NbJours; ++d) {
                const CreneauxJour& cellule = doc.m_Courts[static_cast<std::size_t>(c)]
                                                  .m_Planning[static_cast<std::size_t>(d)];
                if (cellule.m_Nb < 0 || cellule.m_Nb > CreneauxJour::NB_CRENEAUX_MAX)
                    faute("planning cell count");
                // The second bound keeps the loop inside the array even when the count just
                // reported is too large.
                for (int k = 0; k < cellule.m_Nb && k < CreneauxJour::NB_CRENEAUX_MAX; ++k)
                    if (!cellule.m_Creneaux[static_cast<std::size_t>(k)].GetBoite())
                        faute("planning entry");
            }
    }
    return fautes == 0;
}

// What every reference names, by the names of players, events (their
// identifiers) and draws (their identifiers).
struct Photo {
    // Box key from CleBoite to player name; an empty box has no entry.
    std::map<std::string, std::string> boites;
    // Team name to member names, in slot order.
    std::map<std::string, std::vector<std::string>> equipes;
    // Leading word of the message to its target, such as "L12" to "JOUEUR5@103/7/2".
    std::map<std::string, std::string> lignes;
    // Player name to the sum of the identifiers of the events entered: 100, 106 and 112 give 318.
    // The sum does not depend on event positions, unlike the raw bits.
    std::map<std::string, std::uint32_t> inscriptions;
};

// Uses identifiers for event and draw because their positions can change; the box keeps its index
// within the draw.
inline std::string CleBoite(const CEpreuve& e, const CTableau& t, int b) {
    return std::to_string(e.m_Identifiant) + "/" + std::to_string(t.m_Identifiant) + "/" +
           std::to_string(b);
}

inline Photo Prendre(const CDocVantrel& doc) {
    Photo p;
    for (int e = 0; e < doc.GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *doc.GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            for (int b = 0; b < tableau.GetNbBoites(); ++b)
                if (tableau.GetBoite(b)->m_Joueur != -1)
                    p.boites[CleBoite(epreuve, tableau, b)] =
                        Nom(doc, tableau.GetBoite(b)->m_Joueur);
        }
    }
    for (int j = 0; j < doc.GetNbJoueurs(); ++j) {
        const CJoueur& joueur = *doc.GetJoueur(j);
        std::uint32_t ids = 0;
        for (int e = 0; e < doc.GetNbEpreuves(); ++e)
            if (joueur.IsInscrit(e)) ids += doc.GetEpreuve(e)->m_Identifiant;
        p.inscriptions[joueur.m_Nom.GetTexte()] = ids;
        if (!joueur.IsEquipe()) continue;
        // Creates the entry even for a team without members, so the later lookup by team name
        // finds an empty list.
        auto& membres = p.equipes[joueur.m_Nom.GetTexte()];
        for (int k = 0; k < joueur.GetNbEquipiers(); ++k)
            membres.push_back(Nom(doc, joueur.GetEquipier(k)));
    }
    const CLignesMessages& lignes = doc.GetMessages();
    for (int i = 0; i < lignes.GetNbLignes(); ++i) {
        const LigneMessage& l = *lignes.GetLigne(i);
        const ReferenceMessage& r = l.m_Reference;
        // With no player the name is empty and the target starts with "@".
        std::string cible = Nom(doc, r.GetJoueur());
        if (const CEpreuve* e = doc.GetEpreuve(r.GetEpreuve())) {
            cible += "@" + std::to_string(e->m_Identifiant);
            if (const CTableau* t = e->GetTableau(r.GetTableau()))
                cible +=
                    "/" + std::to_string(t->m_Identifiant) + "/" + std::to_string(r.GetBoite());
        }
        // The tournament's own lines ("L" and a number) have distinct texts.
        const std::string cle = l.m_Texte.substr(0, l.m_Texte.find(' '));
        // The key is the text up to the first space, or all of it when there is none. Other
        // messages are left out of the picture.
        if (cle.size() > 1 && cle[0] == 'L' && cle[1] >= '0' && cle[1] <= '9')
            p.lignes[cle] = cible;
    }
    return p;
}

// After the player of that name left: everything else names what it named.
inline void ComparerApresJoueur(const Photo& avant, const Photo& apres, const std::string& parti) {
    for (const auto& [cle, nom] : avant.boites) {
        const auto it = apres.boites.find(cle);
        // Prendre skips empty boxes, so a missing key is how a vacated box shows.
        if (nom == parti) {
            EXPECT_TRUE(it == apres.boites.end()) << cle;
        } else if (it != apres.boites.end()) {
            EXPECT_EQ(it->second, nom) << cle;
        } else {
            ADD_FAILURE() << "box " << cle << " lost " << nom;
        }
    }
    for (const auto& [equipe, membres] : avant.equipes) {
        if (equipe == parti) continue;
        std::vector<std::string> attendus;
        for (const std::string& m : membres)
            if (m != parti) attendus.push_back(m);
        // The remaining members must close up in their old order: A, B, C without B becomes A, C.
        // A team that vanished makes at() throw, which fails the test.
        EXPECT_EQ(apres.equipes.at(equipe), attendus) << equipe;
    }
    for (const auto& [texte, cible] : avant.lignes) {
        const auto it = apres.lignes.find(texte);
        // Takes the player part before "@". The test for an empty name keeps lines about no player
        // from counting as lines about the one who left.
        const bool nommait = cible.substr(0, cible.find('@')) == parti && !parti.empty();
        if (nommait) {
            // Lines naming the departed player must be gone, while the others must keep exactly
            // the same target.
            EXPECT_TRUE(it == apres.lignes.end()) << texte;
        } else {
            EXPECT_TRUE(it != apres.lignes.end() && it->second == cible) << texte;
        }
    }
    for (const auto& [nom, ids] : avant.inscriptions) {
        if (nom != parti) {
            EXPECT_EQ(apres.inscriptions.at(nom), ids) << nom;
        }
    }
}

} // namespace coherence
