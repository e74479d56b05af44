#pragma once
// The ranking type that objects built without a factory belong to. A
// document makes its own type current while it reads or writes itself, so
// that boxes, players and draws created by the archive get that document's
// type, and so does the reference date of age categories.

#include <cstdint>
#include <optional>

#include "plugin-sdk/typesobjets.h"

IObjectFactory* GetTypesCourants();
void SetTypesCourants(IObjectFactory* types);

// Packed date at which age categories are computed, 0 for today's date:
// the start of the tournament of the context below while one lives (the
// tournament being read, or the one a player is added to), else the start
// of the active tournament (the one shown), else 0.
std::uint32_t GetDateReferenceCourante();

// Makes a type and reference date current for the life of the object.
class CContexteTypes {
public:
    CContexteTypes(IObjectFactory* types, std::uint32_t dateReference);
    ~CContexteTypes();
    CContexteTypes(const CContexteTypes&) = delete;
    CContexteTypes& operator=(const CContexteTypes&) = delete;

private:
    IObjectFactory* m_typesAvant;
    std::optional<std::uint32_t> m_dateAvant;
};
