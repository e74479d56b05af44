#pragma once
// Not serialized as an object: its owners store its key.

#include "model/objettype.h"

class CFormatMatch : public CObjetEnumerable<IFormatMatch, TYPE_FORMAT_MATCH> {
public:
    explicit CFormatMatch(IObjectFactory* types = nullptr) : CObjetEnumerable(types) {}
    CFormatMatch(IObjectFactory* types, std::uint8_t cle) : CObjetEnumerable(types) {
        if (m_pObjet) m_pObjet->SetCle(cle);
    }
};
