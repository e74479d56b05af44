#pragma once
// The ranking type that objects built without a factory belong to. A
// document makes its own type current while it reads or writes itself, so
// that boxes, players and draws created by the archive get that document's
// type, and so does the reference date of age categories.

#include <cstdint>

#include "plugin-sdk/typesobjets.h"

IObjectFactory* GetTypesCourants();
void SetTypesCourants(IObjectFactory* types);

// Packed date of the start of the current tournament, 0 when it has none
// (age categories are then computed at today's date).
std::uint32_t GetDateReferenceCourante();
void SetDateReferenceCourante(std::uint32_t date);

// Makes a type and reference date current for the life of the object.
class CContexteTypes {
public:
    CContexteTypes(IObjectFactory* types, std::uint32_t dateReference);
    ~CContexteTypes();
    CContexteTypes(const CContexteTypes&) = delete;
    CContexteTypes& operator=(const CContexteTypes&) = delete;

private:
    IObjectFactory* m_typesAvant;
    std::uint32_t m_dateAvant;
};
