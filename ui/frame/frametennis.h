#pragma once
// The program's one main window: menus, tool bar with the zoom box, status
// bar with pane 3035, and a splitter of two panes: the player list or the
// planning on the left, the events panel, a draw editor or a group editor
// on the right. Commands reach the view of their pane (routage.h)
// whichever widget has the focus; the frame keeps its layout in the
// settings, saves recovery copies of modified tournaments on a timer,
// applies the linking rule when a tournament opens, and guards closing.

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/listecommandes.h"
#include "model/selectionvue.h"
#include "shell/pseudomdidoctemplate.h"
#include "ui/frame/fabriquevues.h"
#include "ui/frame/registrecommandes.h"

class QComboBox;
class QLabel;
class QSplitter;
class QUrl;

namespace vtr {

// What the frame needs of the application: the open tournaments, the
// commands of the application and of the documents, and the close check.
class IApplicationFrame {
public:
    virtual ~IApplicationFrame() = default;
    virtual CPseudoMDIDocTemplate& Modele() = 0;
    // The application's and the current tournament's commands; false when
    // the command is not theirs.
    virtual bool ExecuterCommande(std::uint32_t id) = 0;
    virtual bool MettreAJourCommande(std::uint32_t id, EtatCommande& etat) = 0;
    // The framework's close check: asks to save a modified tournament;
    // false when the referee cancels (or saving failed).
    virtual bool PeutFermer(CDocVantrel* document) = 0;
    // The settings file.
    virtual std::string GetCheminParametres() const = 0;
};

// Opens a page in the browser (tests capture it); true when it opened.
using OuvrirUrl = std::function<bool(const QUrl&)>;
void SetOuvrirUrl(OuvrirUrl ouvrir);
bool OuvrirPage(const QUrl& url);

class CFrameTennis : public QMainWindow,
                     public ICibleCommandes,
                     public IFrameDocuments,
                     public IFenetreCommandes {
public:
    static constexpr int kLargeurStatut = 200;
    static constexpr int kZoomMin = 25;
    static constexpr int kZoomMax = 400;

    CFrameTennis(IApplicationFrame& application, const CFabriqueVues& fabrique);
    ~CFrameTennis() override;

    // Creation for the first tournament: menus, bars, panes from the
    // settings, placement from "MainFrame", the autosave timer. False when
    // a pane could not be made.
    bool Creer(CDocVantrel* document);

    CDocVantrel* GetDocument() const { return m_Document; }
    // 0 left, 1 right; null while the pane is empty.
    IVue* GetVue(int panneau) const;
    // The view of the pane that had the focus last (the left one at first).
    IVue* GetVueActive() const;
    int GetPanneauActif() const { return m_PanneauActif; }
    CRegistreCommandes& Registre() { return *m_Registre; }
    QComboBox* GetZoom() const { return m_Zoom; }
    QLabel* GetPaneauStatut() const { return m_Statut; }
    QSplitter* GetSeparateur() const { return m_Separateur; }

    // Replaces a pane's view or moves its selection (selectionvue.h).
    void AfficherSelection(const SelectionVue& selection);
    int GetEpreuveCourante() const;
    int GetTableauCourant() const;
    // Both pane views but this one get their first update again.
    void ReinitialiserPanes(IVue* sauf);
    // Every view of the current tournament follows a change.
    void MettreAJourVues(CDocVantrel* document, std::uint32_t indice);
    // A print job is under way: selections wait (the print engine sets it).
    void SetImpressionEnCours(bool enCours) { m_ImpressionEnCours = enCours; }

    // The notified state of the next summons mark: -1 none, 0-2.
    int GetEtatPrevenu() const { return m_EtatPrevenu; }
    void SetEtatPrevenu(int etat) { m_EtatPrevenu = etat; }

    // The ranking-type popup in place of "&Nouveau Tournoi": one item per
    // name (at most ten), the one named courant checked.
    void ConstruireMenuTypes(const std::vector<std::string>& noms, const std::string& courant);
    void CocherType(int n);

    // Every `minutes` the recovery copies; none for 0 or less.
    void SetMinuterieSauvegarde(int minutes);
    bool MinuterieActive() const { return m_Autosauvegarde.isActive(); }
    int GetIntervalleSauvegarde() const { return m_Autosauvegarde.interval(); }
    // The timer's work: the recovery copy of every modified tournament that
    // has a file.
    void Autosauvegarder();

    // Help by context number: help/<low 16 bits>.html of the data folder;
    // 61703 when it cannot open.
    void WinHelp(std::uint32_t contexte);

    // The layout into section "Window" (not while minimised) and the undo
    // depth into "Settings".
    void SauverDisposition();

    // ICibleCommandes
    void ExecuterCommande(std::uint32_t id) override;
    bool MettreAJourCommande(std::uint32_t id, EtatCommande& etat) override;
    // IFrameDocuments
    void OnDocumentCourant(std::uint32_t genre, CDocVantrel* document) override;
    // IFenetreCommandes: the undo and redo items.
    std::string GetTexteMenu(std::uint32_t id) const override;
    void SetMenu(std::uint32_t id, std::string_view texte, bool actif) override;
    void DebutAttente() override;
    void FinAttente() override;

protected:
    void closeEvent(QCloseEvent* evenement) override;
    // The system's settings changed: the decimal separator is read again
    // and the views redraw.
    void changeEvent(QEvent* evenement) override;

private:
    void CreerBarres();
    // The other recent files go after the first one's item.
    void AjouterFichiersRecents();
    bool CreerPanneaux(CDocVantrel* document);
    void Placer();
    void MettreAJourMenuDocuments();
    void AppliquerLiaison(CDocVantrel* ouvert);
    void DevenirCourant(CDocVantrel* document);
    // Puts a new view of that kind in the pane; false when it failed.
    bool Remplacer(int panneau, GenreVue genre, int epreuve, int tableau, int jour);
    // The view that serves a routed command, null when none does.
    IVue* CibleRoutee(std::uint32_t id) const;
    void ChoisirZoom();
    void MettreAJourStatut();
    void CommandeFrame(std::uint32_t id);
    bool EtatFrame(std::uint32_t id, EtatCommande& etat);

    IApplicationFrame& m_Application;
    const CFabriqueVues& m_Fabrique;
    CDocVantrel* m_Document = nullptr;
    std::unique_ptr<CRegistreCommandes> m_Registre;
    QSplitter* m_Separateur = nullptr;
    std::unique_ptr<IVue> m_Vues[2];
    int m_PanneauActif = 0;
    QComboBox* m_Zoom = nullptr;
    QLabel* m_Statut = nullptr;
    QMenu* m_MenuTypes = nullptr;
    int m_NbTypes = 0;
    QTimer m_Autosauvegarde;
    std::uint32_t m_Champs = 0x600003A6;
    int m_EtatPrevenu = -1;
    int m_JourPlanning = 0;
    bool m_EnSelection = false;
    bool m_ImpressionEnCours = false;
    bool m_Ferme = false;
    int m_Attente = 0;
};

// The zoom of a text "150%": its leading digits, held to 25-400 (100 for
// no digits).
int LireZoom(const QString& texte);
// "MainFrame": "Z", or left, top, width, height with sizes above zero;
// nothing for anything else.
struct Placement {
    bool maximise = false;
    int x = 0, y = 0, largeur = 0, hauteur = 0;
};
std::optional<Placement> LirePlacement(const std::string& texte);

} // namespace vtr
