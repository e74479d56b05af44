#pragma once
// The lines of a tournament's messages window: at most 50 texts, each with
// the place it speaks of. The window itself belongs to the user interface,
// which shows these lines; it exists from the first line until a listing
// starts afresh (Detruire) or the tournament closes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/referencemessage.h"

struct LigneMessage {
    std::string m_Texte;
    ReferenceMessage m_Reference;
};

class CLignesMessages {
public:
    static constexpr int NB_LIGNES_MAX = 50;

    CLignesMessages();

    // The window exists (it has been given a line since it was last
    // destroyed).
    bool Existe() const { return m_Existe; }
    // No window, or no line.
    bool IsVide() const { return !m_Existe || m_Lignes.empty(); }

    // Adds a line, creating the window: with a string id and no text 1 the
    // string itself; with text 1 (and text 2) the string with "%1" (and
    // "%2") filled; without a string id text 1, followed by " (text 2)"
    // when there is a text 2. False beyond 50 lines.
    bool AjouterMessage(const ReferenceMessage& reference, std::uint32_t idChaine,
                        std::string_view texte1, std::string_view texte2);
    // The window goes with its lines; the title stays for the next one.
    void Detruire();

    // Title of the window when it is next created; empty restores the
    // default "Messages d'erreurs - ".
    void SetTitre(std::string_view titre);
    const std::string& GetTitre() const { return m_Titre; }

    int GetNbLignes() const { return static_cast<int>(m_Lignes.size()); }
    // Null outside the lines.
    const LigneMessage* GetLigne(int ligne) const;

    // References follow the players, events and draws of the tournament at
    // position as they are inserted (inserted) or deleted: on deletion the
    // lines naming the deleted one go, higher indices move down. Lines of
    // other tournaments and fields meaning none are left alone.
    void RenumeroterJoueurs(int joueur, bool insere, int position);
    void RenumeroterEpreuves(int epreuve, bool insere, int position);
    void RenumeroterTableaux(int epreuve, int tableau, bool insere, int position);
    bool ContientTableau(int epreuve, int tableau, int position) const;

    // The lines of the tournament at position that name a player or an
    // event go (its contents are being emptied); the window goes when no
    // line is left.
    void SupprimerDocument(int position);
    // The tournament at position closed: the same, and the lines of the
    // tournaments after it in the list move down one position with them.
    void DocumentFerme(int position);

private:
    std::vector<LigneMessage> m_Lignes;
    std::string m_Titre;
    bool m_Existe = false;

    template <class Garder> void Filtrer(Garder garder);
};
