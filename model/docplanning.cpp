// The document's courts, planning days and planning cache.
#include "model/docvantrel.h"

#include <algorithm>
#include <cstdlib>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/interfacemodele.h"
#include "model/lecturetableau.h"
#include "model/nombres.h"
#include "model/verifregles.h"
#include "platform/codepage.h"

namespace {

constexpr std::uint32_t IDS_COURTS_MAX = 2061;
constexpr std::uint32_t IDS_CRENEAU_RECOUVRE = 2083;
constexpr std::uint32_t IDS_COURT_MANQUANT = 2087;
constexpr std::uint32_t IDS_HORS_PLANNING = 2143;
constexpr std::uint32_t IDS_SUPPRIMER_COURT = 5040;

// Every planned-match box of a draw: from the first usable box, a group's
// player boxes excluded.
template <class Action> void PourMatches(const CTableau& tableau, Action action) {
    // A negative first index gives no visit at all. The walk stops at the first player box rather
    // than skipping it, so nothing after that box is visited.
    for (int b = tableau.GetPremiereBoiteUtile(); b >= 0 && b < tableau.GetNbBoites(); ++b) {
        if (tableau.IsBoiteJoueur(b)) break;
        action(b);
    }
}

// Every box a court number can stand in (a group's player boxes have none).
template <class Action> void PourBoitesAvecCourt(CDocVantrel& document, Action action) {
    // Visits boxes whether or not they hold a planned or played match, because a stored court
    // number has to be renumbered wherever it stands.
    for (int e = 0; e < document.GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *document.GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            CTableau& tableau = *epreuve.GetTableau(t);
            for (int b = 0; b < tableau.GetNbBoites(); ++b)
                if (!tableau.IsBoiteJoueur(b)) action(*tableau.GetBoite(b));
        }
    }
}

// "Vendredi 1 Mars": the day of a planned match in the planning's lines.
std::string TexteJour(const CDate& date) {
    std::string texte = date.GetNomJour();
    texte += ' ';
    vtr::AjouterEntier(texte, date.GetJour());
    texte += ' ';
    texte += date.GetNomMois();
    return texte;
}

} // namespace

// Returns the raw count, which can be zero, negative or above the limit, while m_NbJours takes
// only a usable one. From 1 to 3 March the gap is 2 and both are 3. With 50 days the result is 50
// but m_NbJours stays 0.
int CDocVantrel::CalculerNbJours() {
    m_NbJours = 0;
    // The cells are indexed by day from the start date, so they cannot outlive a new day count. A
    // caller that needs the cache must build it again afterwards.
    InvaliderPlanning();
    const CDate& debut = m_Infos.m_Debut;
    if (!debut.IsComplete()) return 0;
    const CDate fin = m_Infos.m_Fin.IsComplete() ? m_Infos.m_Fin : debut;
    const int jours = fin.GetEcart(debut) + 1;
    if (jours >= 1 && jours <= NB_JOURS_MAX) m_NbJours = static_cast<std::int16_t>(jours);
    return jours;
}

void CDocVantrel::ConstruirePlanning() {
    Construire(true);
}

// The indices are not checked here, so the caller must have bounded them. The court may equal
// m_NbCourts: that record, one past the real courts, collects the matches without a court, which
// is why the array has one record more than the court limit.
void CDocVantrel::Planifier(int court, int jour, const Creneau& creneau) {
    CreneauxJour& cellule =
        m_Courts[static_cast<std::size_t>(court)].m_Planning[static_cast<std::size_t>(jour)];
    if (!cellule.Ajouter(creneau))
        m_HorsPlanning.push_back(
            {static_cast<std::int16_t>(court), static_cast<std::int16_t>(jour), creneau});
}

// Fills the cells with this tournament's own matches, then with those of the other open ones, and
// last compares the matches left aside with those already told. On the way it sets the current
// match of each player it meets in an unplayed planned match.
void CDocVantrel::Construire(bool signaler) {
    // A valid cache returns before any reporting, so a call with signaler true writes nothing when
    // an earlier silent build already did the work.
    if (m_PlanningValide) return;
    // Besides counting the days, this empties the cells, the list of matches left aside and the
    // players' current matches; without it a rebuild would add to the old content.
    CalculerNbJours();
    for (int e = 0; e < GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(e)];
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            PourMatches(tableau, [&](int b) {
                const CBoite& boite = *tableau.GetBoite(b);
                if (boite.m_Date.IsVide() || !tableau.IsMatch(b)) return;
                // Without usable days no cell is filled, yet the code below still gives the
                // players their current match.
                if (m_NbJours != 0) {
                    // Day 0 is the start date: with a start on 1 March, a match on 3 March falls
                    // on day 2. A match before the start gets a negative day and is kept out of
                    // the cells.
                    const int jour = boite.m_Date.GetEcart(m_Infos.m_Debut);
                    // A court the tournament no longer has is no place.
                    const int court = boite.m_Court == -1 ? m_NbCourts : boite.m_Court;
                    if (jour >= 0 && jour < m_NbJours && court >= 0 && court <= m_NbCourts)
                        Planifier(court, jour,
                                  {static_cast<std::int16_t>(e), static_cast<std::int16_t>(t),
                                   static_cast<std::int16_t>(b), this});
                }
                // A played match keeps its place in the cells but is no longer anyone's current
                // match.
                if (tableau.IsMatchJoue(b)) return;
                // The two boxes that feed the match name its players, and a side still unknown is
                // skipped. A player with several unplayed planned matches keeps the last one
                // visited, since each assignment replaces the one before.
                for (const int source : {tableau.GetBoiteJoueur1(b), tableau.GetBoiteJoueur2(b)})
                    if (CJoueur* joueur = GetJoueur(tableau.GetBoite(source)->m_Joueur))
                        joueur->m_MatchCourant = {static_cast<std::int16_t>(e),
                                                  static_cast<std::int16_t>(t),
                                                  static_cast<std::int16_t>(b)};
            });
        }
    }
    // The other tournaments come after the own matches, so when a cell fills up it is theirs that
    // are left aside first.
    IInterfaceModele& hote = InterfaceModele();
    for (int n = 0; n < hote.GetNbDocuments(); ++n) {
        const CDocVantrel* autre = hote.GetDocument(n);
        if (autre && autre != this) FusionnerPlanning(*autre);
    }
    // Valid before the lines: a view they refresh may ask for the cache.
    m_PlanningValide = true;

    std::vector<Creneau> signales;
    signales.reserve(m_HorsPlanning.size());
    for (const CreneauHorsPlanning& hors : m_HorsPlanning) {
        // Only the match is compared, not its court or day, so one moved from a full cell to
        // another full cell counts as already told.
        const bool deja = std::find(m_HorsPlanningSignales.begin(), m_HorsPlanningSignales.end(),
                                    hors.m_Creneau) != m_HorsPlanningSignales.end();
        if (signaler && !deja) SignalerHorsPlanning(hors);
        signales.push_back(hors.m_Creneau);
    }
    // The list is replaced rather than extended: a match that found room drops out of it, and is
    // reported anew if it is left aside again later.
    m_HorsPlanningSignales = std::move(signales);
}

void CDocVantrel::SignalerHorsPlanning(const CreneauHorsPlanning& hors) {
    const Creneau& c = hors.m_Creneau;
    const CBoite* boite = c.GetBoite();
    if (!boite) return;
    const int position = c.m_Document ? c.m_Document->GetIndexDocument() : -1;
    AfficherMessage(ChargerChaineFormat2(IDS_HORS_PLANNING, TexteJour(boite->m_Date),
                                         boite->m_Heure.GetTexte()),
                    -1, c.m_Epreuve, c.m_Tableau, c.m_Boite, position);
}

std::vector<Creneau> CDocVantrel::GetCreneaux(int court, int jour) const {
    std::vector<Creneau> creneaux;
    // The bound is the number of records, not m_NbCourts, so that the record of the matches
    // without a court can be asked for too.
    if (court < 0 || court >= NB_ENREGISTREMENTS_COURTS || jour < 0 || jour >= NB_JOURS_MAX)
        return creneaux;
    const CreneauxJour& cellule =
        m_Courts[static_cast<std::size_t>(court)].m_Planning[static_cast<std::size_t>(jour)];
    // The clamp keeps the end of the copied range inside the cell's fixed array whatever the count
    // says.
    const int nb = std::clamp<int>(cellule.m_Nb, 0, CreneauxJour::NB_CRENEAUX_MAX);
    creneaux.assign(cellule.m_Creneaux.begin(), cellule.m_Creneaux.begin() + nb);
    for (const CreneauHorsPlanning& hors : m_HorsPlanning)
        if (hors.m_Court == court && hors.m_Jour == jour) creneaux.push_back(hors.m_Creneau);
    return creneaux;
}

// Courts are paired by name, ignoring case, because their indices differ from one tournament to
// the next. The day count of this document must be computed first; with 0 days nothing is added.
void CDocVantrel::FusionnerPlanning(const CDocVantrel& autre) {
    if (!m_Infos.m_Debut.IsComplete() || m_NbJours == 0) return;
    for (int e = 0; e < autre.GetNbEpreuves(); ++e) {
        const CEpreuve& epreuve = *autre.GetEpreuve(e);
        for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
            const CTableau& tableau = *epreuve.GetTableau(t);
            PourMatches(tableau, [&](int b) {
                const CBoite& boite = *tableau.GetBoite(b);
                // A match without a court has no court name to compare, so it stays out of this
                // planning.
                if (boite.m_Date.IsVide() || boite.m_Court < 0 ||
                    boite.m_Court >= autre.m_NbCourts || !tableau.IsMatch(b))
                    return;
                // The day is counted from this tournament's start, not the other's, so both sets
                // of matches share the same columns.
                const int jour = boite.m_Date.GetEcart(m_Infos.m_Debut);
                if (jour < 0 || jour >= m_NbJours) return;
                const std::string& nom =
                    autre.m_Courts[static_cast<std::size_t>(boite.m_Court)].m_Nom;
                for (int c = 0; c < m_NbCourts; ++c) {
                    if (!vtr::equalsNoCase1252(m_Courts[static_cast<std::size_t>(c)].m_Nom, nom))
                        continue;
                    // The three indices belong to the other tournament and mean nothing without
                    // its pointer, which therefore travels in the slot.
                    Planifier(c, jour,
                              {static_cast<std::int16_t>(e), static_cast<std::int16_t>(t),
                               static_cast<std::int16_t>(b), const_cast<CDocVantrel*>(&autre)});
                    // When two courts here carry the same name, only the first receives the match,
                    // so it is not entered twice.
                    break;
                }
            });
        }
    }
}

CBoite* CDocVantrel::GetProchainMatch(int joueur) {
    // The build must come first, since it is what fills m_MatchCourant. It may also write message
    // lines about matches left out of full cells.
    ConstruirePlanning();
    const CJoueur* j = GetJoueur(joueur);
    return j ? j->m_MatchCourant.GetBoite(*this) : nullptr;
}

// An index equal to the court count appends. The records, the court numbers in the boxes and the
// count must change together, otherwise matches would show on a neighbouring court.
int CDocVantrel::AjouterCourt(int index, std::string_view nom) {
    if (m_NbCourts >= NB_COURTS_MAX) {
        InterfaceModele().AfficherBoite(IDS_COURTS_MAX, Chaine(IDS_COURTS_MAX));
        return -1;
    }
    if (index < 0 || index > m_NbCourts) return -1;
    // The courts after it move up with their hours.
    for (int c = m_NbCourts; c > index; --c)
        m_Courts[static_cast<std::size_t>(c)] = m_Courts[static_cast<std::size_t>(c - 1)];
    PourBoitesAvecCourt(*this, [&](CBoite& boite) {
        // Boxes without a court hold -1, which is below every valid index, so they are left alone.
        if (boite.m_Court >= index) ++boite.m_Court;
    });
    CCourt& court = m_Courts[static_cast<std::size_t>(index)];
    // After the shift this record still holds the hours of the court that moved up; the reset
    // gives the new court fresh ones.
    court = CCourt();
    court.m_Nom = nom;
    ++m_NbCourts;
    InvaliderPlanning();
    return index;
}

// Adding a court again at the same index does not undo this for the matches: those that stood on
// it have lost their number for good.
bool CDocVantrel::SupprimerCourt(int index, bool confirmer) {
    if (index < 0 || index >= m_NbCourts) return false;
    if (confirmer && !InterfaceModele().Demander(
                         IDS_SUPPRIMER_COURT,
                         ChargerChaineFormat1(IDS_SUPPRIMER_COURT,
                                              m_Courts[static_cast<std::size_t>(index)].m_Nom)))
        return false;
    for (int c = index; c < m_NbCourts - 1; ++c)
        m_Courts[static_cast<std::size_t>(c)] = m_Courts[static_cast<std::size_t>(c + 1)];
    PourBoitesAvecCourt(*this, [&](CBoite& boite) {
        // With index 1, a box on court 1 becomes -1, one on court 2 moves to 1 and one on court 0
        // is unchanged.
        if (boite.m_Court == index)
            boite.m_Court = -1;
        else if (boite.m_Court > index)
            --boite.m_Court;
    });
    --m_NbCourts;
    // The count is already lowered, so this is the former last record, still a copy of its
    // neighbour. It now becomes the record for matches without a court and must start empty.
    m_Courts[static_cast<std::size_t>(m_NbCourts)] = CCourt();
    InvaliderPlanning();
    return true;
}

bool CDocVantrel::RenommerCourt(int index, std::string_view nom) {
    if (index < 0 || index >= m_NbCourts) return false;
    m_Courts[static_cast<std::size_t>(index)].m_Nom = nom;
    // Names decide which matches of other tournaments land on a court, so a new name can change
    // the content of the cells.
    InvaliderPlanning();
    return true;
}

bool CDocVantrel::SetDisponibilitesCourt(int index, std::span<const std::uint32_t> masques) {
    if (index < 0 || index >= m_NbCourts) return false;
    // Masks beyond the day count are ignored, and days without a given mask keep their old one.
    // With a day count of 0 nothing is copied, though the result is still true. The cache stays
    // valid because its construction does not read availability.
    const std::size_t n =
        std::min<std::size_t>(masques.size(), static_cast<std::size_t>(m_NbJours));
    std::copy_n(masques.begin(), n,
                m_Courts[static_cast<std::size_t>(index)].m_Disponibilites.begin());
    return true;
}

// Because the two change places, a second call with the same object brings the former information
// back. The masks of days cut off do not return: going from 5 days to 3 and back to 5 leaves days
// 3 and 4 at DISPONIBLE_TOUJOURS.
void CDocVantrel::EchangerInfos(InfosTournoi& infos) {
    const auto fin = [](const InfosTournoi& i) {
        return i.m_Fin.IsComplete() ? i.m_Fin : i.m_Debut;
    };
    // The stored count may be 0 simply because it was not computed since a file was opened, so it
    // is refreshed before it is taken as the old one.
    CalculerNbJours();
    const int anciens = m_NbJours;
    // Must be a copy: the swap below replaces the date in m_Infos.
    const CDate ancienDebut = m_Infos.m_Debut;
    const CDate ancienneFin = fin(m_Infos);
    std::swap(m_Infos, infos);
    CalculerNbJours();
    const int nouveaux = m_NbJours;
    const CDate& debut = m_Infos.m_Debut;

    const auto deplacer = [&](std::array<std::uint32_t, NB_JOURS_MAX>& masques, int decalage) {
        // The copy runs in the direction that never reads a day already
        // overwritten.
        const auto jour = [&](int d) {
            // With an old period of 1 to 5 March and a new start on 3 March, decalage is 2: new
            // day 0 takes old day 2, while new day 3 would need old day 5, which does not exist,
            // and becomes available.
            const int source = d + decalage;
            masques[static_cast<std::size_t>(d)] = source >= 0 && source < anciens
                                                       ? masques[static_cast<std::size_t>(source)]
                                                       : DISPONIBLE_TOUJOURS;
        };
        if (decalage >= 0)
            for (int d = 0; d < nouveaux; ++d)
                jour(d);
        else
            for (int d = nouveaux - 1; d >= 0; --d)
                jour(d);
    };
    // Without days on either side nothing says where the days went: the
    // masks stay as they are, so that dates put back find them again.
    if (anciens == 0 || nouveaux == 0) return;
    // Both day counts above 0 mean four complete dates.
    const bool suivre = !(fin(m_Infos) < ancienDebut) && !(ancienneFin < debut);
    // The shift makes sense only when the old and new periods share a day. When they are wholly
    // apart, the masks of all the new days are reset instead.
    const int decalage = suivre ? debut.GetEcart(ancienDebut) : 0;
    const auto appliquer = [&](std::array<std::uint32_t, NB_JOURS_MAX>& masques) {
        if (suivre)
            deplacer(masques, decalage);
        else
            std::fill_n(masques.begin(), nouveaux, DISPONIBLE_TOUJOURS);
    };
    for (int c = 0; c < m_NbCourts; ++c)
        appliquer(m_Courts[static_cast<std::size_t>(c)].m_Disponibilites);
    for (const auto& joueur : m_Joueurs)
        appliquer(joueur->m_Disponibilites);
}

bool CDocVantrel::VerifierPlanning(int jour) {
    // Every match left out of a cell is a finding here, not a second line.
    Construire(false);
    bool resultat = true;
    const int duree = InterfaceModele().GetDureeMatch(*this);
    for (int d = 0; d < m_NbJours; ++d) {
        if (jour != -1 && jour != d) continue;
        // Going up to m_NbCourts includes the record of the matches without a court, so these are
        // compared with one another as well.
        for (int c = 0; c <= m_NbCourts; ++c) {
            // The matches a full cell left out overlap like the others.
            const std::vector<Creneau> creneaux = GetCreneaux(c, d);
            const std::size_t nb = creneaux.size();
            for (std::size_t i = 0; i < nb; ++i) {
                const Creneau& premier = creneaux[i];
                const CBoite* a = premier.GetBoite();
                if (!a) continue;
                // Starting at i + 1 takes each pair once; three matches that all overlap give
                // three lines.
                for (std::size_t k = i + 1; k < nb; ++k) {
                    const Creneau& second = creneaux[k];
                    const CBoite* b = second.GetBoite();
                    // With a duree of 60, starts at 540 and 590 overlap, while 540 and 600 do not,
                    // since a match may begin exactly when the other ends.
                    if (!b || std::abs(a->m_Heure.GetValeur() - b->m_Heure.GetValeur()) >= duree)
                        continue;
                    // The line cites this tournament's match when only one of the two is its own,
                    // so the referee is led to the one that can be moved here. If both are its
                    // own, the first is cited.
                    const bool autre = premier.m_Document != this;
                    const Creneau& cite = autre ? second : premier;
                    const CBoite& boite = autre ? *b : *a;
                    const int position = cite.m_Document ? cite.m_Document->GetIndexDocument() : -1;
                    AfficherMessage(ChargerChaineFormat2(IDS_CRENEAU_RECOUVRE, TexteJour(a->m_Date),
                                                         boite.m_Heure.GetTexte()),
                                    -1, cite.m_Epreuve, cite.m_Tableau, cite.m_Boite, position);
                    resultat = false;
                }
            }
        }
    }
    // Reported at each check, even when a line was already written for the match during a build.
    for (const CreneauHorsPlanning& hors : m_HorsPlanning) {
        if (jour != -1 && jour != hors.m_Jour) continue;
        SignalerHorsPlanning(hors);
        resultat = false;
    }
    // A tournament that defines no court plans by time alone, so a missing court is then no
    // finding.
    if (m_NbCourts > 0) {
        for (int e = 0; e < GetNbEpreuves(); ++e) {
            const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(e)];
            for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
                const CTableau& tableau = *epreuve.GetTableau(t);
                PourMatches(tableau, [&](int b) {
                    const CBoite& boite = *tableau.GetBoite(b);
                    if (boite.m_Joueur == -1 && !boite.m_Date.IsVide() && boite.m_Court == -1 &&
                        tableau.IsMatch(b)) {
                        AfficherMessageId(IDS_COURT_MANQUANT, -1, e, t, b, POSITION_DOCUMENT);
                        resultat = false;
                    }
                });
            }
        }
    }
    VerifierRegles(*this, [&](IVerifRegles* verif, VtrDocument jeton, FonctionsHote* hote) {
        verif->VerifierPlanning(jeton, hote, static_cast<std::int16_t>(jour));
    });
    return resultat;
}
