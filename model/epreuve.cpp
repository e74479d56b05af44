/*
 * Keeps one event of a tournament: its settings, the ordered list of draws it owns, and the checks
 * run over them. Draws are held by unique pointers and also linked to their neighbours, so a
 * change to the list is followed by relinking. Consecutive draws flagged m_Suite form one chain
 * with the draw before them, which is how a set of groups is built and checked. The checks number
 * the entrants first, then have each draw verify itself, and gather the outcome without stopping
 * at the first failure.
 */
#include "model/epreuve.h"

#include <algorithm>
#include <new>

#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/lecturetableau.h"
#include "model/valeurstype.h"
#include "model/verifregles.h"

namespace {

// The 5xxx texts make up event names and codes. 2062 and 2063 are shown in a message box, the
// other 2xxx ones as document messages.
constexpr std::uint32_t IDS_DOUBLE = 5047;
constexpr std::uint32_t IDS_FILLES = 5048;
constexpr std::uint32_t IDS_GARCONS = 5049;
constexpr std::uint32_t IDS_MIXTE = 5050;
constexpr std::uint32_t IDS_DAMES = 5051;
constexpr std::uint32_t IDS_MESSIEURS = 5052;
constexpr std::uint32_t IDS_CONSOLATION = 5053;
constexpr std::uint32_t IDS_EQUIPE = 5179;
constexpr std::uint32_t IDS_TABLEAUX_MAX = 2062;
constexpr std::uint32_t IDS_PLUS_DE_MEMOIRE = 2063;
constexpr std::uint32_t IDS_CLASSEMENT_LIMITE_MANQUANT = 2014;
constexpr std::uint32_t IDS_SEXE_INCOMPATIBLE = 2015;
constexpr std::uint32_t IDS_LICENCE_MANQUANTE = 2016;
constexpr std::uint32_t IDS_CLASSEMENT_MANQUANT = 2017;
constexpr std::uint32_t IDS_JOUEUR_NON_PROGRAMME = 2018;
constexpr std::uint32_t IDS_CATEGORIE_INCOMPATIBLE = 2051;
constexpr std::uint32_t IDS_DATES_HORS_TOURNOI = 2082;
constexpr std::uint32_t IDS_EQUIPE_INCOMPLETE = 2089;
constexpr std::uint32_t IDS_TABLEAU_FINAL_MANQUANT = 2094;
constexpr std::uint32_t IDS_PLUSIEURS_TABLEAUX_FINALS = 2095;
constexpr std::uint32_t IDS_CLASSEMENT_DEPASSE = 2112;
constexpr std::uint32_t IDS_DATES_TOURNOI_MANQUANTES = 2115;

} // namespace

CEpreuve::CEpreuve() : CEpreuve(nullptr, 0) {}

CEpreuve::CEpreuve(IObjectFactory* types, std::uint16_t identifiant)
    : m_Types(types ? types : GetTypesCourants()), m_Identifiant(identifiant) {}

// The assignment brings over the settings but no draws, so these are cloned one by one here.
// Relinking then makes the clones neighbours of each other. The copy keeps the source's identifier
// until RenouvelerIdentifiants is called.
CEpreuve::CEpreuve(const CEpreuve& o) : CEpreuve(o.m_Types, o.m_Identifiant) {
    *this = o;
    m_Tableaux.reserve(o.m_Tableaux.size());
    for (const auto& tableau : o.m_Tableaux)
        m_Tableaux.push_back(std::make_unique<CTableau>(*tableau));
    RelierTableaux();
}

CEpreuve::~CEpreuve() = default;

// Copies the settings and the identifier only: the draws and the type factory of the target stay
// as they are. The copy constructor relies on this and adds the draws itself.
CEpreuve& CEpreuve::operator=(const CEpreuve& o) {
    if (this == &o) return *this;
    m_Flags = o.m_Flags;
    m_Categorie = o.m_Categorie;
    m_ClassementMax = o.m_ClassementMax;
    m_Consolation = o.m_Consolation;
    m_Debut = o.m_Debut;
    m_Fin = o.m_Fin;
    m_DateModif = o.m_DateModif;
    m_FormatMatch = o.m_FormatMatch;
    m_Couleur = o.m_Couleur;
    m_Identifiant = o.m_Identifiant;
    return *this;
}

std::uint32_t CEpreuve::GetIdSexe() const {
    const std::uint32_t sexe = m_Flags & EPREUVE_SEXE;
    // Any value from EPREUVE_MIXTE up counts as mixed, and this comes before the youth test, so a
    // mixed youth event gets the same word as an adult one.
    if (sexe >= EPREUVE_MIXTE) return IDS_MIXTE;
    if (m_Categorie.IsJeune()) return sexe == EPREUVE_FEMMES ? IDS_FILLES : IDS_GARCONS;
    return sexe == EPREUVE_FEMMES ? IDS_DAMES : IDS_MESSIEURS;
}

// Joins the parts with no separator, so any spacing has to be in the texts themselves.
std::string CEpreuve::GetNom() const {
    std::string nom;
    if (IsEquipe()) nom += Chaine(IDS_DOUBLE);
    nom += Chaine(GetIdSexe());
    if (!m_Categorie.IsNul()) nom += TexteType(m_Categorie->GetLibelle());
    if (m_Consolation) nom += Chaine(IDS_CONSOLATION);
    return nom;
}

std::string CEpreuve::GetCode() const {
    std::string code;
    if (IsEquipe()) code += Chaine(IDS_EQUIPE).substr(0, 1);
    code += Chaine(GetIdSexe()).substr(0, 1);
    if (!m_Categorie.IsNul()) code += TexteType(m_Categorie->GetNom());
    if (m_Consolation) {
        const std::string consolation = Chaine(IDS_CONSOLATION);
        // The code takes the second character of this text, unlike the first letters used above; a
        // text of one character or none adds nothing.
        if (consolation.size() > 1) code += consolation[1];
    }
    return code;
}

// The player's flags must equal the event's low byte. The exception is a mixed event that is not
// for teams, which takes any player without the team flag; a mixed team event still needs the
// exact match.
bool CEpreuve::IsCompatible(std::uint8_t flagsJoueur) const {
    if (flagsJoueur == (m_Flags & 0xFF)) return true;
    return (m_Flags & (EPREUVE_EQUIPE | EPREUVE_MIXTE)) == EPREUVE_MIXTE &&
           !(flagsJoueur & EPREUVE_EQUIPE);
}

void CEpreuve::RenouvelerIdentifiants() {
    m_Identifiant = TirerAleatoire();
    for (const auto& tableau : m_Tableaux)
        tableau->RenouvelerIdentifiant();
}

// Answers null for an index out of range, which the other methods use as their range check.
CTableau* CEpreuve::GetTableau(int index) const {
    if (index < 0 || index >= GetNbTableaux()) return nullptr;
    return m_Tableaux[static_cast<std::size_t>(index)].get();
}

int CEpreuve::GetIndexTableau(const CTableau* tableau) const {
    for (int i = 0; i < GetNbTableaux(); ++i)
        if (m_Tableaux[static_cast<std::size_t>(i)].get() == tableau) return i;
    return -1;
}

// Walks back over draws flagged m_Suite to the first of their chain. With flags no, yes, yes,
// index 2 gives 0. Draw 0 ends the walk whatever its flag says.
int CEpreuve::GetDebutSuite(int index) const {
    if (index < 0 || index >= GetNbTableaux()) return -1;
    while (index >= 1 && m_Tableaux[static_cast<std::size_t>(index)]->m_Suite)
        --index;
    return index;
}

// Rebuilds every neighbour link from the list order. It must run after an insertion, removal or
// replacement, because a link left over could point to a destroyed draw or skip a new one.
void CEpreuve::RelierTableaux() {
    CTableau* precedent = nullptr;
    for (const auto& tableau : m_Tableaux) {
        tableau->m_Precedent = precedent;
        tableau->m_Suivant = nullptr;
        if (precedent) precedent->m_Suivant = tableau.get();
        precedent = tableau.get();
    }
}

bool CEpreuve::AjouterTableau(int index, const CTableau& modele) {
    if (GetNbTableaux() >= NB_TABLEAUX_MAX) {
        InterfaceModele().AfficherBoite(IDS_TABLEAUX_MAX, Chaine(IDS_TABLEAUX_MAX));
        return false;
    }
    // An index equal to the count is allowed and appends. Inserting moves the unique pointers, not
    // the draws, so addresses of existing draws stay valid.
    if (index < 0 || index > GetNbTableaux()) return false;
    auto copie = std::make_unique<CTableau>(modele);
    copie->m_DateModif = CDate::Aujourdhui();
    m_Tableaux.insert(m_Tableaux.begin() + index, std::move(copie));
    RelierTableaux();
    return true;
}

// Gives each player placed in the event a number in order of first appearance, going through the
// draws in order and each draw's boxes from the highest index down. The first box of a player gets
// the number, later ones its negative. If players 7, 3 and 7 are met in that order, their boxes
// get 1, 2 and -1. Boxes without a valid player are passed over and keep the number they had.
bool CEpreuve::NumeroterEntrees() {
    std::vector<std::int16_t> numeros;
    try {
        numeros.assign(CDocVantrel::NB_JOUEURS_MAX, 0);
    } catch (const std::bad_alloc&) {
        InterfaceModele().AfficherBoite(IDS_PLUS_DE_MEMOIRE, Chaine(IDS_PLUS_DE_MEMOIRE));
        return false;
    }
    std::int16_t suivant = 1;
    for (const auto& tableau : m_Tableaux) {
        for (int i = tableau->GetNbBoites() - 1; i >= 0; --i) {
            CBoite* boite = tableau->GetBoite(i);
            const int p = boite->m_Joueur;
            if (p < 0 || p >= CDocVantrel::NB_JOUEURS_MAX) continue;
            std::int16_t& numero = numeros[static_cast<std::size_t>(p)];
            if (numero == 0) {
                numero = suivant++;
                boite->m_NumeroEntree = numero;
            } else {
                boite->m_NumeroEntree = static_cast<std::int16_t>(-numero);
            }
        }
    }
    return true;
}

bool CEpreuve::ModifierTableau(int index, const CTableau& tableau) {
    CTableau* actuel = GetTableau(index);
    if (!actuel) return false;
    // The new contents must have as many boxes as their own type, columns and outgoing places call
    // for; this is settled before the current draw is touched.
    if (CTableau::CalculerNbBoites(tableau.GetType(), tableau.GetNbColonnes(),
                                   tableau.GetNbSortants()) != tableau.GetNbBoites())
        return false;
    // The resize gives up the outgoing places that the new shape loses, so
    // that the next draw does not keep their players. A change between a
    // knock-out draw and a group replaces every box: all places go.
    if (actuel->IsPoule() != tableau.IsPoule()) {
        if (!actuel->Redimensionner(0, 0, m_FormatMatch, nullptr)) return false;
    } else if (actuel->GetNbColonnes() != tableau.GetNbColonnes() ||
               actuel->GetNbSortants() != tableau.GetNbSortants()) {
        if (!actuel->Redimensionner(tableau.GetNbColonnes(), tableau.GetNbSortants(), m_FormatMatch,
                                    nullptr))
            return false;
    }
    *actuel = tableau;
    // The draw object is replaced in place, so its address stays the same, but its links must
    // again be those of this event's list.
    RelierTableaux();
    actuel->m_DateModif = CDate::Aujourdhui();
    return true;
}

bool CEpreuve::SupprimerTableau(int index) {
    CTableau* tableau = GetTableau(index);
    if (!tableau) return false;
    // Emptied first: the qualifiers it sent on leave the draw that took them.
    if (!tableau->Redimensionner(0, 0, CFormatMatch(m_Types, 0), nullptr)) return false;
    // This destroys the draw: the local pointer is no longer usable, and the neighbours' links to
    // it are stale until the relinking below.
    m_Tableaux.erase(m_Tableaux.begin() + index);
    RelierTableaux();
    return true;
}

// Spreads the entries over as many groups of n as they need and inserts them from index on as one
// chain. Entries of 0 or more are player indices, negative ones qualifiers. Answers the number of
// groups completed; when a step fails partway, the group being filled and those before it remain
// in the event.
int CEpreuve::CreerPoules(const CDocVantrel& document, int index,
                          std::span<const std::int16_t> entrees, const CTableau& modele) {
    const int n = modele.GetNbColonnes();
    if (!modele.IsPoule() || n <= 0 || index < 0 || index > GetNbTableaux()) return 0;
    const int nb = static_cast<int>(entrees.size());
    // Rounded up, with at least one group even for no entries: 10 entries in groups of 4 give (10
    // + 3) / 4 = 3.
    const int groupes = std::max(1, (nb + n - 1) / n);
    if (GetNbTableaux() + groupes >= NB_TABLEAUX_MAX) {
        InterfaceModele().AfficherBoite(IDS_TABLEAUX_MAX, Chaine(IDS_TABLEAUX_MAX));
        return 0;
    }
    for (int i = 0; i < groupes; ++i) {
        if (!AjouterTableau(index + i, modele)) return i;
        CTableau& poule = *GetTableau(index + i);
        // Before the placement: qualifiers are looked up in the group
        // before the whole group of groups.
        if (i > 0) poule.m_Suite = true;
        if (poule.GetNbBoites() != n * (n + 1)) return i;
        for (int k = 0; k < n; ++k) {
            // Entries are dealt across the groups in turn, so the first ones each land in a
            // different group. With 10 entries and 3 groups, group 0 takes 0, 3, 6, 9 and group 1
            // takes 1, 4, 7; its next would be 10, past the end.
            const int e = i + k * groupes;
            if (e >= nb) break;
            // Entrants fill the n highest boxes from the top down: for n = 4 there are 20 boxes,
            // and the entrants go to 19, 18, 17 and 16.
            const int b = n * n + n - 1 - k;
            const std::int16_t entree = entrees[static_cast<std::size_t>(e)];
            if (entree >= 0) {
                if (!document.GetJoueur(entree) || !poule.SetJoueur(b, entree)) return i;
            } else {
                // An entry of -2 means qualifier number 2; the special value for an unnumbered
                // qualifier is passed on as -1.
                const int qualifie = entree == QUALIFIE_NON_NUMEROTE ? -1 : -entree;
                if (!poule.SetQualifieEntrant(b, qualifie, -1)) return i;
            }
        }
        // Seed numbers hold in five bits: later groups get none.
        if (i + 1 <= BOITE_NUMERO_MAX) poule.SetTeteSerie(n * n + n - 1, i + 1);
    }
    return groupes;
}

// Checks the whole chain that the given draw belongs to, from its first draw up to the next one
// without m_Suite. A failing draw does not end the loop, so the later ones report their messages
// too.
bool CEpreuve::VerifierSuite(CDocVantrel& document, int e, int tableau) {
    const int premier = GetDebutSuite(tableau);
    if (premier < 0) return false;
    NumeroterEntrees();
    bool resultat = true;
    for (int t = premier; t < GetNbTableaux(); ++t) {
        CTableau& draw = *GetTableau(t);
        // The first draw is exempt because it normally lacks the flag, and the loop would end
        // before checking it.
        if (t > premier && !draw.m_Suite) break;
        if (!draw.Verifier(document, e, t)) resultat = false;
    }
    return resultat;
}

bool CEpreuve::Verifier(CDocVantrel& document, int e) {
    bool resultat = true;
    // Shows a message for the event and, when echec is set, makes the check fail. The category
    // mismatch passes false, so it is reported without failing the event.
    const auto message = [&](std::uint32_t id, int joueur, bool echec) {
        document.AfficherMessageId(id, joueur, e, -1, -1, POSITION_DOCUMENT);
        if (echec) resultat = false;
    };
    if (!IsEquipe() && IsVideType(m_ClassementMax))
        message(IDS_CLASSEMENT_LIMITE_MANQUANT, -1, true);

    for (int j = 0; j < document.GetNbJoueurs(); ++j) {
        const CJoueur& joueur = *document.GetJoueur(j);
        // With e at -1 the check covers players registered for anything; otherwise those
        // registered for event e.
        if (e == -1 ? joueur.m_Inscriptions == 0 : !joueur.IsInscrit(e)) continue;
        if (!m_Categorie.IsNul() && !joueur.m_Categorie.IsNul() &&
            !m_Categorie->IsAdmis(joueur.m_Categorie.GetObjet()))
            message(IDS_CATEGORIE_INCOMPATIBLE, j, false);
        if (!IsCompatible(joueur.m_Flags)) message(IDS_SEXE_INCOMPATIBLE, j, true);
        if (!IsEquipe() && IsVideType(joueur.m_Licence)) message(IDS_LICENCE_MANQUANTE, j, true);
        if (IsEquipe() && joueur.GetNbEquipiers() < 2) message(IDS_EQUIPE_INCOMPLETE, j, true);
        const CClassement& classement = joueur.GetClassement();
        if (IsVideType(classement)) {
            message(IDS_CLASSEMENT_MANQUANT, j, true);
            // Without a ranking the comparisons below have nothing to work on.
            continue;
        }
        // Rankings compare in the direction where a draw's minimum is superior or equal to those
        // it admits, and these to its maximum. A limit superior to the player's ranking is thus
        // one the player has passed.
        if (!IsVideType(m_ClassementMax) && m_ClassementMax->IsSuperieur(classement.GetObjet()))
            message(IDS_CLASSEMENT_DEPASSE, j, true);
        bool place = false;
        bool admis = false;
        for (const auto& tableau : m_Tableaux) {
            if (tableau->ChercherJoueur(j) >= 0) {
                place = true;
                break;
            }
            const CClassement& min = tableau->m_ClassementMin;
            const CClassement& max = tableau->m_ClassementMax;
            if ((IsVideType(min) || min->IsSuperieurOuEgal(classement.GetObjet())) &&
                (IsVideType(max) || classement->IsSuperieurOuEgal(max.GetObjet())))
                admis = true;
        }
        // A player is reported as left out when no draw holds them although at least one would
        // admit their ranking. If none admits it, nothing is said here.
        if (!place && admis) message(IDS_JOUEUR_NON_PROGRAMME, j, true);
    }

    const InfosTournoi& infos = document.m_Infos;
    if ((!m_Debut.IsVide() || !m_Fin.IsVide()) && (infos.m_Debut.IsVide() || infos.m_Fin.IsVide()))
        message(IDS_DATES_TOURNOI_MANQUANTES, -1, true);
    // Each end is compared only when both the event and the tournament give it; an unset date
    // cannot be out of range.
    if ((!m_Debut.IsVide() && !infos.m_Debut.IsVide() && m_Debut < infos.m_Debut) ||
        (!m_Fin.IsVide() && !infos.m_Fin.IsVide() && m_Fin > infos.m_Fin))
        message(IDS_DATES_HORS_TOURNOI, -1, true);

    // The draws' checks read the entry numbers.
    NumeroterEntrees();
    int finals = 0;
    for (int t = 0; t < GetNbTableaux(); ++t) {
        CTableau& tableau = *GetTableau(t);
        if (!tableau.Verifier(document, e, t)) resultat = false;
        if (tableau.GetType() == TABLEAU_FINAL) ++finals;
    }
    // A plain event with draws must have exactly one final draw. Consolation and team events, and
    // events with no draws yet, are exempt.
    if (!m_Consolation && !IsEquipe() && !m_Tableaux.empty()) {
        if (finals == 0) message(IDS_TABLEAU_FINAL_MANQUANT, -1, true);
        if (finals > 1) message(IDS_PLUSIEURS_TABLEAUX_FINALS, -1, true);
    }

    // What the rule checkers find does not change the answer, which rests on the checks above.
    VerifierRegles(document, [&](IVerifRegles* verif, VtrDocument jeton, FonctionsHote* hote) {
        verif->VerifierTableau(jeton, hote, static_cast<std::int16_t>(e), -1);
    });
    return resultat;
}
