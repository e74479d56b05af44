#pragma once
// The plug-in version word in force: the word of the library the host is
// calling, set before every call into a plug-in. The records a plug-in
// exchanges during that call are filled and read for that word.

#include <cstdint>
#include <string>

namespace vtr {

std::uint32_t GetVersionDllCourante();
// Sets it to a stored word (a general extension's, a menu item's).
void SetVersionDll(std::uint32_t version);
// Sets it from a library's file (0.9.8.5 without version note) and
// answers it.
std::uint32_t GetVersionDll(const std::string& chemin);

// Puts the previous word back when the call is over.
class CVersionDllAppel {
public:
    explicit CVersionDllAppel(std::uint32_t version);
    ~CVersionDllAppel();
    CVersionDllAppel(const CVersionDllAppel&) = delete;
    CVersionDllAppel& operator=(const CVersionDllAppel&) = delete;

private:
    std::uint32_t m_Avant;
};

} // namespace vtr
