#pragma once
// The base of the views of both panes: two scroll bars of its own, a
// caption strip along the top that shows the window text, and a small
// navigation bar of buttons at the bottom left, in front of the horizontal
// bar. Views paint in device units and subtract the scroll position
// themselves; the client area lies below the caption strip.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QScrollBar;
class CDocVantrel;

namespace vtr::vues {

// Button state bits.
constexpr std::uint32_t BOUTON_SEPARATEUR = 0x1;
constexpr std::uint32_t BOUTON_CASE = 0x2;
constexpr std::uint32_t BOUTON_COCHE = 0x10000;
constexpr std::uint32_t BOUTON_ENFONCE = 0x20000;
constexpr std::uint32_t BOUTON_INACTIF = 0x40000;
constexpr std::uint32_t BOUTON_INDETERMINE = 0x100000;

struct EntreeBouton {
    std::uint32_t m_Id = 0;
    std::uint32_t m_Etat = 0;
    // The glyph's index, or a separator's width.
    int m_Image = 0;
};

// The glyphs of the navigation bars.
enum class GlyphesNavigation {
    Tableaux, // event panel, draw editor, previous draw, next draw
    Joueurs,  // player list, planning, previous day, next day
};

// The update object of one navigation button: what an update handler sets
// goes into the button's state word, which is repainted when it changed.
class CBoutonCmdUI {
public:
    CBoutonCmdUI(EntreeBouton& entree, std::function<void()> repeindre)
        : m_Entree(entree), m_Repeindre(std::move(repeindre)) {}
    std::uint32_t GetId() const { return m_Entree.m_Id; }
    void Enable(bool actif);
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int etat);
    void SetRadio(bool coche) { SetCheck(coche ? 1 : 0); }
    void SetText(const QString&) {}

private:
    void Changer(std::uint32_t etat);
    EntreeBouton& m_Entree;
    std::function<void()> m_Repeindre;
};

class CScrollView2 : public QWidget {
    Q_OBJECT

public:
    explicit CScrollView2(QWidget* parent = nullptr);
    ~CScrollView2() override;

    CDocVantrel* GetDocument() const { return m_Document; }
    // The view leaves its tournament for another one (or none) and is
    // updated afresh.
    virtual void ChangerDocument(CDocVantrel* document);
    // The view's update: hint 0 means everything.
    virtual void OnUpdate(std::uint32_t /*indice*/) {}
    // Clears the initialised flag, updates the buttons once, runs the
    // update with no hint, then sets the flag.
    virtual void OnInitialUpdate();
    bool IsInitialise() const { return m_Initialise; }

    // ---- Scrolling ----
    // Total size, page and line sizes in device units; a zero page
    // component becomes the usable area's, a zero line component a tenth
    // of the page.
    void SetScrollSizes(QSize total, QSize page = {}, QSize ligne = {});
    QSize GetTotalSize() const { return m_Total; }
    QSize GetPageSize() const { return m_Page; }
    QSize GetLineSize() const { return m_Ligne; }
    QPoint GetScrollPosition() const { return GetPositionDefilement(); }
    QPoint GetPositionDefilement() const;
    // The client rectangle less the bars (overlapping each by one pixel),
    // in client coordinates.
    QRect GetZoneUtile() const;
    void DefilerVers(int x, int y);
    // Bar positions that put the point at the centre of the usable area.
    void CentrerSurPoint(QPoint point);
    void MettreAJourBarres();
    // Moves by the amounts on the axes whose bar is enabled; false when
    // nothing moved.
    bool OnScrollBy(QPoint delta, bool defiler = true);
    QScrollBar* BarreHorizontale() const { return m_BarreH; }
    QScrollBar* BarreVerticale() const { return m_BarreV; }

    // ---- Caption strip and navigation bar ----
    void SetTexteFenetre(const QString& texte);
    const QString& GetTexteFenetre() const { return m_Texte; }
    // A zero id makes a separator.
    bool SetBoutons(const std::vector<std::uint32_t>& ids);
    void SetTaillesBoutons(int largeur, int hauteur, int largeurGlyphe, int hauteurGlyphe);
    void SetGlyphes(GlyphesNavigation glyphes) { m_Glyphes = glyphes; }
    const std::vector<EntreeBouton>& GetBoutons() const { return m_Boutons; }
    // Entry i's rectangle in widget coordinates.
    virtual QRect GetRectBouton(int i) const;
    // The button (not separator) under a widget point, -1 when none.
    virtual int HitTestBouton(QPoint point) const;
    // Asks the update handler of every button that is neither a separator
    // nor pressed; with desactiver, a button nobody answers is disabled.
    virtual void OnUpdateCmdUI(bool desactiver);
    // The update handler of the buttons: true when it served the id.
    using Gestionnaire = std::function<bool(CBoutonCmdUI&)>;
    void SetGestionnaireBoutons(Gestionnaire g) { m_Gestionnaire = std::move(g); }

    int EpaisseurBarre() const { return m_Cx; }
    int HauteurBandeau() const { return m_Cy; }
    // The client area's origin in widget coordinates (below the strip).
    QPoint OrigineClient() const { return {0, m_Cy}; }
    QSize TailleClient() const;

signals:
    // A navigation button was released over itself: its command for the
    // frame.
    void commande(std::uint32_t id);
    // The status bar's text (a command's prompt, the idle message).
    void messageStatut(const QString& texte);

protected:
    // The client painting, clipped to the usable area (less its last
    // row), in client coordinates.
    virtual void OnDraw(QPainter& p) = 0;
    // Client-area mouse input (client coordinates); presses in the strip
    // or the bottom band never come here.
    virtual void ClientPresse(QMouseEvent* e);
    virtual void ClientRelache(QMouseEvent* e);
    virtual void ClientDeplace(QMouseEvent* e);
    virtual void ClientDoubleClic(QMouseEvent* e);
    // A press in the caption strip.
    virtual void BandeauPresse(QMouseEvent* e);
    // A press in the bottom band outside the buttons (the draw editor's
    // handles come first); true when taken.
    virtual bool BandeBassePresse(QMouseEvent*) { return false; }
    // Sends a navigation button's command.
    virtual void EnvoyerCommande(std::uint32_t id) { emit commande(id); }
    // The buttons' update runs soon, once, after input.
    void PlanifierMiseAJourBoutons();

    QPoint VersClient(QPoint widget) const { return widget - OrigineClient(); }

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

    CDocVantrel* m_Document = nullptr;

private:
    void DessinerBoutons(QPainter& p);
    void DessinerGlyphe(QPainter& p, const QRect& r, int image, QColor couleur);
    void DessinerBandeau(QPainter& p);
    bool BarreActive(const QScrollBar* b) const;
    void Relacher();

    bool m_Initialise = false;
    QSize m_Total{1, 1};
    QSize m_Page{1, 1};
    QSize m_Ligne{1, 1};
    bool m_DansMiseAJour = false;
    int m_Cx = 0; // vertical bar width
    int m_Cy = 0; // horizontal bar height and caption strip
    int m_LargeurBouton = 0;
    int m_HauteurBouton = 0;
    int m_LargeurGlyphe = 11;
    int m_HauteurGlyphe = 11;
    int m_BoutonTenu = -1;
    int m_LargeurSeparateur = 6;
    std::vector<EntreeBouton> m_Boutons;
    GlyphesNavigation m_Glyphes = GlyphesNavigation::Tableaux;
    QScrollBar* m_BarreH = nullptr;
    QScrollBar* m_BarreV = nullptr;
    QString m_Texte;
    Gestionnaire m_Gestionnaire;
    bool m_MiseAJourPrevue = false;
};


} // namespace vtr::vues
