#pragma once
// One entrant of the tournament: an individual player or a team. The
// document keeps them in one array; draws, teams, message lines and the
// planning name a player by its index there (0-8190).

#include <array>
#include <cstdint>
#include <string>

#include "model/categorie.h"
#include "model/champtexte.h"
#include "model/classement.h"
#include "model/date.h"
#include "model/licence.h"
#include "model/montant.h"
#include "model/referenceboite.h"

class CArchiveVtr;
class CDocVantrel;

// Flags: sex in bits 0-1 (0 man, 1 woman, 2 mixed for a team), team bit.
constexpr std::uint8_t JOUEUR_SEXE = 0x03;
constexpr std::uint8_t JOUEUR_FEMME = 0x01;
constexpr std::uint8_t JOUEUR_MIXTE = 0x02;
constexpr std::uint8_t JOUEUR_EQUIPE = 0x04;

// Status bits.
constexpr std::uint32_t STATUT_ETRANGER = 0x1;
constexpr std::uint32_t STATUT_ASSIMILE = 0x2;

// Fields of CJoueur::Formater (the other bits of these masks belong to
// boxes and to the draw painter).
constexpr std::uint32_t CHAMP_NOM = 0x2;
constexpr std::uint32_t CHAMP_PRENOM = 0x4;
constexpr std::uint32_t CHAMP_INITIALE = 0x8;
constexpr std::uint32_t CHAMP_SERIE = 0x10;
constexpr std::uint32_t CHAMP_CLASSEMENT = 0x20;
constexpr std::uint32_t CHAMP_LICENCE = 0x40;
constexpr std::uint32_t CHAMP_CLUB = 0x80;
constexpr std::uint32_t CHAMP_TELEPHONE1 = 0x100;
constexpr std::uint32_t CHAMP_TELEPHONE2 = 0x200;
constexpr std::uint32_t CHAMP_NAISSANCE = 0x400;
constexpr std::uint32_t CHAMP_ANNEE = 0x800;
constexpr std::uint32_t CHAMP_CATEGORIE = 0x1000;
constexpr std::uint32_t CHAMP_CLASSEMENT_DOUBLE = 0x800000;
constexpr std::uint32_t CHAMP_EMAIL = 0x1000000;
constexpr std::uint32_t CHAMP_COMMENTAIRE = 0x10000000;
constexpr std::uint32_t CHAMP_NATIONALITE = 0x20000000;
constexpr std::uint32_t CHAMP_ASSIMILE = 0x40000000;

// Modes of CJoueur::Verifier.
constexpr std::uint32_t VERIFIER_AJOUT = 0x10000;
constexpr std::uint32_t VERIFIER_SANS_REGLES = 0x20000;
constexpr std::uint32_t VERIFIER_MODIFICATION = 0x40000;

// Planning days of the tournament, with an availability mask each.
constexpr int NB_JOURS_MAX = 42;
// Availability: bit k is the half hour from 8h00 + 30k minutes.
constexpr std::uint32_t DISPONIBLE_TOUJOURS = 0xFFFFFFFFu;

class CJoueur {
    // First, so that the objects below are made through it.
    IObjectFactory* m_Types;

public:
    static constexpr int NB_EQUIPIERS_MAX = 5;
    static constexpr int NB_EPREUVES_INSCRIPTION = 32;

    // An individual of the current ranking type.
    CJoueur();
    // Null means the current ranking type. A new team's member slots are
    // all empty (-1).
    CJoueur(IObjectFactory* types, bool equipe);
    // Objects of the other's ranking type, then the other's values.
    CJoueur(const CJoueur& o);
    // Copies the values; the player keeps its own ranking type. A team
    // takes the members and the team ranking and loses its licence; an
    // individual takes first name and licence and loses the team ranking.
    CJoueur& operator=(const CJoueur& o);
    ~CJoueur() = default;

    IObjectFactory* GetTypes() const { return m_Types; }
    bool IsEquipe() const { return (m_Flags & JOUEUR_EQUIPE) != 0; }
    std::uint8_t GetSexe() const { return m_Flags & JOUEUR_SEXE; }

    // Registration in event e (0-31); e = -1 with no clears every one.
    // Another e changes nothing.
    void SetInscription(int e, bool oui);
    bool IsInscrit(int e) const;
    // Event e was inserted: the bits from e move up, bit e becomes 0.
    void InsererEpreuve(int e);
    // Event e was deleted: bit e goes, the higher bits move down.
    void SupprimerEpreuve(int e);

    // Inserts a member at a position (0 to the member count). -1 with 5
    // members already (message 2059), with unique when the index already is
    // a member, or for a position outside the members.
    int AjouterEquipier(int position, std::int16_t membre, bool unique);
    // Removes a slot; the later ones move down and the last becomes -1.
    void SupprimerEquipier(int position);
    // The members within the count, slots -1 included.
    int GetNbEquipiers() const { return m_NbEquipiers; }
    std::int16_t GetEquipier(int position) const;
    // Position of a member, -1 when it is none.
    int ChercherEquipier(std::int16_t membre) const;

    // The ranking that stands for the player: the single ranking, or for a
    // team without one, the team ranking.
    const CClassement& GetClassement() const;

    // Appends the asked texts, each followed by a blank, then removes the
    // trailing blanks of the whole text. The document gives a nameless
    // team's members.
    void Formater(std::string& texte, std::uint32_t champs, const CDocVantrel* document) const;

    // Checks with message lines of the document (see the modes above); true
    // when nothing failed.
    bool Verifier(std::uint32_t mode, CDocVantrel& document, int index) const;

    // The player record of the tournament file; writing needs the
    // archive's document (its planning days).
    void Serialize(CArchiveVtr& ar);

    std::uint8_t m_Flags = 0;
    // A team's name.
    CChampTexte<20> m_Nom;
    CChampTexte<30> m_Adresse1;
    CChampTexte<30> m_Adresse2;
    CChampTexte<6> m_CodePostal;
    CChampTexte<30> m_Ville;
    CChampTexte<16> m_Telephone1;
    CChampTexte<16> m_Telephone2;
    CChampTexte<50> m_Email;
    // A year alone is allowed.
    CDate m_Naissance;
    CClassement m_Classement{m_Types};
    CClassement m_ClassementDouble{m_Types};
    std::uint32_t m_Statut = 0;
    CCategorie m_Categorie{m_Types};
    CChampTexte<40> m_Club;
    CMontant m_Solde;
    // Today whenever the document adds or changes the player.
    CDate m_DateModif;
    CMontant m_Especes;
    CMontant m_Cheque;
    // Individuals only.
    CLicence m_Licence{m_Types};
    // Individuals only.
    CChampTexte<20> m_Prenom;
    // Teams only: the average of the members' rankings.
    CClassement m_ClassementEquipe{m_Types};
    // Day 0 is the tournament's start date.
    std::array<std::uint32_t, NB_JOURS_MAX> m_Disponibilites;
    // Bit e: registered in event e.
    std::uint32_t m_Inscriptions = 0;
    // Player list marks: 0, 1 (in the marked event), 3 (in the marked draw).
    std::uint32_t m_Marque = 0;
    // The planned unplayed match that the planning cache found; none while
    // the cache is not valid.
    ReferenceBoite m_MatchCourant;
    std::string m_Commentaire;
    std::string m_Nationalite;

    // Teams only.
    std::int16_t m_NbEquipiers = 0;
    std::array<std::int16_t, NB_EQUIPIERS_MAX> m_Equipiers;
};
