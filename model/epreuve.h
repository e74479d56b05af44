#pragma once
// One event of the tournament: who may enter (sex, team or individual, age
// category, best ranking admitted), its dates, its match format, the colour
// of its message lines, and its draws in playing order. Its name is derived
// from these fields.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/categorie.h"
#include "model/classement.h"
#include "model/date.h"
#include "model/formatmatch.h"
#include "model/tableau.h"

class CArchiveVtr;
class CDocVantrel;

// Flags: sex in bits 0-1 (0 men, 1 women, 2 mixed), team event.
constexpr std::uint32_t EPREUVE_SEXE = 0x03;
constexpr std::uint32_t EPREUVE_FEMMES = 0x01;
constexpr std::uint32_t EPREUVE_MIXTE = 0x02;
constexpr std::uint32_t EPREUVE_EQUIPE = 0x04;

constexpr std::uint32_t COULEUR_EPREUVE_DEFAUT = 0xFFFFFF;

// An entry of CreerPoules standing for an unnumbered incoming qualifier.
constexpr std::int16_t QUALIFIE_NON_NUMEROTE = -999;

class CEpreuve {
    // First, so that the objects below are made through it.
    IObjectFactory* m_Types;

public:
    // The current ranking type.
    CEpreuve();
    // Null means the current ranking type.
    CEpreuve(IObjectFactory* types, std::uint16_t identifiant);
    // Objects of the other's ranking type, its own fields and a copy of
    // each of its draws.
    CEpreuve(const CEpreuve& o);
    // The own fields and the identifier; not the draws.
    CEpreuve& operator=(const CEpreuve& o);
    ~CEpreuve();

    IObjectFactory* GetTypes() const { return m_Types; }
    bool IsEquipe() const { return (m_Flags & EPREUVE_EQUIPE) != 0; }

    // "Double ", the sex, the category's label, " Consolation".
    std::string GetNom() const;
    // A short code for narrow columns.
    std::string GetCode() const;

    // A player of those flags may enter: the same flags, or any individual
    // in a mixed individual event.
    bool IsCompatible(std::uint8_t flagsJoueur) const;

    // A new identifier for the event and each of its draws.
    void RenouvelerIdentifiants();

    // ---- Draws, in playing order ----
    static constexpr int NB_TABLEAUX_MAX = 63;
    int GetNbTableaux() const { return static_cast<int>(m_Tableaux.size()); }
    // Null outside the draws.
    CTableau* GetTableau(int index) const;
    // -1 when the draw is not the event's.
    int GetIndexTableau(const CTableau* tableau) const;
    // The first draw of the group of draws that holds draw index.
    int GetDebutSuite(int index) const;
    // Inserts a copy of the model at index (0 to the draw count), linked to
    // its neighbours; refused at 63 draws (message 2062).
    bool AjouterTableau(int index, const CTableau& modele);
    // Replaces a draw's settings and boxes by those of the given draw (boxes
    // as many as its size needs); false otherwise, or when the draw cannot
    // take the new shape. A shape that loses outgoing places takes their
    // players out of the next draw.
    bool ModifierTableau(int index, const CTableau& tableau);
    // Deletes a draw; the qualifiers it sent on leave the next draw first.
    // False when it cannot be emptied.
    bool SupprimerTableau(int index);
    // Round-robin groups of the model's size inserted from index, the
    // entries (players, or incoming qualifiers: -n for number n, -999 for
    // an unnumbered one) dealt in turn from the last row up; the last row of
    // group i becomes seed i + 1. The number of groups made.
    int CreerPoules(const CDocVantrel& document, int index, std::span<const std::int16_t> entrees,
                    const CTableau& modele);
    // Checks the event's rules of entry, its registered players and its
    // dates with message lines; true when nothing failed. e is the event's
    // index, -1 to check the players of every event against it.
    // Each draw is checked too (the entries numbered first).
    bool Verifier(CDocVantrel& document, int e);
    // The check of every draw of the group of draws that holds draw
    // tableau; true when none fails.
    bool VerifierSuite(CDocVantrel& document, int e, int tableau);

    // Gives every box that holds a player its entry order: the first box
    // met (each draw from its last box down) a positive number, the later
    // boxes of the same player that number negated.
    bool NumeroterEntrees();

    // The event record of the tournament file, with its draws.
    void Serialize(CArchiveVtr& ar);

    std::uint32_t m_Flags = 0;
    CCategorie m_Categorie{m_Types};
    // The best ranking admitted; unset means no limit.
    CClassement m_ClassementMax{m_Types};
    std::uint32_t m_Consolation = 0;
    CDate m_Debut;
    CDate m_Fin;
    // Today whenever the document adds or changes the event or a draw.
    CDate m_DateModif;
    // The default of the event's boxes.
    CFormatMatch m_FormatMatch{m_Types};
    // Background of the event's message lines (a Windows colour value).
    std::uint32_t m_Couleur = COULEUR_EPREUVE_DEFAUT;
    std::uint16_t m_Identifiant = 0;

private:
    // Previous and next links of every draw, from their order.
    void RelierTableaux();

    std::vector<std::unique_ptr<CTableau>> m_Tableaux;

    // The sex word of the name ("Dames ", "Filles ", ...).
    std::uint32_t GetIdSexe() const;
};
