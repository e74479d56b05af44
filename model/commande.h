#pragma once
// An undoable edit of a tournament. Each command class serves several edits
// chosen by a numeric code, keeps what it needs to reverse itself, and is
// undone by running it with the inverse code. The history (listecommandes.h)
// runs, keeps, undoes and redoes them.

#include <cstdint>
#include <string>
#include <string_view>

class CDocVantrel;

// ---- Command codes ----
constexpr std::uint16_t CMD_MODIFIER_INFOS = 10;

constexpr std::uint16_t CMD_AJOUTER_JOUEUR = 20;
constexpr std::uint16_t CMD_MODIFIER_JOUEUR = 21;
constexpr std::uint16_t CMD_SUPPRIMER_JOUEUR = 22;

constexpr std::uint16_t CMD_AJOUTER_EPREUVE = 30;
constexpr std::uint16_t CMD_MODIFIER_EPREUVE = 31;
constexpr std::uint16_t CMD_SUPPRIMER_EPREUVE = 32;
constexpr std::uint16_t CMD_CREER_POULES = 33;
constexpr std::uint16_t CMD_GENERER_POULES = 34;
constexpr std::uint16_t CMD_RESTAURER_POULES = 36;
constexpr std::uint16_t CMD_MELANGER_POULES = 37;
constexpr std::uint16_t CMD_DEMELANGER_POULES = 38;

constexpr std::uint16_t CMD_AJOUTER_TABLEAU = 40;
constexpr std::uint16_t CMD_MODIFIER_TABLEAU = 41;
constexpr std::uint16_t CMD_DIMENSIONNER_TABLEAU = 42;
constexpr std::uint16_t CMD_SUPPRIMER_TABLEAU = 43;
constexpr std::uint16_t CMD_ECHELONNER_TABLEAU = 45;
constexpr std::uint16_t CMD_ALIGNER_TABLEAU = 46;
constexpr std::uint16_t CMD_MELANGER_TABLEAU = 47;
constexpr std::uint16_t CMD_GENERER_TABLEAU = 48;

constexpr std::uint16_t CMD_PROGRAMMER_JOUEUR = 50;
constexpr std::uint16_t CMD_ENLEVER_JOUEUR = 51;
// A result comes under either code; both are served alike.
constexpr std::uint16_t CMD_RESULTAT_MATCH = 52;
constexpr std::uint16_t CMD_RESULTAT_MATCH_2 = 53;
constexpr std::uint16_t CMD_PLANIFIER_MATCH = 54;
constexpr std::uint16_t CMD_AJOUTER_QUALIFIE_ENTRANT = 56;
constexpr std::uint16_t CMD_ENLEVER_QUALIFIE_ENTRANT = 57;
constexpr std::uint16_t CMD_AJOUTER_QUALIFIE_SORTANT = 58;
constexpr std::uint16_t CMD_ENLEVER_QUALIFIE_SORTANT = 59;
constexpr std::uint16_t CMD_AJOUTER_TETE_SERIE = 60;
constexpr std::uint16_t CMD_ENLEVER_TETE_SERIE = 61;
constexpr std::uint16_t CMD_DEPLACER_JOUEUR = 62;
constexpr std::uint16_t CMD_REPLACER_JOUEUR = 63;
constexpr std::uint16_t CMD_RESTAURER_BOITE = 64;
constexpr std::uint16_t CMD_PERMUTER_JOUEURS = 65;
constexpr std::uint16_t CMD_REPERMUTER_JOUEURS = 66;

constexpr std::uint16_t CMD_AJOUTER_COURT = 70;
constexpr std::uint16_t CMD_SUPPRIMER_COURT = 71;
constexpr std::uint16_t CMD_RENOMMER_COURT = 72;

constexpr std::uint16_t CMD_VALIDER_COPIE = 80;
constexpr std::uint16_t CMD_RESTAURER_DOCUMENT = 81;
constexpr std::uint16_t CMD_SUPPRIMER_JOUEURS_LISTES = 82;
constexpr std::uint16_t CMD_INSCRIRE_JOUEURS_PROGRAMMES = 83;
constexpr std::uint16_t CMD_MODIFIER_FORMAT_MATCHES = 84;

// Fields emptied in every listed player, 100 to 110.
constexpr std::uint16_t CMD_EFFACER_ADRESSES = 100;
constexpr std::uint16_t CMD_EFFACER_CLASSEMENTS = 101;
constexpr std::uint16_t CMD_EFFACER_CLUBS = 102;
constexpr std::uint16_t CMD_EFFACER_COMMENTAIRES = 103;
constexpr std::uint16_t CMD_EFFACER_NAISSANCES = 104;
constexpr std::uint16_t CMD_EFFACER_DISPONIBILITES = 105;
constexpr std::uint16_t CMD_EFFACER_INSCRIPTIONS = 106;
constexpr std::uint16_t CMD_EFFACER_EMAILS = 107;
constexpr std::uint16_t CMD_EFFACER_LICENCES = 108;
constexpr std::uint16_t CMD_EFFACER_SOLDES = 109;
constexpr std::uint16_t CMD_EFFACER_TELEPHONES = 110;

// The code that undoes a code; a code without inverse gives itself.
std::uint16_t GetCodeInverse(std::uint16_t code);

// ---- View hints: what changed, with its index in the low 16 bits ----
constexpr std::uint32_t INDICE_TOUT = 0;
constexpr std::uint32_t INDICE_JOUEUR_AJOUTE = 0x10000;
constexpr std::uint32_t INDICE_JOUEUR_SUPPRIME = 0x20000;
constexpr std::uint32_t INDICE_JOUEURS_MODIFIES = 0x40000;
constexpr std::uint32_t INDICE_EPREUVE_AJOUTEE = 0x80000;
constexpr std::uint32_t INDICE_EPREUVE_SUPPRIMEE = 0x100000;
constexpr std::uint32_t INDICE_EPREUVE_MODIFIEE = 0x200000;
constexpr std::uint32_t INDICE_TABLEAU_AJOUTE = 0x400000;
constexpr std::uint32_t INDICE_TABLEAU_SUPPRIME = 0x800000;
constexpr std::uint32_t INDICE_TABLEAU_MODIFIE = 0x1000000;
constexpr std::uint32_t INDICE_BOITE_MODIFIEE = 0x4000000;
constexpr std::uint32_t INDICE_COURT_AJOUTE = 0x8000000;
constexpr std::uint32_t INDICE_COURT_SUPPRIME = 0x10000000;
constexpr std::uint32_t INDICE_COURT_RENOMME = 0x20000000;

inline std::uint32_t Indice(std::uint32_t quoi, int index) {
    return quoi | (static_cast<std::uint32_t>(index) & 0xFFFF);
}

class CCommande {
public:
    // The label of the Undo and Redo items comes from the string table,
    // chosen by the creator.
    CCommande(std::string_view nom, std::uint16_t code, CDocVantrel& document);
    virtual ~CCommande();
    CCommande(const CCommande&) = delete;
    CCommande& operator=(const CCommande&) = delete;

    // Runs the edit of the current code; true on success.
    virtual bool Executer() = 0;
    // Runs the inverse code, then takes the code back.
    virtual bool Annuler();
    virtual bool Refaire();
    virtual bool IsAnnulable() const { return m_Annulable != 0; }
    std::string GetNom() const { return m_Nom; }

    std::uint16_t GetCode() const { return m_Code; }
    CDocVantrel& GetDocument() const { return m_Document; }

protected:
    // After a successful change: the tournament is modified and every view
    // redraws what the hint names.
    void Modifie(std::uint32_t indice);
    // Asks the main frame to show a place (see selectionvue.h).
    void Montrer(std::uint32_t genre, int a, int b, int c);

    std::uint32_t m_Annulable = 1;
    std::string m_Nom;
    CDocVantrel& m_Document;
    std::uint16_t m_Code;
};
