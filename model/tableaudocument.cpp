// The draw operations that read the tournament: who may enter a draw,
// placing them, the whole generation, and the names of planned matches.

#include "model/docvantrel.h"
#include "model/generation.h"
#include "model/lecturetableau.h"
#include "model/tableau.h"
#include "model/valeurstype.h"

namespace {

// The list of entrants uses one constant and the other serves elsewhere for the same idea; a
// change to just one of them stops the build here instead of giving entries that no longer match.
static_assert(ENTREE_QUALIFIE_NON_NUMEROTE == QUALIFIE_NON_NUMEROTE);

constexpr std::uint32_t IDS_PLUS_DE_QUALIFIES = 2079;
constexpr std::uint32_t IDS_AUCUN_JOUEUR = 2140;
constexpr std::uint32_t IDS_TROP_DE_JOUEURS = 2141;
constexpr std::uint32_t IDS_GENERATION_IMPOSSIBLE = 2142;

constexpr std::uint32_t CHAMP_NOM_EPREUVE = 0x200000;
constexpr std::uint32_t CHAMP_TITRE_TABLEAU = 0x400000;

// Upper end of the number search in ListerInscrits: an outgoing qualifier numbered 33 or more is
// not counted.
constexpr int NB_QUALIFIES_MAX = 32;

// Event -1 stands for the whole tournament, where one registration in whatever event is enough.
bool Inscrit(const CJoueur& joueur, int epreuve) {
    return epreuve == -1 ? joueur.m_Inscriptions != 0 : joueur.IsInscrit(epreuve);
}

} // namespace

// Counts the admitted players plus the qualifiers expected from the previous group, and fills the
// list unless it is null. With 10 players and 3 qualifiers, nb is 13 and the list holds 10 player
// indices followed by 3 unnumbered markers. A result of 0 leaves nb at 0, for a bad event as well
// as for nobody to enter.
int CTableau::ListerInscrits(CDocVantrel& document, int epreuve, std::vector<std::int16_t>* liste,
                             int& nb) {
    nb = 0;
    if (liste) liste->clear();
    if (epreuve < -1 || epreuve >= document.GetNbEpreuves()) return 0;
    std::vector<std::int16_t> admis;
    for (int j = 0; j < document.GetNbJoueurs(); ++j) {
        const CJoueur& joueur = *document.GetJoueur(j);
        if (!Inscrit(joueur, epreuve)) continue;
        const CClassement& c = joueur.GetClassement();
        if (!IsVideType(c)) {
            // Both limits are inclusive, since only a strict difference rejects. An unset limit
            // rejects nobody, and a player without a ranking skips both tests.
            if (!IsVideType(m_ClassementMax) && c->Comparer(m_ClassementMax.GetObjet()) < 0)
                continue;
            if (!IsVideType(m_ClassementMin) && c->Comparer(m_ClassementMin.GetObjet()) > 0)
                continue;
        }
        admis.push_back(static_cast<std::int16_t>(j));
    }
    int qualifies = 0;
    // Numbers are looked up one by one, so gaps do no harm: outgoing numbers 1, 2 and 5 count as
    // three qualifiers.
    if (CTableau* precedent = GetGroupePrecedent())
        for (int n = 1; n <= NB_QUALIFIES_MAX; ++n)
            if (precedent->ChercherQualifieSortant(n) != -1) ++qualifies;
    // This is only a warning and the list is still built. A call that merely counts, with a null
    // list, stays silent.
    if (liste && qualifies > static_cast<int>(admis.size()))
        document.AfficherMessageId(IDS_PLUS_DE_QUALIFIES, -1, epreuve, -1, -1, POSITION_DOCUMENT);
    nb = static_cast<int>(admis.size()) + qualifies;
    if (nb == 0) return 0;
    if (liste) {
        *liste = std::move(admis);
        liste->insert(liste->end(), static_cast<std::size_t>(qualifies),
                      ENTREE_QUALIFIE_NON_NUMEROTE);
    }
    return 1;
}

int CTableau::PlacerJoueurs(const CDocVantrel& document, std::vector<std::int16_t>& liste) {
    // Unknown players are refused before the shuffle and the placing, so this refusal leaves the
    // draw untouched. Negative entries index no player and pass.
    for (std::int16_t e : liste)
        if (e >= 0 && !document.GetJoueur(e)) return 0;
    MelangerJoueurs(document, liste);
    return PlacerEntrees(liste);
}

int CTableau::Generer(CDocVantrel& document, int epreuve, const CFormatMatch& format) {
    const CEpreuve* e = document.GetEpreuve(epreuve);
    const int index = e ? e->GetIndexTableau(this) : -1;
    // Returns 0 so that a caller can show the message and leave in one statement.
    const auto refuser = [&](std::uint32_t id) {
        document.AfficherMessageId(id, -1, epreuve, index, -1, POSITION_DOCUMENT);
        return 0;
    };
    if (epreuve < -1 || epreuve >= document.GetNbEpreuves()) return 0;
    if (IsPoule() || m_NbSortants == 0) return refuser(IDS_GENERATION_IMPOSSIBLE);
    std::vector<std::int16_t> liste;
    int nb = 0;
    if (!ListerInscrits(document, epreuve, &liste, nb)) return refuser(IDS_AUCUN_JOUEUR);
    // The steps change the draw one after the other: a refusal puts it back
    // (a copy has neither the links nor the shape).
    const CTableau avant(*this);
    CTableau* const precedent = m_Precedent;
    CTableau* const suivant = m_Suivant;
    const auto entrees = m_Entrees;
    // The links and the entries must be put back after the assignment, which would otherwise
    // overwrite them.
    const auto annuler = [&](std::uint32_t id) {
        *this = avant;
        m_Precedent = precedent;
        m_Suivant = suivant;
        m_Entrees = entrees;
        return refuser(id);
    };
    if (!AjusterColonnes(nb, format)) return annuler(IDS_TROP_DE_JOUEURS);
    // In a knock-out each match removes one player, so 13 entrants for 1 outgoing place need 12
    // matches. The columns have to be settled before these are spread.
    RepartirEntrees(nb - m_NbSortants, 0);
    if (!PlacerJoueurs(document, liste)) return annuler(IDS_GENERATION_IMPOSSIBLE);
    return 1;
}

void CTableau::AjouterNoms(std::string& texte, std::uint32_t champs,
                           const CDocVantrel& document) const {
    if (champs & CHAMP_NOM_EPREUVE)
        if (const CEpreuve* e = document.GetEpreuve(document.ChercherEpreuve(this))) {
            texte += e->GetNom();
            texte += ' ';
        }
    if (champs & CHAMP_TITRE_TABLEAU) {
        texte += GetTitre(*this);
        texte += ' ';
    }
    // Each name was added with a space after it, so the last one goes. This also trims a final
    // space that the text already had on entry, even when no field was asked for.
    if (!texte.empty() && texte.back() == ' ') texte.pop_back();
}
