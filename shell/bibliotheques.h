#pragma once
// Every library the host loads and has not freed: loading and freeing go
// through here, so that whatever is still loaded at exit is freed then,
// first loaded first.

#include <memory>
#include <string>
#include <vector>

#include "platform/sharedlibrary.h"

namespace vtr {

class CBibliotheques {
public:
    CBibliotheques() = default;
    ~CBibliotheques() { LibererTout(); }
    CBibliotheques(const CBibliotheques&) = delete;
    CBibliotheques& operator=(const CBibliotheques&) = delete;

    // The library at that absolute path, or null; the reason of a failure
    // is in erreur (path first).
    SharedLibrary* ChargerDll(const std::string& chemin, std::string* erreur = nullptr);
    // A handle the list does not hold is left alone.
    void LibererDll(SharedLibrary* bibliotheque);
    void LibererTout();

    bool Contient(const SharedLibrary* bibliotheque) const;
    std::size_t GetNombre() const { return m_Chargees.size(); }

private:
    std::vector<std::unique_ptr<SharedLibrary>> m_Chargees;
};

} // namespace vtr
