#pragma once
// Draws for the draw tests: shapes with empty boxes, events made of linked
// draws, rankings by name, and the active document the edits refer to.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/chaines.h"
#include "model/classement.h"
#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/tableau.h"
#include "model/typescourants.h"
#include "tests/model/typestennis.h"

namespace tableauxtest {

// A draw of that type and shape, its boxes empty, of format key 0.
inline std::unique_ptr<CTableau> Creer(IObjectFactory* types, std::uint8_t type, int colonnes,
                                       int sortants, std::uint16_t identifiant = 7) {
    auto t = std::make_unique<CTableau>(types, identifiant);
    t->SetType(type);
    CFormatMatch format(types, 0);
    t->Redimensionner(colonnes, sortants, format, nullptr);
    return t;
}

// The draws of one event, in order; the later ones of a group carry m_Suite.
inline void Lier(std::initializer_list<CTableau*> tableaux) {
    CTableau* precedent = nullptr;
    for (CTableau* t : tableaux) {
        t->m_Precedent = precedent;
        t->m_Suivant = nullptr;
        if (precedent) precedent->m_Suivant = t;
        precedent = t;
    }
}

// A message line read back: the string it was made from (0 when none
// fits), and what it refers to (-1 for none).
struct Ligne {
    std::uint32_t id = 0;
    int joueur, epreuve, tableau, boite;
    std::string texte;
};

// The string of 2000 to 2999 the text was made from: the one whose fixed
// parts around %1 and %2 it holds in order, the longest when several do.
inline std::uint32_t IdDuTexte(const std::string& texte) {
    std::uint32_t meilleur = 0;
    std::size_t longueur = 0;
    for (const vtr::StringEntry& e : ChainesFrancaises()) {
        if (e.id < 2000 || e.id > 2999) continue;
        const std::string modele(e.text);
        std::vector<std::string> morceaux;
        std::size_t debut = 0;
        for (std::size_t p; (p = modele.find('%', debut)) != std::string::npos;) {
            morceaux.push_back(modele.substr(debut, p - debut));
            debut = p + 2;
        }
        morceaux.push_back(modele.substr(debut));
        if (texte.compare(0, morceaux[0].size(), morceaux[0]) != 0) continue;
        std::size_t pos = morceaux[0].size();
        bool ok = true;
        for (std::size_t k = 1; k < morceaux.size() && ok; ++k) {
            const std::size_t q = texte.find(morceaux[k], pos);
            ok = q != std::string::npos;
            if (ok) pos = q + morceaux[k].size();
        }
        // Without placeholders, nothing but a player's name may follow.
        if (ok && morceaux.size() == 1)
            ok = texte.size() == pos || texte.compare(pos, 2, " (") == 0;
        if (ok && modele.size() > longueur) {
            meilleur = e.id;
            longueur = modele.size();
        }
    }
    return meilleur;
}

// The document's lines, which go.
inline std::vector<Ligne> Lignes(CDocVantrel& document) {
    std::vector<Ligne> lignes;
    for (int i = 0; i < document.GetMessages().GetNbLignes(); ++i) {
        const LigneMessage& l = *document.GetMessages().GetLigne(i);
        const ReferenceMessage& r = l.m_Reference;
        lignes.push_back(
            {IdDuTexte(l.m_Texte),
             ReferenceMessage::Decoder(r.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN),
             ReferenceMessage::Decoder(r.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE),
             ReferenceMessage::Decoder(r.GetTableau(), ReferenceMessage::TABLEAU_AUCUN),
             ReferenceMessage::Decoder(r.GetBoite(), ReferenceMessage::BOITE_AUCUNE), l.m_Texte});
    }
    document.FermerMessages();
    return lignes;
}

inline std::vector<std::uint32_t> Ids(CDocVantrel& document) {
    std::vector<std::uint32_t> ids;
    for (const Ligne& l : Lignes(document))
        ids.push_back(l.id);
    return ids;
}

// Base of the fixtures: the tennis type is the current one, and every
// object made through it is gone at the end.
class Fixture {
    // First, so that it goes last, after the tournament and the draws.
    struct Vivants {
        std::int32_t avant = VtrObjetsVivants();
        ~Vivants() { EXPECT_EQ(VtrObjetsVivants(), avant); }
    } m_vivants;

protected:
    CTypesTennis types;
    CContexteTypes courants{&types, 0};
    // The tournament the edits refer to, active for the test.
    CDocVantrel doc{&types, 1};
    CDocumentActifFixe actif{&doc};

    std::vector<std::uint32_t> Ids() { return tableauxtest::Ids(doc); }

    CClassement Classement(const char* nom) {
        CClassement c(&types);
        c->SetTexte(nom, 0);
        return c;
    }
    // A score from the winner's side.
    CScore Score(const char* sets, bool wo = false, bool abandon = false) {
        return CScore(&types, sets, wo, abandon, false);
    }
};

} // namespace tableauxtest
