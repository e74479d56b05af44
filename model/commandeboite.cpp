/*
 * Edits one box of a draw as an undoable command: placing players, results, scheduling,
 * qualifiers, seeds, moves and swaps. The static creators put the new content in a box owned by
 * the command, and the code picks the edit. The first Executer checks it with Verifier, saves the
 * event's state, then changes the draw with Appliquer. After that, undo and redo both exchange the
 * saved state with the document's, so they have to alternate.
 */
#include "model/commandeboite.h"

#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/selectionvue.h"
#include "model/tableau.h"

namespace {

constexpr std::uint32_t IDS_PERMUTATION_IMPOSSIBLE = 2057;
constexpr std::uint32_t IDS_PROGRAMMATION_IMPOSSIBLE = 2058;

bool IsQualifieEntrant(const CBoite& b) {
    return b.GetGenre() == BOITE_QUALIFIE_ENTRANT;
}

} // namespace

CCommandeBoite::CCommandeBoite(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                               int epreuve, int tableau, int boite)
    : CCommande(nom, code, document), m_Epreuve(static_cast<std::int16_t>(epreuve)),
      m_Tableau(static_cast<std::int16_t>(tableau)), m_IndexBoite(static_cast<std::int16_t>(boite)),
      m_Boite(std::make_unique<CBoite>(document.GetTypes())) {}

// With a null source the command keeps the blank box made by the constructor, which suits edits
// that take nothing from it, such as removals.
std::unique_ptr<CCommandeBoite> CCommandeBoite::Copie(std::string_view nom, std::uint16_t code,
                                                      CDocVantrel& document, int epreuve,
                                                      int tableau, int boite,
                                                      const CBoite* source) {
    auto c = std::make_unique<CCommandeBoite>(nom, code, document, epreuve, tableau, boite);
    if (source) *c->m_Boite = *source;
    return c;
}

std::unique_ptr<CCommandeBoite> CCommandeBoite::Deplacement(std::string_view nom,
                                                            std::uint16_t code,
                                                            CDocVantrel& document, int seconde,
                                                            int epreuve, int tableau, int boite) {
    auto c = std::make_unique<CCommandeBoite>(nom, code, document, epreuve, tableau, boite);
    c->m_Seconde = static_cast<std::int16_t>(seconde);
    // Moved into, the second box is left empty.
    c->m_Boite.reset();
    return c;
}

// Only the three adding codes store the number. The removals can leave the box blank, since
// Verifier and Appliquer pass 0 for them.
std::unique_ptr<CCommandeBoite> CCommandeBoite::Marque(std::string_view nom, std::uint16_t code,
                                                       CDocVantrel& document, int epreuve,
                                                       int tableau, int boite, int numero) {
    auto c = std::make_unique<CCommandeBoite>(nom, code, document, epreuve, tableau, boite);
    CBoite& b = *c->m_Boite;
    switch (code) {
    case CMD_AJOUTER_QUALIFIE_ENTRANT:
        b.SetQualifieEntrant(numero);
        break;
    case CMD_AJOUTER_QUALIFIE_SORTANT:
        b.SetQualifieSortant(numero);
        break;
    case CMD_AJOUTER_TETE_SERIE:
        b.SetTeteSerie(numero);
        break;
    default:
        break;
    }
    return c;
}

std::unique_ptr<CCommandeBoite> CCommandeBoite::Joueur(std::string_view nom, std::uint16_t code,
                                                       CDocVantrel& document, int epreuve,
                                                       int tableau, int boite, int joueur,
                                                       const CScore* score) {
    auto c = std::make_unique<CCommandeBoite>(nom, code, document, epreuve, tableau, boite);
    c->m_Boite->m_Joueur = static_cast<std::int16_t>(joueur);
    // A null score leaves the blank box's own score in place.
    if (score) c->m_Boite->m_Score = *score;
    return c;
}

std::unique_ptr<CCommandeBoite>
CCommandeBoite::Programmation(std::string_view nom, std::uint16_t code, CDocVantrel& document,
                              int epreuve, int tableau, int boite, int court, const CDate& date,
                              const CHeure& heure) {
    // Only court, date and time are filled in; the player and score stay as in a blank box.
    auto c = std::make_unique<CCommandeBoite>(nom, code, document, epreuve, tableau, boite);
    c->m_Boite->m_Court = static_cast<std::int16_t>(court);
    c->m_Boite->m_Date = date;
    c->m_Boite->m_Heure = heure;
    return c;
}

bool CCommandeBoite::Executer() {
    CDocumentActifFixe actif(&m_Document);
    // A saved state means the edit has already run, so running it again exchanges states and skips
    // the checks.
    if (!m_Etat.IsVide()) return Retablir();
    CTableau* tableau = m_Document.GetTableau(m_Epreuve, m_Tableau);
    if (!tableau || !tableau->GetBoite(m_IndexBoite)) return false;
    // Asked for before the checks, so the box is shown even when the edit is then refused.
    Montrer(SELECTION_TABLEAU, m_Epreuve, m_Tableau, m_IndexBoite);
    if (!Verifier(*tableau)) return false;
    // The state is taken before the notes and the edit, because it is what a failed edit and an
    // undo go back to.
    m_Etat.Sauver(m_Document, m_Epreuve);
    for (const auto& [b, note] : m_Signalements)
        m_Document.SignalerDeprogrammation({m_Epreuve, m_Tableau, static_cast<std::int16_t>(b)},
                                           note);
    // An edit can fail after some of its steps. Exchanging brings the saved state back, and
    // forgetting it makes the next Executer start as a first run instead of taking the redo path.
    if (!Appliquer(*tableau)) {
        m_Etat.Echanger(m_Document, m_Epreuve, 0);
        m_Etat.Oublier();
        return false;
    }
    Change();
    return true;
}

// Replaces the base class's undo: m_Code is not inverted, so Change sees the same code when the
// edit is done, undone and redone.
bool CCommandeBoite::Annuler() {
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandeBoite::Refaire() {
    CDocumentActifFixe actif(&m_Document);
    return Retablir();
}

bool CCommandeBoite::Retablir() {
    // If the exchange fails, neither the selection nor the views are touched.
    if (!m_Etat.Echanger(m_Document, m_Epreuve, 0)) return false;
    Montrer(SELECTION_TABLEAU, m_Epreuve, m_Tableau, m_IndexBoite);
    Change();
    return true;
}

void CCommandeBoite::Change() {
    // Seed numbers do not affect the planning, so only these two codes keep it; the other codes
    // invalidate it.
    switch (m_Code) {
    case CMD_AJOUTER_TETE_SERIE:
    case CMD_ENLEVER_TETE_SERIE:
        break;
    default:
        m_Document.InvaliderPlanning();
        break;
    }
    // These codes can change which players the draw holds, so the players are marked again.
    // Results, moves and swaps do not go through this step.
    switch (m_Code) {
    case CMD_PROGRAMMER_JOUEUR:
    case CMD_ENLEVER_JOUEUR:
    case CMD_AJOUTER_QUALIFIE_ENTRANT:
    case CMD_ENLEVER_QUALIFIE_ENTRANT:
    case CMD_AJOUTER_QUALIFIE_SORTANT:
    case CMD_ENLEVER_QUALIFIE_SORTANT:
    case CMD_RESTAURER_BOITE:
        m_Document.MarquerJoueurs(m_Epreuve, m_Tableau);
        break;
    default:
        break;
    }
    Modifie(Indice(INDICE_BOITE_MODIFIEE, m_Tableau));
}

// Asks the draw whether the edit is allowed, before anything is saved. Its cases have to stay in
// step with Appliquer: a code missing here reaches the default and is accepted unchecked, as
// CMD_RESTAURER_BOITE is.
bool CCommandeBoite::Verifier(CTableau& t) {
    const int b = m_IndexBoite;
    const CBoite& boite = *t.GetBoite(b);
    const CBoite vide(m_Document.GetTypes());
    // A command without a box, as Deplacement makes it, is read as holding a blank one.
    const CBoite& nouvelle = m_Boite ? *m_Boite : vide;
    // In a group, the outgoing qualifier's number belongs to the box given by GetBoiteSortant, not
    // to the selected one.
    const int sortant = t.IsPoule() ? t.GetBoiteSortant(b) : b;
    const auto joue = [&] {
        // A negative second index means there is no second box, and is tested first so that it is
        // not used as an index.
        return t.IsMatchJoue(b) || (m_Seconde >= 0 && t.IsMatchJoue(m_Seconde));
    };
    switch (m_Code) {
    case CMD_PROGRAMMER_JOUEUR: {
        if (t.m_Verrouille) return false;
        // A box holding an incoming qualifier must be able to lose it before it takes a player, so
        // its removal is tested first, with number 0.
        const bool qe = IsQualifieEntrant(boite);
        if (qe && !t.TesterQualifieEntrant(b, 0, -1)) return false;
        return t.TesterJoueur(b, nouvelle.m_Joueur, qe) != 0;
    }
    case CMD_ENLEVER_JOUEUR:
        if (t.m_Verrouille) return false;
        return IsQualifieEntrant(boite) ? t.TesterQualifieEntrant(b, 0, -1) != 0
                                        : t.TesterEnleverJoueur(b, false) != 0;
    case CMD_RESULTAT_MATCH:
    case CMD_RESULTAT_MATCH_2:
        return t.TesterJoueurScore(b, nouvelle) && t.TesterProgrammation(b, nouvelle);
    case CMD_PLANIFIER_MATCH:
        return t.TesterProgrammation(b, nouvelle) != 0;
    case CMD_AJOUTER_QUALIFIE_ENTRANT:
        return t.TesterQualifieEntrant(b, nouvelle.GetQualifieEntrant(), -1) != 0;
    case CMD_ENLEVER_QUALIFIE_ENTRANT:
        return t.TesterQualifieEntrant(b, 0, -1) != 0;
    case CMD_AJOUTER_QUALIFIE_SORTANT:
        return t.TesterQualifieSortant(sortant, nouvelle.GetQualifieSortant()) != 0;
    case CMD_ENLEVER_QUALIFIE_SORTANT:
        return t.TesterQualifieSortant(sortant, 0) != 0;
    case CMD_AJOUTER_TETE_SERIE:
        return t.TesterTeteSerie(b, nouvelle.GetTeteSerie()) != 0;
    case CMD_ENLEVER_TETE_SERIE:
        return t.TesterTeteSerie(b, 0) != 0;
    case CMD_DEPLACER_JOUEUR:
        if (!t.GetBoite(m_Seconde)) return false;
        if (joue()) {
            m_Document.AfficherMessageId(IDS_PROGRAMMATION_IMPOSSIBLE, -1, m_Epreuve, m_Tableau, b,
                                         POSITION_DOCUMENT);
            return false;
        }
        return t.TesterDeplacerBoite(b, m_Seconde, m_Boite.get()) != 0;
    // Unlike the move itself, putting the player back is not refused because of a played match.
    case CMD_REPLACER_JOUEUR:
        return t.GetBoite(m_Seconde) && t.TesterDeplacerBoite(b, m_Seconde, m_Boite.get());
    case CMD_PERMUTER_JOUEURS:
    case CMD_REPERMUTER_JOUEURS:
        if (!t.GetBoite(m_Seconde)) return false;
        if (joue()) {
            m_Document.AfficherMessageId(IDS_PERMUTATION_IMPOSSIBLE, -1, m_Epreuve, m_Tableau, b,
                                         POSITION_DOCUMENT);
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool CCommandeBoite::Appliquer(CTableau& t) {
    const int b = m_IndexBoite;
    CBoite& boite = *t.GetBoite(b);
    const CBoite vide(m_Document.GetTypes());
    const CBoite& nouvelle = m_Boite ? *m_Boite : vide;
    const int sortant = t.IsPoule() ? t.GetBoiteSortant(b) : b;
    switch (m_Code) {
    case CMD_PROGRAMMER_JOUEUR:
        // The qualifier is removed before the player is set. If SetJoueur then fails, Executer's
        // exchange brings the qualifier back.
        if (IsQualifieEntrant(boite) && !t.SetQualifieEntrant(b, 0, -1)) return false;
        return t.SetJoueur(b, nouvelle.m_Joueur) != 0;
    case CMD_ENLEVER_JOUEUR:
        return IsQualifieEntrant(boite) ? t.SetQualifieEntrant(b, 0, -1) != 0
                                        : t.EnleverJoueur(b, false) != 0;
    case CMD_RESULTAT_MATCH:
    case CMD_RESULTAT_MATCH_2:
        // The chain stops at the first refusal and may leave earlier parts written; Executer
        // undoes them. Format and note are copied only once all three calls have succeeded.
        if (!t.SetJoueurScore(b, nouvelle) || !t.SetProgrammation(b, nouvelle) ||
            !t.SetPrevenus(b, nouvelle))
            return false;
        boite.SetFormat(nouvelle.GetFormat());
        boite.m_Note = nouvelle.m_Note;
        return true;
    case CMD_PLANIFIER_MATCH:
        return t.SetProgrammation(b, nouvelle) != 0;
    case CMD_AJOUTER_QUALIFIE_ENTRANT:
        return t.SetQualifieEntrant(b, nouvelle.GetQualifieEntrant(), -1) != 0;
    case CMD_ENLEVER_QUALIFIE_ENTRANT:
        return t.SetQualifieEntrant(b, 0, -1) != 0;
    case CMD_AJOUTER_QUALIFIE_SORTANT:
        return t.SetQualifieSortant(sortant, nouvelle.GetQualifieSortant()) != 0;
    case CMD_ENLEVER_QUALIFIE_SORTANT:
        return t.SetQualifieSortant(sortant, 0) != 0;
    case CMD_AJOUTER_TETE_SERIE:
        return t.SetTeteSerie(b, nouvelle.GetTeteSerie()) != 0;
    case CMD_ENLEVER_TETE_SERIE:
        return t.SetTeteSerie(b, 0) != 0;
    case CMD_DEPLACER_JOUEUR:
    case CMD_REPLACER_JOUEUR:
        // After Deplacement m_Boite is null, so a null pointer is passed on, and the second box is
        // left empty.
        return t.DeplacerBoite(b, m_Seconde, m_Boite.get()) != 0;
    case CMD_RESTAURER_BOITE:
        // Writes the command's whole box over the current one, or a blank box when the command has
        // none.
        return t.SetBoite(b, nouvelle) != 0;
    case CMD_PERMUTER_JOUEURS:
    case CMD_REPERMUTER_JOUEURS: {
        // The copy has to be taken before the move overwrites this box. With boxes 5 and 9, the
        // content of 9 goes into 5, then the copy of the old 5 goes into 9.
        const CBoite avant(boite);
        return t.DeplacerBoite(b, m_Seconde, nullptr) && t.SetBoite(m_Seconde, avant);
    }
    // A code without a case changes nothing yet counts as a success, so Executer still keeps the
    // state and updates the views.
    default:
        return true;
    }
}
