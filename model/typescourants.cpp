#include "model/typescourants.h"

namespace {
IObjectFactory* typesCourants = nullptr;
std::uint32_t dateReference = 0;
} // namespace

IObjectFactory* GetTypesCourants() { return typesCourants; }
void SetTypesCourants(IObjectFactory* types) { typesCourants = types; }
std::uint32_t GetDateReferenceCourante() { return dateReference; }
void SetDateReferenceCourante(std::uint32_t date) { dateReference = date; }

CContexteTypes::CContexteTypes(IObjectFactory* types, std::uint32_t date)
    : m_typesAvant(typesCourants), m_dateAvant(dateReference) {
    typesCourants = types;
    dateReference = date;
}

CContexteTypes::~CContexteTypes() {
    typesCourants = m_typesAvant;
    dateReference = m_dateAvant;
}
