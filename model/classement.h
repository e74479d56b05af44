/*
 * Wraps a ranking object from the type factory and serializes it through its base.
 */
#pragma once

#include "model/objettype.h"

class CClassement : public CObjetEnumerable<IClassement, TYPE_CLASSEMENT> {
public:
    explicit CClassement(IObjectFactory* types = nullptr) : CObjetEnumerable(types) {}
    void Serialize(CArchive& ar) { SerializeObjet(ar); }
};
