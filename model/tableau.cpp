/*
 * Builds, copies, sizes and walks a draw whose boxes sit in one vector and are found by index
 * arithmetic. The layout queries branch on IsPoule, because a group is a square of cells followed
 * by player boxes while a knock-out draw is a binary tree. Sizing takes separate steps:
 * CalculerNbBoites gives the count, SetDimensions stores the columns and outgoing places, and
 * AllouerBoites fits the vector. Until the last two agree, level queries and box indexes can
 * contradict each other.
 */
#include "model/tableau.h"

#include <utility>

#include "model/typescourants.h"
#include "platform/random.h"

namespace {

IObjectFactory* TypesOuCourants(IObjectFactory* types) {
    return types ? types : GetTypesCourants();
}

std::vector<CBoite> CopierBoites(const std::vector<CBoite>& b) {
    return b;
}

} // namespace

CTableau::CTableau() : CTableau(nullptr, 0) {}

CTableau::CTableau(IObjectFactory* types, std::uint16_t identifiant)
    : m_Types(TypesOuCourants(types)), m_ClassementMin(m_Types), m_ClassementMax(m_Types),
      m_Identifiant(identifiant) {}

// Members missing from this list start at their defaults: both neighbours null, m_Entrees all zero
// and no layout.
CTableau::CTableau(const CTableau& o)
    : m_Types(o.m_Types), m_Orientation(o.m_Orientation), m_DateModif(o.m_DateModif),
      m_ClassementMin(o.m_ClassementMin), m_ClassementMax(o.m_ClassementMax),
      m_Verrouille(o.m_Verrouille), m_Suite(o.m_Suite), m_Identifiant(o.m_Identifiant),
      m_Titre(o.m_Titre), m_Boites(CopierBoites(o.m_Boites)), m_PointsPoule(o.m_PointsPoule),
      m_NbColonnes(o.m_NbColonnes), m_NbSortants(o.m_NbSortants), m_Type(o.m_Type) {}

CTableau& CTableau::operator=(const CTableau& o) {
    if (this == &o) return *this;
    // Everything that can fail first, so that a failure leaves the draw whole.
    auto boites = CopierBoites(o.m_Boites);
    auto points = o.m_PointsPoule;
    CClassement min(o.m_ClassementMin);
    CClassement max(o.m_ClassementMax);
    // Still among the steps that can fail: a string assignment that throws leaves the old title in
    // place.
    m_Titre = o.m_Titre;

    m_Types = o.m_Types;
    m_Boites = std::move(boites);
    m_PointsPoule = std::move(points);
    m_ClassementMin = std::move(min);
    m_ClassementMax = std::move(max);
    // The layout is dropped, not copied; CalculerDisposition can build it again.
    m_Disposition.reset();
    m_Orientation = o.m_Orientation;
    m_DateModif = o.m_DateModif;
    // Just this side of the links is copied: the neighbours' own pointers are not touched.
    m_Precedent = o.m_Precedent;
    m_Suivant = o.m_Suivant;
    m_Verrouille = o.m_Verrouille;
    m_Suite = o.m_Suite;
    m_Entrees = o.m_Entrees;
    m_Identifiant = o.m_Identifiant;
    m_NbColonnes = o.m_NbColonnes;
    m_NbSortants = o.m_NbSortants;
    m_Type = o.m_Type;
    return *this;
}

CTableau::~CTableau() = default;

void CTableau::SetTitre(std::string_view titre) {
    // One place is kept for the terminator, so a title of 45 characters keeps its first 39.
    m_Titre.assign(titre.substr(0, TAILLE_TITRE_TABLEAU - 1));
    // The field ends at a terminator.
    if (const auto fin = m_Titre.find('\0'); fin != std::string::npos) m_Titre.resize(fin);
}

bool CTableau::SetType(std::uint8_t type) {
    if (type > POULE_ALLER_RETOUR) return false;
    // Going from 0 to 1 or from 2 to 3 keeps boxes and counts. Going from 1 to 2 flips the group
    // bit, and the old counts would then mean something else.
    if ((type & TABLEAU_POULE) != (m_Type & TABLEAU_POULE)) {
        m_Boites.clear();
        m_PointsPoule.clear();
        m_NbColonnes = 0;
        m_NbSortants = 0;
        m_Disposition.reset();
    }
    m_Type = type;
    return true;
}

int CTableau::CalculerNbBoites(std::uint8_t type, int colonnes, int sortants) {
    if (type > POULE_ALLER_RETOUR || colonnes < 0 || sortants < 0) return -1;
    if (type & TABLEAU_POULE) {
        if (colonnes > NB_JOUEURS_POULE_MAX || sortants > NB_JOUEURS_POULE_MAX) return -1;
        // n*n cells and n player boxes: 4 players need 16 + 4 = 20.
        return colonnes * (colonnes + 1);
    }
    if (sortants > NB_SORTANTS_TABLEAU_MAX || colonnes > NB_NIVEAUX_MAX) return -1;
    // An empty draw is a valid size, so it gives 0 and not the -1 of a refusal.
    if (colonnes == 0 || sortants == 0) return 0;
    const int derniere = GetDerniereBoite(colonnes, sortants);
    return derniere < 0 ? -1 : derniere + 1;
}

bool CTableau::SetDimensions(int colonnes, int sortants) {
    // The limits checked here also make the casts below lossless, as both counts then fit in a
    // byte.
    if (CalculerNbBoites(m_Type, colonnes, sortants) < 0) return false;
    m_NbColonnes = static_cast<std::uint8_t>(colonnes);
    m_NbSortants = static_cast<std::uint16_t>(sortants);
    m_Disposition.reset();
    return true;
}

bool CTableau::AllouerBoites(int nb, const CFormatMatch& format) {
    if (nb < 0 || nb > NB_BOITES_MAX) return false;
    const auto n = static_cast<std::size_t>(nb);
    if (n < m_Boites.size()) m_Boites.erase(m_Boites.begin() + nb, m_Boites.end());
    // Growing may move the boxes, so a pointer obtained from GetBoite must not be used after this
    // call. Boxes that remain keep their content and their own format.
    m_Boites.reserve(n);
    while (m_Boites.size() < n)
        m_Boites.emplace_back(format);
    m_Disposition.reset();
    return true;
}

CBoite* CTableau::GetBoite(int i) {
    return i >= 0 && i < GetNbBoites() ? &m_Boites[static_cast<std::size_t>(i)] : nullptr;
}

const CBoite* CTableau::GetBoite(int i) const {
    return i >= 0 && i < GetNbBoites() ? &m_Boites[static_cast<std::size_t>(i)] : nullptr;
}

int CTableau::GetNiveauSortants() const {
    // A knock-out draw without outgoing qualifiers has no boxes.
    if (IsPoule() || m_NbSortants == 0) return 0;
    return ::GetNiveauSortants(m_NbSortants);
}

int CTableau::GetPremiereBoiteUtile() const {
    // Level k of the tree starts at box 2^k - 1. With the outgoing places on level 2, the first
    // usable box is 3, and boxes 0 to 2 exist only to keep the arithmetic simple.
    return IsPoule() ? 0 : (1 << GetNiveauSortants()) - 1;
}

bool CTableau::IsBoiteValide(int i) const {
    return i >= GetPremiereBoiteUtile() && i < GetNbBoites();
}

int CTableau::GetDernierNiveau() const {
    // The row of player boxes is not counted. A group without players gives -1, like a knock-out
    // draw without boxes.
    if (IsPoule()) return m_NbColonnes - 1;
    return GetNbBoites() == 0 ? -1 : ::GetNiveau(GetNbBoites() - 1);
}

int CTableau::GetPremiereBoiteNiveau(int k) const {
    // k may equal the number of players, which is the row of player boxes: in a group of 4, level
    // 4 starts at box 16.
    if (IsPoule()) return k >= 0 && k <= m_NbColonnes ? m_NbColonnes * k : -1;
    return ::GetPremiereBoite(k, m_NbSortants);
}

int CTableau::GetDerniereBoiteNiveau(int k) const {
    if (IsPoule()) return k >= 0 && k <= m_NbColonnes ? m_NbColonnes * (k + 1) - 1 : -1;
    return ::GetDerniereBoiteNiveau(k);
}

int CTableau::GetNbBoitesNiveau(int k) const {
    if (IsPoule()) return k >= 0 && k <= m_NbColonnes ? m_NbColonnes : -1;
    return ::GetNbBoites(k, m_NbSortants);
}

bool CTableau::IsBoiteJoueur(int i) const {
    return IsPoule() && i >= m_NbColonnes * m_NbColonnes && i < GetNbBoites();
}

int CTableau::GetBoiteJoueur1(int i) const {
    if (i < 0 || i >= GetNbBoites()) return -1;
    if (!IsPoule()) return 2 * i + 1;
    const int n = m_NbColonnes;
    // In a group of 4, cell 6 is row 1, column 2, so player 1 is in box 17 and GetBoiteJoueur2
    // gives 18. A player box such as 17 gives 16 + 4 = 20, past the draw.
    return n == 0 ? -1 : n * n + i / n;
}

int CTableau::GetBoiteJoueur2(int i) const {
    if (i < 0 || i >= GetNbBoites()) return -1;
    if (!IsPoule()) return 2 * i + 2;
    const int n = m_NbColonnes;
    return n == 0 ? -1 : n * n + i % n;
}

int CTableau::GetBoiteSortant(int i) const {
    if (i < 0 || i >= GetNbBoites()) return -1;
    if (!IsPoule()) return i;
    const int n = m_NbColonnes;
    // The diagonal cell of the column: in a group of 4, cell 6 and player box 18 both lead to 2 *
    // 5 = 10.
    return n == 0 ? -1 : (i % n) * (n + 1);
}

// Goes back to the head of its own group, steps over the boundary, then goes back to the head of
// the group before. With draws 0 to 3 where 1 and 3 carry m_Suite, draw 3 passes 2 and 1 and
// answers 0.
CTableau* CTableau::GetGroupePrecedent() const {
    const CTableau* premier = this;
    while (premier->m_Suite && premier->m_Precedent)
        premier = premier->m_Precedent;
    CTableau* t = premier->m_Precedent;
    if (!t) return nullptr;
    while (t->m_Suite && t->m_Precedent)
        t = t->m_Precedent;
    return t;
}

void CTableau::ViderBoites() {
    for (int i = GetPremiereBoiteUtile(); i < GetNbBoites(); ++i) {
        CBoite& boite = m_Boites[static_cast<std::size_t>(i)];
        // Taken before Vider and written back afterwards as the box's whole flag word; a knock-out
        // box ends with 0.
        const std::uint16_t cachee = IsPoule() ? boite.m_Flags & BOITE_CACHEE : 0;
        boite.Vider();
        boite.m_Flags = cachee;
    }
}

void CTableau::RenouvelerIdentifiant() {
    m_Identifiant = static_cast<std::uint16_t>(vtr::random().next());
}

bool CTableau::CreerPointsPoule() {
    m_PointsPoule.clear();
    if (!IsPoule() || m_NbColonnes == 0) return false;
    // Built aside, so that a null object halfway leaves no standings at all instead of an
    // incomplete set.
    std::vector<PointsPoule> points;
    points.reserve(m_NbColonnes);
    for (int k = 0; k < m_NbColonnes; ++k) {
        points.emplace_back(m_Types);
        if (points.back().IsNul()) return false;
    }
    m_PointsPoule = std::move(points);
    return true;
}

IPointsPoule* CTableau::GetPointsPoule(int joueur) const {
    if (joueur < 0 || joueur >= static_cast<int>(m_PointsPoule.size())) return nullptr;
    return m_PointsPoule[static_cast<std::size_t>(joueur)].GetObjet();
}

void CTableau::SetDisposition(std::unique_ptr<CDisposition> disposition) {
    m_Disposition = std::move(disposition);
}

CTableau* GetDernierTableauGroupe(CTableau* tableau) {
    if (!tableau) return nullptr;
    // Looks at the m_Suite of the next draw, not of this one, so the search can start anywhere in
    // the group.
    while (tableau->m_Suivant && tableau->m_Suivant->m_Suite)
        tableau = tableau->m_Suivant;
    return tableau;
}

int ParcourirSousArbre(int a, int& curseur, const CTableau& tableau, bool tous) {
    const int derniere = tableau.GetNbBoites() - 1;
    if (a < 0 || a > derniere) return 0;
    int c = curseur;
    for (;;) {
        int suivante;
        if (c == -1) {
            // -1 starts the walk at the first child of a; box a itself is not part of it.
            suivante = 2 * a + 1;
        } else {
            // The cursor must be a box of the walk: depth d below a, which
            // holds boxes (a+1)*2^d - 1 to (a+2)*2^d - 2.
            if (c <= a || c > derniere) return 0;
            const int d = GetNiveau(c) - GetNiveau(a);
            const int premiere = ((a + 1) << d) - 1;
            const int fin = ((a + 2) << d) - 2;
            if (d < 1 || c < premiere || c > fin) return 0;
            // At the end of a depth the walk drops to the first child of its first box. For a = 1
            // it visits 3 and 4, then goes from 4 to 2 * 3 + 1 = 7.
            suivante = c < fin ? c + 1 : 2 * premiere + 1;
        }
        // Indexes only grow along the walk, so the first one past the draw ends it. The caller's
        // cursor is left unchanged, and calling again on the same draw gives 0 again.
        if (suivante > derniere) return 0;
        c = suivante;
        if (tous || tableau.GetBoite(c)->m_Joueur != -1) {
            curseur = c;
            return 1;
        }
    }
}
