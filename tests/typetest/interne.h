#pragma once
// Shared by the objects of the test type.

#include <cstdint>
#include <string_view>

#include "plugin-sdk/objetcompte.h"
#include "plugin-sdk/typesobjets.h"

namespace typetest {

// Every operation starts here: records its name and spoils the text buffer.
void Appel(const char* nom) noexcept;
// Copies a text into the shared buffer and returns it.
const char* Texte(std::string_view texte) noexcept;

// Whether the archive stores; counts a fault when IsLoading says the same.
bool Stocke(IArchive* archive) noexcept;
// Fixed-length archive access; false (and a fault) when the archive gave
// fewer bytes.
bool Lire(IArchive* archive, void* octets, std::uint32_t longueur) noexcept;
void Ecrire(IArchive* archive, const void* octets, std::uint32_t longueur) noexcept;

VTR_RESULT CreerLicence(void** out) noexcept;
VTR_RESULT CreerClassement(void** out) noexcept;
VTR_RESULT CreerCategorie(void** out) noexcept;
VTR_RESULT CreerScore(void** out) noexcept;
VTR_RESULT CreerFormatMatch(void** out) noexcept;
VTR_RESULT CreerLigue(void** out) noexcept;
VTR_RESULT CreerPointsPoule(void** out) noexcept;

// Value of another object of this library behind an interface pointer.
template <class Objet, class Interface> Objet* Autre(Interface* p) noexcept {
    return static_cast<Objet*>(p);
}

} // namespace typetest
