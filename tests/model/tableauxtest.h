#pragma once
// Draws for the draw tests: shapes with empty boxes, events made of linked
// draws, rankings by name, and the active document the edits refer to.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/classement.h"
#include "model/documentactif.h"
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

// Ranking a group asks only whether it is done for a document.
inline const CDocVantrel* UnDocument() {
    static char document;
    return reinterpret_cast<const CDocVantrel*>(&document);
}

// Base of the fixtures: the tennis type is the current one, and every
// object made through it is gone at the end.
class Fixture {
protected:
    ~Fixture() { EXPECT_EQ(VtrObjetsVivants(), vivantsAvant); }

    CTypesTennis types;
    CContexteTypes courants{&types, 0};
    std::int32_t vivantsAvant = VtrObjetsVivants();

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
