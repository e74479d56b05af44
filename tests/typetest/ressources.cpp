/*
 * Serves the type's resources, two error texts and one embedded block of data, from a fixed table
 * that Ressource searches by type and id.
 */
#include "tests/typetest/typetest.h"
#include "vtr_embed/typetest_exemple.h"

namespace typetest {
namespace {

constexpr char kLicence[] = "Licence invalide (format correct: 12345678)";
constexpr char kScore[] = "Score invalide (exemple correct: 6/4 7/5)";

// Text sizes leave out the final zero, so a reader should go by the size.
const VtrRessource kTable[] = {
    {VTR_RT_STRING, kChaineLicence, kLicence, sizeof kLicence - 1},
    {VTR_RT_STRING, kChaineScore, kScore, sizeof kScore - 1},
    {VTR_RT_VTR, kExemple, typetest_exemple, typetest_exemple_size},
};

} // namespace

const void* Ressource(const char* type, std::uint32_t id, std::uint32_t* size) noexcept {
    return VtrChercherRessource(kTable, sizeof kTable / sizeof kTable[0], type, id, size);
}

} // namespace typetest
