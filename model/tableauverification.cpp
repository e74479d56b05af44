// The draw check: every fault of a draw as a line of the messages window,
// referring to the draw, box and player concerned. Rankings compare by
// value, a greater value being a worse ranking.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/chaineformat.h"
#include "model/comparertextes.h"
#include "model/docvantrel.h"
#include "model/groupetableaux.h"
#include "model/interfacemodele.h"
#include "model/nombres.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "model/verifregles.h"

namespace {

// Checks one draw within its event: Verifier goes from the limits of the draw and its neighbours
// to each box, then to the seeds and numbers of the group, and sends its faults to the document as
// messages. A fault clears one shared result, except for three about the player's entry, which are
// only shown. The gap and seed checks of a group run from its first draw alone, so that checking
// every draw in turn gives them once. ListerMatchesNonPlanifies lists matches still to be
// scheduled without judging the draw, and IsBoiteInutilisee tells which boxes take no part in it.
enum : std::uint32_t {
    IDS_SEXE_INCOMPATIBLE = 2015,
    IDS_CLASSEMENT_MANQUANT = 2017,
    IDS_VAINQUEUR_AUTRE = 2019,
    IDS_JOUEUR_DEUX_FOIS = 2026,
    IDS_CLASSEMENT_HORS_LIMITES = 2027,
    IDS_SCORE_SANS_VAINQUEUR = 2028,
    IDS_SCORE_INVALIDE = 2029,
    IDS_MATCH_SANS_JOUEURS = 2030,
    IDS_QS_INTROUVABLE = 2031,
    IDS_CLUBS_PREMIER_TOUR = 2032,
    IDS_QE_PREMIER_TABLEAU = 2033,
    IDS_QE_DOUBLE = 2034,
    IDS_QE_SANS_SORTANT = 2035,
    IDS_QE_DIFFERENT = 2036,
    IDS_QS_DOUBLE = 2037,
    IDS_LIMITE_EPREUVE = 2039,
    IDS_MIN_PRECEDENT = 2040,
    IDS_MAX_SUIVANT = 2041,
    IDS_NON_INSCRIT = 2042,
    IDS_CLUBS_DEUXIEME_TOUR = 2043,
    IDS_QS_TABLEAU_FINAL = 2046,
    IDS_TS_MANQUANTE = 2047,
    IDS_TS_SUR_MATCH = 2048,
    IDS_TS_DOUBLE = 2049,
    IDS_CATEGORIE_INCOMPATIBLE = 2051,
    IDS_DATE_HORS_EPREUVE = 2080,
    IDS_DATE_AVANT_PRECEDENTS = 2081,
    IDS_CRENEAU_RECOUVRE = 2083,
    IDS_COURT_MANQUANT = 2087,
    IDS_SCORE_SANS_MATCH = 2093,
    IDS_SUITE_SANS_PRECEDENT = 2096,
    IDS_SUITE_TYPE = 2097,
    IDS_SUITE_MIN = 2098,
    IDS_SUITE_MAX = 2099,
    IDS_FINAL_DANS_GROUPE = 2100,
    IDS_LIMITES_INVERSEES = 2101,
    IDS_PROGRESSION = 2102,
    IDS_QS_RANG_POULE = 2104,
    IDS_VAINQUEUR_SANS_SCORE = 2106,
    IDS_QS_MANQUANT = 2108,
    IDS_POULE_INCOMPLETE = 2110,
    IDS_FINAL_PLUSIEURS_SORTANTS = 2124,
    IDS_QS_MANQUANT_POULE = 2125,
    IDS_DATE_HORS_TOURNOI = 2126,
};

// Bounds the searches by number in steps 5 and 9; the box loop takes its numbers from the boxes
// and has no such bound.
constexpr int NB_NUMEROS_MAX = 32;

bool Pose(const CClassement& c) {
    return !IsVideType(c);
}

// a worse than b (both set).
bool Pire(IClassement* a, IClassement* b) {
    // Both objects are used without a test, so callers check Pose on each side first.
    return a->Comparer(b) > 0;
}

// Two unset rankings are equal, and a set one differs from an unset one; Comparer is reached only
// when both are set.
bool Differents(const CClassement& a, const CClassement& b) {
    if (Pose(a) != Pose(b)) return true;
    return Pose(a) && a->Comparer(b.GetObjet()) != 0;
}

std::string TexteDate(const CDate& d) {
    return d.GetTexte();
}

// Another box than (t, i) in the group of draws from premier carries the
// mark; genre is the kind, numero its number.
template <class Numero>
bool AutreBoite(CTableau* premier, const CTableau* t, int i, int n, Numero numero) {
    return ParcourirGroupe(premier, [&](CTableau& u) {
        // The same index exists in every draw of the group, so a box is left out only when both
        // its draw and its index match. A duplicate is thus seen from each of the boxes that carry
        // it.
        for (int k = u.GetPremiereBoiteUtile(); k < u.GetNbBoites(); ++k)
            if ((&u != t || k != i) && numero(*u.GetBoite(k)) == n) return true;
        return false;
    });
}

} // namespace

int CTableau::Verifier(CDocVantrel& document, int e, int t) {
    // Null when there is no such event; the checks that need the event are then skipped.
    const CEpreuve* epreuve = document.GetEpreuve(e);
    const int nbBoites = GetNbBoites();
    bool resultat = true;
    const auto index = [&](const CTableau* u) {
        return u == this ? t : epreuve ? epreuve->GetIndexTableau(u) : -1;
    };
    const auto signaler = [&](std::uint32_t id, int joueur, const CTableau* u, int boite,
                              std::string_view texte = {}) {
        document.AfficherMessageId(id, joueur, e, index(u), boite, POSITION_DOCUMENT, texte);
        // These three are shown but leave the result at 1: they concern the player's entry in the
        // event, not his place in the draw.
        if (id != IDS_NON_INSCRIT && id != IDS_SEXE_INCOMPATIBLE &&
            id != IDS_CATEGORIE_INCOMPATIBLE)
            resultat = false;
    };
    const auto joueurDe = [&](int i) -> const CJoueur* {
        const CBoite* b = GetBoite(i);
        return b ? document.GetJoueur(b->m_Joueur) : nullptr;
    };

    // 1. The ranking type's own rules; their findings are already lines.
    VerifierRegles(document, [&](IVerifRegles* verif, VtrDocument jeton, FonctionsHote* hote) {
        verif->VerifierTableau(jeton, hote, static_cast<std::int16_t>(e),
                               static_cast<std::int16_t>(t));
    });

    // 2. Limits.
    if (Pose(m_ClassementMin) && Pose(m_ClassementMax) &&
        Pire(m_ClassementMax.GetObjet(), m_ClassementMin.GetObjet()))
        signaler(IDS_LIMITES_INVERSEES, -1, this, -1);
    // The maximum is the best ranking admitted, hence the smaller value. With 10 for the event and
    // 8 for the draw, the draw would admit players the event excludes; equal limits pass.
    if (epreuve && Pose(epreuve->m_ClassementMax) && Pose(m_ClassementMax) &&
        Pire(epreuve->m_ClassementMax.GetObjet(), m_ClassementMax.GetObjet()))
        signaler(IDS_LIMITE_EPREUVE, -1, this, -1);

    // 3. A continuing draw.
    CTableau* premier = GetPremierTableauGroupe(this);
    if (m_Suite) {
        // The first draw of an event has nothing to continue, whatever m_Precedent holds.
        if (t == 0 || !m_Precedent) {
            signaler(IDS_SUITE_SANS_PRECEDENT, -1, this, -1);
        } else {
            // The reference is the first draw of the group, not the one just before, so all
            // continuing draws are held to the same type and limits. Each difference gets its own
            // line.
            if (premier->GetType() != GetType()) signaler(IDS_SUITE_TYPE, -1, this, -1);
            if (Differents(premier->m_ClassementMin, m_ClassementMin))
                signaler(IDS_SUITE_MIN, -1, this, -1);
            if (Differents(premier->m_ClassementMax, m_ClassementMax))
                signaler(IDS_SUITE_MAX, -1, this, -1);
        }
    }

    // 4. Limits against the neighbouring groups.
    CTableau* precedent = GetGroupePrecedent();
    // Groups may touch but not overlap: if the previous group goes up to value 8, a minimum of 8
    // or 7 passes here and 9 is a fault.
    if (precedent && precedent->GetType() != TABLEAU_FINAL && Pose(m_ClassementMin) &&
        Pose(precedent->m_ClassementMax) &&
        Pire(m_ClassementMin.GetObjet(), precedent->m_ClassementMax.GetObjet()))
        signaler(IDS_MIN_PRECEDENT, -1, this, -1);
    CTableau* suivant = GetTableauApresGroupe(this);
    // The same boundary seen from the other side, so an overlap can be reported in the draws of
    // both groups.
    if (suivant && GetType() != TABLEAU_FINAL && Pose(m_ClassementMax) &&
        Pose(suivant->m_ClassementMin) &&
        Pire(suivant->m_ClassementMin.GetObjet(), m_ClassementMax.GetObjet()))
        signaler(IDS_MAX_SUIVANT, -1, this, -1);

    // 5. Gaps in the outgoing numbers of a group of draws.
    if (!m_Suite) {
        // The highest number given sets the range to search. With 1, 2 and 4 given, haut is 4 and
        // only 3 is reported; with none given it stays 0 and nothing is.
        int haut = 0;
        for (int n = NB_NUMEROS_MAX; n >= 1 && haut == 0; --n)
            if (ChercherQualifieSortant(n) >= 0) haut = n;
        // Here -2 counts as a gap too: a place that exists but is marked on no box, below a number
        // that is.
        for (int n = 1; n < haut; ++n)
            if (ChercherQualifieSortant(n) < 0) signaler(IDS_QS_MANQUANT, -1, this, -1);
    }

    // 6. A round-robin group's qualifiers and players.
    const int n = IsPoule() ? m_NbColonnes : 0;
    // The n * n cells come first, then one box per player: with 4 players, cells 0 to 15 and
    // players 16 to 19. The size test comes first because the boxes below are used without a null
    // test.
    if (IsPoule() && nbBoites >= n * (n + 1)) {
        int q = 0;
        // Outgoing marks stand on the diagonal, at k * (n + 1): boxes 0, 5, 10 and 15 for 4
        // players. Diagonal box k and player box n * n + k belong to the same player.
        for (int k = 0; k < n; ++k)
            if (GetBoite(k * (n + 1))->GetQualifieSortant() > 0) ++q;
        for (int k = n - 1; k >= 0; --k) {
            const int r = GetBoite(n * n + k)->GetRangPoule();
            // With q players marked, each of them must rank within the first q: with 2 marked, a
            // marked player ranked 3 is a fault. Rank 0 means not ranked yet and is passed over.
            if (q > 0 && r != 0 && GetBoite(k * (n + 1))->GetQualifieSortant() > 0 && q < r)
                signaler(IDS_QS_RANG_POULE, -1, this, n * n + k);
        }
        for (int k = n - 1; k >= 0; --k) {
            const CBoite& b = *GetBoite(n * n + k);
            // A qualifier place counts as filled even before its player is known. One empty box is
            // enough to report the group, so the search stops there.
            if (b.m_Joueur == -1 && b.GetGenre() != BOITE_QUALIFIE_ENTRANT) {
                signaler(IDS_POULE_INCOMPLETE, -1, this, n * n + k);
                break;
            }
        }
    }

    // 7. The best ranking met on each knock-out level or deeper; the last
    // level starts from the worst ranking of the scale.
    std::vector<CClassement> niveaux;
    const int dernier = GetDernierNiveau();
    if (!IsPoule() && dernier >= 0) {
        // Indexed by level number from 0. Only the last level gets a starting value here; each
        // other one takes that of the level below when the loop reaches its last box.
        for (int k = 0; k <= dernier; ++k)
            niveaux.emplace_back(m_Types);
        CClassement& bas = niveaux[static_cast<std::size_t>(dernier)];
        bas.Premier();
        bas.Suivant();
    }
    const auto niveau = [&](int k) -> CClassement& { return niveaux[static_cast<std::size_t>(k)]; };

    // Comes before the box loop because the date checks read the day count and the slots of the
    // planning.
    document.ConstruirePlanning();
    const int duree = InterfaceModele().GetDureeMatch(document);
    int sortants = 0;

    // 8. Box by box, from the last.
    for (int i = nbBoites - 1; i >= GetPremiereBoiteUtile(); --i) {
        CBoite& b = *GetBoite(i);
        const int j1 = GetBoiteJoueur1(i);
        const int j2 = GetBoiteJoueur2(i);
        // Null where a box has no feeder. When match is true both exist, which is why the match
        // checks below use them without a test.
        const CBoite* b1 = j1 >= 0 && j1 < nbBoites ? GetBoite(j1) : nullptr;
        const CBoite* b2 = j2 >= 0 && j2 < nbBoites ? GetBoite(j2) : nullptr;
        const bool match = IsMatch(i);
        // -1 keeps a round-robin group out of everything that uses niveaux, which is empty for it.
        const int k = IsPoule() ? -1 : GetNiveau(i);
        const bool qe = b.GetGenre() == BOITE_QUALIFIE_ENTRANT;

        // a.
        if (k >= 0 && k < dernier && i == GetDerniereBoiteNiveau(k)) niveau(k) = niveau(k + 1);

        // b.
        if (IsPoule() && i < n * n && b.m_Joueur != -1) {
            // Missing opponents are looked for first, since a winner also differs from an empty
            // box and would otherwise be reported as the wrong player.
            if (b1->m_Joueur == -1 || b2->m_Joueur == -1)
                signaler(IDS_MATCH_SANS_JOUEURS, b.m_Joueur, this, i);
            else if (b.m_Joueur != b1->m_Joueur && b.m_Joueur != b2->m_Joueur)
                signaler(IDS_VAINQUEUR_AUTRE, b.m_Joueur, this, i);
        }

        // c.
        if (b.m_NumeroEntree < 0 && !qe && !b.IsCachee() && !match)
            signaler(IDS_JOUEUR_DEUX_FOIS, b.m_Joueur, this, i);

        // d.
        if (b.m_Joueur != -1 && IsEntree(i) && !qe) {
            // Only the box where a player starts is examined, so he is not reported again in each
            // box he wins. A player the document does not have is reported as lacking a ranking.
            const CJoueur* joueur = document.GetJoueur(b.m_Joueur);
            const CClassement* c = joueur ? &joueur->GetClassement() : nullptr;
            if (!c || !Pose(*c)) {
                signaler(IDS_CLASSEMENT_MANQUANT, b.m_Joueur, this, i);
            } else {
                IClassement* v = c->GetObjet();
                // Worse than the minimum or better than the maximum. With limits 12 and 8, values
                // 13 and 7 are reported while 12 and 8 pass.
                if ((Pose(m_ClassementMin) && Pire(v, m_ClassementMin.GetObjet())) ||
                    (Pose(m_ClassementMax) && Pire(m_ClassementMax.GetObjet(), v)))
                    signaler(IDS_CLASSEMENT_HORS_LIMITES, b.m_Joueur, this, i, GetTexteType(*c));
                if (k >= 0) {
                    CClassement& ici = niveau(k);
                    // Keeps the best ranking seen from this level down. If the deeper levels
                    // reached 10, an entry of 9 becomes the new best here and one of 12 changes
                    // nothing.
                    if (!Pose(ici) || Pire(ici.GetObjet(), v)) ici->Copier(v);
                    // Compared with the level below and not with ici, which already includes
                    // players of this level, who may stand in any order. An entry of 12 above a
                    // deeper best of 10 is reported: a worse player starts later than a better
                    // one.
                    if (k < dernier && Pose(niveau(k + 1)) && Pire(v, niveau(k + 1).GetObjet()))
                        signaler(IDS_PROGRESSION, b.m_Joueur, this, i, GetTexteType(*c));
                }
            }
            if (joueur) {
                // Without an event, being entered anywhere is enough.
                const bool inscrit = e == -1 ? joueur->m_Inscriptions != 0 : joueur->IsInscrit(e);
                // An incompatible player is not also reported as not entered; the category test
                // that follows is separate and can add a second line.
                if (epreuve && !epreuve->IsCompatible(joueur->m_Flags))
                    signaler(IDS_SEXE_INCOMPATIBLE, b.m_Joueur, this, i);
                else if (!inscrit)
                    signaler(IDS_NON_INSCRIT, b.m_Joueur, this, i);
                if (epreuve && !epreuve->m_Categorie.IsNul() && !joueur->m_Categorie.IsNul() &&
                    !epreuve->m_Categorie->IsAdmis(joueur->m_Categorie.GetObjet()))
                    signaler(IDS_CATEGORIE_INCOMPATIBLE, b.m_Joueur, this, i);
            }
        }

        const bool scoreVide = IsVideType(b.m_Score);
        // e.
        if (!match && !scoreVide) signaler(IDS_SCORE_SANS_MATCH, -1, this, i);

        // f.
        if (match) {
            // Winner and score are expected together. A score can give two lines, one for the
            // missing winner and one for its own validity.
            if (scoreVide) {
                if (b.m_Joueur != -1) signaler(IDS_VAINQUEUR_SANS_SCORE, b.m_Joueur, this, i);
            } else {
                if (b.m_Joueur == -1) signaler(IDS_SCORE_SANS_VAINQUEUR, -1, this, i);
                if (!b.m_Score->IsValide()) signaler(IDS_SCORE_INVALIDE, b.m_Joueur, this, i);
                // A group's cells with a winner are checked above.
                if (!IsPoule() && b.m_Joueur != -1) {
                    // A knock-out winner is compared with the two players only when there is a
                    // score; without one, the missing score is the only line of this step.
                    if (b1->m_Joueur == -1 || b2->m_Joueur == -1)
                        signaler(IDS_MATCH_SANS_JOUEURS, b.m_Joueur, this, i);
                    else if (b.m_Joueur != b1->m_Joueur && b.m_Joueur != b2->m_Joueur)
                        signaler(IDS_VAINQUEUR_AUTRE, b.m_Joueur, this, i);
                }
            }
        }

        // g. Players of one club in their first and second matches.
        if (match && !IsMatchJoue(i)) {
            const CJoueur* p1 = joueurDe(j1);
            const CJoueur* p2 = joueurDe(j2);
            // An unknown player never shares a club, so the calls below need no null test of their
            // own.
            const auto memeClub = [](const CJoueur* a, const CJoueur* c) {
                return a && c && ComparerTextes(a->m_Club.Get(), c->m_Club.Get()) == 0;
            };
            const auto deuxieme = [&](const CJoueur* p) {
                signaler(IDS_CLUBS_DEUXIEME_TOUR, -1, this, i, p->m_Club.Get());
            };
            // With both opponents known they are compared directly, whatever the level of the box.
            if (p1 && p2) {
                if (memeClub(p1, p2))
                    signaler(IDS_CLUBS_PREMIER_TOUR, -1, this, i, p2->m_Club.Get());
            } else if (!IsPoule()) {
                // Called only on a box for which IsMatchAJouer holds, so both feeders exist and
                // are occupied.
                const auto adversaires = [&](int m) {
                    return std::pair{joueurDe(GetBoiteJoueur1(m)), joueurDe(GetBoiteJoueur2(m))};
                };
                // One side is known and the other is still to be played between a and c. If either
                // is of p2's club, the two could meet here in the next match.
                if (p2 && !p1 && IsMatchAJouer(j1)) {
                    const auto [a, c] = adversaires(j1);
                    if (memeClub(p2, a) || memeClub(p2, c)) deuxieme(p2);
                } else if (!p1 && !p2 && IsMatchAJouer(j1) && IsMatchAJouer(j2)) {
                    // Both sides are still to be played, so each player of one match is compared
                    // with both of the other. Two clubmates in the second match facing one in the
                    // first give two lines.
                    const auto [a, c] = adversaires(j1);
                    const auto [x, y] = adversaires(j2);
                    for (const CJoueur* p : {x, y})
                        if (memeClub(p, a) || memeClub(p, c)) deuxieme(p);
                } else if (!p2 && p1 && IsMatchAJouer(j2)) {
                    const auto [x, y] = adversaires(j2);
                    if (memeClub(x, p1) || memeClub(y, p1)) deuxieme(p1);
                }
            }
        }

        // h. Dates and planning.
        if (match && !b.m_Date.IsVide()) {
            // Both end days belong to the event: only a date before the first or after the last is
            // reported.
            if (epreuve && !epreuve->m_Debut.IsVide() && b.m_Date < epreuve->m_Debut)
                signaler(IDS_DATE_HORS_EPREUVE, -1, this, i, TexteDate(b.m_Date));
            if (epreuve && !epreuve->m_Fin.IsVide() && b.m_Date > epreuve->m_Fin)
                signaler(IDS_DATE_HORS_EPREUVE, -1, this, i, TexteDate(b.m_Date));
            if (document.m_NbJours > 0) {
                // Days count from 0 at the start of the tournament: with 3 days from the 5th, the
                // 7th gives 2 and passes, the 8th gives 3 and is outside.
                const int jour = b.m_Date.GetEcart(document.m_Infos.m_Debut);
                if (jour < 0 || jour >= document.m_NbJours) {
                    signaler(IDS_DATE_HORS_TOURNOI, -1, this, i, TexteDate(b.m_Date));
                } else {
                    // Matches without a court share the row just after the last court, so with 4
                    // courts they are compared under index 4. This is why the bound below includes
                    // m_NbCourts.
                    const int court = b.m_Court == -1 ? document.m_NbCourts : b.m_Court;
                    if (court >= 0 && court <= document.m_NbCourts) {
                        // Also the matches a full cell of the cache left out.
                        for (const Creneau& creneau : document.GetCreneaux(court, jour)) {
                            const CBoite* autre = creneau.GetBoite();
                            if (!autre || autre == &b) continue;
                            // Two matches clash when their starts are less than one match length
                            // apart. With duree at 90, times of 600 and 690 just touch and pass,
                            // 600 and 689 overlap.
                            if (std::abs(autre->m_Heure.GetValeur() - b.m_Heure.GetValeur()) >=
                                duree)
                                continue;
                            std::string date = b.m_Date.GetNomJour();
                            date += ' ';
                            vtr::AjouterEntier(date, b.m_Date.GetJour());
                            date += ' ';
                            date += b.m_Date.GetNomMois();
                            // Two texts go into this message and signaler takes only one, so it is
                            // sent directly and the result has to be cleared by hand.
                            document.AfficherMessage(ChargerChaineFormat2(IDS_CRENEAU_RECOUVRE,
                                                                          date,
                                                                          b.m_Heure.GetTexte()),
                                                     -1, e, t, i, POSITION_DOCUMENT);
                            resultat = false;
                        }
                    }
                }
            }
            if (!IsPoule())
                for (const CBoite* f : {b1, b2}) {
                    const int fi = f == b1 ? j1 : j2;
                    // Only a feeder that is itself a match with a date sets a limit; a player who
                    // starts there sets none.
                    if (!f || !IsMatch(fi) || f->m_Date.IsVide()) continue;
                    // On the same day the start must be at least two match lengths after the
                    // feeder's: one to play it and as much again between. With duree at 90 and a
                    // feeder at 600, 780 is the earliest that passes. Each feeder can give its own
                    // line.
                    if (b.m_Date < f->m_Date ||
                        (b.m_Date == f->m_Date &&
                         b.m_Heure.GetValeur() < f->m_Heure.GetValeur() + 2 * duree))
                        signaler(IDS_DATE_AVANT_PRECEDENTS, -1, this, i, TexteDate(b.m_Date));
                }
            // A time without a court is a fault only while the match has no winner and the
            // tournament has both courts and days.
            if (!b.m_Heure.IsVide() && b.m_Joueur == -1 && b.m_Court == -1 &&
                document.m_NbCourts > 0 && document.m_NbJours > 0)
                signaler(IDS_COURT_MANQUANT, -1, this, i);
        }

        // i. Incoming qualifiers.
        if (const int nq = b.GetQualifieEntrant(); nq > 0) {
            // The first draw has none before it to qualify from.
            if (t == 0) signaler(IDS_QE_PREMIER_TABLEAU, b.m_Joueur, this, i);
            if (AutreBoite(premier, this, i, nq,
                           [](const CBoite& c) { return c.GetQualifieEntrant(); }))
                signaler(IDS_QE_DOUBLE, b.m_Joueur, this, i);
            if (precedent) {
                CTableau* u = nullptr;
                const int s = precedent->ChercherQualifieSortant(nq, &u);
                // Covers both -1 and -2, so a place whose group is not ranked yet is reported too.
                // u is set only when a box was found, hence the order of these tests.
                if (s < 0)
                    signaler(IDS_QE_SANS_SORTANT, b.m_Joueur, this, i);
                else if (u->GetBoite(s)->m_Joueur != b.m_Joueur)
                    signaler(IDS_QE_DIFFERENT, b.m_Joueur, this, i);
            }
        }

        // j. Outgoing qualifiers.
        if (const int ns = b.GetQualifieSortant(); ns > 0) {
            // Counted for the check after the loop that a round-robin group has marked as many
            // boxes as it has outgoing places.
            ++sortants;
            if (AutreBoite(premier, this, i, ns,
                           [](const CBoite& c) { return c.GetQualifieSortant(); }))
                signaler(IDS_QS_DOUBLE, b.m_Joueur, this, i);
            if (GetType() == TABLEAU_FINAL) signaler(IDS_QS_TABLEAU_FINAL, b.m_Joueur, this, i);
        }
    }

    // 9. Seeds of a group of draws, and the qualifiers of the previous one.
    if (!m_Suite) {
        int avant = 0;
        for (int ts = 1; ts <= NB_NUMEROS_MAX; ++ts) {
            CTableau* u = nullptr;
            const int s = ChercherTeteSerie(ts, &u);
            if (s < 0) continue;
            // One line for each gap, on the seed that follows it: with seeds 1, 2 and 5, it stands
            // on 5 and covers both 3 and 4. As avant starts at 0, a missing first seed is found as
            // well.
            if (ts - avant > 1) signaler(IDS_TS_MANQUANTE, -1, u, s);
            avant = ts;
            if (u->IsMatch(s)) signaler(IDS_TS_SUR_MATCH, -1, u, s);
            // The search returned the first box with this seed, so the others can only come after
            // it: the rest of the same draw, then each later draw from box 0. Each one gets a
            // line.
            for (CTableau* v = u; v; v = GetTableauSuivantGroupe(v))
                for (int k = v == u ? s + 1 : 0; k < v->GetNbBoites(); ++k)
                    if (v->GetBoite(k)->GetTeteSerie() == ts) signaler(IDS_TS_DOUBLE, -1, v, k);
        }
        if (precedent)
            for (int q = 1; q <= NB_NUMEROS_MAX; ++q) {
                CTableau* u = nullptr;
                const int s = precedent->ChercherQualifieSortant(q, &u);
                // Needs a marked box in the previous group: a place that only exists by count
                // gives -2 and is not reported.
                if (s >= 0 && ChercherQualifieEntrant(q) < 0) {
                    // Reported in the previous group's draw.
                    const int iu = epreuve ? epreuve->GetIndexTableau(u) : -1;
                    document.AfficherMessageId(IDS_QS_INTROUVABLE, u->GetBoite(s)->m_Joueur, e, iu,
                                               s, POSITION_DOCUMENT);
                    resultat = false;
                }
            }
    }

    // 10, 11.
    if (IsPoule() && sortants < m_NbSortants) signaler(IDS_QS_MANQUANT_POULE, -1, this, -1);
    if (GetType() == TABLEAU_FINAL) {
        // A final draw stands alone in its group, neither continuing another nor continued, and
        // has exactly one outgoing place.
        if (m_Suite || GetTableauSuivantGroupe(this)) signaler(IDS_FINAL_DANS_GROUPE, -1, this, -1);
        if (m_NbSortants != 1) signaler(IDS_FINAL_PLUSIEURS_SORTANTS, -1, this, -1);
    }
    return resultat ? 1 : 0;
}

void CTableau::ListerMatchesNonPlanifies(CDocVantrel& document, int e, int t) {
    document.ConstruirePlanning();
    // Without tournament days nothing can be scheduled, so nothing is listed.
    if (document.m_NbJours == 0) return;
    constexpr std::uint32_t champs = CHAMP_NOM | CHAMP_PRENOM | CHAMP_CLASSEMENT | CHAMP_ASSIMILE;
    for (int i = GetNbBoites() - 1; i >= GetPremiereBoiteUtile(); --i) {
        // Only matches whose two players are known and that have no winner yet are listed.
        if (!IsMatchAJouer(i)) continue;
        const CBoite& b = *GetBoite(i);
        // Date and time are both needed, and a court as well once the tournament has any.
        if (!b.m_Date.IsVide() && !b.m_Heure.IsVide() &&
            (document.m_NbCourts == 0 || b.m_Court != -1))
            continue;
        std::string texte;
        // A player the document does not have leaves his side of the separator blank, and the
        // match is still listed.
        if (const CJoueur* j = document.GetJoueur(GetBoite(GetBoiteJoueur2(i))->m_Joueur))
            j->Formater(texte, champs, &document);
        texte += " / ";
        if (const CJoueur* j = document.GetJoueur(GetBoite(GetBoiteJoueur1(i))->m_Joueur))
            j->Formater(texte, champs, &document);
        document.AfficherMessage(texte, -1, e, t, i, POSITION_DOCUMENT);
    }
}

bool CTableau::IsBoiteInutilisee(int i) const {
    // An index outside the draw counts as unused, so callers need no range test.
    if (i < 0 || i >= GetNbBoites()) return true;
    if (IsPoule()) {
        const int n = m_NbColonnes;
        if (i >= n * n) return false;
        const int r = i / n;
        const int c = i % n;
        // With 4 players, box 5 is on the diagonal and unused. Box 6, row 1 and column 2, is used;
        // its mirror, box 9, is unused in a POULE_SIMPLE, where each pair has a single cell.
        return r == c || (m_Type == POULE_SIMPLE && r > c);
    }
    if (i < GetPremiereBoiteUtile()) return true;
    const CBoite& b = *GetBoite(i);
    if (b.m_Joueur != -1 || b.GetGenre() == BOITE_QUALIFIE_ENTRANT) return false;
    const int j1 = 2 * i + 1;
    const int j2 = 2 * i + 2;
    // An empty box with no feeders has nothing that could fill it; this also ends the recursion.
    if (j2 >= GetNbBoites()) return true;
    // One used box at any depth below makes this one used, as the place its winner will take.
    return IsBoiteInutilisee(j1) && IsBoiteInutilisee(j2);
}
