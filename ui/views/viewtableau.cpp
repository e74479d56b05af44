/*
 * Shows one knock-out draw in a scrolling, zoomable pane and moves a focused and a selected box
 * over it. Boxes are numbered as a binary tree: box b is fed by 2b + 1 and 2b + 2, and the highest
 * number stands at the top of the leftmost column. GetRectBoite turns a number into a rectangle in
 * draw units, with the scroll position already taken off, and repaints, scrolling and hit tests
 * build on it. The view keeps numbers, not pointers, and looks the event and draw up in the
 * document at each use. After those numbers change, OnUpdate has to run to recheck focus and
 * selection and resize the scroll area.
 */
#include "ui/views/viewtableau.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>

#include "model/docvantrel.h"
#include "painter/documentdessin.h"
#include "model/epreuve.h"
#include "model/fichierini.h"
#include "model/interfacemodele.h"
#include "model/lecturetableau.h"
#include "model/tableau.h"
#include "platform/muldiv.h"
#include "shell/surfaceqt.h"
#include "shell/texteqt.h"
#include "ui/frame/frametennis.h"
#include "ui/views/lecturenombre.h"

namespace vtr::vues {

namespace {

// The navigation buttons' commands; the constructor hands them to SetBoutons in this order.
constexpr std::uint32_t CMD_PANNEAU_EPREUVES = 3042;
constexpr std::uint32_t CMD_EDITEUR_TABLEAU = 3043;
constexpr std::uint32_t CMD_PRECEDENT = 3044;
constexpr std::uint32_t CMD_SUIVANT = 3045;
// The handles' colour.
constexpr std::uint32_t COULEUR_POIGNEE = vtrRgb(6, 0, 0);

// Draw units to device units: 40 at 150 percent gives 60. Results are whole numbers, so a trip
// through Dezoomer and back can be off by a unit.
int Zoomer(int v, int zoom) {
    return vtr::MulDiv(v, zoom, 100);
}
// Device units to draw units: 60 at 150 percent gives 40. The zoom is held to at least 1, as it is
// the divisor.
int Dezoomer(int v, int zoom) {
    return vtr::MulDiv(v, 100, std::max(zoom, 1));
}

// Red sits in the low byte, then green, then blue, so 0x0000FF is pure red. Passing the number
// straight to QColor would swap red and blue.
QColor Qcouleur(std::uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The Qt surface of the view, which leaves out what lands outside the
// part of the window being painted.
class SurfaceVue : public SurfaceQt {
public:
    // The visible part is widened by 2 on each side, so that items lying just beyond its edge are
    // still drawn.
    SurfaceVue(QPainter& p, const VtrMetriques& m, const QRect& visible)
        : SurfaceQt(p, m), m_Visible(visible.adjusted(-2, -2, 2, 2)) {}

protected:
    // Gathers the bounds of the item's points, rectangle and text lines, and skips the item when
    // they miss the visible part. A skipped item still answers true, so the caller sees it as
    // drawn.
    bool dessiner(const Dessin& d) override {
        QRect r;
        const auto ajouter = [&r](const VtrRect& v) {
            r |= QRect(QPoint(std::min(v.gauche, v.droite), std::min(v.haut, v.bas)),
                       QPoint(std::max(v.gauche, v.droite), std::max(v.haut, v.bas)));
        };
        // A point counts as a 1 by 1 rectangle, because QRect leaves a null rectangle out of a
        // union.
        for (const VtrPoint& p : d.pointsP)
            r |= QRect(p.x, p.y, 1, 1);
        if (d.rectP != VtrRect{}) ajouter(d.rectP);
        for (const auto& l : d.lignes)
            ajouter(l.boite);
        // An item that gave no bounds can't be judged and goes on to the base class to be drawn.
        if (!r.isNull() && !r.intersects(m_Visible)) return true;
        return SurfaceQt::dessiner(d);
    }

private:
    QRect m_Visible;
};

// Opens the settings afresh for each caller; the tool, the zoom and the style are all read through
// it.
CFichierIni Parametres() {
    return CFichierIni(InterfaceModele().GetCheminParametres(), "Settings");
}

} // namespace

// Sets the view up without a frame: buttons, style and last tool. The resolution goes into
// m_Metriques before m_Style.Charger, which is handed those metrics.
CViewTableau::CViewTableau(QWidget* parent) : CScrollView2(parent) {
    SetGlyphes(GlyphesNavigation::Tableaux);
    SetBoutons({CMD_PANNEAU_EPREUVES, CMD_EDITEUR_TABLEAU, CMD_PRECEDENT, CMD_SUIVANT});
    SetTaillesBoutons(EpaisseurBarre(), HauteurBandeau(), 11, 11);
    // Answers false when the view has no handler for the button's id. A check mark is set just for
    // commands that can carry one.
    SetGestionnaireBoutons([this](CBoutonCmdUI& ui) {
        EtatCommande etat;
        if (!OnMiseAJourCommande(ui.GetId(), etat)) return false;
        ui.Enable(etat.actif);
        if (etat.cochable) ui.SetCheck(etat.coche ? 1 : 0);
        return true;
    });
    setAcceptDrops(true);
    // Views paint at the screen's logical resolution, 96 dpi.
    m_Metriques.dpiX = m_Metriques.dpiY = 96;
    m_Metriques.papier = 0;
    CFichierIni ini = Parametres();
    m_Style.Charger(ini, "ImprimeTab", &m_Metriques);
    LireOutil();
}

// Builds the plain view first, then ties it to the frame. With no frame it stops early and keeps
// the button handler of the first constructor.
CViewTableau::CViewTableau(const vtr::ContexteVue& c) : CViewTableau(c.parent) {
    m_Frame = c.frame;
    m_Document = c.document;
    m_Epreuve = static_cast<std::int16_t>(c.epreuve);
    m_Tableau = static_cast<std::int16_t>(c.tableau);
    if (!m_Frame) return;
    vtr::CFrameTennis* f = m_Frame;
    // The frame is the context object of these connections, so Qt drops them when either the view
    // or the frame is destroyed.
    connect(this, &CScrollView2::messageStatut, f,
            [f](const QString& texte) { f->statusBar()->showMessage(texte); });
    connect(this, &CScrollView2::commande, f, [f](std::uint32_t id) { f->ExecuterCommande(id); });
    connect(this, &CViewTableau::zoomChange, f, [f](int zoom) {
        if (QComboBox* z = f->GetZoom()) z->setCurrentText(QStringLiteral("%1%").arg(zoom));
    });
    connect(this, &CViewTableau::menuContexte, this, &CViewTableau::OuvrirMenuContexte);
    // The frame's own buttons (events panel, draw editor) take its states.
    SetGestionnaireBoutons([this, f](CBoutonCmdUI& ui) {
        // The view is asked first and the frame just for ids the view doesn't handle, so the view
        // wins where both know a command.
        EtatCommande etat;
        if (!OnMiseAJourCommande(ui.GetId(), etat) && !f->MettreAJourCommande(ui.GetId(), etat))
            return false;
        ui.Enable(etat.actif);
        if (etat.cochable) ui.SetCheck(etat.coche ? 1 : 0);
        return true;
    });
}

void CViewTableau::OuvrirMenuContexte(const QString& cle, QPoint global) {
    // The popups of the context menu (resource 120), prepared by the frame.
    if (!m_Frame) return;
    // popup returns at once, without waiting for a choice. A key the registry has no menu for
    // opens nothing.
    if (QMenu* menu = m_Frame->Registre().Popup(120, vers1252(cle))) menu->popup(global);
}

// The tool is saved here and not when it is chosen, so with several views the last one destroyed
// decides what the next one starts with.
CViewTableau::~CViewTableau() {
    CFichierIni ini = Parametres();
    ini.EcrireChaine("Outil", std::string_view(std::to_string(m_Outil)));
}

// The tool ids run without a gap from 500 to 508; a stored value outside that range, such as 600,
// falls back to the selection tool.
void CViewTableau::LireOutil() {
    const int outil = Parametres().LireEntier("Outil", OUTIL_SELECTION);
    m_Outil = outil >= OUTIL_SELECTION && outil <= OUTIL_QUALIFIE_SORTANT ? outil : OUTIL_SELECTION;
}

CEpreuve* CViewTableau::GetEpreuveAffichee() const {
    return m_Document ? m_Document->GetEpreuve(m_Epreuve) : nullptr;
}

// Null for a group or a draw without boxes as well as for a missing one, so callers need a single
// test. OnUpdate asks the document directly because it has to tell a group from a missing draw.
CTableau* CViewTableau::GetTableauAffiche() const {
    CTableau* t = m_Document ? m_Document->GetTableau(m_Epreuve, m_Tableau) : nullptr;
    return t && !t->IsPoule() && t->GetNbBoites() > 0 ? t : nullptr;
}

bool CViewTableau::IsVerrouille() const {
    const CTableau* t = GetTableauAffiche();
    return t && t->m_Verrouille;
}

// Keeps negative numbers, which stand for no box, away from GetNiveau.
int CViewTableau::Niveau(int boite) const {
    return boite < 0 ? -1 : GetNiveau(boite);
}

// Handles requests that carry the draw bit and ignores the others. A negative box number changes
// the draw but selects nothing.
void CViewTableau::Selectionner(const SelectionVue& s) {
    if (!(s.m_Genre & SELECTION_TABLEAU)) return;
    const bool autre = s.m_A != m_Epreuve || s.m_B != m_Tableau;
    m_Epreuve = static_cast<std::int16_t>(s.m_A);
    m_Tableau = static_cast<std::int16_t>(s.m_B);
    // Box numbers mean something just within their own draw, so they are dropped when another one
    // comes in.
    if (autre) m_Focus = m_Selection = -1;
    // Comes before the box is selected: OnUpdate sets the scroll sizes for the new draw, and
    // scrolling to the box depends on them.
    OnUpdate(0);
    if (s.m_C >= 0 && GetTableauAffiche()) SelectionnerBoite(s.m_C, true);
}

// ---- Geometry ----

VtrPoint CViewTableau::GetPositionDefilement() const {
    const QPoint p = GetScrollPosition();
    return {p.x(), p.y()};
}

// Gives an empty rectangle when there is no draw or the box is out of range; callers test for
// that. Columns run from level D at the left to lower levels at the right.
VtrRect CViewTableau::GetRectBoite(int b) const {
    const CTableau* t = GetTableauAffiche();
    if (!t || b < t->GetPremiereBoiteUtile() || b >= t->GetNbBoites()) return {};
    const int W = m_Style.m_SizBoite.cx, H = m_Style.m_SizBoite.cy;
    const int U = W + m_Style.m_SizInter.cx, V = H + m_Style.m_SizInter.cy;
    const int Mx = m_Style.m_SizMarge.cx, My = m_Style.m_SizMarge.cy;
    const int E = m_Style.m_SizEtiquette.cx;
    const int D = t->GetDernierNiveau(), n = GetNiveau(b);
    // The number of first-column rows one box of this level spans: 1 in the first column, 2 in the
    // next, then 4. The clamp keeps the shift within an int.
    const int h = 1 << std::clamp(D - n, 0, 30);
    const QPoint defil = GetScrollPosition();
    const int x = (D - n) * U + E + Mx - Dezoomer(defil.x(), m_Zoom);
    // Counts down from the top box of the level, then adds half the extra height to centre the box
    // between its two feeders. With D = 2, V = 20, My = 10 and no scroll, boxes 6 and 5 start at
    // 10 and 30, and box 2, with h = 2, starts at 10 + 20 / 2 = 20.
    const int y = My + (GetDerniereBoiteNiveau(n) - b) * h * V + (h - 1) * V / 2 -
                  Dezoomer(defil.y(), m_Zoom);
    return {x, y, x + W, y + H};
}

// An empty rectangle stays empty; widening it would turn a missing box into a small area at the
// origin.
VtrRect CViewTableau::GetRectBoiteElargi(int b, int marge) const {
    VtrRect r = GetRectBoite(b);
    if (r == VtrRect{}) return r;
    return {r.gauche - marge, r.haut - marge, r.droite + marge, r.bas + marge};
}

// Works GetRectBoite backwards: the column from x, the row from y, then a check against the real
// rectangle widened by the style's small margins.
int CViewTableau::GetBoiteAuPoint(QPoint point) const {
    const CTableau* t = GetTableauAffiche();
    if (!t) return -1;
    const QPoint defil = GetScrollPosition();
    // Point and scroll are converted separately, as GetRectBoite converts the scroll, so both
    // round it alike.
    const int x = Dezoomer(point.x(), m_Zoom) + Dezoomer(defil.x(), m_Zoom);
    const int y = Dezoomer(point.y(), m_Zoom) + Dezoomer(defil.y(), m_Zoom);
    const int W = m_Style.m_SizBoite.cx, H = m_Style.m_SizBoite.cy;
    const int U = std::max(W + m_Style.m_SizInter.cx, 1), V = std::max(H + m_Style.m_SizInter.cy, 1);
    const int Mx = m_Style.m_SizMarge.cx, My = m_Style.m_SizMarge.cy;
    const int E = m_Style.m_SizEtiquette.cx;
    const int Px = m_Style.m_SizPetit.cx, Py = m_Style.m_SizPetit.cy;
    const int D = t->GetDernierNiveau(), L = t->GetNiveauSortants();
    const int c = (x - Mx - E + Px) / U;
    // The sign is tested apart from the column because integer division rounds towards zero: a
    // point just left of the draw would otherwise count as column 0.
    if (x - Mx - E + Px < 0 || c > D || D - c < L) return -1;
    // Each box of a column owns a band of this height. With V = 20, My = 10, Py = 2 and D = 2,
    // column 1 has bands of 40, so y = 55 gives row (55 - 10 + 2) / 40 = 1, which is box 1.
    const int bande = V * (1 << std::clamp(c, 0, 30));
    if (y - My + Py < 0) return -1;
    const int r = (y - My + Py) / bande;
    const int b = GetDerniereBoiteNiveau(D - c) - r;
    if (b < t->GetPremiereBoiteNiveau(D - c)) return -1;
    const VtrRect rect = GetRectBoite(b);
    // GetRectBoite is relative to the visible origin.
    const int xv = Dezoomer(point.x(), m_Zoom), yv = Dezoomer(point.y(), m_Zoom);
    // A band also holds the empty space around its box. In the same example box 1 starts at 60, so
    // y = 55 lies above 60 - 2 and hits nothing.
    if (xv < rect.gauche - Px || xv >= rect.droite + Px || yv < rect.haut - Py ||
        yv >= rect.bas + Py)
        return -1;
    return b;
}

// The gap after the last column and the last row is taken off again, since U and V include one for
// each. Without a draw the size is 1 by 1, never zero.
VtrTaille CViewTableau::TailleDessin() const {
    const CTableau* t = GetTableauAffiche();
    if (!t) return {1, 1};
    const int U = m_Style.m_SizBoite.cx + m_Style.m_SizInter.cx;
    const int V = m_Style.m_SizBoite.cy + m_Style.m_SizInter.cy;
    const int Mx = m_Style.m_SizMarge.cx, My = m_Style.m_SizMarge.cy;
    const int E = m_Style.m_SizEtiquette.cx;
    return {U * t->GetNbColonnes() + 2 * (E + Mx) - m_Style.m_SizInter.cx,
            V * t->GetNbBoitesNiveau(t->GetDernierNiveau()) + 2 * My - m_Style.m_SizInter.cy};
}

// Has to follow a change of zoom or draw. The page is the useful area and the scroll line is one
// box.
void CViewTableau::RecalculerTaille() {
    if (!GetTableauAffiche()) {
        SetScrollSizes(QSize(1, 1));
        return;
    }
    const VtrTaille t = TailleDessin();
    SetScrollSizes(QSize(Zoomer(t.cx, m_Zoom), Zoomer(t.cy, m_Zoom)), GetZoneUtile().size(),
                   QSize(m_Style.m_SizBoite.cx, m_Style.m_SizBoite.cy));
}

// The handles sit at the middle of the left, right and bottom edges, with 4 units of reach to
// either side of the middle. It tests position alone, not the tool or the lock.
int CViewTableau::HitTestBord(QPoint point) const {
    if (!GetTableauAffiche()) return BORD_AUCUN;
    const QPoint defil = GetScrollPosition();
    const int x = Dezoomer(point.x() + defil.x(), m_Zoom);
    const int y = Dezoomer(point.y() + defil.y(), m_Zoom);
    const VtrTaille t = TailleDessin();
    if (x >= 0 && x <= POIGNEE_BORD && std::abs(y - t.cy / 2) <= 4) return BORD_GAUCHE;
    if (x > t.cx - POIGNEE_BORD && x <= t.cx && std::abs(y - t.cy / 2) <= 4) return BORD_DROIT;
    if (y > t.cy - POIGNEE_BORD && y <= t.cy && std::abs(x - t.cx / 2) <= 4) return BORD_BAS;
    return BORD_AUCUN;
}

// ---- Selection ----

int CViewTableau::SelectionnerBoite(int b, bool rendreVisible) {
    const CTableau* t = GetTableauAffiche();
    if (!t || !t->IsBoiteValide(b)) {
        if (m_Selection >= 0) RepeindreBoite(m_Selection);
        m_Selection = -1;
        return -1;
    }
    // The old boxes are marked for repainting while their numbers are still known; after the
    // assignment their frames would stay on screen.
    RepeindreBoite(m_Focus);
    RepeindreBoite(m_Selection);
    m_Selection = m_Focus = static_cast<std::int16_t>(b);
    RepeindreBoite(b);
    if (rendreVisible) RendreVisible(b);
    PlanifierMiseAJourBoutons();
    return m_Selection;
}

// Answers true when it scrolled, in which case the whole view is already due for repainting; false
// when the box was fully visible or doesn't exist.
bool CViewTableau::RendreVisible(int b) {
    const VtrRect r = GetRectBoite(b);
    if (r == VtrRect{}) return false;
    const QRect zone = GetZoneUtile();
    const int l = Zoomer(r.gauche, m_Zoom), h = Zoomer(r.haut, m_Zoom);
    const int d = Zoomer(r.droite, m_Zoom), bas = Zoomer(r.bas, m_Zoom);
    if (l >= 0 && h >= 0 && d <= zone.width() && bas <= zone.height()) return false;
    const QPoint defil = GetScrollPosition();
    // The rectangle is relative to the visible origin, so the scroll position is added back to get
    // a point in the whole draw.
    CentrerSurPoint(QPoint((l + d) / 2 + defil.x(), (h + bas) / 2 + defil.y()));
    update();
    return true;
}

// The margin takes in the focus frame, which lies outside the box, and the 2 extra pixels cover
// rounding by the zoom. The result is moved by OrigineClient because update counts from the
// widget's corner.
void CViewTableau::RepeindreBoite(int b) {
    const VtrRect r = GetRectBoiteElargi(b, std::max(m_Style.m_SizPetit.cx, m_Style.m_SizMarge.cx) + 2);
    if (r == VtrRect{}) return;
    update(QRect(Zoomer(r.gauche, m_Zoom), Zoomer(r.haut, m_Zoom),
                 Zoomer(r.droite - r.gauche, m_Zoom) + 2, Zoomer(r.bas - r.haut, m_Zoom) + 2)
               .translated(OrigineClient()));
}

// ---- Update ----

void CViewTableau::OnInitialUpdate() {
    CFichierIni ini = Parametres();
    m_Style.Charger(ini, "ImprimeTab", &m_Metriques);
    if (GetEpreuveAffichee()) m_Document->MarquerJoueurs(m_Epreuve, m_Tableau);
    CScrollView2::OnInitialUpdate();
    const int zoom = LireNombreEnTete(Parametres().GetChaine("Zoom", "100"));
    // The stored text may be out of range, since SetZoomTexte saves it as typed: 1000 is held to
    // 400 here. The sizes are computed afterwards because they depend on the zoom.
    m_Zoom = static_cast<std::uint16_t>(std::clamp(zoom, ZOOM_MIN, ZOOM_MAX));
    RecalculerTaille();
    emit zoomChange(m_Zoom);
}

// Ends in one of three ways: without an event or draw it asks for the events list, for a group it
// asks for the group's display, and for a knock-out draw it refreshes this view.
void CViewTableau::OnUpdate(std::uint32_t) {
    CEpreuve* epreuve = GetEpreuveAffichee();
    CTableau* t = m_Document ? m_Document->GetTableau(m_Epreuve, m_Tableau) : nullptr;
    if (!epreuve || !t) {
        m_Focus = m_Selection = -1;
        RecalculerTaille();
        update();
        if (m_Document)
            InterfaceModele().AfficherSelection(*m_Document,
                                                SelectionVue{SELECTION_EPREUVES, -1, -1, -1});
        return;
    }
    // An edit may have removed boxes, so stale numbers are dropped before anything uses them.
    if (m_Selection >= 0 && !t->IsBoiteValide(m_Selection)) m_Selection = -1;
    if (m_Focus >= 0 && !t->IsBoiteValide(m_Focus)) m_Focus = -1;
    if (t->IsPoule()) {
        // The group editor takes the draw's place.
        InterfaceModele().AfficherSelection(*m_Document,
                                            SelectionVue{SELECTION_TABLEAU, m_Epreuve, m_Tableau, -1});
        return;
    }
    emit zoomChange(m_Zoom);
    // The highest number is the top box of the first column.
    if (m_Focus < 0) m_Focus = static_cast<std::int16_t>(t->GetNbBoites() - 1);
    RecalculerTaille();
    SetTexteFenetre(depuis1252(epreuve->GetNom()) + QStringLiteral(" - ") +
                    depuis1252(GetTitre(*t)));
    epreuve->NumeroterEntrees();
    PlanifierMiseAJourBoutons();
    update();
}

// ---- Painting ----

void CViewTableau::OnDraw(QPainter& p) {
    const double echelle = m_Zoom / 100.0;
    if (m_Zoom != 100) p.scale(echelle, echelle);
    const CTableau* t = GetTableauAffiche();
    const CEpreuve* epreuve = GetEpreuveAffichee();
    if (!t || !epreuve) {
        if (m_AFocus) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
            p.drawRect(0, 0, m_Style.m_SizBoite.cx, m_Style.m_SizBoite.cy);
        }
        return;
    }
    const QRect zone = GetZoneUtile();
    p.fillRect(QRect(0, 0, Dezoomer(zone.width(), m_Zoom) + 1, Dezoomer(zone.height(), m_Zoom) + 1),
               Qcouleur(epreuve->m_Couleur));
    const QPoint defil = GetScrollPosition();
    const int dx = Dezoomer(defil.x(), m_Zoom), dy = Dezoomer(defil.y(), m_Zoom);
    const VtrTaille total = TailleDessin();
    // The handles show with the selection tool on an unlocked draw; ChoisirOutil repaints for this
    // reason when that tool is taken or left.
    if (m_Outil == OUTIL_SELECTION && !t->m_Verrouille) {
        const QColor c = Qcouleur(COULEUR_POIGNEE);
        p.fillRect(QRect(-dx, total.cy / 2 - 4 - dy, POIGNEE_BORD, POIGNEE_BORD), c);
        p.fillRect(QRect(total.cx - POIGNEE_BORD - dx, total.cy / 2 - 4 - dy, POIGNEE_BORD, POIGNEE_BORD), c);
        p.fillRect(QRect(total.cx / 2 - 4 - dx, total.cy - POIGNEE_BORD - dy, POIGNEE_BORD, POIGNEE_BORD), c);
    }
    {
        // What is painted, in draw units.
        const QRect expose = p.clipBoundingRect().toAlignedRect();
        SurfaceVue s(p, m_Metriques, expose);
        const CDocumentDessin document(*m_Document);
        t->Dessiner(s.surface(), m_Style, -m_Style.m_SizMarge.cx, -m_Style.m_SizMarge.cy, document,
                    m_Epreuve, this);
    }
    if (m_AFocus && m_Focus >= 0) {
        const VtrRect r = GetRectBoiteElargi(m_Focus, m_Style.m_SizPetit.cx);
        // A pen of width 0 stays one pixel wide at any zoom.
        p.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // An outline covers one unit more than its rectangle's width and height, so 1 is taken off
        // each.
        p.drawRect(QRect(r.gauche, r.haut, r.droite - r.gauche - 1, r.bas - r.haut - 1));
    }
    if (m_GlissementBord) {
        // The band follows the pointer, inverted over what lies under it.
        const int demi = 4;
        QRect bande;
        // The bottom handle drags a horizontal band, the side handles a vertical one. Both start
        // at the draw's scrolled origin, and adding dx or dy to the length makes up for that
        // offset.
        if (m_CodeBord == BORD_BAS)
            bande = QRect(-dx, m_PositionBord - demi - dy, Dezoomer(zone.width(), m_Zoom) + dx,
                          2 * demi);
        else
            bande = QRect(m_PositionBord - demi - dx, -dy, 2 * demi,
                          std::max(total.cy, Dezoomer(zone.height(), m_Zoom)) + dy);
        // XOR with white inverts the colours below, which keeps the band visible on any of them.
        // The normal mode is put back for whatever is painted next.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(bande, Qt::white);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

// ---- Focus and keyboard ----

void CViewTableau::focusInEvent(QFocusEvent* e) {
    m_AFocus = true;
    // Without a focused box there would be nothing to frame, so the top box of the first column
    // takes the focus.
    if (const CTableau* t = GetTableauAffiche(); t && m_Focus < 0)
        m_Focus = static_cast<std::int16_t>(t->GetDerniereBoiteNiveau(t->GetDernierNiveau()));
    RepeindreBoite(m_Focus);
    CScrollView2::focusInEvent(e);
}

void CViewTableau::focusOutEvent(QFocusEvent* e) {
    m_AFocus = false;
    RepeindreBoite(m_Focus);
    CScrollView2::focusOutEvent(e);
}

// Enter and Escape are served even without a draw, then Ctrl with an arrow changes draw, then the
// remaining keys move the box. Keys that lead nowhere go to the base class.
void CViewTableau::keyPressEvent(QKeyEvent* e) {
    // Done before any change, while m_Focus still names the box whose frame has to go.
    RepeindreBoite(m_Focus);
    const CTableau* t = GetTableauAffiche();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // While an edge is dragged, Enter applies the drag and Escape drops it; otherwise Enter
        // opens the match just with the result tool on a match box.
        if (m_GlissementBord)
            TerminerGlissementBord(true);
        else if (m_Outil == OUTIL_RESULTAT && t && t->IsMatch(m_Selection))
            OuvrirMatch(m_Selection, true);
        return;
    case Qt::Key_Escape:
        if (m_GlissementBord) {
            TerminerGlissementBord(false);
        } else if (m_Document) {
            InterfaceModele().AfficherSelection(
                *m_Document, SelectionVue{SELECTION_EPREUVES, m_Epreuve, m_Tableau, -1});
        }
        return;
    default:
        break;
    }
    if (!t) {
        CScrollView2::keyPressEvent(e);
        return;
    }
    // Tested before the plain arrows, which would otherwise move within the draw.
    if (ctrl && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        AllerTableau(e->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    const int D = t->GetDernierNiveau(), L = t->GetNiveauSortants();
    int b = m_Focus >= 0 ? m_Focus : t->GetDerniereBoiteNiveau(D);
    const int n = GetNiveau(b);
    const int premiere = t->GetPremiereBoiteNiveau(n), derniere = t->GetDerniereBoiteNiveau(n);
    const int V = std::max(m_Style.m_SizBoite.cy + m_Style.m_SizInter.cy, 1);
    // The boxes of this column that fit in the visible height, at least 1. A height of 600 with V
    // = 20 holds 30 rows, which makes 600 / 20 / 4 = 7 boxes in the third column.
    const int page = std::max(Dezoomer(GetZoneUtile().height(), m_Zoom) / V /
                                  (1 << std::clamp(D - n, 0, 30)),
                              1);
    bool bouge = true;
    switch (e->key()) {
    case Qt::Key_PageUp:
        // Numbers grow upwards within a column, so moving up adds and moving down subtracts, and
        // both stop at the column's ends.
        b = std::min(b + page, derniere);
        break;
    case Qt::Key_PageDown:
        b = std::max(b - page, premiere);
        break;
    case Qt::Key_End:
        b = t->GetPremiereBoiteNiveau(D);
        break;
    case Qt::Key_Home:
        b = t->GetNbBoites() - 1;
        break;
    case Qt::Key_Left:
        // Goes to the upper of the two feeding boxes: from 2 to 6.
        if (n < D) b = 2 * b + 2;
        break;
    case Qt::Key_Right:
        // Both feeders lead to the same box: (6 - 1) / 2 and (5 - 1) / 2 are 2. The move stops at
        // the level of the outgoing players.
        if (n > L) b = (b - 1) / 2;
        break;
    case Qt::Key_Up:
        if (b < derniere) ++b;
        break;
    case Qt::Key_Down:
        if (b > premiere) --b;
        break;
    default:
        bouge = false;
        break;
    }
    // A key that hits the end of a column leaves b as it was but still counts as handled.
    if (bouge && t->IsBoiteValide(b)) {
        m_Focus = m_Selection = static_cast<std::int16_t>(b);
        // RendreVisible repaints everything when it scrolls, so the single box is repainted just
        // when it didn't.
        if (!RendreVisible(b)) RepeindreBoite(b);
        PlanifierMiseAJourBoutons();
        return;
    }
    CScrollView2::keyPressEvent(e);
}

// ---- Zoom and tools ----

void CViewTableau::SetZoom(int zoom) {
    m_Zoom = static_cast<std::uint16_t>(std::clamp(zoom, ZOOM_MIN, ZOOM_MAX));
    RecalculerTaille();
    update();
    emit zoomChange(m_Zoom);
}

void CViewTableau::SetZoomTexte(const QString& texte) {
    const std::string t = vers1252(texte);
    SetZoom(LireNombreEnTete(t));
    CFichierIni ini = Parametres();
    ini.EcrireChaine("Zoom", std::string_view(t));
}

// Refuses an unknown id, and the outgoing-qualifier tool when no draw is shown; the current tool
// then stays.
bool CViewTableau::ChoisirOutil(int outil) {
    if (outil < OUTIL_SELECTION || outil > OUTIL_QUALIFIE_SORTANT) return false;
    if (outil == OUTIL_QUALIFIE_SORTANT && !GetTableauAffiche()) return false;
    const bool repeindre = (outil == OUTIL_SELECTION) != (m_Outil == OUTIL_SELECTION);
    m_Outil = outil;
    if (repeindre) update();
    PlanifierMiseAJourBoutons();
    return true;
}

} // namespace vtr::vues
