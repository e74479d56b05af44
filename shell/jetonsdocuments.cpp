/*
 * Gives out 32-bit tokens for documents and turns them back into pointers. A token holds a place's
 * index plus one in its low half and the place's generation in its high half. Withdrawing a
 * document empties its place but keeps the generation, which the next registration there raises,
 * so the previous token stops matching.
 */
#include "shell/jetonsdocuments.h"

namespace vtr {
namespace {
constexpr std::size_t kNbPlacesMax = 0xFFFF;
} // namespace

VtrDocument CJetonsDocuments::Jeton(std::size_t index, std::uint16_t generation) {
    // The first place at generation 1 gives 0x00010001.
    return static_cast<VtrDocument>(generation) << 16 | static_cast<VtrDocument>(index + 1);
}

VtrDocument CJetonsDocuments::Enregistrer(CDocVantrel* document) {
    if (!document) return 0;
    if (const VtrDocument j = GetJeton(document)) return j;
    Place* libre = nullptr;
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_Places.size(); ++i)
        if (!m_Places[i].document) {
            libre = &m_Places[i];
            index = i;
            break;
        }
    if (!libre) {
        // The last index plus one must still fit in 16 bits.
        if (m_Places.size() >= kNbPlacesMax) return 0;
        index = m_Places.size();
        libre = &m_Places.emplace_back();
    }
    // A place taken again gets a new generation, never 0.
    if (++libre->generation == 0) libre->generation = 1;
    libre->document = document;
    return Jeton(index, libre->generation);
}

void CJetonsDocuments::Retirer(const CDocVantrel* document) {
    for (Place& p : m_Places)
        if (document && p.document == document) p.document = nullptr;
}

CDocVantrel* CJetonsDocuments::Trouver(VtrDocument jeton) const {
    const std::size_t index = jeton & 0xFFFF;
    const auto generation = static_cast<std::uint16_t>(jeton >> 16);
    if (index == 0 || index > m_Places.size()) return nullptr;
    const Place& p = m_Places[index - 1];
    // An emptied place can still match its last token, and then its null document is returned.
    return p.generation == generation ? p.document : nullptr;
}

VtrDocument CJetonsDocuments::GetJeton(const CDocVantrel* document) const {
    for (std::size_t i = 0; i < m_Places.size(); ++i)
        if (document && m_Places[i].document == document) return Jeton(i, m_Places[i].generation);
    return 0;
}

} // namespace vtr
