// Entry points of "VtrTypesTest.so"; the static library has none, so that
// it links beside other types.

#include "plugin-sdk/objetcompte.h"
#include "tests/typetest/typetest.h"

VTR_DEFINE_GET_OBJECT_FACTORY(typetest::CreerFabrique)
VTR_DEFINE_OBJETS_VIVANTS_TEST()

VTR_EXPORT const void* VTR_CALL VtrRessource(const char* type, std::uint32_t id,
                                             std::uint32_t* size) noexcept {
    return typetest::Ressource(type, id, size);
}
