#pragma once
// The players of a WTennis "GSJoueur.db" (columns found by name) and of a
// LET "joueur.db" (a record of 917 bytes at fixed offsets).

#include <cstdint>
#include <functional>
#include <span>

#include "filters/paradox/paradox.h"
#include "plugin-sdk/recordsjoueur.h"

namespace vtr::paradox {

// Adds one player; false when the host refuses it, which ends the import.
using AjouterJoueur = std::function<bool(const DllJoueur&)>;

constexpr std::size_t kTailleEnregistrementLet = 917;

Lecture ImporterWTennis(std::span<const std::uint8_t> fichier, const AjouterJoueur& ajouter);
// v990: the e-mail and the comment are read; v996: the nationality.
Lecture ImporterLet(std::span<const std::uint8_t> fichier, bool v990, bool v996,
                    const AjouterJoueur& ajouter);

} // namespace vtr::paradox
