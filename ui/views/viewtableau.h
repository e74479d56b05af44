#pragma once
// The draw editor: one knock-out draw of one event in the right pane,
// edited with the mouse and the keyboard. Every edit is an undoable
// command handed to the tournament's history; painting is the draw
// painter's, with the view's display style, at 25 to 400 percent.
//
// Draw units are the style's sizes at the screen's resolution; device
// units are draw units times zoom / 100. Geometry works in draw units
// relative to the visible origin.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "painter/peintretableau.h"
#include "model/selectionvue.h"
#include "painter/styletableau.h"
#include "ui/views/etatcommande.h"
#include "ui/views/scrollview2.h"

class CBoite;
class CCommande;
class CEpreuve;
class CTableau;
class CDonneesPressePapiers;
class QDrag;
class QMenu;
class QMimeData;

namespace vtr {
class CFrameTennis;
}

namespace vtr::vues {

// Tools, the ids of their commands.
constexpr int OUTIL_SELECTION = 500;
constexpr int OUTIL_PERMUTATION = 501;
constexpr int OUTIL_ZOOM = 502;
constexpr int OUTIL_AUCUN = 503;
constexpr int OUTIL_GOMME = 504;
constexpr int OUTIL_RESULTAT = 505;
constexpr int OUTIL_TETE_SERIE = 506;
constexpr int OUTIL_QUALIFIE_ENTRANT = 507;
constexpr int OUTIL_QUALIFIE_SORTANT = 508;

// Edge handles.
constexpr int BORD_AUCUN = 0;
constexpr int BORD_GAUCHE = 100;
constexpr int BORD_DROIT = 101;
constexpr int BORD_BAS = 103;
// The handles' side, draw units.
constexpr int POIGNEE_BORD = 8;

// Dialogs the editor opens on a box; they come with their own windows.
// Each answers true when the referee confirmed.
class IDialoguesTableau {
public:
    virtual ~IDialoguesTableau() = default;
    // The match dialog on a working box (the result is read back from it).
    virtual bool Match(CDocVantrel&, int /*epreuve*/, int /*tableau*/, int /*boite*/,
                       CBoite& /*travail*/) {
        return false;
    }
    // The player dialog (it applies its own changes).
    virtual void Joueur(CDocVantrel&, int /*joueur*/) {}
    // The dialogs of the draw's properties, a new draw, the display
    // options and a player's availability; the view stays as it is when
    // none is given.
    virtual void Autre(CDocVantrel&, std::uint32_t /*commande*/, int /*epreuve*/,
                       int /*tableau*/, int /*boite*/) {}
};

class CViewTableau : public CScrollView2, public IVueTableau, public vtr::IVue {
    Q_OBJECT

public:
    static constexpr int ZOOM_MIN = 25;
    static constexpr int ZOOM_MAX = 400;

    explicit CViewTableau(QWidget* parent = nullptr);
    // In a pane of the frame: its popups, status bar and commands.
    explicit CViewTableau(const vtr::ContexteVue& contexte);
    ~CViewTableau() override;

    // ---- In the frame's pane ----
    vtr::GenreVue GetGenre() const override { return vtr::GenreVue::Tableau; }
    QWidget* GetWidget() override { return this; }
    void ChangerDocument(CDocVantrel* document) override { CScrollView2::ChangerDocument(document); }

    // ---- What it shows ----
    // The kind-2 request of the frame: event, draw and box.
    void Selectionner(const SelectionVue& selection) override;
    int GetEpreuve() const override { return m_Epreuve; }
    int GetTableau() const override { return m_Tableau; }
    int GetBoite() const override { return m_Selection; }
    int GetBoiteFocus() const { return m_Focus; }
    int GetOutil() const { return m_Outil; }
    CTableau* GetTableauAffiche() const;
    CEpreuve* GetEpreuveAffichee() const;
    const CStyleTableau& GetStyle() const { return m_Style; }

    void OnUpdate(std::uint32_t indice) override;
    void OnInitialUpdate() override;

    // ---- Painter's side ----
    int GetBoiteSelectionnee() const override { return m_Selection; }
    VtrRect GetRectBoite(int boite) const override;
    VtrPoint GetPositionDefilement() const override;
    int GetZoom() const override { return m_Zoom; }

    // ---- Geometry (draw units, relative to the visible origin) ----
    VtrRect GetRectBoiteElargi(int boite, int marge) const;
    // The box under a client point in device units, -1 when none.
    int GetBoiteAuPoint(QPoint point) const;
    // The draw's unscaled total size.
    VtrTaille TailleDessin() const;
    void RecalculerTaille();
    // The handle under a client point in device units.
    int HitTestBord(QPoint point) const;

    int SelectionnerBoite(int boite, bool rendreVisible);
    bool RendreVisible(int boite);

    // ---- Zoom and tools ----
    void SetZoom(int zoom) override;
    // The zoom box of the tool bar: the text's leading number, held to
    // 25-400; the text as typed goes to the settings.
    void SetZoomTexte(const QString& texte);
    bool ChoisirOutil(int outil);

    // ---- Commands (their ids as the resources number them) ----
    bool OnCommande(std::uint32_t id);
    // True when the view has a handler for the id; the state is then set.
    bool OnMiseAJourCommande(std::uint32_t id, EtatCommande& etat);

    // ---- Drag and drop, clipboard ----
    // Paste or drop; null data means the system clipboard.
    bool CollerBoite(const CDonneesPressePapiers* donnees, Qt::DropAction effet);
    // How drags leave the view; tests put their own in place of QDrag::exec.
    using LanceurGlisser = std::function<Qt::DropAction(QDrag&, Qt::DropActions)>;
    static void SetLanceurGlisser(LanceurGlisser lanceur);

    // The windows of other issues: the match and player dialogs.
    static void SetDialogues(IDialoguesTableau* dialogues);

    // The popup of the incoming-qualifier numbers, while it is open.
    QMenu* MenuEntrant() const { return m_MenuEntrant; }
    bool IsGlissementBord() const { return m_GlissementBord; }

signals:
    void zoomChange(int zoom);
    // The editor asks for the popup of the context menu (resource 120) by
    // its key at a global position.
    void menuContexte(const QString& cle, QPoint global);

protected:
    void OnDraw(QPainter& p) override;
    // A navigation button: the view serves its own, the frame the others.
    void EnvoyerCommande(std::uint32_t id) override;
    void ClientPresse(QMouseEvent* e) override;
    void ClientRelache(QMouseEvent* e) override;
    void ClientDeplace(QMouseEvent* e) override;
    void ClientDoubleClic(QMouseEvent* e) override;
    void BandeauPresse(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // ---- Edge dragging ----
    void DebuterGlissementBord(int code, QPoint client);
    void SuivreGlissementBord(QPoint client);
    void TerminerGlissementBord(bool appliquer);
    // The change k of the handle for a centre line in draw units.
    int ChangementBord(int position) const;
    // Bounds (draw units) of the band's centre line along its axis.
    std::pair<int, int> GetLimitesGlissement(int code) const;

    // ---- Commands ----
    bool Executer(std::unique_ptr<CCommande> commande);
    std::string Libelle(std::uint32_t id) const;
    void Refuser(std::uint32_t idChaine);
    void Statut(const QString& texte) { emit messageStatut(texte); }
    bool DemarrerGlisser(int boite, Qt::DropActions actions);
    void OuvrirMatch(int boite, bool proposer);
    // The match dialog on a working box of the match; confirmed, the
    // result is recorded.
    bool ResultatMatch(int boite, CBoite& travail);
    bool CommandeTeteSerie();
    bool CommandeQualifieSortant();
    bool CommandeQualifieEntrant();
    bool CommandeMenuEntrant(int numero);
    void OuvrirMenuEntrant();
    bool Supprimer();
    bool Copier();
    void AllerTableau(int delta);
    // The first number 1-31 the group of draws does not use for a mark
    // (the search starts at the shown draw for incoming qualifiers without
    // a previous group); 0 when all are taken.
    int PremierNumeroLibre(int genre, bool depuisAffiche) const;
    // The first draw of the run that holds the shown draw.
    CTableau* DebutGroupe() const;
    bool CollerJoueur(const CDonneesPressePapiers* donnees, int cible);
    // The drop's effect and status text for data over a box.
    Qt::DropAction EffetGlisser(const CDonneesPressePapiers& d, int cible,
                                Qt::KeyboardModifiers mods, QString& statut) const;

    // ---- Helpers ----
    int Niveau(int boite) const;
    bool IsVerrouille() const;
    bool ATableau() const { return GetTableauAffiche() != nullptr; }
    void RepeindreBoite(int boite);
    void LireOutil();
    void OuvrirMenuContexte(const QString& cle, QPoint global);

    std::int16_t m_Epreuve = -1;
    std::int16_t m_Tableau = -1;
    std::int16_t m_Focus = -1;
    std::int16_t m_Selection = -1;
    std::uint16_t m_Zoom = 100;
    int m_Outil = OUTIL_SELECTION;
    bool m_GlissementBord = false;
    int m_CodeBord = BORD_AUCUN;
    int m_PositionBord = 0; // the band's centre line, draw units
    bool m_AFocus = false;
    CStyleTableau m_Style;
    VtrMetriques m_Metriques{};
    // The press that may become the drag of a box.
    struct Appui {
        QPoint position;
        int boite = -1;
        Qt::DropActions actions;
    } m_Appui;
    QMenu* m_MenuEntrant = nullptr;
    int m_BoiteMenuEntrant = -1;
    vtr::CFrameTennis* m_Frame = nullptr;
};

} // namespace vtr::vues
