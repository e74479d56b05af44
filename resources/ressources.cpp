/*
 * Finds resources by type and number and decodes their bytes into menus, shortcut tables, tool
 * bars and dialog texts. A lookup asks the language function held in one shared pointer, then
 * searches the sorted French table. The decoders run over a bounds-checked reader and refuse a
 * damaged block as a whole, upon which the callers read the French block instead. Raw lookups
 * return views into the resource's own memory, while decoded results are copies.
 */
#include "resources/ressources.h"

#include <algorithm>
#include <cstring>

extern const VtrRessource kRessourcesFr[];
extern const std::uint32_t kRessourcesFr_count;

namespace vtr {
namespace {

// Null means French alone. It is read again at each lookup, so a change acts on the next one,
// while views already handed out still point at the earlier language's bytes.
PFN_VtrRessource g_Langue = nullptr;

// Little-endian reader over bytes that may be damaged.
class Lecteur {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader. A read that fails leaves the
    // position where it was.
    explicit Lecteur(std::string_view octets) : m_Octets(octets) {}
    bool Fini() const { return m_Pos >= m_Octets.size(); }
    bool Octet(std::uint8_t& v) {
        if (m_Pos + 1 > m_Octets.size()) return false;
        v = static_cast<std::uint8_t>(m_Octets[m_Pos++]);
        return true;
    }
    // The lowest byte comes first: 2A 01 00 00 gives 0x12A, that is 298.
    bool Mot(std::uint32_t& v) {
        if (m_Pos + 4 > m_Octets.size()) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(static_cast<std::uint8_t>(m_Octets[m_Pos + i])) << (8 * i);
        m_Pos += 4;
        return true;
    }
    bool Texte(std::string& t) {
        // A text must have its closing zero inside the block; the position then moves past that
        // zero.
        const auto fin = m_Octets.find('\0', m_Pos);
        if (fin == std::string_view::npos) return false;
        t.assign(m_Octets.substr(m_Pos, fin - m_Pos));
        m_Pos = fin + 1;
        return true;
    }

private:
    std::string_view m_Octets;
    std::size_t m_Pos = 0;
};

// Orders by type, then by id. The French table must be sorted this same way for the binary search
// to work.
bool Avant(const VtrRessource& r, const char* type, std::uint32_t id) {
    const int c = std::strcmp(r.type, type);
    return c < 0 || (c == 0 && r.id < id);
}

} // namespace

// An entry is a kind byte, a depth byte, a four-byte id and a zero-terminated text. Empty input
// gives an empty menu, not a failure.
std::optional<std::vector<NoeudMenu>> LireMenu(std::string_view octets) {
    std::vector<NoeudMenu> racine;
    // The popups open on the way down; each level's last popup takes the
    // entries one level deeper.
    std::vector<std::vector<NoeudMenu>*> niveaux{&racine};
    Lecteur l(octets);
    while (!l.Fini()) {
        std::uint8_t genre = 0, profondeur = 0;
        NoeudMenu e;
        if (!l.Octet(genre) || !l.Octet(profondeur) || !l.Mot(e.id) || !l.Texte(e.texte))
            return std::nullopt;
        // The depth may be at most one below the last popup. After a popup at depth 0, an entry at
        // depth 1 is accepted and one at depth 2 refuses the whole menu.
        if (genre < 1 || genre > 3 || profondeur >= niveaux.size()) return std::nullopt;
        e.genre = static_cast<NoeudMenu::Genre>(genre);
        // Deeper levels are dropped before the push_back, which may move this level's nodes and
        // would leave pointers to their enfants dangling. The check above ensures that this never
        // lengthens niveaux.
        niveaux.resize(profondeur + 1);
        niveaux.back()->push_back(std::move(e));
        if (niveaux.back()->back().genre == NoeudMenu::Genre::Popup)
            niveaux.push_back(&niveaux.back()->back().enfants);
    }
    return racine;
}

std::optional<std::vector<Accelerateur>> LireAccelerateurs(std::string_view octets) {
    std::vector<Accelerateur> table;
    Lecteur l(octets);
    while (!l.Fini()) {
        Accelerateur a;
        if (!l.Mot(a.commande) || !l.Texte(a.touche)) return std::nullopt;
        table.push_back(std::move(a));
    }
    return table;
}

std::optional<std::vector<std::pair<std::uint32_t, std::string>>>
LireDialogue(std::string_view octets) {
    std::vector<std::pair<std::uint32_t, std::string>> textes;
    Lecteur l(octets);
    while (!l.Fini()) {
        std::pair<std::uint32_t, std::string> t;
        if (!l.Mot(t.first) || !l.Texte(t.second)) return std::nullopt;
        textes.push_back(std::move(t));
    }
    return textes;
}

std::span<const VtrRessource> RessourcesFrancaises() {
    return {kRessourcesFr, kRessourcesFr_count};
}

std::string_view RessourceFrancaise(const char* type, std::uint32_t id) {
    const auto table = RessourcesFrancaises();
    // The 0 is a dummy, as the comparison uses the captured type and id. The search yields the
    // first entry not before that pair, which may be another resource, hence the equality test
    // that follows.
    const auto it = std::lower_bound(
        table.begin(), table.end(), 0,
        [&](const VtrRessource& r, int) { return Avant(r, type, id); });
    if (it == table.end() || it->id != id || std::strcmp(it->type, type) != 0) return {};
    return {static_cast<const char*>(it->data), it->size};
}

void SetLangueRessources(PFN_VtrRessource langue) {
    g_Langue = langue;
}

PFN_VtrRessource GetLangueRessources() {
    return g_Langue;
}

std::string_view Ressource(const char* type, std::uint32_t id) {
    if (g_Langue) {
        std::uint32_t taille = 0;
        // A null answer alone leads to French; a block of size 0 counts as found.
        if (const void* d = g_Langue(type, id, &taille))
            return {static_cast<const char*>(d), taille};
    }
    return RessourceFrancaise(type, id);
}

std::string ChaineRessource(std::uint32_t id) {
    const std::string_view t = Ressource(VTR_RT_STRING, id);
    // A language's string is cut at a zero it holds.
    return std::string(t.substr(0, t.find('\0')));
}

std::vector<NoeudMenu> MenuRessource(std::uint32_t id) {
    // French is read again here for a block that exists but is damaged; Ressource already covers
    // one that is absent.
    if (auto m = LireMenu(Ressource("MENU", id))) return std::move(*m);
    return LireMenu(RessourceFrancaise("MENU", id)).value_or(std::vector<NoeudMenu>{});
}

std::vector<Accelerateur> AccelerateursRessource(std::uint32_t id) {
    if (auto a = LireAccelerateurs(Ressource("ACCEL", id))) return std::move(*a);
    return LireAccelerateurs(RessourceFrancaise("ACCEL", id))
        .value_or(std::vector<Accelerateur>{});
}

std::vector<std::uint32_t> BarreRessource(std::uint32_t id) {
    for (std::string_view octets : {Ressource("TOOLBAR", id), RessourceFrancaise("TOOLBAR", id)}) {
        // The loop below would silently drop one to three trailing bytes, so a block of odd length
        // is passed over entirely. An empty one also gives way to French.
        if (octets.size() % 4) continue;
        std::vector<std::uint32_t> ids;
        Lecteur l(octets);
        std::uint32_t v = 0;
        while (l.Mot(v)) ids.push_back(v);
        if (!ids.empty()) return ids;
    }
    return {};
}

// Falls back control by control: a language dialog that reads well but lacks this control still
// gets the French text. An empty text that is present counts as found.
std::string TexteDialogue(std::uint32_t dialogue, std::uint32_t controle) {
    for (std::string_view octets : {Ressource("DIALOG", dialogue),
                                    RessourceFrancaise("DIALOG", dialogue)}) {
        if (const auto textes = LireDialogue(octets))
            for (const auto& [c, t] : *textes)
                if (c == controle) return t;
    }
    return {};
}

// Searches depth first and returns the first exact match, a popup before its own children. The
// pointer leads into the given menu, which must be kept alive and unchanged while it is used.
const NoeudMenu* ChercherPopup(const std::vector<NoeudMenu>& menu, std::string_view texte) {
    for (const NoeudMenu& e : menu) {
        if (e.genre != NoeudMenu::Genre::Popup) continue;
        if (e.texte == texte) return &e;
        if (const NoeudMenu* p = ChercherPopup(e.enfants, texte)) return p;
    }
    return nullptr;
}

} // namespace vtr
