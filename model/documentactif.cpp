/*
 * Holds one unowned pointer to the active tournament; overlapping CDocumentActifFixe objects must
 * end in reverse order to restore it.
 */
#include "model/documentactif.h"

namespace {
CDocVantrel* g_actif = nullptr;
}

CDocVantrel* GetDocumentActif() {
    return g_actif;
}

void SetDocumentActif(CDocVantrel* document) {
    g_actif = document;
}

CDocumentActifFixe::CDocumentActifFixe(CDocVantrel* document) : m_avant(g_actif) {
    g_actif = document;
}

CDocumentActifFixe::~CDocumentActifFixe() {
    g_actif = m_avant;
}
