#pragma once
// The main program's texts by number: French built in, replaced by the
// language library when the referee chose one (the shell installs it).

#include <cstdint>
#include <span>
#include <string>

#include "platform/stringtable.h"

// The table of the whole program.
vtr::StringTable& TableChaines();

// The text of a number in the language in force (Windows-1252); empty when
// no table has it.
std::string Chaine(std::uint32_t id);

// The built-in French texts, in ascending order of number.
std::span<const vtr::StringEntry> ChainesFrancaises();
