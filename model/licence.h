/*
 * Wraps a ranking type's licence object, leaving construction and serialization to CObjetType.
 */
#pragma once

#include "model/objettype.h"

class CLicence : public CObjetType<ILicence, TYPE_LICENCE> {
public:
    explicit CLicence(IObjectFactory* types = nullptr) : CObjetType(types) {}
    void Serialize(CArchive& ar) { SerializeObjet(ar); }
};
