/*
 * Wraps a score object obtained through a type factory: the text and outcome flags are set only if
 * there is an object, and reading and writing go through SerializeObjet.
 */
#pragma once

#include "model/objettype.h"

class CScore : public CObjetType<IScore, TYPE_SCORE> {
public:
    explicit CScore(IObjectFactory* types = nullptr) : CObjetType(types) {}
    CScore(IObjectFactory* types, const char* texte, bool walkOver, bool abandon,
           bool vainqueurDefaillant)
        : CObjetType(types) {
        if (m_pObjet) m_pObjet->SetTexte(texte, walkOver, abandon, vainqueurDefaillant);
    }
    void Serialize(CArchive& ar) { SerializeObjet(ar); }
};
