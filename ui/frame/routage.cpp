/*
 * Answers from one constant table which pane and which kinds of view serve a command, and gives
 * each kind of view its display name. RouteCommande scans the table's ranges in order and returns
 * the route of the first that holds the number. An empty result means the command has no fixed
 * pane.
 */
#include "ui/frame/routage.h"

#include <array>

namespace vtr {
namespace {

constexpr std::uint32_t kJoueurs = Bit(GenreVue::Joueurs);
constexpr std::uint32_t kPlanning = Bit(GenreVue::Planning);
constexpr std::uint32_t kEditeurs = Bit(GenreVue::Tableau) | Bit(GenreVue::Poule);
// Includes the two editors, so a command given this mask is served by any of the three kinds,
// while one given kEditeurs excludes the Tournoi view.
constexpr std::uint32_t kDroite = Bit(GenreVue::Tournoi) | kEditeurs;

// Both ends are inclusive; a single command has the same number twice.
struct Plage {
    std::uint32_t premier, dernier;
    Route route;
};

// The ranges do not overlap, so their order is free. A new one that overlapped an earlier entry
// would be hidden by it for the shared numbers.
constexpr std::array kTable{
    Plage{3030, 3030, {Panneau::Gauche, kJoueurs}},
    Plage{3033, 3033, {Panneau::Gauche, kJoueurs}},
    Plage{3087, 3087, {Panneau::Gauche, kJoueurs}},
    Plage{3123, 3143, {Panneau::Gauche, kJoueurs}},
    Plage{3151, 3151, {Panneau::Gauche, kJoueurs}},
    // The player list and the draw editors each serve these for their own
    // selection: the active one first.
    Plage{3162, 3162, {Panneau::LesDeux, kJoueurs | kEditeurs}},
    Plage{3119, 3119, {Panneau::LesDeux, kJoueurs | kEditeurs}},
    Plage{3200, 3204, {Panneau::Gauche, kJoueurs}},
    Plage{3206, 3210, {Panneau::Gauche, kJoueurs}},
    Plage{3102, 3102, {Panneau::Gauche, kJoueurs | kPlanning}},
    Plage{3103, 3103, {Panneau::LesDeux, kPlanning}},
    Plage{3104, 3105, {Panneau::Gauche, kPlanning}},
    Plage{3107, 3107, {Panneau::Gauche, kPlanning}},
    Plage{3109, 3109, {Panneau::Gauche, kPlanning}},
    Plage{3153, 3153, {Panneau::Gauche, kPlanning}},
    Plage{3163, 3163, {Panneau::Gauche, kPlanning}},
    Plage{3024, 3024, {Panneau::Droite, kDroite}},
    Plage{3044, 3045, {Panneau::Droite, kDroite}},
    Plage{3092, 3093, {Panneau::Droite, kDroite}},
    Plage{3111, 3111, {Panneau::Droite, kDroite}},
    Plage{3118, 3118, {Panneau::Droite, kDroite}},
    Plage{3120, 3120, {Panneau::Droite, kDroite}},
    Plage{3149, 3149, {Panneau::Droite, kDroite}},
    Plage{3155, 3155, {Panneau::Droite, kDroite}},
    Plage{3174, 3174, {Panneau::Droite, kDroite}},
    Plage{3096, 3096, {Panneau::Droite, kEditeurs}},
    Plage{3098, 3098, {Panneau::Droite, kEditeurs}},
    Plage{3100, 3100, {Panneau::Droite, kEditeurs}},
    Plage{500, 508, {Panneau::Droite, kEditeurs}},
    Plage{3038, 3038, {Panneau::Droite, kEditeurs}},
};

} // namespace

std::optional<Route> RouteCommande(std::uint32_t id) {
    // 3130 falls in 3123 to 3143 and goes to the left pane's player list; 3205 lies between two
    // ranges and gets no route.
    for (const Plage& p : kTable)
        if (id >= p.premier && id <= p.dernier) return p.route;
    return std::nullopt;
}

const char* NomGenre(GenreVue g) {
    switch (g) {
    case GenreVue::Joueurs: return "Liste des joueurs";
    case GenreVue::Planning: return "Planning des matches";
    // The escape is one Latin-1 byte, so the caller must decode the name as such and not as UTF-8.
    // It ends at the "p", which is no hexadecimal digit.
    case GenreVue::Tournoi: return "Panneau des \xE9preuves";
    case GenreVue::Tableau: return "Editeur de tableau";
    case GenreVue::Poule: return "Editeur de poule";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace vtr
