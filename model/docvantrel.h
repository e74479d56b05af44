#pragma once
// The tournament: its players and teams, its events with their draws, its
// courts and planning days, its general information and its message lines.
// It binds one ranking type, through whose factory every type object of
// its players, events, draws and boxes is made. A document also serves as
// the working copy that a paste, an import or a plug-in fills before it is
// merged into a tournament.
//
// Players, events, draws and boxes are named by their indices; every
// insertion or deletion renumbers each reference to them (draw boxes, team
// members, registrations, message lines), so that none is left dangling.
// The operations do not mark the document modified: the undo commands that
// drive them do.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/boite.h"
#include "model/court.h"
#include "model/epreuve.h"
#include "model/infostournoi.h"
#include "model/joueur.h"
#include "model/lignesmessages.h"
#include "model/listecommandes.h"
#include "model/referenceboite.h"

class CArchive;
class CArchiveVtr;
class CBoite;
class CTableau;

// The position that stands for "this tournament" in message calls.
constexpr int POSITION_DOCUMENT = 4;

// Document kinds: a tournament, or a working copy of one event, of draws or
// of players.
constexpr std::uint32_t COPIE_DOCUMENT = 1;
constexpr std::uint32_t COPIE_EPREUVE = 2;
constexpr std::uint32_t COPIE_TABLEAUX = 3;
constexpr std::uint32_t COPIE_JOUEURS = 5;

// Identifiers of documents, events and draws: 0 to 0x7FFF from the
// program's generator.
std::uint16_t TirerAleatoire();
// A number no other document of this run has (the clipboard's origin).
std::uint32_t NouveauNumeroInstance();

class CDonneesPressePapiers;

class CDocVantrel {
public:
    static constexpr int NB_JOUEURS_MAX = 8191;
    static constexpr int NB_EPREUVES_MAX = 31;
    static constexpr int NB_COURTS_MAX = 15;
    static constexpr int NB_ENREGISTREMENTS_COURTS = NB_COURTS_MAX + 1;
    static constexpr std::uint8_t FLAGS_EPREUVE_AUCUNE = 255;

    // A tournament of the ranking type named by the settings "Types" and
    // "TypesVersion", else of the application's first one.
    CDocVantrel();
    // A working copy bound to a factory (one reference taken), under the
    // name and version of the application slot that holds it.
    CDocVantrel(IObjectFactory* types, std::uint16_t identifiant);
    ~CDocVantrel();
    CDocVantrel(const CDocVantrel&) = delete;
    CDocVantrel& operator=(const CDocVantrel&) = delete;

    // ---- Life cycle ----
    // Empties the tournament: its lines, information, working copy, events,
    // players and planning.
    void DeleteContents();
    // A new tournament: the first ranking type when it has none, a new
    // identifier, no planning, no court. The shell then opens the general
    // information.
    bool OnNewDocument();
    // After a file was read or written at a path: the shell's recent
    // documents, the recovery path (the old recovery file deleted after a
    // save), the planning to be computed again.
    void ApresOuverture(const std::string& chemin);
    void ApresEnregistrement(const std::string& chemin);
    // The recovery file goes; the tournament empties.
    void OnCloseDocument();
    // The undo history.
    CListeCommandes& GetListeCommandes() { return m_Commandes; }
    bool IsModified() const { return m_Modifie; }
    void SetModifiedFlag(bool modifie = true) { m_Modifie = modifie; }
    const std::string& GetCheminRecuperation() const { return m_CheminRecuperation; }

    // ---- Tournament file ----
    // Writes the tournament, or reads one in its place. A reading fills a
    // fresh document that takes this one's place only once all of it was
    // read: an archive error leaves this document as it was.
    void Serialize(CArchive& ar);
    // Reads the file as above (the lines, working copy and planning go) and
    // takes its path; false with the reason, the document unchanged.
    bool OnOpenDocument(const std::string& chemin, std::string* erreur = nullptr);
    // Writes the file beside the old one, which it then replaces; false
    // with the reason, the old file kept.
    bool OnSaveDocument(const std::string& chemin, std::string* erreur = nullptr);
    // The recovery copy at the recovery path, written the same way; false
    // without a path or when it could not be written (an older copy stays).
    bool EnregistrerRecuperation(std::string* erreur = nullptr);

    // ---- Players ----
    int GetNbJoueurs() const { return static_cast<int>(m_Joueurs.size()); }
    // Null outside the players.
    CJoueur* GetJoueur(int index);
    const CJoueur* GetJoueur(int index) const;
    // Below the limit: the commands that create players are enabled.
    bool PeutAjouterJoueur() const { return GetNbJoueurs() < NB_JOUEURS_MAX; }
    // Inserts a copy at index (0 to the player count) and returns index;
    // with fusion, a player already there takes the given one's values and
    // its index is returned. -1 when refused. Without verifier the checks
    // of a new player are skipped: a deleted player put back by undo is no
    // new entry (a team checked before its insertion would be checked
    // against members it names as they stand after it).
    int AjouterJoueur(int index, const CJoueur& joueur, const CDocVantrel* source, bool fusion,
                      bool verifier = true);
    bool ModifierJoueur(int index, const CJoueur& joueur);
    // The given player's values that are set go into player index.
    bool FusionnerJoueur(int index, const CJoueur& joueur, const CDocVantrel* source);
    // With verifier, refused (message 2012) when the player stands in a
    // played match.
    bool SupprimerJoueur(int index, bool verifier);
    // Event -1 with no clears every registration.
    bool InscrireJoueur(int index, int epreuve, bool oui);
    // The average of the members' rankings.
    void CalculerClassementEquipe(CJoueur& equipe) const;
    // a of this document and b of documentB (or null) are the same player.
    bool ComparerJoueurs(const CJoueur& a, const CJoueur& b, const CDocVantrel* documentB) const;
    // The first player that is the same as the given one, -1 when none.
    int ChercherJoueur(const CJoueur& joueur, const CDocVantrel* document) const;
    // Player list marks: 1 for the players of the event's draws, 3 for those
    // of its draw tableau; an invalid event leaves every mark 0.
    void MarquerJoueurs(int epreuve, int tableau);

    // ---- Events ----
    int GetNbEpreuves() const { return static_cast<int>(m_Epreuves.size()); }
    CEpreuve* GetEpreuve(int index);
    const CEpreuve* GetEpreuve(int index) const;
    bool PeutAjouterEpreuve() const { return GetNbEpreuves() < NB_EPREUVES_MAX; }
    // A new event of this tournament's type with the given one's own fields
    // (the draws are added by the callers that need them).
    bool AjouterEpreuve(int index, const CEpreuve& epreuve);
    // Refused (message 2013 for each player) when a new sex would leave
    // registered players out.
    bool ModifierEpreuve(int index, const CEpreuve& epreuve);
    // With confirmer, the referee is asked first (5039).
    bool SupprimerEpreuve(int index, bool confirmer);
    // The event that owns the draw, -1 when none.
    int ChercherEpreuve(const CTableau* tableau) const;
    // Null when the document has no such box.
    CBoite* GetBoite(int epreuve, int tableau, int boite) const;
    CTableau* GetTableau(int epreuve, int tableau) const;
    // The settings of the last event created through the menu, or null.
    CEpreuve* GetDefautsEpreuve() const { return m_DefautsEpreuve.get(); }
    void SetDefautsEpreuve(const CEpreuve& epreuve);

    // ---- Ranking type and identity ----
    bool ChargerType(const std::string& nom, std::uint8_t version);
    IObjectFactory* GetTypes() const { return m_Types; }
    const std::string& GetNomType() const { return m_NomType; }
    std::uint8_t GetVersionType() const { return m_VersionType; }
    std::uint8_t GetVersionTypeServie() const { return m_VersionTypeServie; }
    std::uint16_t GetIdentifiant() const { return m_Identifiant; }
    void SetIdentifiant(std::uint16_t identifiant) { m_Identifiant = identifiant; }
    // New identifiers for the document, its events and their draws.
    void RenouvelerIdentifiants();
    std::uint32_t GetNumeroInstance() const { return m_Instance; }

    // ---- Clipboard and working copies (copie.cpp) ----
    // The tournament as "VTRDOC", into the data source or onto the clipboard
    // (emptied first when asked).
    bool CopierDocument(CDonneesPressePapiers* source, bool vider);
    // Reads the "VTRDOC" of the data, or of the clipboard, in this
    // document's place (normally a new, empty working copy).
    bool CollerDocument(const CDonneesPressePapiers* donnees);
    // Merges a working copy: players (merged into equal ones), then for one
    // event or draw its courts, the event or draw and its boxes. False when
    // refused (a ranking type of another name, a refused step).
    bool FusionnerCopie(CDocVantrel& copie, int epreuve, int tableau);
    // Commits the working copy as one undoable step with that label, or
    // discards it; false when there is none or the commit was refused.
    bool ValiderCopie(bool valider, std::string_view libelle);

    // ---- Message lines ----
    // The position 0-3 among the open tournaments, -1 when none.
    int GetIndexDocument() const;
    // The string, with %1 filled when a text is given, as a line referring
    // to what the indices name (-1 for none; position 4 for this
    // tournament).
    void AfficherMessageId(std::uint32_t idChaine, int joueur, int epreuve, int tableau, int boite,
                           int position, std::string_view texte = {});
    // A line of that text, followed by the player's name in parentheses
    // when it names one.
    void AfficherMessage(std::string_view texte, int joueur, int epreuve, int tableau, int boite,
                         int position);
    // Destroys the messages window: the next line starts a new one.
    void FermerMessages();
    const CLignesMessages& GetMessages() const { return m_Messages; }
    CLignesMessages& GetMessages() { return m_Messages; }
    // Sets the title of the next messages window.
    void SetTitreMessages(std::string_view titre);
    // The open tournament at that position closed: lines about it go, the
    // later positions move down.
    void DocumentFerme(int position);

    // Listings: each starts a new messages window.
    // The players registered in an individual event, counted per ranking;
    // the number registered (0 for a team event).
    int AfficherInscritsParClassement(int epreuve);
    // The player's matches; true when a line was written.
    bool AfficherMatchesJoueur(int joueur);
    // Winners and finalists of every event (or of one).
    void AfficherPalmares(int epreuve);
    // The notes of the matches of every event (or one) and draw (or one).
    void AfficherCommentaires(int epreuve, int tableau);

    // Notes on moved matches, called before the planning changes.
    // A player leaves a planned match for which its side was told: a line,
    // and with note the same text in the match's note.
    void SignalerDeprogrammation(const ReferenceBoite& boite, bool note = true);
    // A planned match gets another date or time.
    void SignalerChangementHoraire(const ReferenceBoite& boite, const CDate& date,
                                   const CHeure& heure);
    // Court names of this tournament for box texts.
    NomCourt GetNomCourt() const;

    // ---- Courts, planning days and the planning cache ----
    // The days from the start date to the end date (the start alone when
    // the end is incomplete); the day count becomes that number when it is
    // 1 to 42, else 0. The cache becomes invalid.
    int CalculerNbJours();
    // Rebuilds the cache of the planned matches of this tournament and of
    // the other open ones, unless it is valid. A cell holds 16 matches; a
    // match that finds its cell full is kept aside and reported by a line
    // (once, while it stays out).
    void ConstruirePlanning();
    // The matches the cache had no room for (valid with the cache).
    const std::vector<CreneauHorsPlanning>& GetHorsPlanning() const { return m_HorsPlanning; }
    // Every planned match of a court record and day: the cell's, then those
    // it had no room for. The cache must be built.
    std::vector<Creneau> GetCreneaux(int court, int jour) const;
    // Adds the matches another open tournament plans on courts of the same
    // names, on this tournament's days.
    void FusionnerPlanning(const CDocVantrel& autre);
    // The player's planned match not yet played, or null.
    CBoite* GetProchainMatch(int joueur);
    // Inserts a court (index 0 to the court count); -1 at 15 courts
    // (message 2061) or for another index.
    int AjouterCourt(int index, std::string_view nom);
    // With confirmer, the referee is asked first (5040). Its matches lose
    // their court.
    bool SupprimerCourt(int index, bool confirmer);
    bool RenommerCourt(int index, std::string_view nom);
    // One mask per planning day.
    bool SetDisponibilitesCourt(int index, std::span<const std::uint32_t> masques);
    // The general information and the given one change places; the courts'
    // and players' availability follows the days to their new dates.
    void EchangerInfos(InfosTournoi& infos);
    // Overlapping matches of a day (or every day, -1), matches left out of
    // a full day cell and planned matches without a court; true when
    // nothing was reported.
    bool VerifierPlanning(int jour);
    // The cache no longer holds: it is emptied, and so are the players'
    // current matches.
    void InvaliderPlanning();

    InfosTournoi m_Infos;
    std::int16_t m_NbCourts = 0;
    // 0 while not computed, else 1-42.
    std::int16_t m_NbJours = 0;
    bool m_PlanningValide = false;
    std::array<CCourt, NB_ENREGISTREMENTS_COURTS> m_Courts;
    // The flags of the event whose record is being read or written, for the
    // draws inside it.
    std::uint8_t m_FlagsEpreuveArchive = FLAGS_EPREUVE_AUCUNE;
    std::uint32_t m_Genre = COPIE_DOCUMENT;
    // The working copy being filled for a merge, or null.
    std::unique_ptr<CDocVantrel> m_Copie;
    // The tournament's content becomes a copy of the other's (same ranking
    // type): information, players, events with their draws, courts with
    // their availability. Its lines, type, identity and kind stay; the
    // planning is to be computed again.
    void CopierContenu(const CDocVantrel& source);

private:
    void EcrireDocument(CArchiveVtr& ar);
    // Into an empty document; lines about the reading go to messages.
    void LireDocument(CArchiveVtr& ar, CDocVantrel& messages);
    std::unique_ptr<CDocVantrel> NouveauDocumentLecture() const;
    // Indices of a document just read that name what it does not have.
    void VerifierReferences();
    // The content read takes this one's place (and the old content goes
    // with the other document).
    void EchangerContenu(CDocVantrel& lu);

    void Lier(IObjectFactory* types, const std::string& nom, std::uint8_t version,
              std::uint8_t servie);
    void NotifierMessages();
    // The player's text, empty for an index outside the players.
    std::string TexteJoueur(int joueur, std::uint32_t champs) const;
    // Member slots outside the players (after a redo, a paste or a damaged
    // file) are given up, so that no team names a player that is not there.
    void NettoyerEquipiers(CJoueur& equipe) const;
    // Registrations in events the tournament does not have are cleared.
    void NettoyerInscriptions(CJoueur& joueur) const;
    void RecalculerEquipesDe(int joueur);
    // The cache is built; with signaler, matches newly left out of a full
    // cell get a line, else they only count as told.
    void Construire(bool signaler);
    // A match into its cell, or aside when the cell is full.
    void Planifier(int court, int jour, const Creneau& creneau);
    void SignalerHorsPlanning(const CreneauHorsPlanning& hors);

    std::vector<std::unique_ptr<CJoueur>> m_Joueurs;
    std::vector<std::unique_ptr<CEpreuve>> m_Epreuves;
    std::string m_NomType;
    std::uint8_t m_VersionType = 0;
    std::uint8_t m_VersionTypeServie = 0;
    // One reference held.
    IObjectFactory* m_Types = nullptr;
    std::string m_CheminRecuperation;
    std::unique_ptr<CEpreuve> m_DefautsEpreuve;
    CLignesMessages m_Messages;
    std::vector<CreneauHorsPlanning> m_HorsPlanning;
    // Those already told, so that each rebuild does not tell them again.
    std::vector<Creneau> m_HorsPlanningSignales;
    CListeCommandes m_Commandes;
    std::uint16_t m_Identifiant = 0;
    std::uint32_t m_Instance = NouveauNumeroInstance();
    bool m_Modifie = false;
};
