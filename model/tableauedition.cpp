// Every change to the content of a draw: a check that only decides (and
// reports its refusal) and an apply that changes the boxes, keeping the
// qualifiers of the draw after the group in step with the outgoing ones.

#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/groupetableaux.h"
#include "model/refustableau.h"
#include "model/tableau.h"

namespace {

constexpr int JOUEUR_MAX = CDocVantrel::NB_JOUEURS_MAX - 1;

bool JoueurValide(int j) {
    return j >= 0 && j <= JOUEUR_MAX;
}

// Zero is accepted because the setters take it as the order to remove the mark.
bool NumeroValide(int n) {
    return n >= 0 && n <= BOITE_NUMERO_MAX;
}

// A box without a score object and one whose score is empty count as the same thing.
bool ScoreVide(const CBoite& b) {
    return b.m_Score.IsNul() || b.m_Score->IsVide();
}

void ViderScore(CBoite& b) {
    if (!b.m_Score.IsNul()) b.m_Score->Effacer();
}

// One of court, date or time is enough; court -1 means none is assigned.
bool Planifiee(const CBoite& b) {
    return b.m_Court != -1 || !b.m_Date.IsVide() || !b.m_Heure.IsVide();
}

bool IsQualifieEntrant(const CBoite& b) {
    return b.GetGenre() == BOITE_QUALIFIE_ENTRANT;
}

bool IsQualifieSortant(const CBoite& b) {
    return b.GetGenre() == BOITE_QUALIFIE_SORTANT;
}

bool IsTeteSerie(const CBoite& b) {
    return b.GetGenre() == BOITE_TETE_SERIE;
}

// Incoming qualifier n in the draw after the group of t: its draw and box.
struct Entrant {
    CTableau* tableau = nullptr;
    int boite = -1;
    explicit operator bool() const { return tableau && boite >= 0; }
    CBoite& Boite() const { return *tableau->GetBoite(boite); }
};

// Follows an outgoing number to the box that receives it. The result tests false when n is 0 (no
// outgoing mark), when no draw follows the group, or when the number is not found there. The draw
// is returned too, because the box may belong to another draw of that next group.
Entrant EntrantSuivant(CTableau& t, int n) {
    Entrant e;
    if (n == 0) return e;
    if (CTableau* suivant = GetTableauApresGroupe(&t))
        e.boite = suivant->ChercherQualifieEntrant(n, &e.tableau);
    return e;
}

// Another box than box i of t, anywhere in t's group of draws, carries
// incoming qualifier n.
bool AutreQualifieEntrant(CTableau& t, int i, int n) {
    return ParcourirGroupe(GetPremierTableauGroupe(&t), [&](CTableau& u) {
        // Both the draw and the index are compared: a box with index i in another draw of the
        // group is still another box.
        for (int k = u.GetPremiereBoiteUtile(); k < u.GetNbBoites(); ++k)
            if ((&u != &t || k != i) && u.GetBoite(k)->GetQualifieEntrant() == n) return true;
        return false;
    });
}

template <class F> void PourSousArbre(CTableau& t, int a, F&& f) {
    int curseur = -1;
    while (ParcourirSousArbre(a, curseur, t, true))
        f(*t.GetBoite(curseur));
}

void Classer(CTableau& t) {
    if (t.IsPoule()) t.ClasserPoule(GetDocumentActif());
}

// Reports the reason and returns 0, so a check can refuse in one statement.
int Refuser(std::uint32_t idChaine) {
    SignalerRefusTableau(idChaine);
    return 0;
}

} // namespace

// The force flag only lifts the protection of an incoming qualifier's box; a hidden box is refused
// regardless.
int CTableau::TesterJoueur(int i, int j, bool force) {
    if (!IsBoiteValide(i) || !JoueurValide(j)) return 0;
    const CBoite& b = *GetBoite(i);
    if (IsQualifieEntrant(b) && !force) return Refuser(IDS_ECRASEMENT_QE);
    if (b.IsCachee()) return Refuser(IDS_MODIFICATION_DEVANT_QE);
    // An empty box or the same player needs no removal. Otherwise the present player must be
    // removable, and force is passed as true because the qualifier question was settled above.
    if (b.m_Joueur == -1 || b.m_Joueur == j) return 1;
    return TesterEnleverJoueur(i, true);
}

// Checks only the ranges, so TesterJoueur has to be asked first for the rules. Putting the same
// player in again still clears the score and entry number, and outside a player box the schedule
// too.
int CTableau::SetJoueur(int i, int j) {
    if (!IsBoiteValide(i) || !JoueurValide(j)) return 0;
    CBoite& b = *GetBoite(i);
    // The former player is removed through EnleverJoueur so that he also leaves the next draw; the
    // box there is then empty and can take the new player below.
    if (b.m_Joueur != -1 && b.m_Joueur != j) EnleverJoueur(i, false);
    b.m_Joueur = static_cast<std::int16_t>(j);
    b.m_NumeroEntree = 0;
    ViderScore(b);
    if (IsBoiteJoueur(i)) {
        b.SetRangPoule(0);
    } else {
        b.m_Date.SetValeur(0);
        b.m_Heure.SetValeur(0);
        b.m_Court = -1;
    }
    // An outgoing qualifier is carried into the next draw, and from there further on by the same
    // call. A player already standing in the receiving box is not replaced.
    if (Entrant e = EntrantSuivant(*this, b.GetQualifieSortant()); e && e.Boite().m_Joueur == -1)
        e.tableau->SetJoueur(e.boite, j);
    return 1;
}

// A box without a player asks for a removal, so it is judged as one.
int CTableau::TesterJoueurScore(int i, const CBoite& boite) {
    if (boite.m_Joueur == -1) return TesterEnleverJoueur(i, false);
    return TesterJoueur(i, boite.m_Joueur, false);
}

int CTableau::SetJoueurScore(int i, const CBoite& boite) {
    if (!IsBoiteValide(i)) return 0;
    if (boite.m_Joueur == -1) {
        EnleverJoueur(i, false);
    } else {
        if (!SetJoueur(i, boite.m_Joueur)) return 0;
        // Entering a winner locks the draw, which makes the checks of the group before it refuse
        // to change the qualifiers it receives. Removing the player in the other branch does not
        // unlock it.
        m_Verrouille = true;
    }
    // The score is copied last because both branches above clear it.
    GetBoite(i)->m_Score = boite.m_Score;
    Classer(*this);
    return 1;
}

// In a group only the match boxes can be scheduled; a knock-out draw accepts every valid box.
int CTableau::TesterProgrammation(int i, const CBoite&) {
    if (!IsBoiteValide(i)) return 0;
    return !IsPoule() || IsMatch(i) ? 1 : 0;
}

int CTableau::SetProgrammation(int i, const CBoite& boite) {
    CBoite* b = IsBoiteValide(i) ? GetBoite(i) : nullptr;
    if (!b) return 0;
    b->m_Court = boite.m_Court;
    b->m_Date = boite.m_Date;
    b->m_Heure = boite.m_Heure;
    return 1;
}

int CTableau::TesterDeprogrammation(int i) {
    return IsBoiteValide(i) ? 1 : 0;
}

int CTableau::Deprogrammer(int i) {
    CBoite* b = IsBoiteValide(i) ? GetBoite(i) : nullptr;
    if (!b) return 0;
    b->m_Court = -1;
    b->m_Date.SetValeur(0);
    b->m_Heure.SetValeur(0);
    return 1;
}

int CTableau::SetPrevenus(int i, const CBoite& boite) {
    CBoite* b = IsBoiteValide(i) ? GetBoite(i) : nullptr;
    if (!b) return 0;
    constexpr std::uint16_t masque = BOITE_RECOIT | BOITE_PREVENU_0 | BOITE_PREVENU_1;
    // Only the three masked bits come from the given box; the others, such as BOITE_CACHEE, keep
    // their value.
    b->m_Flags = static_cast<std::uint16_t>((b->m_Flags & ~masque) | (boite.m_Flags & masque));
    // Telling a player about the match locks the draw, while BOITE_RECOIT alone does not. Clearing
    // the bits leaves the lock in place.
    if (boite.m_Flags & (BOITE_PREVENU_0 | BOITE_PREVENU_1)) m_Verrouille = true;
    return 1;
}

int CTableau::TesterEnleverJoueur(int i, bool force) {
    if (!IsBoiteValide(i)) return 0;
    const CBoite& b = *GetBoite(i);
    // With neither player nor score there is nothing to take away, so even an incoming qualifier's
    // box passes.
    if (b.m_Joueur == -1 && ScoreVide(b)) return 1;
    if (IsQualifieEntrant(b) && !force) return Refuser(IDS_QE_NON_ENLEVABLE);
    // The player also has to leave the box he qualified for, so the check follows him from draw to
    // draw and one locked draw on the way refuses it. The lock of this draw itself is not looked
    // at here; callers that care test it themselves.
    if (Entrant e = EntrantSuivant(*this, b.GetQualifieSortant()))
        if (e.tableau->m_Verrouille || !e.tableau->TesterEnleverJoueur(e.boite, true)) return 0;
    return 1;
}

int CTableau::EnleverJoueur(int i, bool) {
    if (!IsBoiteValide(i)) return 0;
    CBoite& b = *GetBoite(i);
    if (b.m_Joueur == -1 && ScoreVide(b)) return 1;
    // The next draw is emptied through the outgoing number, which stays on this box: only player,
    // score and entry number go. A player set here later is therefore sent on again by SetJoueur.
    if (Entrant e = EntrantSuivant(*this, b.GetQualifieSortant()))
        e.tableau->EnleverJoueur(e.boite, true);
    b.m_Joueur = -1;
    ViderScore(b);
    b.m_NumeroEntree = 0;
    return 1;
}

int CTableau::TesterTeteSerie(int i, int n) {
    if (!IsBoiteValide(i) || !NumeroValide(n)) return 0;
    if (GetBoite(i)->IsCachee()) return Refuser(IDS_TS_POSITION);
    return 1;
}

int CTableau::SetTeteSerie(int i, int n) {
    if (!IsBoiteValide(i) || !NumeroValide(n)) return 0;
    CBoite& b = *GetBoite(i);
    if (n == 0)
        b.EffacerMarque();
    else
        b.SetTeteSerie(n);
    return 1;
}

// Here n = 0 asks for the removal of the mark, a positive n is a number unique in the group of
// draws, and -1 skips both the search in the previous group and the test for duplicates.
int CTableau::TesterQualifieEntrant(int i, int n, int joueur) {
    if (!IsBoiteValide(i) || n < -1 || n > BOITE_NUMERO_MAX) return 0;
    if (joueur != -1 && !JoueurValide(joueur)) return 0;
    const CBoite& b = *GetBoite(i);
    if (b.IsCachee()) return Refuser(IDS_QE_POSITION);
    CTableau* precedent = GetGroupePrecedent();
    if (n == 0) {
        if (m_Verrouille) return 0;
        return !precedent || TesterEnleverJoueur(i, true) ? 1 : 0;
    }
    if (IsTeteSerie(b) || IsQualifieSortant(b)) return Refuser(IDS_QE_SUR_TS_OU_QS);
    // Without a given player, the one standing in the previous group's outgoing box n is used. He
    // may still be -1 if that box is undecided, which is allowed; a number nobody sends out is
    // refused.
    if (joueur == -1 && n > 0 && precedent) {
        CTableau* t = nullptr;
        const int k = precedent->ChercherQualifieSortant(n, &t);
        if (k == -1) return Refuser(IDS_QE_NON_SORTANT);
        if (k >= 0) joueur = t->GetBoite(k)->m_Joueur;
    }
    // Replacing a qualifier first removes the old one, so that removal has to be allowed as well,
    // including its refusal in a locked draw.
    if (IsQualifieEntrant(b) && !TesterQualifieEntrant(i, 0, -1)) return 0;
    if (joueur != -1 && (m_Verrouille || !TesterJoueur(i, joueur, true))) return 0;
    // A duplicate number ends as a player without a mark, and a group has no tree below the box;
    // neither hides anything, so the search below is not needed.
    if ((n > 0 && AutreQualifieEntrant(*this, i, n)) || IsPoule()) return 1;
    // A knock-out qualifier hides what lies below it: nobody may stand there.
    int curseur = -1;
    return ParcourirSousArbre(i, curseur, *this, false) ? 0 : 1;
}

int CTableau::SetQualifieEntrant(int i, int n, int joueur) {
    if (!IsBoiteValide(i) || n < -1 || n > BOITE_NUMERO_MAX) return 0;
    if (joueur != -1 && !JoueurValide(joueur)) return 0;
    CBoite& b = *GetBoite(i);
    CTableau* precedent = GetGroupePrecedent();
    // Undoes a qualifier: the mark goes, the boxes below become visible again in a knock-out, and
    // the player leaves only if a previous group supplied him. Without such a group he stays in
    // the box.
    const auto effacer = [&] {
        b.EffacerMarque();
        if (precedent) EnleverJoueur(i, false);
        if (!IsPoule()) PourSousArbre(*this, i, [](CBoite& c) { c.m_Flags &= ~BOITE_CACHEE; });
    };
    if (n == 0) {
        effacer();
        return 1;
    }
    if (joueur == -1 && n > 0 && precedent) {
        CTableau* t = nullptr;
        if (const int k = precedent->ChercherQualifieSortant(n, &t); k >= 0)
            joueur = t->GetBoite(k)->m_Joueur;
    }
    // The old qualifier is undone before the new player is set; the other way round, the removal
    // would take the new player out again.
    if (IsQualifieEntrant(b)) effacer();
    if (joueur != -1) SetJoueur(i, joueur);
    // Numbers are unique in a group of draws: the second box keeps the
    // player without the mark.
    if (n > 0 && AutreQualifieEntrant(*this, i, n)) return 1;
    b.SetQualifieEntrant(n);
    // Hidden boxes are what TesterJoueur and the mark checks refuse, so nothing can be entered
    // below a qualifier until effacer clears the flag.
    if (!IsPoule()) PourSousArbre(*this, i, [](CBoite& c) { c.m_Flags |= BOITE_CACHEE; });
    return 1;
}

int CTableau::TesterQualifieSortant(int i, int n) {
    if (!IsBoiteValide(i) || !NumeroValide(n)) return 0;
    if (IsPoule()) return 1;
    const CBoite& b = *GetBoite(i);
    if (b.IsCachee()) return Refuser(IDS_QS_POSITION);
    CTableau* suivant = GetTableauApresGroupe(this);
    // Removing the mark takes the player out of the next draw, so that draw must be unlocked and
    // able to let him go.
    if (n == 0) {
        if (!suivant) return 1;
        if (suivant->m_Verrouille) return Refuser(IDS_QS_SUIVANT_VERROUILLE);
        if (b.m_Joueur != -1)
            if (Entrant e = EntrantSuivant(*this, b.GetQualifieSortant()))
                if (!e.tableau->TesterEnleverJoueur(e.boite, true)) return 0;
        return 1;
    }
    if (IsTeteSerie(b) || IsQualifieEntrant(b)) return Refuser(IDS_QS_SUR_TS_OU_QE);
    // When the number changes, two boxes of the next draw are affected: the one now fed by n must
    // be free to empty, and the one fed by the old number is checked by the n = 0 call that
    // follows.
    if (b.m_Joueur != -1 && IsQualifieSortant(b))
        if (Entrant e = EntrantSuivant(*this, n))
            if (e.tableau->m_Verrouille || !e.tableau->TesterEnleverJoueur(e.boite, true)) return 0;
    if (IsQualifieSortant(b) && !TesterQualifieSortant(i, 0)) return 0;
    // Finally the player must be acceptable in the box that receives n; force is true because that
    // box is by nature an incoming qualifier.
    if (b.m_Joueur != -1)
        if (Entrant e = EntrantSuivant(*this, n))
            if (e.tableau->m_Verrouille || !e.tableau->TesterJoueur(e.boite, b.m_Joueur, true))
                return 0;
    return 1;
}

int CTableau::SetQualifieSortant(int i, int n) {
    if (!IsBoiteValide(i) || !NumeroValide(n)) return 0;
    CBoite& b = *GetBoite(i);
    // The next draw is emptied before the mark is erased, since the old number is needed to find
    // the box there. In a group the player shown in the separate outgoing box is cleared too.
    const auto effacer = [&] {
        if (b.m_Joueur != -1)
            if (Entrant e = EntrantSuivant(*this, b.GetQualifieSortant()))
                e.tableau->EnleverJoueur(e.boite, true);
        b.EffacerMarque();
        if (IsPoule()) GetBoite(GetBoiteSortant(i))->m_Joueur = -1;
    };
    if (n == 0) {
        effacer();
        return 1;
    }
    // Whoever holds place n in the next draw leaves first, as SetJoueur would otherwise find him
    // there and treat the change as a replacement.
    if (b.m_Joueur != -1 && IsQualifieSortant(b))
        if (Entrant e = EntrantSuivant(*this, n)) e.tableau->EnleverJoueur(e.boite, false);
    if (IsQualifieSortant(b)) effacer();
    b.SetQualifieSortant(n);
    if (IsPoule()) {
        // A group's player boxes form the row after its nb rows of cells, so the column of i gives
        // the player. With nb = 4 and i = 6, the column is 2 and the player is in box 16 + 2 = 18.
        const int nb = m_NbColonnes;
        GetBoite(GetBoiteSortant(i))->m_Joueur = GetBoite(nb * nb + i % nb)->m_Joueur;
    }
    if (b.m_Joueur != -1)
        if (Entrant e = EntrantSuivant(*this, n)) e.tableau->SetJoueur(e.boite, b.m_Joueur);
    return 1;
}

// Follows the steps of SetBoite without changing anything: first whether the present content can
// go, then whether the new content can come in. An incoming qualifier keeping its number takes the
// second branch, so a locked draw refuses it.
int CTableau::TesterBoite(int i, const CBoite& boite) {
    if (!IsBoiteValide(i)) return 0;
    const CBoite& b = *GetBoite(i);
    if (IsQualifieEntrant(b) && b.GetQualifieEntrant() != boite.GetQualifieEntrant()) {
        if (!TesterQualifieEntrant(i, 0, -1)) return 0;
    } else {
        if (m_Verrouille || !TesterEnleverJoueur(i, true)) return 0;
        if (IsProgramme(i) && !TesterDeprogrammation(i)) return 0;
    }
    if (IsQualifieEntrant(boite))
        return TesterQualifieEntrant(i, boite.GetQualifieEntrant(), boite.m_Joueur);
    if (boite.m_Joueur != -1 && (m_Verrouille || !TesterJoueur(i, boite.m_Joueur, true))) return 0;
    if (IsQualifieSortant(boite) && !TesterQualifieSortant(i, boite.GetQualifieSortant())) return 0;
    if (!IsPoule() && IsTeteSerie(boite) && !TesterTeteSerie(i, boite.GetTeteSerie())) return 0;
    if (IsProgramme(i) && !TesterProgrammation(i, boite)) return 0;
    return 1;
}

int CTableau::SetBoite(int i, const CBoite& boite) {
    if (!IsBoiteValide(i)) return 0;
    CBoite& b = *GetBoite(i);
    // A qualifier whose number changes is undone as a whole, which also reveals the boxes below
    // it. In the other case player, mark and schedule are cleared one by one.
    if (IsQualifieEntrant(b) && b.GetQualifieEntrant() != boite.GetQualifieEntrant()) {
        SetQualifieEntrant(i, 0, -1);
    } else {
        EnleverJoueur(i, false);
        b.EffacerMarque();
        if (IsProgramme(i)) Deprogrammer(i);
    }
    // An incoming qualifier takes only its number and player from the given box; score, schedule,
    // format and note are not copied.
    if (IsQualifieEntrant(boite)) {
        SetQualifieEntrant(i, boite.GetQualifieEntrant(), boite.m_Joueur);
    } else {
        // The score follows SetJoueur, which clears it, and is copied only if the player was
        // accepted.
        if (boite.m_Joueur != -1 && SetJoueur(i, boite.m_Joueur)) b.m_Score = boite.m_Score;
        if (IsQualifieSortant(boite)) SetQualifieSortant(i, boite.GetQualifieSortant());
        if (!IsPoule() && IsTeteSerie(boite)) SetTeteSerie(i, boite.GetTeteSerie());
        const int j1 = GetBoiteJoueur1(i);
        const int j2 = GetBoiteJoueur2(i);
        // A schedule is kept only where both opponents' boxes exist in this draw, so a box with no
        // match behind it does not receive one.
        if (j1 >= 0 && j2 >= 0 && j1 < GetNbBoites() && j2 < GetNbBoites() && Planifiee(boite))
            SetProgrammation(i, boite);
        if (IsMatch(i)) SetPrevenus(i, boite);
        b.SetFormat(boite.GetFormat());
        b.m_Note = boite.m_Note;
    }
    Classer(*this);
    return 1;
}

// Box i is to receive the given content, or an empty box if null, and its present content goes to
// box k. Both halves are checked against the draw as it stands, before either is written.
int CTableau::TesterDeplacerBoite(int k, int i, const CBoite* boite) {
    if (!IsBoiteValide(k) || !IsBoiteValide(i)) return 0;
    const CBoite vide(m_Types);
    const CBoite copie(*GetBoite(i));
    return TesterBoite(i, boite ? *boite : vide) && TesterBoite(k, copie) ? 1 : 0;
}

int CTableau::DeplacerBoite(int k, int i, const CBoite* boite) {
    if (!IsBoiteValide(k) || !IsBoiteValide(i)) return 0;
    const CBoite vide(m_Types);
    // The content of i is copied first because the next call overwrites it.
    const CBoite copie(*GetBoite(i));
    // Box i is rewritten before k. If k came first, a moved qualifier's number would still be
    // found on i, and SetQualifieEntrant would leave k with the player but no mark.
    SetBoite(i, boite ? *boite : vide);
    SetBoite(k, copie);
    return 1;
}
