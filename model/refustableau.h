#pragma once
// Refusals of draw edits: a line of the string's text in the active
// document's messages, referring to nothing.

#include <cstdint>

constexpr std::uint32_t IDS_ECRASEMENT_QE = 2066;
constexpr std::uint32_t IDS_MODIFICATION_DEVANT_QE = 2067;
constexpr std::uint32_t IDS_QE_NON_ENLEVABLE = 2070;
constexpr std::uint32_t IDS_QE_POSITION = 2071;
constexpr std::uint32_t IDS_QE_NON_SORTANT = 2072;
constexpr std::uint32_t IDS_TS_POSITION = 2073;
constexpr std::uint32_t IDS_QE_SUR_TS_OU_QS = 2074;
constexpr std::uint32_t IDS_QS_POSITION = 2075;
constexpr std::uint32_t IDS_QS_SUR_TS_OU_QE = 2076;
constexpr std::uint32_t IDS_QS_SUIVANT_VERROUILLE = 2077;

void SignalerRefusTableau(std::uint32_t idChaine);
