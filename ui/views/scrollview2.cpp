/*
 * Lays out and runs a scrolling view in three zones: a caption strip, the client area, and a
 * bottom band with navigation buttons in front of the horizontal bar. The two QScrollBars hold the
 * scroll position; a change of value just asks for a repaint, in which paintEvent draws the
 * surroundings and hands the client area to OnDraw. Size, content or button changes go through
 * MettreAJourBarres, which places the bars and fits their ranges. Mouse input is sorted by zone,
 * and a button released over itself sends its command. After input, OnUpdateCmdUI refreshes the
 * button states from the event loop.
 */
#include "ui/views/scrollview2.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "model/chaines.h"
#include "shell/texteqt.h"

namespace vtr::vues {

namespace {

constexpr std::uint32_t IDS_INACTIF = 57345;

// The prompt of a command: its string up to the line break.
QString Invite(std::uint32_t id) {
    std::string texte = Chaine(id);
    if (const auto fin = texte.find('\n'); fin != std::string::npos) texte.resize(fin);
    return depuis1252(texte);
}

// Taking long long lets callers add a position and an offset without int overflow; a negative max
// counts as 0, as std::clamp needs ordered bounds.
int Borner(long long v, int max) {
    return static_cast<int>(std::clamp<long long>(v, 0, std::max(max, 0)));
}

} // namespace

// ---- CBoutonCmdUI ----

void CBoutonCmdUI::Changer(std::uint32_t etat) {
    if (etat == m_Entree.m_Etat) return;
    m_Entree.m_Etat = etat;
    if (m_Repeindre) m_Repeindre();
}

void CBoutonCmdUI::Enable(bool actif) {
    Changer(actif ? m_Entree.m_Etat & ~BOUTON_INACTIF : m_Entree.m_Etat | BOUTON_INACTIF);
}

void CBoutonCmdUI::SetCheck(int etat) {
    std::uint32_t e = m_Entree.m_Etat & ~(BOUTON_COCHE | BOUTON_INDETERMINE);
    if (etat == 1) e |= BOUTON_COCHE;
    if (etat == 2) e |= BOUTON_INDETERMINE;
    // BOUTON_CASE marks the button as a check box from now on, which makes mouseReleaseEvent
    // toggle it.
    Changer(e | BOUTON_CASE);
}

// ---- CScrollView2 ----

CScrollView2::CScrollView2(QWidget* parent) : QWidget(parent) {
    m_Cx = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
    m_Cy = m_Cx;
    m_LargeurBouton = m_Cx;
    m_HauteurBouton = m_Cy;
    m_LargeurGlyphe = m_Cx - 4;
    m_HauteurGlyphe = m_Cy - 4;
    m_BarreH = new QScrollBar(Qt::Horizontal, this);
    m_BarreV = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* b : {m_BarreH, m_BarreV}) {
        b->setRange(0, 0);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QScrollBar::valueChanged, this, [this] { update(); });
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

CScrollView2::~CScrollView2() = default;

void CScrollView2::ChangerDocument(CDocVantrel* document) {
    m_Document = document;
    OnUpdate(0);
}

void CScrollView2::OnInitialUpdate() {
    // The flag is false during both calls, so an override can tell this first pass through
    // IsInitialise().
    m_Initialise = false;
    OnUpdateCmdUI(true);
    OnUpdate(0);
    m_Initialise = true;
}

QSize CScrollView2::TailleClient() const {
    return {width(), std::max(height() - m_Cy, 0)};
}

// With bars of 18, a widget of 300 x 200 has a client area of 300 x 182 and a usable area of 283 x
// 165.
QRect CScrollView2::GetZoneUtile() const {
    const QSize c = TailleClient();
    // Right and bottom edges excluded: the area overlaps each bar by a pixel.
    return QRect(0, 0, std::max(c.width() - m_Cx + 1, 0), std::max(c.height() - m_Cy + 1, 0));
}

void CScrollView2::SetScrollSizes(QSize total, QSize page, QSize ligne) {
    const QRect zone = GetZoneUtile();
    m_Total = QSize(std::abs(total.width()), std::abs(total.height()));
    // One zero component replaces the whole page, width and height.
    if (page.width() == 0 || page.height() == 0) page = zone.size();
    m_Page = QSize(std::abs(page.width()), std::abs(page.height()));
    // Still zero when the usable area itself is empty in that direction; a tenth of the content
    // then serves.
    if (m_Page.width() == 0) m_Page.setWidth(m_Total.width() / 10);
    if (m_Page.height() == 0) m_Page.setHeight(m_Total.height() / 10);
    m_Ligne = QSize(std::abs(ligne.width()), std::abs(ligne.height()));
    if (m_Ligne.width() == 0) m_Ligne.setWidth(m_Page.width() / 10);
    if (m_Ligne.height() == 0) m_Ligne.setHeight(m_Page.height() / 10);
    MettreAJourBarres();
}

QPoint CScrollView2::GetPositionDefilement() const {
    return {m_BarreH->value(), m_BarreV->value()};
}

void CScrollView2::DefilerVers(int x, int y) {
    m_BarreH->setValue(x);
    m_BarreV->setValue(y);
    // Asked for even when neither bar moves, since valueChanged is then not emitted.
    update();
}

void CScrollView2::CentrerSurPoint(QPoint point) {
    const QRect zone = GetZoneUtile();
    m_BarreH->setValue(Borner(static_cast<long long>(point.x()) - zone.width() / 2,
                              m_BarreH->maximum()));
    m_BarreV->setValue(Borner(static_cast<long long>(point.y()) - zone.height() / 2,
                              m_BarreV->maximum()));
}

void CScrollView2::MettreAJourBarres() {
    // Stops a nested call while the bars are being changed; each return below has to clear the
    // flag again.
    if (m_DansMiseAJour) return;
    m_DansMiseAJour = true;
    const QSize c = TailleClient();
    // The horizontal bar begins just past the last button, or at x = 1 without buttons; an
    // override of GetRectBouton moves it too.
    int fin = 1;
    for (std::size_t i = 0; i < m_Boutons.size(); ++i)
        fin = GetRectBouton(static_cast<int>(i)).right() + 1;
    m_BarreV->setGeometry(c.width() - m_Cx, m_Cy, m_Cx, std::max(c.height() - m_Cy + 1, 0));
    m_BarreH->setGeometry(fin, m_Cy + c.height() - m_Cy, std::max(c.width() - m_Cx - fin, 0),
                          m_Cy);
    const QSize client = GetZoneUtile().size();
    // In an area no larger than a bar both ways, ranges and positions are left alone, so the
    // scroll position survives a pane being squeezed and reopened.
    if (client.width() <= m_Cx && client.height() <= m_Cy) {
        if (!client.isEmpty()) {
            m_BarreH->setEnabled(false);
            m_BarreV->setEnabled(false);
        }
        m_DansMiseAJour = false;
        return;
    }
    // Content 1000 wide in a usable width of 283 can scroll by 717; content that fits gives 0 and
    // a disabled bar.
    const int rangeX = std::max(m_Total.width() - client.width(), 0);
    const int rangeY = std::max(m_Total.height() - client.height(), 0);
    const int x = Borner(m_BarreH->value(), rangeX);
    const int y = Borner(m_BarreV->value(), rangeY);
    m_BarreH->setRange(0, rangeX);
    m_BarreV->setRange(0, rangeY);
    DefilerVers(x, y);
    m_BarreH->setEnabled(rangeX > 0);
    m_BarreV->setEnabled(rangeY > 0);
    m_BarreH->setSingleStep(std::max(m_Ligne.width(), 1));
    m_BarreV->setSingleStep(std::max(m_Ligne.height(), 1));
    m_BarreH->setPageStep(std::max(m_Page.width(), 1));
    m_BarreV->setPageStep(std::max(m_Page.height(), 1));
    m_DansMiseAJour = false;
}

bool CScrollView2::BarreActive(const QScrollBar* b) const {
    // Both tests count: the early return for a tiny area disables the bars but leaves their old
    // maximum.
    return b->isEnabled() && b->maximum() > 0;
}

bool CScrollView2::OnScrollBy(QPoint delta, bool defiler) {
    int x = m_BarreH->value(), y = m_BarreV->value();
    if (BarreActive(m_BarreH)) x = Borner(static_cast<long long>(x) + delta.x(), m_BarreH->maximum());
    if (BarreActive(m_BarreV)) y = Borner(static_cast<long long>(y) + delta.y(), m_BarreV->maximum());
    if (x == m_BarreH->value() && y == m_BarreV->value()) return false;
    // With defiler false this is a trial: the result tells whether the move would change anything.
    if (defiler) DefilerVers(x, y);
    return true;
}

void CScrollView2::SetTexteFenetre(const QString& texte) {
    m_Texte = texte;
    update(0, 0, width(), m_Cy);
}

bool CScrollView2::SetBoutons(const std::vector<std::uint32_t>& ids) {
    m_Boutons.clear();
    int image = 0;
    for (std::uint32_t id : ids) {
        EntreeBouton e;
        e.m_Id = id;
        if (id == 0) {
            e.m_Etat = BOUTON_SEPARATEUR;
            e.m_Image = m_LargeurSeparateur;
        } else {
            // Pictures are numbered over real buttons only: ids {7, 0, 9} get picture 0, a
            // separator and picture 1.
            e.m_Image = image++;
        }
        m_Boutons.push_back(e);
    }
    MettreAJourBarres();
    update();
    return true;
}

void CScrollView2::SetTaillesBoutons(int largeur, int hauteur, int largeurGlyphe,
                                     int hauteurGlyphe) {
    m_LargeurBouton = largeur;
    m_HauteurBouton = hauteur;
    m_LargeurGlyphe = largeurGlyphe;
    m_HauteurGlyphe = hauteurGlyphe;
    MettreAJourBarres();
    update();
}

QRect CScrollView2::GetRectBouton(int i) const {
    int x = 1;
    for (int j = 0; j < i && j < static_cast<int>(m_Boutons.size()); ++j) {
        const EntreeBouton& e = m_Boutons[static_cast<std::size_t>(j)];
        const int l = (e.m_Etat & BOUTON_SEPARATEUR) ? e.m_Image + 2 : m_LargeurBouton;
        // Neighbours share a border column: with buttons of 18 they start at 1, 18 and 35, while a
        // separator of width 6 gets a rectangle of 8 and advances by 7.
        x += l - 1;
    }
    const EntreeBouton* e =
        i >= 0 && i < static_cast<int>(m_Boutons.size()) ? &m_Boutons[static_cast<std::size_t>(i)]
                                                         : nullptr;
    const int l = e && (e->m_Etat & BOUTON_SEPARATEUR) ? e->m_Image + 2 : m_LargeurBouton;
    return QRect(x, height() - m_Cy, l, m_HauteurBouton);
}

int CScrollView2::HitTestBouton(QPoint point) const {
    // A shared border column goes to the left button, as the first match wins.
    for (int i = 0; i < static_cast<int>(m_Boutons.size()); ++i) {
        if (m_Boutons[static_cast<std::size_t>(i)].m_Etat & BOUTON_SEPARATEUR) continue;
        if (GetRectBouton(i).contains(point)) return i;
    }
    return -1;
}

void CScrollView2::OnUpdateCmdUI(bool desactiver) {
    for (std::size_t i = 0; i < m_Boutons.size(); ++i) {
        EntreeBouton& e = m_Boutons[i];
        // A button held down keeps its state, so an update cannot disturb the press being drawn.
        if (e.m_Etat & (BOUTON_SEPARATEUR | BOUTON_ENFONCE)) continue;
        const QRect r = GetRectBouton(static_cast<int>(i));
        CBoutonCmdUI ui(e, [this, r] { update(r); });
        // ui refers to the entry itself, so the handler must not replace the button list.
        // Answering true does not enable a disabled button; the handler has to call Enable(true).
        const bool servi = m_Gestionnaire && m_Gestionnaire(ui);
        if (!servi && desactiver) ui.Enable(false);
    }
}

void CScrollView2::PlanifierMiseAJourBoutons() {
    if (m_MiseAJourPrevue) return;
    m_MiseAJourPrevue = true;
    QTimer::singleShot(0, this, [this] {
        m_MiseAJourPrevue = false;
        // A hidden view skips its turn; showEvent plans a new one.
        if (isVisible()) OnUpdateCmdUI(true);
    });
}

// ---- Painting ----

void CScrollView2::DessinerGlyphe(QPainter& p, const QRect& r, int image, QColor couleur) {
    // 11 x 11 pictures drawn by hand; the glyph is centred in r.
    const int x = r.left() + (r.width() - m_LargeurGlyphe) / 2;
    const int y = r.top() + (r.height() - m_HauteurGlyphe) / 2;
    p.save();
    p.translate(x, y);
    p.setPen(couleur);
    p.setBrush(Qt::NoBrush);
    // Four vertical lines of height 1, 3, 5 and 7 widen from the tip, which is at column 3
    // pointing left or column 7 pointing right.
    const auto triangle = [&](bool versGauche) {
        for (int k = 0; k < 4; ++k) {
            const int cx = versGauche ? 3 + k : 7 - k;
            p.drawLine(cx, 5 - k, cx, 5 + k);
        }
    };
    switch (image) {
    case 0:
        if (m_Glyphes == GlyphesNavigation::Tableaux) {
            // Event blocks.
            p.drawRect(1, 1, 8, 3);
            p.drawRect(1, 6, 8, 3);
        } else {
            for (int k = 1; k < 10; k += 2)
                p.drawLine(1, k, 9, k);
        }
        break;
    case 1:
        if (m_Glyphes == GlyphesNavigation::Tableaux) {
            // A bracket of two entries.
            p.drawLine(0, 2, 4, 2);
            p.drawLine(0, 8, 4, 8);
            p.drawLine(4, 2, 4, 8);
            p.drawLine(4, 5, 10, 5);
        } else {
            p.drawRect(0, 0, 10, 10);
            p.drawLine(0, 5, 10, 5);
            p.drawLine(5, 0, 5, 10);
        }
        break;
    case 2:
        triangle(true);
        break;
    default:
        triangle(false);
        break;
    }
    p.restore();
}

void CScrollView2::DessinerBoutons(QPainter& p) {
    const QPalette& pal = palette();
    for (int i = 0; i < static_cast<int>(m_Boutons.size()); ++i) {
        const EntreeBouton& e = m_Boutons[static_cast<std::size_t>(i)];
        if (e.m_Etat & BOUTON_SEPARATEUR) continue;
        const QRect r = GetRectBouton(i);
        // A checked button is drawn sunken like a pressed one: light and dark edges swap and the
        // glyph moves by a pixel.
        const bool enfonce = e.m_Etat & (BOUTON_COCHE | BOUTON_ENFONCE);
        p.fillRect(r, pal.button());
        p.setPen(pal.color(QPalette::WindowText));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect in = r.adjusted(1, 1, -1, -1);
        const QColor haut = enfonce ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
        const QColor bas = enfonce ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
        p.setPen(haut);
        p.drawLine(in.topLeft(), in.topRight());
        p.drawLine(in.topLeft(), in.bottomLeft());
        p.setPen(bas);
        p.drawLine(in.bottomLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomRight());
        if (e.m_Etat & (BOUTON_COCHE | BOUTON_INDETERMINE))
            p.fillRect(in.adjusted(1, 1, -1, -1), QBrush(pal.color(QPalette::Light), Qt::Dense4Pattern));
        const QRect g = enfonce ? r.translated(1, 1) : r;
        if (e.m_Etat & BOUTON_INACTIF) {
            // The light copy, one pixel down and right, goes under the dark one and gives the
            // engraved look of a disabled button.
            DessinerGlyphe(p, g.translated(1, 1), e.m_Image, pal.color(QPalette::Light));
            DessinerGlyphe(p, g, e.m_Image, pal.color(QPalette::Dark));
        } else if (e.m_Etat & BOUTON_INDETERMINE) {
            DessinerGlyphe(p, g, e.m_Image, pal.color(QPalette::Dark));
        } else {
            DessinerGlyphe(p, g, e.m_Image, pal.color(QPalette::ButtonText));
        }
    }
}

void CScrollView2::DessinerBandeau(QPainter& p) {
    const QPalette& pal = palette();
    const QRect r(0, 0, width(), m_Cy);
    p.fillRect(r, pal.button());
    p.setPen(pal.color(QPalette::ButtonText));
    p.drawLine(0, m_Cy - 1, width() - 1, m_Cy - 1);
    if (!m_Texte.isEmpty()) {
        p.setFont(font());
        p.drawText(r.adjusted(0, 0, 0, -1), Qt::AlignCenter | Qt::TextSingleLine, m_Texte);
    }
}

void CScrollView2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DessinerBandeau(p);
    const QSize c = TailleClient();
    // The corner square between the bars, and the band behind the buttons.
    p.fillRect(QRect(c.width() - m_Cx, height() - m_Cy, m_Cx, m_Cy), palette().button());
    p.fillRect(QRect(0, height() - m_Cy, m_BarreH->x(), m_Cy), palette().button());
    DessinerBoutons(p);

    const QRect zone = GetZoneUtile();
    p.save();
    // Translation comes before the clip, so both the clip and OnDraw use client coordinates; the
    // scroll position is not applied here.
    p.translate(OrigineClient());
    p.setClipRect(QRect(zone.left(), zone.top(), zone.width(), std::max(zone.height() - 1, 0)));
    p.fillRect(zone, palette().base());
    OnDraw(p);
    p.restore();
}

// ---- Input ----

void CScrollView2::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    MettreAJourBarres();
}

void CScrollView2::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    PlanifierMiseAJourBoutons();
}

void CScrollView2::wheelEvent(QWheelEvent* e) {
    // One pixel per unit of the wheel, 120 a notch.
    OnScrollBy(QPoint(0, -e->angleDelta().y()));
    // Accepted even at the end of the range, so the wheel does not go on to a parent widget.
    e->accept();
}

void CScrollView2::ClientPresse(QMouseEvent*) {}
void CScrollView2::ClientRelache(QMouseEvent*) {}
void CScrollView2::ClientDeplace(QMouseEvent*) {}
void CScrollView2::ClientDoubleClic(QMouseEvent*) {}
void CScrollView2::BandeauPresse(QMouseEvent*) {}

void CScrollView2::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    PlanifierMiseAJourBoutons();
    if (pos.y() < m_Cy) {
        BandeauPresse(e);
        return;
    }
    if (pos.y() >= height() - m_Cy) {
        // The override is asked first, for whatever mouse button; only what it declines can press
        // a navigation button.
        if (BandeBassePresse(e)) return;
        if (e->button() != Qt::LeftButton) return;
        const int i = HitTestBouton(pos);
        if (i < 0) return;
        EntreeBouton& b = m_Boutons[static_cast<std::size_t>(i)];
        if (b.m_Etat & BOUTON_INACTIF) return;
        m_BoutonTenu = i;
        b.m_Etat |= BOUTON_ENFONCE;
        repaint(GetRectBouton(i));
        emit messageStatut(Invite(b.m_Id));
        return;
    }
    // The event goes on as received, in widget coordinates; VersClient converts a position.
    ClientPresse(e);
}

void CScrollView2::mouseMoveEvent(QMouseEvent* e) {
    if (m_BoutonTenu >= 0) {
        EntreeBouton& b = m_Boutons[static_cast<std::size_t>(m_BoutonTenu)];
        // Dragging off the held button lets it up and coming back presses it again; m_BoutonTenu
        // stays set, so no move reaches ClientDeplace meanwhile.
        const bool dessus = HitTestBouton(e->position().toPoint()) == m_BoutonTenu;
        const std::uint32_t etat = dessus ? b.m_Etat | BOUTON_ENFONCE : b.m_Etat & ~BOUTON_ENFONCE;
        if (etat != b.m_Etat) {
            b.m_Etat = etat;
            update(GetRectBouton(m_BoutonTenu));
        }
        return;
    }
    ClientDeplace(e);
}

void CScrollView2::Relacher() {
    if (m_BoutonTenu < 0) return;
    m_Boutons[static_cast<std::size_t>(m_BoutonTenu)].m_Etat &= ~BOUTON_ENFONCE;
    update(GetRectBouton(m_BoutonTenu));
    m_BoutonTenu = -1;
    emit messageStatut(depuis1252(Chaine(IDS_INACTIF)));
}

void CScrollView2::mouseReleaseEvent(QMouseEvent* e) {
    PlanifierMiseAJourBoutons();
    // Any release without a held button comes here, wherever the pointer is, even after a press in
    // the strip.
    if (m_BoutonTenu < 0) {
        ClientRelache(e);
        return;
    }
    const int tenu = m_BoutonTenu;
    EntreeBouton& b = m_Boutons[static_cast<std::size_t>(tenu)];
    // Another mouse button's release also ends the hold, without a command. The inactive bit is
    // tested again because a button dragged off is no longer skipped by OnUpdateCmdUI and may have
    // been disabled meanwhile.
    const bool envoyer = e->button() == Qt::LeftButton &&
                         HitTestBouton(e->position().toPoint()) == tenu &&
                         !(b.m_Etat & BOUTON_INACTIF);
    // A check box changes before its command goes out, so a handler reading the state finds the
    // new one.
    if (envoyer && (b.m_Etat & BOUTON_CASE)) {
        // An indeterminate box ends checked.
        if (b.m_Etat & BOUTON_INDETERMINE)
            b.m_Etat = (b.m_Etat & ~BOUTON_INDETERMINE) | BOUTON_COCHE;
        else
            b.m_Etat ^= BOUTON_COCHE;
    }
    // Copied out before the signals, as code reacting to them may replace the button list and
    // leave b dangling.
    const std::uint32_t id = b.m_Id;
    Relacher();
    if (envoyer) EnvoyerCommande(id);
}

void CScrollView2::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (pos.y() < m_Cy || pos.y() >= height() - m_Cy) {
        // Qt sends a double click in place of the second press, so quick clicks on a button would
        // otherwise lose every other command.
        mousePressEvent(e);
        return;
    }
    ClientDoubleClic(e);
}

void CScrollView2::keyPressEvent(QKeyEvent* e) {
    PlanifierMiseAJourBoutons();
    QWidget::keyPressEvent(e);
}

} // namespace vtr::vues
