/*
 * Keeps one program-wide type pointer and one optional reference date. CContexteTypes saves both,
 * installs its own pair and restores the old pair when destroyed, so contexts must end in the
 * reverse order of their creation.
 */
#include "model/typescourants.h"

#include "model/docvantrel.h"
#include "model/documentactif.h"

namespace {
IObjectFactory* typesCourants = nullptr;
std::optional<std::uint32_t> dateReference;
} // namespace

IObjectFactory* GetTypesCourants() { return typesCourants; }
void SetTypesCourants(IObjectFactory* types) { typesCourants = types; }
std::uint32_t GetDateReferenceCourante() {
    // A context whose date is 0 still answers here: the optional holds a value, so the active
    // tournament is not asked.
    if (dateReference) return *dateReference;
    if (const CDocVantrel* actif = GetDocumentActif()) return actif->m_Infos.m_Debut.GetValeur();
    return 0;
}

CContexteTypes::CContexteTypes(IObjectFactory* types, std::uint32_t date)
    : m_typesAvant(typesCourants), m_dateAvant(dateReference) {
    typesCourants = types;
    dateReference = date;
}

CContexteTypes::~CContexteTypes() {
    typesCourants = m_typesAvant;
    dateReference = m_dateAvant;
}
