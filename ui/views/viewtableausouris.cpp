// The draw editor's mouse: tools on the boxes, the zoom tool, the context
// menus and the dragging of the draw's edges.

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/commandeboite.h"
#include "model/commandetableau.h"
#include "model/docvantrel.h"
#include "model/tableau.h"
#include "platform/muldiv.h"
#include "shell/texteqt.h"
#include "ui/views/viewtableau.h"

namespace vtr::vues {

namespace {

constexpr std::uint32_t IDS_AJOUTE_COLONNE = 5170;
constexpr std::uint32_t IDS_ENLEVE_COLONNES = 5171;
constexpr std::uint32_t IDS_AJOUTE_SORTANT = 5172;
constexpr std::uint32_t IDS_ENLEVE_SORTANTS = 5173;
constexpr std::uint32_t IDS_DIMENSION_TABLEAU = 5153;
constexpr std::uint32_t IDS_ENLEVE_JOUEUR = 5161;
constexpr int NB_COLONNES_MAX = 9;
// Dragging the left edge out by one column doubles the last level, so 255 boxes may still become
// 510, while 256 may not.
constexpr int NB_BOITES_NIVEAU_MAX = 510;

} // namespace

// A press selects a box, runs the tool's command or only arms m_Appui; the drag itself starts in
// ClientDeplace. The right button, the draw's edges and the zoom tool each return before the tool
// switch at the end.
void CViewTableau::ClientPresse(QMouseEvent* e) {
    m_Appui = {};
    const QPoint pos = VersClient(e->position().toPoint());
    CTableau* t = GetTableauAffiche();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->button() == Qt::RightButton) {
        if (m_Outil == OUTIL_ZOOM) {
            // Halves the zoom, but anything under 50 goes straight to ZOOM_MIN: 100 gives 50, 40
            // gives ZOOM_MIN, and 25 or less stays as it is.
            if (m_Zoom >= 26) SetZoom(m_Zoom < 50 ? ZOOM_MIN : m_Zoom / 2);
            return;
        }
        if (m_Outil == OUTIL_GOMME) return;
        SelectionnerBoite(GetBoiteAuPoint(pos), false);
        if (m_Selection >= 0)
            emit menuContexte(QStringLiteral("3=TableauEdit"), e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (m_Outil == OUTIL_SELECTION && t && !t->m_Verrouille) {
        if (const int code = HitTestBord(pos); code != BORD_AUCUN) {
            DebuterGlissementBord(code, pos);
            return;
        }
    }
    if (m_Outil == OUTIL_ZOOM) {
        if (!ctrl && m_Zoom <= 399)
            SetZoom(std::min(m_Zoom * 2, ZOOM_MAX));
        else if (ctrl && m_Zoom >= 26)
            SetZoom(m_Zoom < 50 ? ZOOM_MIN : m_Zoom / 2);
        return;
    }
    SelectionnerBoite(GetBoiteAuPoint(pos), false);
    if (!t || m_Selection < 0) return;
    const int b = m_Selection;
    const CBoite& boite = *t->GetBoite(b);
    switch (m_Outil) {
    case OUTIL_SELECTION:
    case OUTIL_PERMUTATION:
        if (boite.m_Joueur >= 0 || t->IsMatch(b))
            m_Appui = {pos, b, Qt::CopyAction | Qt::MoveAction};
        break;
    case OUTIL_GOMME:
        if (boite.m_Joueur >= 0) {
            auto c = std::make_unique<CCommandeBoite>(Libelle(IDS_ENLEVE_JOUEUR), CMD_ENLEVER_JOUEUR,
                                                      *m_Document, m_Epreuve, m_Tableau, b);
            // Must come before Executer, since the move leaves c empty.
            c->SignalerDeprogrammation(b);
            Executer(std::move(c));
        }
        break;
    case OUTIL_RESULTAT: {
        // The two boxes of a match are an odd number and the even one after it: 5 goes with 6, and
        // 6 with 5.
        const int soeur = (b & 1) ? b + 1 : b - 1;
        const CBoite* s = t->GetBoite(soeur);
        // A result is dragged only from a box whose level number is above the outgoing level, with
        // a player in both boxes, and only as a copy.
        if (Niveau(b) > t->GetNiveauSortants() && boite.m_Joueur >= 0 && s && s->m_Joueur >= 0)
            m_Appui = {pos, b, Qt::CopyAction};
        break;
    }
    case OUTIL_TETE_SERIE:
        CommandeTeteSerie();
        break;
    case OUTIL_QUALIFIE_ENTRANT:
        CommandeQualifieEntrant();
        break;
    case OUTIL_QUALIFIE_SORTANT:
        if (t->GetType() != TABLEAU_FINAL) CommandeQualifieSortant();
        break;
    default:
        break;
    }
}

void CViewTableau::ClientDeplace(QMouseEvent* e) {
    const QPoint pos = VersClient(e->position().toPoint());
    if (m_GlissementBord) {
        SuivreGlissementBord(pos);
        return;
    }
    if (m_Appui.boite >= 0 && (e->buttons() & Qt::LeftButton) &&
        (pos - m_Appui.position).manhattanLength() >= QApplication::startDragDistance()) {
        // m_Appui is emptied before the drag starts, so a move event handled while DemarrerGlisser
        // runs cannot start a second drag from the same press.
        const Appui appui = std::exchange(m_Appui, {});
        DemarrerGlisser(appui.boite, appui.actions);
        return;
    }
    // The cursor of the tool, or of a handle under it.
    const int bord = m_Outil == OUTIL_SELECTION && !IsVerrouille() ? HitTestBord(pos) : BORD_AUCUN;
    Qt::CursorShape forme = Qt::ArrowCursor;
    if (bord == BORD_GAUCHE || bord == BORD_DROIT)
        forme = Qt::SizeHorCursor;
    else if (bord == BORD_BAS)
        forme = Qt::SizeVerCursor;
    else
        switch (m_Outil) {
        case OUTIL_PERMUTATION:
            forme = Qt::DragMoveCursor;
            break;
        case OUTIL_ZOOM:
            forme = Qt::CrossCursor;
            break;
        case OUTIL_GOMME:
            forme = Qt::ForbiddenCursor;
            break;
        case OUTIL_RESULTAT:
            forme = Qt::PointingHandCursor;
            break;
        case OUTIL_TETE_SERIE:
        case OUTIL_QUALIFIE_ENTRANT:
        case OUTIL_QUALIFIE_SORTANT:
            forme = Qt::UpArrowCursor;
            break;
        default:
            break;
        }
    setCursor(forme);
}

// Disarms the press, so a click shorter than the drag distance moves nothing. After an edge drag
// the release applies the new size; with the result tool it opens the match of the selected box.
void CViewTableau::ClientRelache(QMouseEvent* e) {
    m_Appui = {};
    if (m_GlissementBord) {
        TerminerGlissementBord(true);
        return;
    }
    const QPoint pos = VersClient(e->position().toPoint());
    const CTableau* t = GetTableauAffiche();
    if (e->button() == Qt::LeftButton && m_Outil == OUTIL_RESULTAT && t &&
        HitTestBord(pos) == BORD_AUCUN && t->IsMatch(m_Selection))
        OuvrirMatch(m_Selection, true);
}

void CViewTableau::ClientDoubleClic(QMouseEvent* e) {
    const CTableau* t = GetTableauAffiche();
    if (!t || m_Outil != OUTIL_SELECTION || e->button() != Qt::LeftButton) return;
    const int b = GetBoiteAuPoint(VersClient(e->position().toPoint()));
    // Qt sends an ordinary press before the double click, and that press selected the box; another
    // box here means the pointer moved in between.
    if (b < 0 || b != m_Selection) return;
    const CBoite& boite = *t->GetBoite(b);
    if ((e->modifiers() & Qt::ShiftModifier) && boite.m_Joueur >= 0)
        OnCommande(3037);
    else if (t->IsMatch(b))
        OuvrirMatch(b, false);
}

void CViewTableau::BandeauPresse(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit menuContexte(QStringLiteral("2=Tableau"), e->globalPosition().toPoint());
}

// ---- Edge dragging ----

std::pair<int, int> CViewTableau::GetLimitesGlissement(int code) const {
    // The draw must exist; SuivreGlissementBord checks it first. Limits are in drawing units at
    // zoom 100, and U and V are the column and row pitch, gap included.
    const CTableau* t = GetTableauAffiche();
    const int U = m_Style.m_SizBoite.cx + m_Style.m_SizInter.cx;
    const int V = m_Style.m_SizBoite.cy + m_Style.m_SizInter.cy;
    const int Mx = m_Style.m_SizMarge.cx, My = m_Style.m_SizMarge.cy;
    const int C = t->GetNbColonnes();
    const int derniers = t->GetNbBoitesNiveau(t->GetDernierNiveau());
    switch (code) {
    case BORD_GAUCHE: {
        // One more level would hold too many boxes: no column to add.
        const bool plein = 2 * derniers > NB_BOITES_NIVEAU_MAX || C >= NB_COLONNES_MAX;
        // With U = 100, Mx = 10 and 4 columns the edge runs from -90, one column more, to 210, two
        // fewer; a full draw starts at 10 instead.
        return {plein ? Mx : Mx - U, Mx - U + U * (C - 1)};
    }
    case BORD_DROIT: {
        // A column added on the right halves the outgoing places, so with one or none that step is
        // cut off: the same figures give 210 to 510, or to 410.
        const int max = Mx + 2 * U + U * (C - 1) - (t->GetNbSortants() <= 1 ? U : 0);
        return {Mx + 2 * U, max};
    }
    default: {
        // T leaves room for one outgoing place: 8 boxes in the last level, 2 places, V = 30 and My
        // = 10 give 4 * 30 + 10 = 130.
        const int T = derniers / std::max(t->GetNbSortants(), 1) * V + My;
        return {T, T + V * derniers + 2 * My - m_Style.m_SizInter.cy - POIGNEE_BORD};
    }
    }
}

// Returns the change an edge position means, less one: -1 is no change, 0 adds one, -2 removes
// one, so callers use k + 1. The half pitch puts each switch midway between two steps. With U =
// 100 and Mx = 10, a left edge at 4 gives -144 / 100 = -1, and at -90 gives -50 / 100 = 0.
int CViewTableau::ChangementBord(int X) const {
    const CTableau* t = GetTableauAffiche();
    const int U = std::max(m_Style.m_SizBoite.cx + m_Style.m_SizInter.cx, 1);
    const int V = m_Style.m_SizBoite.cy + m_Style.m_SizInter.cy;
    const int Mx = m_Style.m_SizMarge.cx, My = m_Style.m_SizMarge.cy;
    const int C = t->GetNbColonnes();
    switch (m_CodeBord) {
    case BORD_GAUCHE:
        return (Mx - U / 2 - U - X) / U;
    case BORD_DROIT:
        return (X - U * (C + 1) - U / 2 - Mx) / U;
    default: {
        // One outgoing place covers 1 << (C - 1) rows: 3 columns and V = 30 give S = 120. The
        // clamp keeps the shift count valid and the max prevents a division by zero.
        const int S = std::max((1 << std::clamp(C - 1, 0, 20)) * V, 1);
        return (X - S * (t->GetNbSortants() + 1) - My - S / 2) / S;
    }
    }
}

void CViewTableau::DebuterGlissementBord(int code, QPoint) {
    const CTableau* t = GetTableauAffiche();
    if (!t) return;
    m_CodeBord = code;
    const VtrTaille total = TailleDessin();
    const int U = m_Style.m_SizBoite.cx + m_Style.m_SizInter.cx;
    switch (code) {
    case BORD_GAUCHE:
        m_PositionBord = 4;
        break;
    case BORD_DROIT:
        m_PositionBord = U * t->GetNbColonnes() + 2 * m_Style.m_SizMarge.cx -
                         m_Style.m_SizInter.cx - POIGNEE_BORD + 4;
        break;
    default:
        m_PositionBord = total.cy - POIGNEE_BORD + 4;
        break;
    }
    m_GlissementBord = true;
    // The grab keeps move and release events coming when the pointer leaves the window;
    // TerminerGlissementBord gives it back.
    grabMouse();
    setFocus(Qt::MouseFocusReason);
    update();
}

void CViewTableau::SuivreGlissementBord(QPoint client) {
    const CTableau* t = GetTableauAffiche();
    if (!t) {
        TerminerGlissementBord(false);
        return;
    }
    const QPoint defil = GetScrollPosition();
    // From client to drawing units: x 150 with a scroll of 50 at zoom 200 gives 100.
    const int axe = m_CodeBord == BORD_BAS ? client.y() + defil.y() : client.x() + defil.x();
    const auto [min, max] = GetLimitesGlissement(m_CodeBord);
    // std::clamp needs ordered bounds, and these can cross: with one column and one outgoing place
    // the right edge's maximum lies U below its minimum.
    m_PositionBord = std::clamp(vtr::MulDiv(axe, 100, std::max<int>(m_Zoom, 1)), min,
                                std::max(min, max));
    update();
    const int k = ChangementBord(m_PositionBord);
    QString texte;
    if (k != -1) {
        const bool ajoute = k >= 0;
        const std::uint32_t id = m_CodeBord == BORD_BAS
                                     ? (ajoute ? IDS_AJOUTE_SORTANT : IDS_ENLEVE_SORTANTS)
                                     : (ajoute ? IDS_AJOUTE_COLONNE : IDS_ENLEVE_COLONNES);
        texte = depuis1252(ChargerChaineFormat1(id, std::to_string(std::abs(k + 1))));
    }
    Statut(texte);
}

void CViewTableau::TerminerGlissementBord(bool appliquer) {
    if (!m_GlissementBord) return;
    // The flag falls first, so a second call returns at once; the mouse is released even when the
    // drag is dropped or the draw has gone.
    m_GlissementBord = false;
    releaseMouse();
    update();
    Statut(QString());
    CTableau* t = GetTableauAffiche();
    if (!appliquer || !t) return;
    const int k = ChangementBord(m_PositionBord);
    if (k == -1) return;
    int colonnes = t->GetNbColonnes();
    int sortants = t->GetNbSortants();
    switch (m_CodeBord) {
    case BORD_GAUCHE:
        colonnes = std::clamp(colonnes + k + 1, 2, NB_COLONNES_MAX);
        break;
    case BORD_DROIT: {
        // Each column added halves the outgoing places, rounded up, and each one removed doubles
        // them: 5 places and one column more give 3, while 3 places and two columns fewer give 12.
        // Doubling stops once the count passes 255.
        const int c = k + 1;
        colonnes = std::clamp(colonnes + c, 2, NB_COLONNES_MAX);
        if (c < 1)
            for (int i = 0; i < -c && sortants <= 255; ++i)
                sortants *= 2;
        else
            for (int i = 0; i < c; ++i)
                sortants = (sortants + 1) / 2;
        break;
    }
    default:
        sortants = std::max(sortants + k + 1, 1);
        break;
    }
    Executer(std::make_unique<CCommandeTableau>(Libelle(IDS_DIMENSION_TABLEAU),
                                                CMD_DIMENSIONNER_TABLEAU, *m_Document, nullptr,
                                                m_Epreuve, m_Tableau, colonnes, sortants));
}

} // namespace vtr::vues
