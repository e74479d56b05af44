#pragma once

#include "model/date.h"
#include "model/objettype.h"

class CCategorie : public CObjetEnumerable<ICategorie, TYPE_CATEGORIE> {
public:
    explicit CCategorie(IObjectFactory* types = nullptr) : CObjetEnumerable(types) {}
    CCategorie(IObjectFactory* types, std::int16_t code, std::uint8_t sexe)
        : CObjetEnumerable(types) {
        if (m_pObjet) m_pObjet->SetCode(code, sexe);
    }
    CCategorie(IObjectFactory* types, const CDate& naissance, std::uint8_t sexe)
        : CObjetEnumerable(types) {
        SetNaissance(naissance, sexe);
    }

    // The category of a player born on that date, at the start of the
    // current tournament (today when it has no start date).
    void SetNaissance(const CDate& naissance, std::uint8_t sexe);
    // A youth category (its upper age is below 18).
    bool IsJeune() const;

    void Serialize(CArchive& ar) { SerializeObjet(ar); }
};
