/*
 * Owns the loaded libraries and lends out raw pointers to them. A pointer stays good while the
 * list grows, because the vector moves only its unique pointers, and it dangles once its library
 * is freed.
 */
#include "shell/bibliotheques.h"

#include <algorithm>

namespace vtr {

SharedLibrary* CBibliotheques::ChargerDll(const std::string& chemin, std::string* erreur) {
    auto bibliotheque = std::make_unique<SharedLibrary>();
    if (!bibliotheque->open(chemin)) {
        if (erreur) *erreur = bibliotheque->message();
        return nullptr;
    }
    if (erreur) erreur->clear();
    m_Chargees.push_back(std::move(bibliotheque));
    return m_Chargees.back().get();
}

void CBibliotheques::LibererDll(SharedLibrary* bibliotheque) {
    const auto it = std::find_if(m_Chargees.begin(), m_Chargees.end(),
                                 [&](const auto& b) { return b.get() == bibliotheque; });
    if (it != m_Chargees.end()) m_Chargees.erase(it);
}

void CBibliotheques::LibererTout() {
    // Erasing from the front one by one gives the first-loaded-first order, which clear() does not
    // promise.
    while (!m_Chargees.empty())
        m_Chargees.erase(m_Chargees.begin());
}

bool CBibliotheques::Contient(const SharedLibrary* bibliotheque) const {
    return std::any_of(m_Chargees.begin(), m_Chargees.end(),
                       [&](const auto& b) { return b.get() == bibliotheque; });
}

} // namespace vtr
