/*
 * Keeps message lines in one list and adapts their references as players, events, draws or whole
 * tournaments come and go. These changes pass through Filtrer, whose callback either drops a line
 * or edits its reference. The window flag is separate from the list: adding sets it, and emptying
 * or closing a tournament clears it once no line is left, whereas renumbering can leave an
 * existing window without lines.
 */
#include "model/lignesmessages.h"

#include <algorithm>

#include "model/chaineformat.h"
#include "model/chaines.h"

namespace {

constexpr std::uint32_t IDS_TITRE_MESSAGES = 5123;

// The position is cut to three bits, so -1 looks for lines stored under 7.
bool MemeDocument(const ReferenceMessage& r, int position) {
    return r.GetPosition() == (position & 7);
}

} // namespace

CLignesMessages::CLignesMessages() : m_Titre(Chaine(IDS_TITRE_MESSAGES)) {}

bool CLignesMessages::AjouterMessage(const ReferenceMessage& reference, std::uint32_t idChaine,
                                     std::string_view texte1, std::string_view texte2) {
    m_Existe = true;
    if (GetNbLignes() >= NB_LIGNES_MAX) return false;
    std::string texte;
    // Without text 1 the string is taken as it is and text 2 is ignored.
    if (idChaine != 0 && texte1.empty()) {
        texte = Chaine(idChaine);
    } else if (idChaine != 0) {
        texte = RemplacerParametres(Chaine(idChaine), texte2.empty() ? 1 : 2, texte1, texte2);
    } else if (!texte2.empty()) {
        texte.append(texte1).append(" (").append(texte2).append(")");
    } else {
        texte = texte1;
    }
    m_Lignes.push_back({std::move(texte), reference});
    return true;
}

void CLignesMessages::Detruire() {
    m_Lignes.clear();
    m_Existe = false;
}

void CLignesMessages::SetTitre(std::string_view titre) {
    m_Titre = titre.empty() ? Chaine(IDS_TITRE_MESSAGES) : std::string(titre);
}

const LigneMessage* CLignesMessages::GetLigne(int ligne) const {
    if (ligne < 0 || ligne >= GetNbLignes()) return nullptr;
    return &m_Lignes[static_cast<std::size_t>(ligne)];
}

template <class Garder> void CLignesMessages::Filtrer(Garder garder) {
    std::erase_if(m_Lignes, [&](LigneMessage& l) { return !garder(l.m_Reference); });
}

// Deleting player 5 drops the lines naming 5 and turns 6 into 5; inserting at 5 turns 5 into 6.
// Lines without a player leave before the comparisons, so their none value is never shifted.
void CLignesMessages::RenumeroterJoueurs(int joueur, bool insere, int position) {
    Filtrer([&](ReferenceMessage& r) {
        const int j = r.GetJoueur();
        if (!MemeDocument(r, position) || j == ReferenceMessage::JOUEUR_AUCUN) return true;
        if (insere) {
            if (j >= joueur) r.SetJoueur(j + 1);
        } else {
            if (j == joueur) return false;
            if (j > joueur) r.SetJoueur(j - 1);
        }
        return true;
    });
}

void CLignesMessages::RenumeroterEpreuves(int epreuve, bool insere, int position) {
    Filtrer([&](ReferenceMessage& r) {
        const int e = r.GetEpreuve();
        if (!MemeDocument(r, position) || e == ReferenceMessage::EPREUVE_AUCUNE) return true;
        if (insere) {
            if (e >= epreuve) r.SetEpreuve(e + 1);
        } else {
            // The line goes even when it also names a player.
            if (e == epreuve) return false;
            if (e > epreuve) r.SetEpreuve(e - 1);
        }
        return true;
    });
}

// A draw index counts only within its event, so the event must match too before anything moves.
void CLignesMessages::RenumeroterTableaux(int epreuve, int tableau, bool insere, int position) {
    Filtrer([&](ReferenceMessage& r) {
        const int t = r.GetTableau();
        if (!MemeDocument(r, position) || r.GetEpreuve() != (epreuve & 0x1F) ||
            t == ReferenceMessage::TABLEAU_AUCUN)
            return true;
        if (insere) {
            if (t >= tableau) r.SetTableau(t + 1);
        } else {
            if (t == tableau) return false;
            if (t > tableau) r.SetTableau(t - 1);
        }
        return true;
    });
}

// The masks cut -1 to event 31 or draw 127.
bool CLignesMessages::ContientTableau(int epreuve, int tableau, int position) const {
    return std::any_of(m_Lignes.begin(), m_Lignes.end(), [&](const LigneMessage& l) {
        const ReferenceMessage& r = l.m_Reference;
        return MemeDocument(r, position) && r.GetEpreuve() == (epreuve & 0x1F) &&
               r.GetTableau() == (tableau & 0x7F);
    });
}

namespace {

// A draw index alone does not count here.
bool NommeQuelqueChose(const ReferenceMessage& r) {
    return r.GetJoueur() != ReferenceMessage::JOUEUR_AUCUN ||
           r.GetEpreuve() != ReferenceMessage::EPREUVE_AUCUNE;
}

} // namespace

void CLignesMessages::SupprimerDocument(int position) {
    if (!m_Existe) return;
    const int s = position & 7;
    Filtrer([&](ReferenceMessage& r) { return r.GetPosition() != s || !NommeQuelqueChose(r); });
    if (m_Lignes.empty()) Detruire();
}

// Closing position 1 turns 2 into 1 and 3 into 2, while 0 stays. A position of 4 or more, such as
// -1 cut to 7, moves nothing.
void CLignesMessages::DocumentFerme(int position) {
    if (!m_Existe) return;
    const int s = position & 7;
    Filtrer([&](ReferenceMessage& r) {
        const int p = r.GetPosition();
        if (p == s) return !NommeQuelqueChose(r);
        // Only real positions follow the list; 4 and above name none.
        if (s < 4 && p > s && p < 4) r.SetPosition(p - 1);
        return true;
    });
    if (m_Lignes.empty()) Detruire();
}
