/*
 * Keeps the state of one draw box and packs its marks, receiving player and notification states
 * into the single word m_Flags. Each setter changes only the bits of its own field, so the fields
 * can be set in any order. The score and format objects are made through the factory m_Types,
 * which is settled at construction, before them. AjouterTexte turns the selected contents into
 * display text.
 */
#include "model/boite.h"

#include "model/nombres.h"
#include "model/typescourants.h"

namespace {

// Resolved once at construction: a later change of the current type does not alter the factory
// stored in an existing box.
IObjectFactory* TypesOuCourants(IObjectFactory* types) {
    return types ? types : GetTypesCourants();
}

} // namespace

CBoite::CBoite(IObjectFactory* types)
    : m_Types(TypesOuCourants(types)), m_Score(m_Types), m_Format(m_Types) {}

CBoite::CBoite(const CFormatMatch& format)
    : m_Types(TypesOuCourants(format.GetTypes())), m_Score(m_Types), m_Format(format) {}

// The objects are first made through the source's factory, as the assignment that fills them does
// not copy m_Types.
CBoite::CBoite(const CBoite& o) : m_Types(o.m_Types), m_Score(o.m_Types), m_Format(o.m_Types) {
    *this = o;
}

CBoite& CBoite::operator=(const CBoite& o) {
    if (this == &o) return *this;
    m_Joueur = o.m_Joueur;
    m_Score = o.m_Score;
    m_NumeroEntree = o.m_NumeroEntree;
    m_Date = o.m_Date;
    m_Heure = o.m_Heure;
    m_Court = o.m_Court;
    m_Flags = o.m_Flags;
    m_Format = o.m_Format;
    m_Note = o.m_Note;
    return *this;
}

void CBoite::Vider() {
    m_Joueur = -1;
    if (!m_Score.IsNul()) m_Score->Effacer();
    m_NumeroEntree = 0;
    m_Date = CDate();
    m_Heure = CHeure();
    m_Court = -1;
    // Clears the hidden bit, the receiver and the notifications along with the mark.
    m_Flags = 0;
    m_Note.clear();
}

std::int16_t CBoite::GetQualifieEntrant() const {
    if (GetGenre() != BOITE_QUALIFIE_ENTRANT) return 0;
    const int n = GetNumero();
    // An unnumbered qualifier is stored as number 0, so it is reported as -1 to differ from no
    // mark.
    return static_cast<std::int16_t>(n == 0 ? -1 : n);
}

std::int16_t CBoite::GetQualifieSortant() const {
    return static_cast<std::int16_t>(GetGenre() == BOITE_QUALIFIE_SORTANT ? GetNumero() : 0);
}

std::int16_t CBoite::GetTeteSerie() const {
    return static_cast<std::int16_t>(GetGenre() == BOITE_TETE_SERIE ? GetNumero() : 0);
}

// The range is tested before the old mark is erased, so a refusal changes nothing. Seed 5 stores
// 0x0006 | 5 << 3, that is 0x002E.
bool CBoite::SetMarque(std::uint16_t genre, int n) {
    if (n < 0 || n > BOITE_NUMERO_MAX) return false;
    EffacerMarque();
    if (n != 0 || genre == BOITE_QUALIFIE_ENTRANT)
        m_Flags = static_cast<std::uint16_t>(m_Flags | genre | (n << 3));
    return true;
}

bool CBoite::SetQualifieEntrant(int n) {
    // Caught here because SetMarque takes 0 with this kind as an unnumbered qualifier, not as no
    // mark.
    if (n == 0) {
        EffacerMarque();
        return true;
    }
    return SetMarque(BOITE_QUALIFIE_ENTRANT, n == -1 ? 0 : n);
}

bool CBoite::SetQualifieSortant(int n) {
    return SetMarque(BOITE_QUALIFIE_SORTANT, n);
}

bool CBoite::SetTeteSerie(int n) {
    return SetMarque(BOITE_TETE_SERIE, n);
}

int CBoite::GetRecoit(int joueur) const {
    if (joueur != 0 && joueur != 1) return 0;
    // One bit serves both players: set for player 1, clear for player 0. Exactly one of them
    // receives, player 0 in an empty box.
    const bool recoit1 = (m_Flags & BOITE_RECOIT) != 0;
    return (joueur == 1) == recoit1 ? 1 : 0;
}

bool CBoite::SetRecoit(int joueur, bool oui) {
    if (joueur != 0 && joueur != 1) return false;
    // Refusing it to one player gives it to the other: SetRecoit(0, false) sets the bit.
    const bool recoit1 = joueur == 1 ? oui : !oui;
    if (recoit1)
        m_Flags |= BOITE_RECOIT;
    else
        m_Flags &= static_cast<std::uint16_t>(~BOITE_RECOIT);
    return true;
}

int CBoite::GetPrevenu(int joueur) const {
    if (joueur != 0 && joueur != 1) return 0;
    return (m_Flags >> (joueur == 1 ? 11 : 9)) & 3;
}

bool CBoite::SetPrevenu(int joueur, int etat) {
    if (joueur != 0 && joueur != 1) return false;
    // Two bits each, 9-10 for player 0 and 11-12 for player 1. State 2 for player 1 is stored as
    // 0x1000; higher bits of etat are dropped.
    const int decalage = joueur == 1 ? 11 : 9;
    m_Flags = static_cast<std::uint16_t>((m_Flags & ~(3 << decalage)) | ((etat & 3) << decalage));
    return true;
}

int CBoite::AjouterTexte(std::string& texte, std::uint32_t masque, const NomCourt& nomCourt) const {
    const auto ajouter = [&texte](const std::string& partie) {
        texte += partie;
        texte += ' ';
    };
    if ((masque & CHAMP_BOITE_SCORE) && !m_Score.IsNul() && !m_Score->IsVide()) {
        const char* score = m_Score->GetTexte();
        ajouter(score ? score : "");
    }
    if (m_Date.GetAnnee() != 0) {
        if (masque & CHAMP_BOITE_JOUR_SEMAINE) ajouter(m_Date.GetNomJour());
        if (masque & CHAMP_BOITE_JOUR) {
            vtr::AjouterEntier(texte, m_Date.GetJour());
            // The slash depends on the next numeric field being selected: day, month and year give
            // 3/5/2024, day and month alone 3/5.
            texte += (masque & CHAMP_BOITE_MOIS) ? '/' : ' ';
        }
        if (masque & CHAMP_BOITE_MOIS) {
            vtr::AjouterEntier(texte, m_Date.GetMois());
            texte += (masque & CHAMP_BOITE_ANNEE) ? '/' : ' ';
        }
        if (masque & CHAMP_BOITE_NOM_MOIS) ajouter(m_Date.GetNomMois());
        if (masque & CHAMP_BOITE_ANNEE) {
            vtr::AjouterEntier(texte, m_Date.GetAnnee());
            texte += ' ';
        }
        if (masque & CHAMP_BOITE_HEURE) ajouter(m_Heure.GetTexte());
    }
    if ((masque & CHAMP_BOITE_COURT) && m_Court >= 0 && nomCourt) {
        // A court without a name adds neither text nor blank.
        if (const auto nom = nomCourt(m_Court)) ajouter(*nom);
    }
    if (!texte.empty() && texte.back() == ' ') texte.pop_back();
    return 1;
}
