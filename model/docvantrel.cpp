// The document's life cycle, its ranking type and identity, and its events.
#include "model/docvantrel.h"

#include <filesystem>
#include <system_error>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/fichierini.h"
#include "model/interfacemodele.h"
#include "platform/random.h"

namespace {

constexpr std::uint32_t IDS_EPREUVES_MAX = 2060;
constexpr std::uint32_t IDS_CHANGEMENT_SEXE = 2013;
constexpr std::uint32_t IDS_AUCUNE_CATEGORIE = 2122;
constexpr std::uint32_t IDS_SUPPRIMER_EPREUVE = 5039;

constexpr std::string_view SECTION_PARAMETRES = "Settings";

std::string CheminRecuperation(const std::string& chemin) {
    return chemin + ".rec";
}

void SupprimerFichier(const std::string& chemin) {
    if (chemin.empty()) return;
    // With an error code the removal does not throw, so a recovery file that is absent or locked
    // does not stop a save or a close.
    std::error_code erreur;
    std::filesystem::remove(chemin, erreur);
}

} // namespace

std::uint16_t TirerAleatoire() {
    return static_cast<std::uint16_t>(vtr::random().next());
}

// The first type of the application serves twice: as the default for settings that are absent, and
// as a second try when the type they name cannot be loaded.
CDocVantrel::CDocVantrel() {
    IInterfaceModele& hote = InterfaceModele();
    std::string premier;
    std::uint8_t versionPremier = 0;
    const bool aPremier = hote.GetPremierType(premier, versionPremier);
    const CFichierIni parametres(hote.GetCheminParametres(), SECTION_PARAMETRES);
    const std::string nom = parametres.GetChaine("Types", premier);
    const int lue = parametres.LireEntier("TypesVersion", versionPremier);
    // A value outside 0 to 255 falls back to the first type's version; a bare cast would turn 300
    // into 44.
    const std::uint8_t version =
        lue >= 0 && lue <= 255 ? static_cast<std::uint8_t>(lue) : versionPremier;
    if (!ChargerType(nom, version) && aPremier) ChargerType(premier, versionPremier);
}

CDocVantrel::CDocVantrel(IObjectFactory* types, std::uint16_t identifiant)
    : m_Identifiant(identifiant) {
    std::string nom;
    std::uint8_t version = 0;
    InterfaceModele().GetEmplacementType(types, nom, version);
    // Lier keeps the pointer without taking a reference and releases it later, so the copy's own
    // reference has to be taken here.
    if (types) types->AddRef();
    Lier(types, nom, version, version);
}

CDocVantrel::~CDocVantrel() {
    // The host is told first, while the document still has all its content.
    InterfaceModele().DocumentDetruit(*this);
    // The commands keep objects of the ranking type released below.
    m_Commandes.Vider();
    m_Messages.Detruire();
    DeleteContents();
    // DeleteContents does not touch these defaults. They were made with the factory, so they must
    // go before it is released.
    m_DefautsEpreuve.reset();
    if (m_Types) m_Types->Release();
}

// Takes over one reference from the caller and gives up the one held before. A null factory is
// allowed and leaves the document without a type.
void CDocVantrel::Lier(IObjectFactory* types, const std::string& nom, std::uint8_t version,
                       std::uint8_t servie) {
    if (m_Types) m_Types->Release();
    m_Types = types;
    m_NomType = nom;
    m_VersionType = version;
    m_VersionTypeServie = servie;
}

void CDocVantrel::DeleteContents() {
    // The commands name what is about to go.
    m_Commandes.Vider();
    // The lines refer to players and events by index, so they go along with them; otherwise they
    // would point into whatever content comes next.
    m_Messages.SupprimerDocument(GetIndexDocument());
    NotifierMessages();
    m_Infos.Effacer();
    m_Copie.reset();
    m_Epreuves.clear();
    m_Joueurs.clear();
    m_NbJours = 0;
    InvaliderPlanning();
    // A match of the next content can have the same indices as one already told, and would then
    // never be reported.
    m_HorsPlanningSignales.clear();
    // The box clipboard names boxes by index: they would no longer be ours.
    InterfaceModele().ViderPressePapiersBoite();
}

bool CDocVantrel::OnNewDocument() {
    DeleteContents();
    // A type already bound is kept, so a new tournament continues with the ranking type of the
    // previous one.
    if (!m_Types) {
        std::string nom;
        std::uint8_t version = 0;
        if (InterfaceModele().GetPremierType(nom, version)) ChargerType(nom, version);
    }
    m_Identifiant = TirerAleatoire();
    m_Commandes.Reinitialiser();
    m_NbJours = 0;
    InvaliderPlanning();
    // DeleteContents leaves the courts in place, so the count is brought to 0 here.
    m_NbCourts = 0;
    m_Modifie = false;
    InterfaceModele().MettreAJourVues(*this, 0);
    return true;
}

void CDocVantrel::ApresOuverture(const std::string& chemin) {
    InterfaceModele().AjouterDocumentRecent(chemin);
    // Only the path changes; a recovery file that already exists for this tournament is not
    // deleted by opening it.
    m_CheminRecuperation = CheminRecuperation(chemin);
    m_NbJours = 0;
    InvaliderPlanning();
}

void CDocVantrel::ApresEnregistrement(const std::string& chemin) {
    InterfaceModele().AjouterDocumentRecent(chemin);
    // The old path must be used before it is replaced. After a save under another name, the
    // recovery file of the former name is the one that goes.
    SupprimerFichier(m_CheminRecuperation);
    m_CheminRecuperation = CheminRecuperation(chemin);
}

void CDocVantrel::OnCloseDocument() {
    SupprimerFichier(m_CheminRecuperation);
    m_CheminRecuperation.clear();
    DeleteContents();
}

bool CDocVantrel::ChargerType(const std::string& nom, std::uint8_t version) {
    std::uint8_t servie = 0;
    IObjectFactory* types = InterfaceModele().ChargerType(nom, version, &servie);
    if (!types) {
        // The factory held so far is dropped, but the name and versions stay, so the document
        // still knows which ranking type it needs.
        Lier(nullptr, m_NomType, m_VersionType, m_VersionTypeServie);
        return false;
    }
    // The categories are checked only when the name or version changes. The box is a warning: the
    // type is bound all the same.
    if (nom != m_NomType || version != m_VersionType) {
        // A ranking type without categories cannot name its events.
        CCategorie categorie(types);
        categorie.Premier();
        if (!(categorie.Suivant() && categorie.Suivant()))
            InterfaceModele().AfficherBoite(IDS_AUCUNE_CATEGORIE, Chaine(IDS_AUCUNE_CATEGORIE));
    }
    Lier(types, nom, version, servie);
    return true;
}

void CDocVantrel::RenouvelerIdentifiants() {
    m_Identifiant = TirerAleatoire();
    for (const auto& epreuve : m_Epreuves)
        epreuve->RenouvelerIdentifiants();
    // Unlike the operations driven by undo commands, this one marks the document modified itself.
    SetModifiedFlag();
}

// ---- Events ----

CEpreuve* CDocVantrel::GetEpreuve(int index) {
    if (index < 0 || index >= GetNbEpreuves()) return nullptr;
    return m_Epreuves[static_cast<std::size_t>(index)].get();
}

const CEpreuve* CDocVantrel::GetEpreuve(int index) const {
    if (index < 0 || index >= GetNbEpreuves()) return nullptr;
    return m_Epreuves[static_cast<std::size_t>(index)].get();
}

bool CDocVantrel::AjouterEpreuve(int index, const CEpreuve& epreuve) {
    if (GetNbEpreuves() >= NB_EPREUVES_MAX) {
        InterfaceModele().AfficherBoite(IDS_EPREUVES_MAX, Chaine(IDS_EPREUVES_MAX));
        return false;
    }
    if (index < 0 || index > GetNbEpreuves()) return false;
    // The event is first built with this document's factory and then assigned, since the given one
    // may come from a document bound to another.
    auto nouvelle = std::make_unique<CEpreuve>(m_Types, epreuve.m_Identifiant);
    *nouvelle = epreuve;
    nouvelle->m_DateModif = CDate::Aujourdhui();
    m_Epreuves.insert(m_Epreuves.begin() + index, std::move(nouvelle));
    // Registrations are kept by event index: after an insertion at 1, what a player had for event
    // 1 must stand at 2.
    for (const auto& joueur : m_Joueurs)
        joueur->InsererEpreuve(index);
    m_Messages.RenumeroterEpreuves(index, true, GetIndexDocument());
    NotifierMessages();
    InvaliderPlanning();
    return true;
}

bool CDocVantrel::ModifierEpreuve(int index, const CEpreuve& epreuve) {
    CEpreuve* actuelle = GetEpreuve(index);
    if (!actuelle) return false;
    // Only a change in the low byte of the flags can shut out registered players, so other edits
    // skip the check.
    if ((actuelle->m_Flags & 0xFF) != (epreuve.m_Flags & 0xFF)) {
        bool refus = false;
        for (int j = 0; j < GetNbJoueurs(); ++j) {
            const CJoueur& joueur = *m_Joueurs[static_cast<std::size_t>(j)];
            if (joueur.IsInscrit(index) && !epreuve.IsCompatible(joueur.m_Flags)) {
                AfficherMessageId(IDS_CHANGEMENT_SEXE, j, index, -1, -1, POSITION_DOCUMENT);
                // The loop goes on after a refusal so that every player concerned gets a line; the
                // event itself is still untouched.
                refus = true;
            }
        }
        if (refus) return false;
    }
    *actuelle = epreuve;
    actuelle->m_DateModif = CDate::Aujourdhui();
    return true;
}

bool CDocVantrel::SupprimerEpreuve(int index, bool confirmer) {
    CEpreuve* epreuve = GetEpreuve(index);
    if (!epreuve) return false;
    if (confirmer &&
        !InterfaceModele().Demander(IDS_SUPPRIMER_EPREUVE,
                                    ChargerChaineFormat1(IDS_SUPPRIMER_EPREUVE, epreuve->GetNom())))
        return false;
    // This destroys the event, so the pointer obtained above must not be used from here on. The
    // registrations and message lines are then moved down to match.
    m_Epreuves.erase(m_Epreuves.begin() + index);
    for (const auto& joueur : m_Joueurs)
        joueur->SupprimerEpreuve(index);
    m_Messages.RenumeroterEpreuves(index, false, GetIndexDocument());
    NotifierMessages();
    InvaliderPlanning();
    return true;
}

int CDocVantrel::ChercherEpreuve(const CTableau* tableau) const {
    if (!tableau) return -1;
    for (int e = 0; e < GetNbEpreuves(); ++e)
        if (m_Epreuves[static_cast<std::size_t>(e)]->GetIndexTableau(tableau) >= 0) return e;
    return -1;
}

CTableau* CDocVantrel::GetTableau(int epreuve, int tableau) const {
    const CEpreuve* e = GetEpreuve(epreuve);
    return e ? e->GetTableau(tableau) : nullptr;
}

CBoite* CDocVantrel::GetBoite(int epreuve, int tableau, int boite) const {
    CTableau* t = GetTableau(epreuve, tableau);
    return t ? t->GetBoite(boite) : nullptr;
}

void CDocVantrel::SetDefautsEpreuve(const CEpreuve& epreuve) {
    // The copy is finished before the old defaults are replaced, so the given event may be the
    // current defaults themselves.
    auto defauts = std::make_unique<CEpreuve>(m_Types, epreuve.m_Identifiant);
    *defauts = epreuve;
    m_DefautsEpreuve = std::move(defauts);
}

// ---- Planning ----

void CDocVantrel::InvaliderPlanning() {
    // All records are emptied, including the one past the last court. The list of matches already
    // told is kept on purpose, so that the next build does not repeat their lines.
    m_PlanningValide = false;
    for (CCourt& court : m_Courts)
        court.ViderPlanning();
    m_HorsPlanning.clear();
    for (const auto& joueur : m_Joueurs)
        joueur->m_MatchCourant.Effacer();
}

// ---- References of boxes ----

CTableau* ReferenceBoite::GetTableau(const CDocVantrel& document) const {
    return document.GetTableau(m_Epreuve, m_Tableau);
}

CBoite* ReferenceBoite::GetBoite(const CDocVantrel& document) const {
    // The indices are resolved at each call, so an event or draw that is gone gives null. After a
    // renumbering the same indices can name another box, so a reference should not be kept across
    // one.
    return document.GetBoite(m_Epreuve, m_Tableau, m_Boite);
}
