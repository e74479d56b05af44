#pragma once
// One box of a draw: an entry position or a match of a knock-out tree, or a
// cell or player box of a round-robin group. Player 0 of a match is the
// player of the box that CTableau::GetBoiteJoueur2 gives, player 1 the one of
// CTableau::GetBoiteJoueur1; the flag bits of each follow that pairing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/date.h"
#include "model/formatmatch.h"
#include "model/heure.h"
#include "model/score.h"

class CArchiveVtr;

// Flag bits (bits 13-15 are not used in memory).
constexpr std::uint16_t BOITE_CACHEE = 0x0001;
constexpr std::uint16_t BOITE_GENRE = 0x0006;
constexpr std::uint16_t BOITE_QUALIFIE_ENTRANT = 0x0002;
constexpr std::uint16_t BOITE_QUALIFIE_SORTANT = 0x0004;
constexpr std::uint16_t BOITE_TETE_SERIE = 0x0006;
constexpr std::uint16_t BOITE_NUMERO = 0x00F8;
constexpr std::uint16_t BOITE_RECOIT = 0x0100;
constexpr std::uint16_t BOITE_PREVENU_0 = 0x0600;
constexpr std::uint16_t BOITE_PREVENU_1 = 0x1800;
constexpr int BOITE_NUMERO_MAX = 31;

// Notification states of a player.
constexpr int PREVENU_NON = 0;
constexpr int PREVENU_OUI = 1;
constexpr int PREVENU_REPONDEUR = 2;

// Box fields of the field-selection masks of the display styles.
constexpr std::uint32_t CHAMP_BOITE_SCORE = 0x2000;
constexpr std::uint32_t CHAMP_BOITE_JOUR_SEMAINE = 0x4000;
constexpr std::uint32_t CHAMP_BOITE_JOUR = 0x8000;
constexpr std::uint32_t CHAMP_BOITE_MOIS = 0x10000;
constexpr std::uint32_t CHAMP_BOITE_NOM_MOIS = 0x20000;
constexpr std::uint32_t CHAMP_BOITE_ANNEE = 0x40000;
constexpr std::uint32_t CHAMP_BOITE_HEURE = 0x80000;
constexpr std::uint32_t CHAMP_BOITE_COURT = 0x100000;

// The name of a court of the box's document; nothing for an index the
// document does not have. The document supplies it.
using NomCourt = std::function<std::optional<std::string>(std::int16_t court)>;

class CBoite {
    // First, so that the objects below are made through it.
    IObjectFactory* m_Types;

public:
    // Null means the current ranking type.
    explicit CBoite(IObjectFactory* types = nullptr);
    // An empty box of the format's ranking type with a copy of the format.
    explicit CBoite(const CFormatMatch& format);
    // Objects of the source's ranking type.
    CBoite(const CBoite& o);
    // Copies the content; the box keeps its own ranking type.
    CBoite& operator=(const CBoite& o);
    // Moves the objects themselves, ranking type included.
    CBoite(CBoite&& o) noexcept = default;
    CBoite& operator=(CBoite&& o) noexcept = default;
    ~CBoite() = default;

    IObjectFactory* GetTypes() const { return m_Types; }
    // Back to an empty box, its format and ranking type kept.
    void Vider();

    CFormatMatch& GetFormat() { return m_Format; }
    const CFormatMatch& GetFormat() const { return m_Format; }
    void SetFormat(const CFormatMatch& format) { m_Format = format; }

    bool IsCachee() const { return (m_Flags & BOITE_CACHEE) != 0; }
    std::uint16_t GetGenre() const { return m_Flags & BOITE_GENRE; }
    int GetNumero() const { return (m_Flags & BOITE_NUMERO) >> 3; }

    // The incoming-qualifier number, -1 (0xFFFF) for an unnumbered one; 0
    // when the box carries another mark or none.
    std::int16_t GetQualifieEntrant() const;
    std::int16_t GetQualifieSortant() const;
    std::int16_t GetTeteSerie() const;
    // The mark with number n (1-31; -1 gives an unnumbered incoming
    // qualifier), or no mark for 0; the hidden bit and bits 8-15 stay. Any
    // other number is refused, the box unchanged.
    bool SetQualifieEntrant(int n);
    bool SetQualifieSortant(int n);
    bool SetTeteSerie(int n);
    void EffacerMarque() { m_Flags &= 0xFF01; }

    // Player 0 or 1; another player gets 0 and refusals.
    int GetRecoit(int joueur) const;
    bool SetRecoit(int joueur, bool oui);
    int GetPrevenu(int joueur) const;
    bool SetPrevenu(int joueur, int etat);

    // In the player boxes of a group the date field holds the player's rank
    // (1 = best, 0 = not ranked) in its low byte and nothing else.
    // A rank has no year, so that it is never taken for a date.
    int GetRangPoule() const { return static_cast<int>(m_Date.GetValeur() & 0xFF); }
    void SetRangPoule(std::uint8_t rang) { m_Date.SetValeur(rang); }

    // Appends the texts that the mask selects, each followed by a blank,
    // then drops a final blank; returns 1. Planning texts only for a date
    // with a year (not a group rank).
    int AjouterTexte(std::string& texte, std::uint32_t masque, const NomCourt& nomCourt) const;

    // The box record of the tournament file.
    void Serialize(CArchiveVtr& ar);

    // Player of the document, -1 for none; in a match the winner.
    std::int16_t m_Joueur = -1;
    CScore m_Score;
    // Order of the player's entry into the event (negative when the player
    // entered earlier in the event); 0 until the event numbers its entries.
    std::int16_t m_NumeroEntree = 0;
    // Day of the match (see GetRangPoule).
    CDate m_Date;
    CHeure m_Heure;
    // Court of the document, -1 for none.
    std::int16_t m_Court = -1;
    std::uint16_t m_Flags = 0;
    CFormatMatch m_Format;
    std::string m_Note;

private:
    bool SetMarque(std::uint16_t genre, int n);
};
