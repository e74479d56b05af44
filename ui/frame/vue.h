#pragma once
// A view shown in a pane of the main frame. The left pane always holds a
// player list or a planning, the right one an events panel, a draw editor
// or a group editor; the frame creates them by kind through its factory
// (fabriquevues.h) and hands them the commands of their pane.
//
// A view of another issue's folder (ui/views/) plugs in this way:
//   1. derive from QWidget (or CScrollView2) and IVue, answer GetGenre()
//      and GetWidget();
//   2. handle its commands in OnCommande and give their states in
//      OnMiseAJourCommande: answer true for every id the view serves
//      (routage.h lists, per pane, which kinds serve which command);
//   3. follow ChangerDocument (the current tournament changes), OnUpdate
//      (hints: 0 = everything) and Selectionner;
//   4. register a maker for its kind: a function of its library such as
//        void EnregistrerVuesTableau(vtr::CFabriqueVues& f) {
//            f.Enregistrer(vtr::GenreVue::Tableau,
//                [](const vtr::ContexteVue& c) { return std::make_unique<CViewTableau>(c); });
//        }
//      called from ui/app/vues.cpp (EnregistrerVues). Kinds nobody has
//      registered get a stand-in view.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/selectionvue.h"

class QWidget;
class CDocVantrel;

namespace vtr {

class CFrameTennis;

enum class GenreVue : std::uint8_t {
    Joueurs = 0,  // player list, left
    Planning = 1, // planning grid, left
    Tournoi = 2,  // events panel, right
    Tableau = 3,  // knock-out draw editor, right
    Poule = 4,    // round-robin group editor, right
};
inline constexpr int kNbGenresVue = 5;
constexpr std::uint32_t Bit(GenreVue g) {
    return 1u << static_cast<unsigned>(g);
}
// The pane a kind lives in: 0 left, 1 right.
constexpr int PanneauDuGenre(GenreVue g) {
    return g == GenreVue::Joueurs || g == GenreVue::Planning ? 0 : 1;
}
const char* NomGenre(GenreVue g);

// The enabled, checked state and text of a menu item or button, as an
// update handler sets it.
struct EtatCommande {
    bool actif = true;
    bool coche = false;
    bool cochable = false;           // set when a handler checked or unchecked it
    std::optional<std::string> texte; // Windows-1252; nothing keeps the menu's text
    std::optional<bool> visible;      // nothing keeps it as it is
    void SetCheck(bool c) {
        coche = c;
        cochable = true;
    }
};

// What a view is made with.
struct ContexteVue {
    CFrameTennis* frame = nullptr;
    CDocVantrel* document = nullptr;
    QWidget* parent = nullptr;
    // The event and draw a right-pane view opens on, the day of a planning.
    int epreuve = -1;
    int tableau = -1;
    int jour = -1;
};

// The planning's selection (day shown, court record, time in minutes, -1
// for none).
struct SelectionPlanning {
    int jour = -1;
    int court = -1;
    int heure = -1;
};

class IVue {
public:
    virtual ~IVue() = default;

    virtual GenreVue GetGenre() const = 0;
    virtual QWidget* GetWidget() = 0;

    // True when the view handles the command (it then ran it).
    virtual bool OnCommande(std::uint32_t id) = 0;
    // True when the view has an update handler for the command; the state
    // is then the view's.
    virtual bool OnMiseAJourCommande(std::uint32_t id, EtatCommande& etat) = 0;

    // The current tournament changes (every view follows it).
    virtual void ChangerDocument(CDocVantrel* document) = 0;
    // The framework's first update: styles and layout loaded again.
    virtual void OnInitialUpdate() {}
    // What changed in the tournament (0: everything).
    virtual void OnUpdate(std::uint32_t indice) = 0;
    // Moves the view's selection to what the request names (kinds 1, 2 on
    // the right, 4, 8 on the left).
    virtual void Selectionner(const SelectionVue& selection) = 0;

    // Right pane: the event, draw and box shown (-1 for none).
    virtual int GetEpreuve() const { return -1; }
    virtual int GetTableau() const { return -1; }
    virtual int GetBoite() const { return -1; }
    // Left pane: the planning's selection; the player list's row count and
    // the player of its current row.
    virtual SelectionPlanning GetSelectionPlanning() const { return {}; }
    virtual int GetNbLignes() const { return -1; }
    virtual int GetJoueurCourant() const { return -1; }
    // Draw and group editors: the zoom in percent.
    virtual void SetZoom(int /*pourcent*/) {}
    virtual int GetZoom() const { return 100; }
};

} // namespace vtr
