#pragma once
// The place a line of the messages window speaks of: a player, an event, a
// draw, a box, and the open tournament they belong to, packed in 5 bytes.
// Each field's all-ones value means none.

#include <cstdint>

class ReferenceMessage {
public:
    static constexpr int JOUEUR_AUCUN = 0x1FFF;
    static constexpr int POSITION_AUCUNE = 7;
    static constexpr int TABLEAU_AUCUN = 0x7F;
    static constexpr int BOITE_AUCUNE = 0x1FF;
    static constexpr int EPREUVE_AUCUNE = 0x1F;

    ReferenceMessage() = default;
    ReferenceMessage(std::uint32_t mot, std::uint8_t octet) : m_Mot(mot), m_Epreuve(octet) {}

    // Each index is masked to its field, so -1 becomes none; bits 5-7 of
    // the event byte stay as they are.
    void Set(int joueur, int epreuve, int tableau, int boite, int position) {
        m_Mot = (static_cast<std::uint32_t>(joueur) & 0x1FFF) |
                ((static_cast<std::uint32_t>(position) & 7) << 13) |
                ((static_cast<std::uint32_t>(tableau) & 0x7F) << 16) |
                ((static_cast<std::uint32_t>(boite) & 0x1FF) << 23);
        m_Epreuve = static_cast<std::uint8_t>((m_Epreuve & 0xE0) | (epreuve & 0x1F));
    }

    // The fields as stored, none being the all-ones value.
    int GetJoueur() const { return static_cast<int>(m_Mot & 0x1FFF); }
    int GetPosition() const { return static_cast<int>((m_Mot >> 13) & 7); }
    int GetTableau() const { return static_cast<int>((m_Mot >> 16) & 0x7F); }
    int GetBoite() const { return static_cast<int>((m_Mot >> 23) & 0x1FF); }
    int GetEpreuve() const { return m_Epreuve & 0x1F; }

    void SetJoueur(int j) { m_Mot = (m_Mot & ~0x1FFFu) | (static_cast<std::uint32_t>(j) & 0x1FFF); }
    void SetPosition(int p) {
        m_Mot = (m_Mot & ~(7u << 13)) | ((static_cast<std::uint32_t>(p) & 7) << 13);
    }
    void SetTableau(int t) {
        m_Mot = (m_Mot & ~(0x7Fu << 16)) | ((static_cast<std::uint32_t>(t) & 0x7F) << 16);
    }
    void SetEpreuve(int e) {
        m_Epreuve = static_cast<std::uint8_t>((m_Epreuve & 0xE0) | (e & 0x1F));
    }

    // -1 for none, as callers and plug-ins take them.
    static int Decoder(int valeur, int aucun) { return valeur == aucun ? -1 : valeur; }

    std::uint32_t GetMot() const { return m_Mot; }
    std::uint8_t GetOctet() const { return m_Epreuve; }

    friend bool operator==(const ReferenceMessage&, const ReferenceMessage&) = default;

private:
    std::uint32_t m_Mot = 0xFFFFFFFFu;
    std::uint8_t m_Epreuve = 0xFF;
};
