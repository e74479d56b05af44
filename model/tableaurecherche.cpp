// What the rest of the program asks of a draw: which boxes are matches and
// entries, where seeds, qualifiers and players stand, and the upkeep of the
// player indices when the document renumbers its players.

#include "model/groupetableaux.h"
#include "model/tableau.h"

namespace {

// Answers questions about a box from its own occupation and that of the two boxes feeding it, and
// finds marks by walking the whole group of draws. A box whose two feeders are not both in range
// is never a match. The group searches stop at the first box found and name its draw through
// trouve, which stays null when there is none. The two renumbering methods keep the boxes in step
// with the document's player list.
bool Occupee(const CBoite* b) {
    return b && b->m_Joueur != -1;
}

// Box a, or a box below it, holds a player or is an incoming qualifier.
bool SousArbreOccupe(const CTableau& t, int a) {
    const CBoite* b = t.GetBoite(a);
    if (!b) return false;
    if (b->m_Joueur != -1 || b->GetGenre() == BOITE_QUALIFIE_ENTRANT) return true;
    int curseur = -1;
    while (ParcourirSousArbre(a, curseur, t, true)) {
        const CBoite* c = t.GetBoite(curseur);
        if (c->m_Joueur != -1 || c->GetGenre() == BOITE_QUALIFIE_ENTRANT) return true;
    }
    return false;
}

// Both boxes that feed box i exist.
bool AlimenteeDeuxFois(const CTableau& t, int i) {
    if (!t.IsBoiteValide(i)) return false;
    const int j1 = t.GetBoiteJoueur1(i);
    const int j2 = t.GetBoiteJoueur2(i);
    return j1 >= 0 && j2 >= 0 && j1 < t.GetNbBoites() && j2 < t.GetNbBoites();
}

} // namespace

bool CTableau::IsMatch(int i) const {
    if (!AlimenteeDeuxFois(*this, i)) return false;
    if (IsPoule()) return i / m_NbColonnes < m_NbColonnes && !GetBoite(i)->IsCachee();
    // One occupied side is enough, at any depth, so a knock-out box counts as a match before its
    // players are known.
    return SousArbreOccupe(*this, GetBoiteJoueur2(i)) || SousArbreOccupe(*this, GetBoiteJoueur1(i));
}

bool CTableau::IsMatchJoue(int i) const {
    return AlimenteeDeuxFois(*this, i) && Occupee(GetBoite(i)) &&
           Occupee(GetBoite(GetBoiteJoueur1(i))) && Occupee(GetBoite(GetBoiteJoueur2(i)));
}

// Neither this nor IsMatchJoue holds while one of the two players is missing, even where IsMatch
// does.
bool CTableau::IsMatchAJouer(int i) const {
    return AlimenteeDeuxFois(*this, i) && !Occupee(GetBoite(i)) &&
           Occupee(GetBoite(GetBoiteJoueur1(i))) && Occupee(GetBoite(GetBoiteJoueur2(i)));
}

bool CTableau::IsEntree(int i) const {
    // A qualifier place still without a player gives false here, so a caller that wants it too
    // must test the genre itself.
    if (!IsBoiteValide(i) || !Occupee(GetBoite(i))) return false;
    if (GetBoite(i)->GetGenre() == BOITE_QUALIFIE_ENTRANT || IsBoiteJoueur(i)) return true;
    if (!AlimenteeDeuxFois(*this, i)) return true;
    // A player above two empty boxes won no match to get there, so this is where he starts; one
    // occupied feeder is enough to deny it.
    return !Occupee(GetBoite(GetBoiteJoueur1(i))) && !Occupee(GetBoite(GetBoiteJoueur2(i)));
}

bool CTableau::IsProgramme(int i) const {
    if (!IsMatch(i)) return false;
    const CBoite* b = GetBoite(i);
    return b->m_Court != -1 || !b->m_Date.IsVide() || !b->m_Heure.IsVide();
}

int CTableau::ChercherTeteSerie(int n, CTableau** trouve) {
    if (trouve) *trouve = nullptr;
    if (n < 0) return -1;
    int boite = -1;
    ParcourirGroupe(this, [&](CTableau& t) {
        const int debut = t.IsPoule() ? t.m_NbColonnes * t.m_NbColonnes : t.GetPremiereBoiteUtile();
        for (int i = debut; i < t.GetNbBoites(); ++i) {
            const int ts = t.GetBoite(i)->GetTeteSerie();
            if (n == 0 ? ts != 0 : ts == n) {
                boite = i;
                if (trouve) *trouve = &t;
                return true;
            }
        }
        return false;
    });
    return boite;
}

int CTableau::ChercherQualifieEntrant(int n, CTableau** trouve) {
    if (trouve) *trouve = nullptr;
    // -1 is a valid request, for a qualifier without a number, and 0 asks for any qualifier.
    if (n < -1) return -1;
    int boite = -1;
    ParcourirGroupe(this, [&](CTableau& t) {
        for (int i = t.GetNbBoites() - 1; i >= t.GetPremiereBoiteUtile(); --i) {
            const int qe = t.GetBoite(i)->GetQualifieEntrant();
            if (n == 0 ? qe != 0 : qe == n) {
                boite = i;
                if (trouve) *trouve = &t;
                return true;
            }
        }
        return false;
    });
    return boite;
}

int CTableau::ChercherQualifieSortant(int n, CTableau** trouve) {
    if (trouve) *trouve = nullptr;
    if (n < 1) return -1;
    int boite = -1;
    ParcourirGroupe(this, [&](CTableau& t) {
        for (int i = t.GetPremiereBoiteUtile(); i < t.GetNbBoites(); ++i) {
            if (t.GetBoite(i)->GetQualifieSortant() == n) {
                boite = i;
                if (trouve) *trouve = &t;
                return true;
            }
        }
        return false;
    });
    if (boite >= 0 || m_Suite) return boite;
    // A group gives its places to players only once ranked: the place
    // exists when the group's outgoing counts reach it.
    int places = 0;
    ParcourirGroupe(this, [&](CTableau& t) {
        if (t.IsPoule()) places += t.m_NbSortants;
        return false;
    });
    // -2 tells a place promised but not yet marked from no place at all: two groups with 2
    // outgoing each give 4 places, so 3 returns -2 and 5 returns -1.
    return places >= n ? -2 : -1;
}

int CTableau::ChercherJoueur(int j) const {
    if (j < 0) return -1;
    // Going up from the lowest index finds the knock-out box nearest the outgoing level, the
    // furthest the player has got.
    for (int i = GetPremiereBoiteUtile(); i < GetNbBoites(); ++i)
        if (GetBoite(i)->m_Joueur == j) return i;
    return -1;
}

void CTableau::DecalerJoueursAjout(int j) {
    // Inserting at 3 turns 3 into 4 and leaves 2 as it is.
    for (auto& b : m_Boites)
        if (b.m_Joueur >= j && b.m_Joueur != -1) ++b.m_Joueur;
}

void CTableau::DecalerJoueursSuppression(int j) {
    // A box still holding j keeps that index, which then names the player who followed, so j has
    // to be out of the boxes first.
    for (auto& b : m_Boites)
        if (b.m_Joueur > j) --b.m_Joueur;
}
