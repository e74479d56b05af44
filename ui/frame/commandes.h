/*
 * Gives names to the command numbers that the frame compares, routes and turns into array
 * positions. Several are bounds of a range, where the position in a menu is the command minus the
 * first number. Some numbers also serve as string ids or help page numbers, so changing one
 * reaches further than the menus.
 */
#pragma once
// Command identifiers the frame and the application handle themselves
// (the others are known by their number in the resources).

#include <cstdint>

namespace vtr::cmd {

inline constexpr std::uint32_t Supprimer = 4;
inline constexpr std::uint32_t NouveauJoueur = 3004;
inline constexpr std::uint32_t NouvelleEpreuve = 3021;
inline constexpr std::uint32_t InfosGenerales = 3022;
inline constexpr std::uint32_t Criteres = 3030;
inline constexpr std::uint32_t Redessiner = 3031;
inline constexpr std::uint32_t PaneauStatut = 3035;
inline constexpr std::uint32_t Zoom = 3038;
inline constexpr std::uint32_t PanneauEpreuves = 3042;
inline constexpr std::uint32_t EditeurTableau = 3043;
inline constexpr std::uint32_t TableauPrecedent = 3044;
inline constexpr std::uint32_t TableauSuivant = 3045;
// The numbers of the list, planning, events and editor commands are also help contexts: help on
// the player list opens the page numbered 3046.
inline constexpr std::uint32_t ListeJoueurs = 3046;
inline constexpr std::uint32_t Planning = 3047;
inline constexpr std::uint32_t Importer = 3084;
inline constexpr std::uint32_t Exporter = 3085;
inline constexpr std::uint32_t Options = 3089;
inline constexpr std::uint32_t PlanifierMatch = 3103;
inline constexpr std::uint32_t SupprimerCourt = 3107;
inline constexpr std::uint32_t RenommerCourt = 3109;
inline constexpr std::uint32_t SupprimerJoueurs = 3151;
inline constexpr std::uint32_t NouvelleEquipe = 3152;
inline constexpr std::uint32_t Extensions = 3156;
// The numbers do not follow the states kept by the frame: 3159 is state 0, 3161 is state 1 and
// 3160 is state 2, so a state cannot be had by subtraction.
inline constexpr std::uint32_t NonPrevenu = 3159;
inline constexpr std::uint32_t Repondeur = 3160;
inline constexpr std::uint32_t Prevenu = 3161;
inline constexpr std::uint32_t DisponibilitesJoueur = 3162;
inline constexpr std::uint32_t DisponibilitesCourt = 3163;
// Documents take 3950 to 3953, one for each place in the menu.
inline constexpr std::uint32_t PremierDocument = 3950;
inline constexpr std::uint32_t NbDocumentsMenu = 4;
// Both ends belong to the range, 4500 to 4549, which stops just before the tournament types.
inline constexpr std::uint32_t PremierMenuExtension = 4500;
inline constexpr std::uint32_t DernierMenuExtension = 4549;
// Ten types at most, 4550 to 4559; the frame cuts its list of types to fit.
inline constexpr std::uint32_t PremierType = 4550;
inline constexpr std::uint32_t DernierType = 4559;

inline constexpr std::uint32_t FichierNouveau = 57600;
inline constexpr std::uint32_t FichierOuvrir = 57601;
inline constexpr std::uint32_t FichierFermer = 57602;
inline constexpr std::uint32_t FichierEnregistrer = 57603;
inline constexpr std::uint32_t FichierEnregistrerSous = 57604;
inline constexpr std::uint32_t ConfigurationImpression = 57606;
inline constexpr std::uint32_t Imprimer = 57607;
inline constexpr std::uint32_t Apercu = 57609;
// Recent files take 57616 to 57619; the frame adds the last three after the first one.
inline constexpr std::uint32_t FichierRecent1 = 57616;
inline constexpr std::uint32_t NbFichiersRecents = 4;
inline constexpr std::uint32_t Copier = 57634;
inline constexpr std::uint32_t Couper = 57635;
inline constexpr std::uint32_t Coller = 57637;
inline constexpr std::uint32_t Annuler = 57643;
inline constexpr std::uint32_t Refaire = 57644;
inline constexpr std::uint32_t APropos = 57664;
inline constexpr std::uint32_t Quitter = 57665;
inline constexpr std::uint32_t AideIndex = 57666;
inline constexpr std::uint32_t AideUtilisation = 57668;
inline constexpr std::uint32_t AideContexte = 57669;
inline constexpr std::uint32_t Aide = 57670;
inline constexpr std::uint32_t AideDefaut = 57671;
inline constexpr std::uint32_t BarreOutils = 59392;
inline constexpr std::uint32_t BarreEtat = 59393;

} // namespace vtr::cmd
