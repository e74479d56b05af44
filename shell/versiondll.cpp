/*
 * Holds one process-wide version word, which calls set directly or through a guard object for the
 * length of a scope.
 */
#include "shell/versiondll.h"

#include "platform/versionnote.h"

namespace vtr {
namespace {
std::uint32_t versionCourante = VERSION_DLL_DEFAUT;
} // namespace

std::uint32_t GetVersionDllCourante() {
    return versionCourante;
}

void SetVersionDll(std::uint32_t version) {
    versionCourante = version;
}

std::uint32_t GetVersionDll(const std::string& chemin) {
    versionCourante = readVersionNote(chemin).versionWord();
    return versionCourante;
}

// The old word is saved before being replaced, so nested guards unwind to the outermost word.
CVersionDllAppel::CVersionDllAppel(std::uint32_t version) : m_Avant(versionCourante) {
    versionCourante = version;
}

CVersionDllAppel::~CVersionDllAppel() {
    versionCourante = m_Avant;
}

} // namespace vtr
