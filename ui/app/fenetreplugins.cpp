/*
 * Lets plug-ins reach the main frame. The methods ask the application for the frame at each call
 * instead of keeping it, and those given a token turn it into a tournament through the host. Pane
 * 0 holds the players or the planning, pane 1 the events or a draw; GetSelection reads both and
 * SetSelection drives both, with the same view bits.
 */
#include "ui/app/fenetreplugins.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "model/docvantrel.h"
#include "model/echangeselection.h"
#include "model/selectionvue.h"
#include "plugin-sdk/recordsselection.h"
#include "shell/hote.h"
#include "shell/texteqt.h"
#include "ui/app/application.h"

namespace vtr {

QWidget* WidgetFenetre(VtrFenetre* fenetre) {
    return reinterpret_cast<QWidget*>(fenetre);
}

VtrFenetre* CFenetrePlugins::GetFenetre() {
    // The cast to QWidget comes first because a base's address can differ from the object's;
    // WidgetFenetre turns the handle back into a QWidget, not a CFrameTennis.
    return reinterpret_cast<VtrFenetre*>(static_cast<QWidget*>(m_Application.GetFrame()));
}

bool CFenetrePlugins::AjouterMenu(int position, const std::string* texte,
                                  std::uint16_t commande) {
    CFrameTennis* f = m_Application.GetFrame();
    QMenu* menu = f ? f->Registre().MenuPrincipal(position) : nullptr;
    if (!menu) return false;
    // A null text asks for a separator, and the command number is then unused.
    if (!texte) {
        menu->addSeparator();
        return true;
    }
    QAction* a = f->Registre().Ajouter(commande, depuis1252(*texte));
    a->setStatusTip({}); // the item's help, once the host has recorded it
    menu->addAction(a);
    return true;
}

bool CFenetrePlugins::GetSelection(VtrDocument jeton, ValeursSelection& v) {
    CFrameTennis* f = m_Application.GetFrame();
    CDocVantrel* d = m_Application.Hote().Jetons().Trouver(jeton);
    if (!f || !d) return false;
    // The day count comes with the planning cache; a tournament just opened
    // has not built it yet.
    d->ConstruirePlanning();
    // Cleared only after the checks, so a refused call leaves the caller's values alone.
    v = ValeursSelection{};
    if (IVue* g = f->GetVue(0)) {
        if (g->GetGenre() == GenreVue::Joueurs) {
            v.vues |= VUE_JOUEURS;
            v.joueur = static_cast<std::int16_t>(g->GetJoueurCourant());
        } else {
            v.vues |= VUE_PLANNING;
            const SelectionPlanning p = g->GetSelectionPlanning();
            v.jour = static_cast<std::int16_t>(d->m_NbJours > 0 ? p.jour : -1);
            v.court = static_cast<std::int16_t>(p.court);
            // A time in minutes is split: 870 gives hour 14 and minute 30. A negative one leaves
            // the cleared values.
            if (p.heure >= 0) {
                v.heure = static_cast<std::uint8_t>(p.heure / 60);
                v.minute = static_cast<std::uint8_t>(p.heure % 60);
            }
        }
    }
    if (IVue* r = f->GetVue(1)) {
        v.vues |= r->GetGenre() == GenreVue::Tournoi ? VUE_EPREUVES : VUE_TABLEAU;
        v.epreuve = static_cast<std::int16_t>(r->GetEpreuve());
        v.tableau = static_cast<std::int16_t>(r->GetTableau());
        if (r->GetGenre() != GenreVue::Tournoi) v.boite = static_cast<std::int16_t>(r->GetBoite());
    }
    return true;
}

std::optional<int> CFenetrePlugins::GetLigneListe(VtrDocument jeton, int joueur) {
    CFrameTennis* f = m_Application.GetFrame();
    const CDocVantrel* d = m_Application.Hote().Jetons().Trouver(jeton);
    IVue* g = f ? f->GetVue(0) : nullptr;
    // No value means that this tournament's player list is not on show; 0 below means that it is,
    // without this player.
    if (!d || d != f->GetDocument() || !g || g->GetGenre() != GenreVue::Joueurs)
        return std::nullopt;
    const std::vector<int> lignes = m_Application.GetJoueursAffiches(*d);
    // Rows count from 1: in the list 12, 7, 30, player 7 is on row 2.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i] == joueur) return static_cast<int>(i) + 1;
    return 0;
}

void CFenetrePlugins::SetSelection(VtrDocument jeton, const SelectionLue& s, std::uint16_t taille) {
    CFrameTennis* f = m_Application.GetFrame();
    CDocVantrel* d = m_Application.Hote().Jetons().Trouver(jeton);
    if (!f || !d) return;
    // The frame must turn to this tournament before its panes are given the selection.
    if (f->GetDocument() != d) f->OnDocumentCourant(0, d);
    if (s.vues & VUE_JOUEURS) {
        f->AfficherSelection({SELECTION_JOUEURS, s.joueur, -1, -1});
    } else if (s.vues & VUE_PLANNING) {
        // Event, draw and box together win over day and court. The court is used only when the
        // given size is at least 18 and it has a value.
        if (s.epreuve >= 0 && s.tableau >= 0 && s.boite >= 0)
            f->AfficherSelection({SELECTION_PLANNING, s.epreuve, s.tableau, s.boite});
        else
            f->AfficherSelection(
                {SELECTION_PLANNING, -1, s.jour, taille >= 18 && s.court ? *s.court : -1});
    }
    // Tested apart from the bits above, so one call can set both panes.
    if (s.vues & VUE_EPREUVES)
        f->AfficherSelection({SELECTION_EPREUVES, s.epreuve, s.tableau, -1});
    else if (s.vues & VUE_TABLEAU)
        f->AfficherSelection({SELECTION_TABLEAU, s.epreuve, s.tableau, s.boite});
}

} // namespace vtr
