// The document's players: adding, changing, merging and deleting them with
// every renumbering, registrations, team rankings and the same-player test.
#include "model/docvantrel.h"

#include <vector>

#include "model/chaines.h"
#include "model/interfacemodele.h"
#include "model/tableau.h"
#include "model/valeurstype.h"
#include "platform/codepage.h"

namespace {

constexpr std::uint32_t IDS_JOUEURS_MAX = 2059;
constexpr std::uint32_t IDS_SUPPRESSION_IMPOSSIBLE = 2012;

// Two absent rankings count as equal, and one absent against one present counts as different.
// Testing for null first also keeps Comparer from being reached through a null object.
bool ClassementsDifferents(const CClassement& a, const CClassement& b) {
    if (a.IsNul() || b.IsNul()) return a.IsNul() != b.IsNul();
    return a->Comparer(b.GetObjet()) != 0;
}

// A box outside the usable ones keeps nothing of a deleted player either
// (the draw's own removal works on usable boxes only).
void Enlever(CBoite& boite) {
    boite.m_Joueur = -1;
    boite.m_NumeroEntree = 0;
    EffacerType(boite.m_Score);
}

} // namespace

// A player is named by its position in m_Joueurs in draws, teams and messages alike, so adding or
// deleting one obliges the document to renumber all three. Out-of-range numbers, including the -1
// of an empty box or member slot, give null, and callers rely on this to pass raw references
// untested. The object stays owned by the document. Its address survives a shift of the list,
// because only the unique_ptr moves, but not the player's deletion.
CJoueur* CDocVantrel::GetJoueur(int index) {
    if (index < 0 || index >= GetNbJoueurs()) return nullptr;
    return m_Joueurs[static_cast<std::size_t>(index)].get();
}

const CJoueur* CDocVantrel::GetJoueur(int index) const {
    if (index < 0 || index >= GetNbJoueurs()) return nullptr;
    return m_Joueurs[static_cast<std::size_t>(index)].get();
}

// Brings a team's member list back within its limits: the count is clamped, the slots beyond it
// become -1, then members naming no player of this document are removed. The clamp has to come
// first because the later loops index the array with the count. A -1 inside the count is kept, as
// it marks a member that FusionnerJoueur could not find here.
void CDocVantrel::NettoyerEquipiers(CJoueur& equipe) const {
    if (!equipe.IsEquipe()) return;
    if (equipe.m_NbEquipiers < 0) equipe.m_NbEquipiers = 0;
    if (equipe.m_NbEquipiers > CJoueur::NB_EQUIPIERS_MAX)
        equipe.m_NbEquipiers = CJoueur::NB_EQUIPIERS_MAX;
    for (int i = equipe.m_NbEquipiers; i < CJoueur::NB_EQUIPIERS_MAX; ++i)
        equipe.m_Equipiers[static_cast<std::size_t>(i)] = -1;
    // Going down means that a removal which moves later members cannot make the loop skip one.
    for (int i = equipe.m_NbEquipiers - 1; i >= 0; --i) {
        const int membre = equipe.m_Equipiers[static_cast<std::size_t>(i)];
        if (membre != -1 && !GetJoueur(membre)) equipe.SupprimerEquipier(i);
    }
}

// Drops the registrations to events this document does not have, one bit per event. With 3 events
// the mask is (1 << 3) - 1 = 7, which keeps bits 0 to 2. At the maximum number of events there is
// nothing to drop, and the shift is not made at all.
void CDocVantrel::NettoyerInscriptions(CJoueur& joueur) const {
    const int n = GetNbEpreuves();
    if (n < CJoueur::NB_EPREUVES_INSCRIPTION) joueur.m_Inscriptions &= (1u << n) - 1;
}

// Returns the player's position, or -1 when nothing was added. With fusion, a match found by
// ChercherJoueur is updated in place and its own position is returned, whatever index was asked
// for; index matters only when no match is found. The size limit is tested before either path.
int CDocVantrel::AjouterJoueur(int index, const CJoueur& joueur, const CDocVantrel* source,
                               bool fusion, bool verifier) {
    if (GetNbJoueurs() >= NB_JOUEURS_MAX) {
        InterfaceModele().AfficherBoite(IDS_JOUEURS_MAX, Chaine(IDS_JOUEURS_MAX));
        return -1;
    }
    if (fusion) {
        const int j = ChercherJoueur(joueur, source);
        if (j >= 0) return FusionnerJoueur(j, joueur, source) ? j : -1;
    }
    if (index < 0 || index > GetNbJoueurs()) return -1;
    // The last test before anything moves: a refusal here leaves draws, teams and messages as they
    // were. The -1 tells the check that the player has no position in the list yet.
    if (verifier && !joueur.Verifier(VERIFIER_AJOUT, *this, -1)) return -1;

    // Appending moves nothing: every reference names a player before it.
    const bool decaler = index < GetNbJoueurs();
    if (decaler)
        for (const auto& epreuve : m_Epreuves)
            for (int t = 0; t < epreuve->GetNbTableaux(); ++t)
                epreuve->GetTableau(t)->DecalerJoueursAjout(index);

    // The incoming player may come from another document, so its current match is cleared and its
    // registrations are cut down to the events that exist here.
    auto copie = std::make_unique<CJoueur>(joueur);
    copie->m_DateModif = CDate::Aujourdhui();
    copie->m_MatchCourant.Effacer();
    NettoyerInscriptions(*copie);
    // The reference stays good after the move below, since the insertion transfers the pointer and
    // not the player. It is needed afterwards to tell the new team from the others.
    CJoueur& nouveau = *copie;
    m_Joueurs.insert(m_Joueurs.begin() + index, std::move(copie));

    // The new team's members already name the players as they now stand.
    if (decaler) {
        for (const auto& autre : m_Joueurs) {
            if (!autre->IsEquipe() || autre.get() == &nouveau) continue;
            for (int i = 0; i < autre->m_NbEquipiers; ++i) {
                std::int16_t& membre = autre->m_Equipiers[static_cast<std::size_t>(i)];
                // A member at or after the insertion point moved up by one. With index 2, members
                // 1, 2 and 4 become 1, 3 and 5; a -1 is below any valid index and stays.
                if (membre >= index) ++membre;
            }
        }
    }
    // Done after the insertion and the renumbering, so that the members are looked up in the list
    // as it finally stands.
    if (nouveau.IsEquipe()) {
        NettoyerEquipiers(nouveau);
        CalculerClassementEquipe(nouveau);
    }

    // Message lines carry player numbers too. The document's position is passed along because the
    // references in the list record which document they point into.
    m_Messages.RenumeroterJoueurs(index, true, GetIndexDocument());
    NotifierMessages();
    return index;
}

// Teams keep a ranking derived from their members, so a change to one player has to be carried to
// each team that lists it.
void CDocVantrel::RecalculerEquipesDe(int joueur) {
    for (const auto& equipe : m_Joueurs)
        if (equipe->IsEquipe() && equipe->ChercherEquipier(static_cast<std::int16_t>(joueur)) >= 0)
            CalculerClassementEquipe(*equipe);
}

bool CDocVantrel::ModifierJoueur(int index, const CJoueur& joueur) {
    CJoueur* actuel = GetJoueur(index);
    if (!actuel) return false;
    // Worked out before the assignment below, which overwrites the old rankings. A team is left
    // out because its own ranking is recalculated in any case.
    const bool classementsChanges =
        !joueur.IsEquipe() &&
        (ClassementsDifferents(joueur.m_Classement, actuel->m_Classement) ||
         ClassementsDifferents(joueur.m_ClassementDouble, actuel->m_ClassementDouble));
    // Unlike an addition, the check receives the player's own position, so it can tell the entry
    // being replaced from the others. A refusal leaves the stored player unchanged.
    if (!joueur.Verifier(VERIFIER_MODIFICATION, *this, index)) return false;
    *actuel = joueur;
    NettoyerInscriptions(*actuel);
    if (actuel->IsEquipe()) {
        NettoyerEquipiers(*actuel);
        CalculerClassementEquipe(*actuel);
    } else if (classementsChanges) {
        // Reached only when a ranking really changed; a new address or name costs no pass over the
        // teams.
        RecalculerEquipesDe(index);
    }
    // Set after the assignment, which would otherwise put back the date carried by the incoming
    // player.
    actuel->m_DateModif = CDate::Aujourdhui();
    return true;
}

// Builds the merged player in a copy and hands it to ModifierJoueur, so a merge goes through the
// same check, cleaning and ranking update as a manual change, and a refusal alters nothing. A team
// and a single player cannot be merged.
bool CDocVantrel::FusionnerJoueur(int index, const CJoueur& entrant, const CDocVantrel* source) {
    const CJoueur* actuel = GetJoueur(index);
    if (!actuel || actuel->IsEquipe() != entrant.IsEquipe()) return false;
    CJoueur fusion(*actuel);
    if (fusion.IsEquipe()) {
        // The team's members are replaced by the incoming ones, not added to them.
        fusion.m_NbEquipiers = 0;
        fusion.m_Equipiers.fill(-1);
        for (int i = 0; i < entrant.GetNbEquipiers(); ++i) {
            std::int16_t membre = entrant.GetEquipier(i);
            // Member numbers from another document mean nothing here, so each is translated by
            // finding the same player in this one: member 7 there may become 3 here. An unknown
            // member becomes -1 but keeps its slot. Without a foreign source the numbers are taken
            // as they are.
            if (source && source != this) {
                const CJoueur* autre = source->GetJoueur(membre);
                membre = static_cast<std::int16_t>(autre ? ChercherJoueur(*autre, source) : -1);
            }
            fusion.m_Equipiers[static_cast<std::size_t>(i)] = membre;
            ++fusion.m_NbEquipiers;
        }
    } else {
        if (!IsVideType(entrant.m_Licence)) fusion.m_Licence = entrant.m_Licence;
        // A merge brings what the other side knows; blanks wipe nothing.
        if (!IsBlanc(entrant.m_Prenom)) fusion.m_Prenom = entrant.m_Prenom;
    }
    if (!IsBlanc(entrant.m_Nom)) fusion.m_Nom = entrant.m_Nom;
    // A zero amount counts as nothing to bring, so a merge cannot reset a stored amount to zero.
    if (entrant.m_Solde.GetCentimes() != 0) fusion.m_Solde = entrant.m_Solde;
    if (entrant.m_Especes.GetCentimes() != 0) fusion.m_Especes = entrant.m_Especes;
    if (entrant.m_Cheque.GetCentimes() != 0) fusion.m_Cheque = entrant.m_Cheque;
    // Status and flags have no blank value to test for: the incoming ones replace the old ones
    // even when they are zero.
    fusion.m_Statut = entrant.m_Statut;
    fusion.m_Flags = entrant.m_Flags;
    // The address is replaced as a block, decided by its first line. A new address with an empty
    // second line therefore clears the old second line instead of mixing two addresses.
    if (!entrant.m_Adresse1.IsVide()) {
        fusion.m_Adresse1 = entrant.m_Adresse1;
        fusion.m_Adresse2 = entrant.m_Adresse2;
        fusion.m_CodePostal = entrant.m_CodePostal;
        fusion.m_Ville = entrant.m_Ville;
    }
    // Both numbers follow the first one, by the same rule as the address.
    if (!entrant.m_Telephone1.IsVide()) {
        fusion.m_Telephone1 = entrant.m_Telephone1;
        fusion.m_Telephone2 = entrant.m_Telephone2;
    }
    if (!entrant.m_Email.IsVide()) fusion.m_Email = entrant.m_Email;
    if (!entrant.m_Naissance.IsVide()) fusion.m_Naissance = entrant.m_Naissance;
    if (!IsVideType(entrant.m_Classement)) fusion.m_Classement = entrant.m_Classement;
    if (!IsVideType(entrant.m_ClassementDouble))
        fusion.m_ClassementDouble = entrant.m_ClassementDouble;
    if (!IsVideType(entrant.m_Categorie)) fusion.m_Categorie = entrant.m_Categorie;
    if (!entrant.m_Club.IsVide()) fusion.m_Club = entrant.m_Club;
    if (!entrant.m_Commentaire.empty()) fusion.m_Commentaire = entrant.m_Commentaire;
    if (!entrant.m_Nationalite.empty()) fusion.m_Nationalite = entrant.m_Nationalite;
    return ModifierJoueur(index, fusion);
}

// Works in two stages. With verifier, each usable box holding the player is tested before the
// first change, so a refusal leaves the document whole. The removal then empties boxes and teams,
// erases the player and renumbers what remains, in that order.
bool CDocVantrel::SupprimerJoueur(int j, bool verifier) {
    if (!GetJoueur(j)) return false;
    if (verifier) {
        // A locked draw holds played matches; the draw's removal check also
        // refuses a qualifier whose next draw cannot give it up.
        for (int e = 0; e < GetNbEpreuves(); ++e) {
            const CEpreuve& epreuve = *m_Epreuves[static_cast<std::size_t>(e)];
            for (int t = 0; t < epreuve.GetNbTableaux(); ++t) {
                CTableau& tableau = *epreuve.GetTableau(t);
                // A negative first usable box makes the loop skip the draw.
                for (int b = tableau.GetPremiereBoiteUtile(); b >= 0 && b < tableau.GetNbBoites();
                     ++b) {
                    if (tableau.GetBoite(b)->m_Joueur != j) continue;
                    if (tableau.m_Verrouille || !tableau.TesterEnleverJoueur(b, true)) {
                        // The message refers to the event, draw and box that block the deletion,
                        // so the user can be taken to it.
                        AfficherMessageId(IDS_SUPPRESSION_IMPOSSIBLE, -1, e, t, b,
                                          POSITION_DOCUMENT);
                        return false;
                    }
                }
            }
        }
    }
    // Checked or not, nothing may keep naming the player once it is gone.
    for (const auto& epreuve : m_Epreuves) {
        for (int t = 0; t < epreuve->GetNbTableaux(); ++t) {
            CTableau& tableau = *epreuve->GetTableau(t);
            // Starts at box 0 and not at the first usable box as the check above does, since a
            // number left in an unused box would name another player after the renumbering.
            for (int b = 0; b < tableau.GetNbBoites(); ++b) {
                if (tableau.GetBoite(b)->m_Joueur != j) continue;
                // The draw's own removal is tried first on a usable box. If it refuses, or if the
                // box is not usable, the fields are blanked directly, so the player is gone from
                // the box either way.
                if (!tableau.IsBoiteValide(b) || !tableau.EnleverJoueur(b, true))
                    Enlever(*tableau.GetBoite(b));
            }
        }
    }
    for (const auto& equipe : m_Joueurs) {
        if (!equipe->IsEquipe()) continue;
        bool membre = false;
        // All slots are visited, from the last down, because a team could list the same player
        // more than once.
        for (int i = equipe->m_NbEquipiers - 1; i >= 0; --i) {
            if (equipe->m_Equipiers[static_cast<std::size_t>(i)] == j) {
                equipe->SupprimerEquipier(i);
                membre = true;
            }
        }
        // Has to run before the erase: the remaining members are still numbered for the list with
        // the player in it.
        if (membre) CalculerClassementEquipe(*equipe);
    }

    // From here until the loops below have finished, references above j are one too high, so no
    // player may be looked up through them in between.
    m_Joueurs.erase(m_Joueurs.begin() + j);

    for (const auto& epreuve : m_Epreuves)
        for (int t = 0; t < epreuve->GetNbTableaux(); ++t)
            epreuve->GetTableau(t)->DecalerJoueursSuppression(j);
    for (const auto& equipe : m_Joueurs) {
        if (!equipe->IsEquipe()) continue;
        for (int i = 0; i < equipe->m_NbEquipiers; ++i) {
            std::int16_t& membre = equipe->m_Equipiers[static_cast<std::size_t>(i)];
            // No member equal to j is left at this point. With j = 2, members 1, 3 and 5 become 1,
            // 2 and 4, and -1 stays.
            if (membre >= j) --membre;
        }
    }
    m_Messages.RenumeroterJoueurs(j, false, GetIndexDocument());
    NotifierMessages();
    return true;
}

// An epreuve of -1 names no single event and is accepted directly only for a withdrawal. Any other
// request must name an existing event, otherwise the player is left unchanged and false is
// returned.
bool CDocVantrel::InscrireJoueur(int index, int epreuve, bool oui) {
    CJoueur* joueur = GetJoueur(index);
    if (!joueur) return false;
    if (epreuve == -1 && !oui) {
        joueur->SetInscription(-1, false);
        return true;
    }
    if (!GetEpreuve(epreuve)) return false;
    joueur->SetInscription(epreuve, oui);
    return true;
}

// The team's ranking is the average of its members', taking the doubles ranking where there is one
// and the singles ranking otherwise. With no known member the ranking is cleared. Nothing is done
// for a single player or for a team without a ranking object.
void CDocVantrel::CalculerClassementEquipe(CJoueur& equipe) const {
    if (!equipe.IsEquipe() || equipe.m_ClassementEquipe.IsNul()) return;
    std::vector<CClassement> valeurs;
    std::vector<IClassement*> objets;
    // objets points into the elements of valeurs, so the vector must not reallocate while it
    // fills. Room for the largest team is taken at once, and valeurs has to live until SetMoyenne
    // has run.
    valeurs.reserve(CJoueur::NB_EQUIPIERS_MAX);
    for (int i = 0; i < equipe.GetNbEquipiers(); ++i) {
        const CJoueur* membre = GetJoueur(equipe.GetEquipier(i));
        // An unknown member is left out of the average and does not lower it, whereas a known
        // member whose ranking object is null counts with value 0 below.
        if (!membre) continue;
        const CClassement& source = IsVideType(membre->m_ClassementDouble)
                                        ? membre->m_Classement
                                        : membre->m_ClassementDouble;
        CClassement& valeur = valeurs.emplace_back(equipe.GetTypes());
        // Without an object to hold the converted value no average is possible, and the team keeps
        // its previous ranking.
        if (valeur.IsNul()) return;
        const std::int32_t v = source.IsNul() ? 0 : source->GetValeur();
        valeur->SetValeur(static_cast<std::int16_t>(v), membre->m_Flags);
        objets.push_back(valeur.GetObjet());
    }
    if (objets.empty())
        equipe.m_ClassementEquipe->Effacer();
    else
        equipe.m_ClassementEquipe->SetMoyenne(objets.data(),
                                              static_cast<std::uint8_t>(objets.size()));
}

// Tells whether a, from this document, and b, from documentB, are the same entry. The test is not
// symmetric, because what a lacks decides how it is compared: with a licence on a only the
// licences count, and without one the names do, ignoring b's licence. A player a without a first
// name matches any b of the same last name.
bool CDocVantrel::ComparerJoueurs(const CJoueur& a, const CJoueur& b,
                                  const CDocVantrel* documentB) const {
    if (a.IsEquipe() != b.IsEquipe()) return false;
    if (!a.IsEquipe()) {
        if (IsVideType(a.m_Licence))
            return !a.m_Nom.IsVide() && vtr::equalsNoCase1252(a.m_Nom, b.m_Nom) &&
                   (a.m_Prenom.IsVide() || vtr::equalsNoCase1252(a.m_Prenom, b.m_Prenom));
        return !b.m_Licence.IsNul() && b.m_Licence->IsEgal(a.m_Licence.GetObjet());
    }
    if (!a.m_Nom.IsVide()) return vtr::equalsNoCase1252(a.m_Nom, b.m_Nom);
    // An unnamed team can be recognised only by its members, which needs b's document to look them
    // up. Passing null for documentB turns this comparison off, and the recursive call below
    // relies on that.
    if (!documentB || a.GetNbEquipiers() == 0 || a.GetNbEquipiers() != b.GetNbEquipiers())
        return false;
    // Members are compared slot by slot, so the same players listed in another order do not match.
    for (int i = 0; i < a.GetNbEquipiers(); ++i) {
        const CJoueur* membreA = GetJoueur(a.GetEquipier(i));
        const CJoueur* membreB = documentB->GetJoueur(b.GetEquipier(i));
        // Members are compared without their own members: a team listed in
        // a team would otherwise never end.
        if (!membreA || !membreB || !ComparerJoueurs(*membreA, *membreB, nullptr)) return false;
    }
    return true;
}

// Returns the first match in list order, or -1. The stored player is passed as the first argument,
// so it is its missing licence or first name that widens the comparison, not the incoming
// player's.
int CDocVantrel::ChercherJoueur(const CJoueur& joueur, const CDocVantrel* document) const {
    for (int i = 0; i < GetNbJoueurs(); ++i)
        if (ComparerJoueurs(*m_Joueurs[static_cast<std::size_t>(i)], joueur, document)) return i;
    return -1;
}

// Leaves a mark on each player: 0 when absent from the event, 1 when present in one of its draws,
// 3 when present in the chosen draw. Marks are combined with OR, so a player in both the chosen
// draw and another ends with 1 | 3 = 3 in whichever order the draws come. An unknown event still
// resets the marks.
void CDocVantrel::MarquerJoueurs(int epreuve, int tableau) {
    for (const auto& joueur : m_Joueurs)
        joueur->m_Marque = 0;
    const CEpreuve* e = GetEpreuve(epreuve);
    if (!e) return;
    for (int t = 0; t < e->GetNbTableaux(); ++t) {
        const CTableau& draw = *e->GetTableau(t);
        const std::uint32_t marque = t == tableau ? 3 : 1;
        for (int b = 0; b < draw.GetNbBoites(); ++b)
            if (CJoueur* joueur = GetJoueur(draw.GetBoite(b)->m_Joueur)) joueur->m_Marque |= marque;
    }
}
