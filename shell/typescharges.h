#pragma once
// The ranking types loaded in this run: up to four slots, each holding the
// library that serves a type and its factory, filled on demand and kept
// until exit, so that tournaments of the same type share one library and
// one factory.

#include <array>
#include <cstdint>
#include <string>

#include "plugin-sdk/typesobjets.h"

namespace vtr {

class CBibliotheques;
class CListesExtensions;
class SharedLibrary;

struct EmplacementType {
    std::string nom;
    std::uint8_t versionDeclaree = 0; // as the library declares it
    std::uint8_t versionServie = 0;   // the copy reported to callers
    SharedLibrary* bibliotheque = nullptr;
    IObjectFactory* types = nullptr; // one reference held
    std::uint32_t versionDll = 0;    // the library's plug-in version word
};

class CTypesCharges {
public:
    static constexpr std::size_t kNbEmplacements = 4;

    // The libraries are looked up in the types list and loaded from dossier.
    CTypesCharges(CBibliotheques& bibliotheques, const CListesExtensions& listes,
                  std::string dossier);
    ~CTypesCharges() { Liberer(); }
    CTypesCharges(const CTypesCharges&) = delete;
    CTypesCharges& operator=(const CTypesCharges&) = delete;

    // The factory of the type with at least that version, with one
    // reference for the caller, or null; *declaree receives the version the
    // serving library declares. A loaded type is reused when its factory
    // accepts the version. With the four slots taken by other types the
    // answer is null.
    IObjectFactory* ChargerType(const char* nom, std::uint8_t version, std::uint8_t* declaree);
    // The library of the slot that holds this factory, null when none.
    SharedLibrary* GetInstanceType(IObjectFactory* types) const;
    const EmplacementType* GetEmplacement(IObjectFactory* types) const;
    const std::array<EmplacementType, kNbEmplacements>& GetEmplacements() const {
        return m_Emplacements;
    }
    // Why the last ChargerType failed (path and reason), for the caller's
    // message; empty when it did not fail or the type is not declared.
    const std::string& GetErreur() const { return m_Erreur; }

    // The type new tournaments get: the named one, else the first one
    // declared. False when neither loads.
    bool ChargerTypesCourants(const std::string& nom, std::uint8_t version);
    IObjectFactory* GetTypesCourants() const { return m_Courant; }

    // Releases the current factory and every slot's; the libraries stay
    // loaded until their list frees them.
    void Liberer();

private:
    IObjectFactory* Reutiliser(const char* nom, std::uint8_t version, std::uint8_t* declaree);
    bool Sert(const std::string& bibliotheque) const;

    CBibliotheques& m_Bibliotheques;
    const CListesExtensions& m_Listes;
    std::string m_Dossier;
    std::array<EmplacementType, kNbEmplacements> m_Emplacements;
    IObjectFactory* m_Courant = nullptr;
    std::string m_Erreur;
};

} // namespace vtr
