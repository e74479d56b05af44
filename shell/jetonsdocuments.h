#pragma once
// The tokens that stand for tournaments in plug-in calls: an index and a
// generation in 32 bits, so that a plug-in that kept the token of a closed
// tournament, or made one up, reaches nothing. 0 is never a token.

#include <cstdint>
#include <vector>

#include "plugin-sdk/typesobjets.h"

class CDocVantrel;

namespace vtr {

class CJetonsDocuments {
public:
    // The document's token, made on its first request.
    VtrDocument Enregistrer(CDocVantrel* document);
    // The document goes: its token is refused from now on.
    void Retirer(const CDocVantrel* document);
    // Null for a stale, forged or null token.
    CDocVantrel* Trouver(VtrDocument jeton) const;
    // 0 when the document has none.
    VtrDocument GetJeton(const CDocVantrel* document) const;

private:
    struct Place {
        CDocVantrel* document = nullptr;
        std::uint16_t generation = 0;
    };
    static VtrDocument Jeton(std::size_t index, std::uint16_t generation);

    std::vector<Place> m_Places;
};

} // namespace vtr
