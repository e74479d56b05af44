#pragma once
// The view of a kind whose real view is not built: it names its kind and
// the tournament, serves the commands its kind serves in the routing table
// (enabled, doing nothing but being counted), and keeps what it was asked
// to show.

#include <QWidget>
#include <vector>

#include "ui/frame/vue.h"

namespace vtr {

// The commands a kind of view serves: those the routing table gives it and
// those it takes as the active view (clipboard, edits, its dialogs).
bool GenreSert(GenreVue genre, std::uint32_t id);

class CVueProvisoire : public QWidget, public IVue {
public:
    CVueProvisoire(GenreVue genre, const ContexteVue& contexte);

    GenreVue GetGenre() const override { return m_Genre; }
    QWidget* GetWidget() override { return this; }
    bool OnCommande(std::uint32_t id) override;
    bool OnMiseAJourCommande(std::uint32_t id, EtatCommande& etat) override;
    void ChangerDocument(CDocVantrel* document) override;
    void OnUpdate(std::uint32_t indice) override;
    void Selectionner(const SelectionVue& selection) override;

    int GetEpreuve() const override { return m_Epreuve; }
    int GetTableau() const override { return m_Tableau; }
    int GetBoite() const override { return m_Boite; }
    SelectionPlanning GetSelectionPlanning() const override { return m_Planning; }
    int GetNbLignes() const override;
    void SetZoom(int pourcent) override { m_Zoom = pourcent; }
    int GetZoom() const override { return m_Zoom; }

    CDocVantrel* GetDocument() const { return m_Document; }
    // The commands it received, in order.
    const std::vector<std::uint32_t>& GetCommandesRecues() const { return m_Recues; }
    int GetNbMisesAJour() const { return m_NbMisesAJour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GenreVue m_Genre;
    CDocVantrel* m_Document;
    int m_Epreuve;
    int m_Tableau;
    int m_Boite = -1;
    SelectionPlanning m_Planning;
    int m_Zoom = 100;
    int m_NbMisesAJour = 0;
    std::vector<std::uint32_t> m_Recues;
};

} // namespace vtr
