/*
 * Shows a self-painted balloon and decides when it goes. Creer stores the content, has Positionner
 * measure it and set the window's place and mask, then starts the filters, timers, fade and mouse
 * grab that the option bits ask for. Timeouts, clicks and filtered events end in Fermer, which on
 * a deferred balloon first only starts the timeout. The real close fades out if allowed, then
 * Detruire undoes the grab and filters, emits fermee and may delete the object. Painting and hit
 * tests read the geometry Positionner stored, so it must run first.
 */
#include "web/tray/infobulle.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "web/tray/icones.h"

namespace {

// Groups of Option bits: the six button bits with kFermerMouvement, then the three release bits
// alone, then all that close on an event together with kDiffererFermeture.
constexpr unsigned kBitsSouris = 0x007F;
constexpr unsigned kBitsCapture = 0x0007;
constexpr unsigned kBitsFermeture = 0x01FF;
constexpr int kEspaceIcone = 8;
constexpr int kRayon = 8;
constexpr int kIntervalleSouris = 50;
// Measuring and painting must share these flags, or the lines would break elsewhere than measured.
constexpr int kFlagsTexte = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop;

// A static inside the function is built at its first use, so the opener is ready whatever the
// order in which other static objects start.
CInfoBulle::OuvrirAdresse& Ouvreur() {
    static CInfoBulle::OuvrirAdresse o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return o;
}

// part is the share of a: 0.25 gives a quarter of a and three quarters of b.
QColor Melange(const QColor& a, const QColor& b, double part) {
    return QColor::fromRgbF(float(a.redF() * part + b.redF() * (1 - part)),
                            float(a.greenF() * part + b.greenF() * (1 - part)),
                            float(a.blueF() * part + b.blueF() * (1 - part)));
}

// Which option a mouse button event stands for.
unsigned BitSouris(QEvent::Type type, Qt::MouseButton bouton) {
    const bool appui = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                       type == QEvent::NonClientAreaMouseButtonPress ||
                       type == QEvent::NonClientAreaMouseButtonDblClick;
    unsigned bit = 0;
    switch (bouton) {
    case Qt::LeftButton: bit = CInfoBulle::kFermerRelacheGauche; break;
    case Qt::MiddleButton: bit = CInfoBulle::kFermerRelacheMilieu; break;
    case Qt::RightButton: bit = CInfoBulle::kFermerRelacheDroit; break;
    default: return 0;
    }
    // The press bits lie three places above the release bits: right release 0x0004 becomes right
    // press 0x0020. A double click counts as a press.
    return appui ? bit << 3 : bit;
}

// The outline through the centres of the edge pixels, so that a 1-pixel pen
// covers exactly the window's edge and the tail's tip pixel; retrait draws
// it further in.
QPainterPath Forme(const GeometrieBulle& g, double retrait) {
    const double r = 0.5 + retrait;
    QPainterPath corps;
    corps.addRoundedRect(QRectF(g.corps).adjusted(r, r, -r, -r), kRayon, kRayon);
    // The tail's base reaches into the body so that the two join.
    const double dedans = g.queueEnBas ? -3 : 3;
    QPolygonF queue;
    for (int i = 0; i < 3; ++i) {
        const QPoint& p = g.queue[i];
        queue << QPointF(p.x() + 0.5, p.y() + 0.5 + (i < 2 ? dedans : 0));
    }
    QPainterPath pointe;
    pointe.addPolygon(queue);
    pointe.closeSubpath();
    // The union drops the edges inside the shape, so the border pen draws no line between body and
    // tail.
    return corps.united(pointe).simplified();
}

}  // namespace

CInfoBulle::CInfoBulle(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without tracking, moves arrive only while a button is held, and the close button would not
    // light up under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

CInfoBulle::~CInfoBulle() {
    // Covers a balloon destroyed without passing through Detruire, which clears both flags once it
    // has done this work.
    if (m_capture) releaseMouse();
    if (m_filtreInstalle) qApp->removeEventFilter(this);
}

void CInfoBulle::SetOuvrirAdresse(OuvrirAdresse ouvrir) {
    // An empty function is replaced rather than stored, because calling an empty std::function
    // throws.
    Ouvreur() = ouvrir ? std::move(ouvrir)
                       : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

int CInfoBulle::ToleranceMouvement() { return 3; }

CInfoBulle* CInfoBulle::Afficher(const QString& titre, const QString& texte, QPoint ancre,
                                 const QIcon& icone, unsigned options, QWidget* fenetreAncre,
                                 const QUrl& adresse, int delai) {
    auto* bulle = new CInfoBulle;
    // kSupprimerALaFermeture is forced in, so a caller may use the returned pointer only until the
    // balloon closes.
    if (!bulle->Creer(titre, texte, ancre, icone, options | kSupprimerALaFermeture, fenetreAncre,
                      adresse, delai)) {
        delete bulle;
        return nullptr;
    }
    return bulle;
}

bool CInfoBulle::Creer(const QString& titre, const QString& texte, QPoint ancre, const QIcon& icone,
                       unsigned options, QWidget* fenetreAncre, const QUrl& adresse, int delai) {
    // The one case of failure, tested before any state changes: Positionner relies on a primary
    // screen to fall back on.
    if (QGuiApplication::screens().isEmpty()) return false;
    m_titre = titre;
    m_texte = texte;
    m_ancre = ancre;
    m_options = options;
    m_adresse = adresse;
    // A negative delay counts as none, and the balloon then stays until something other than a
    // timeout closes it.
    m_delai = std::max(0, delai);
    m_fenetreAncre = fenetreAncre;
    m_icone = icone.isNull() ? IconeRessource(kIconeBulle) : icone;
    const int cote = icone.isNull() ? 16
                                    : std::max(style()->pixelMetric(QStyle::PM_SmallIconSize),
                                               style()->pixelMetric(QStyle::PM_TitleBarButtonIconSize));
    m_tailleIcone = QSize(cote, cote);

    m_policeTexte = QApplication::font();
    m_policeTitre = m_policeTexte;
    m_policeTitre.setWeight(QFont::Bold);
    const QPalette palette = QToolTip::palette();
    m_fond = palette.color(QPalette::ToolTipBase);
    m_encre = palette.color(QPalette::ToolTipText);
    // If the desktop has either of these tooltip effects turned off, both fades are disabled
    // whatever the caller asked for.
    if (!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) ||
        !QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        m_options |= kSansFonduOuverture | kSansFonduFermeture;

    Qt::WindowFlags drapeaux = windowFlags();
    drapeaux.setFlag(Qt::WindowStaysOnTopHint, (m_options & kPremierPlan) != 0);
    // Changing the flags hides a widget that is already shown, so this has to come before show().
    setWindowFlags(drapeaux);
    setWindowTitle(titre);
    setAttribute(Qt::WA_DeleteOnClose, false);

    Positionner();
    // Movement is measured from this point and not from the last event, so a slow drift adds up
    // until it closes the balloon.
    m_sourisOuverture = QCursor::pos();
    // The filter sits on the application so that clicks and keys in its other windows count as
    // well.
    if (m_options & (kBitsSouris | kFermerTouche)) {
        qApp->installEventFilter(this);
        m_filtreInstalle = true;
    }
    // The top-level window is watched because a widget inside it gets no move event when the whole
    // window moves.
    if (m_fenetreAncre) m_fenetreAncre->window()->installEventFilter(this);
    // Polling the pointer also notices movement outside the program's windows, where no move event
    // may arrive.
    if (m_options & kFermerMouvement) m_minuterieSouris.start(kIntervalleSouris, this);

    if (!(m_options & kSansFonduOuverture)) {
        // Set before show(), or the balloon would flash at full strength before the fade begins.
        setWindowOpacity(0.0);
        m_fondu = new QPropertyAnimation(this, "windowOpacity", this);
        m_fondu->setDuration(kDureeFondu);
        m_fondu->setStartValue(0.0);
        m_fondu->setEndValue(1.0);
        m_fondu->start();
    }
    show();
    // Only the release options need the grab. One already held by another widget is left alone,
    // and m_capture records that this one must be given back.
    if ((m_options & kBitsCapture) && !QWidget::mouseGrabber()) {
        grabMouse();
        m_capture = true;
    }
    // A deferred balloon has no timeout running until the first call of Fermer starts it.
    if (!(m_options & kDiffererFermeture)) DemarrerDelai();
    return true;
}

// Worked out again at each call, so that a moved anchor window gives its new screen point.
QPoint CInfoBulle::AncreEcran() const {
    return m_fenetreAncre ? m_fenetreAncre->mapToGlobal(m_ancre) : m_ancre;
}

void CInfoBulle::Positionner() {
    const QPoint ancre = AncreEcran();
    // The monitor is chosen on the first call and kept, so later moves of the anchor window are
    // laid out in the same one. An anchor outside all screens falls back on the primary.
    if (m_ecran.isEmpty()) {
        QScreen* ecran = QGuiApplication::screenAt(ancre);
        if (!ecran) ecran = QGuiApplication::primaryScreen();
        m_ecran = ecran->geometry();
    }
    // Header: icon, a gap, the bold title; the close button widens it.
    const QFontMetrics mesureTitre(m_policeTitre);
    // A 120-pixel title with a 16-pixel icon and a close button gives 120 + 24 + 24 = 168.
    int largeurEntete = mesureTitre.horizontalAdvance(m_titre);
    int hauteurEntete = mesureTitre.height();
    if (!m_tailleIcone.isEmpty()) {
        largeurEntete += m_tailleIcone.width() + kEspaceIcone;
        hauteurEntete = std::max(hauteurEntete, m_tailleIcone.height());
    }
    if (m_options & kBoutonFermer) {
        largeurEntete += kTailleBoutonFermer + kEspaceIcone;
        hauteurEntete = std::max(hauteurEntete, kTailleBoutonFermer);
    }
    m_tailleEntete = QSize(largeurEntete, hauteurEntete);

    // The text wraps within half the monitor's width. Measured again in the
    // width found, so that painting in that width breaks the same lines.
    const QFontMetrics mesureTexte(m_policeTexte);
    const int largeurMax = std::max(1, m_ecran.width() / 2);
    // The height 1 << 20 is just a generous bound, so that the width alone decides the wrapping.
    QRect texte = mesureTexte.boundingRect(QRect(0, 0, largeurMax, 1 << 20), kFlagsTexte, m_texte);
    const int largeurTexte = texte.width() + 1;
    const QRect encore = mesureTexte.boundingRect(QRect(0, 0, largeurTexte, 1 << 20), kFlagsTexte, m_texte);
    // The larger of the two measures is kept in each direction, so that nothing is cut off where
    // they differ.
    m_tailleTexte = QSize(std::max(largeurTexte, encore.width()), std::max(texte.height(), encore.height()));

    // The kMargeBulle here is the gap between header and text; RectTexte has to add the same one.
    const QSize client(std::max(m_tailleEntete.width(), m_tailleTexte.width()),
                       m_tailleEntete.height() + m_tailleTexte.height() + kMargeBulle);
    const GeometrieBulle g = CalculerGeometrieBulle(client, ancre, m_ecran);
    // A plain move of the window changes neither body nor tail, and the mask is then kept. On the
    // first call the stored geometry is empty, so a mask is made.
    const bool formeChangee = g.corps != m_geometrie.corps || g.queue != m_geometrie.queue;
    m_geometrie = g;
    setGeometry(g.fenetre);
    if (formeChangee) {
        QBitmap forme(g.fenetre.size());
        forme.fill(Qt::color0);
        QPainter p(&forme);
        p.setPen(QPen(Qt::color1, 1));
        p.setBrush(Qt::color1);
        // The same outline and pen width as in paintEvent, so that the painted border lies on the
        // very edge of the mask.
        p.drawPath(Forme(g, 0));
        // Line ends may leave out their last pixel; the tip is the anchor.
        p.drawPoint(g.pointe);
        // The painter must let go of the bitmap before setMask takes it.
        p.end();
        setMask(forme);
    }
    update();
}

QRect CInfoBulle::RectBoutonFermer() const {
    if (!(m_options & kBoutonFermer)) return {};
    const QRect& c = m_geometrie.client;
    // QRect::right() is the last pixel inside: with right() at 199 the button starts at 200 - 16 =
    // 184 and ends at 199.
    return QRect(c.right() + 1 - kTailleBoutonFermer, c.top(), kTailleBoutonFermer, kTailleBoutonFermer);
}

// Takes off the same icon and button gaps that Positionner added to the header's width, so the two
// must change together. Both corner points are inclusive, hence the - 1 in the height.
QRect CInfoBulle::RectTitre() const {
    const QRect& c = m_geometrie.client;
    const int gauche = m_tailleIcone.isEmpty() ? 0 : m_tailleIcone.width() + kEspaceIcone;
    int droite = c.right();
    if (m_options & kBoutonFermer) droite -= kTailleBoutonFermer + kEspaceIcone;
    return QRect(QPoint(c.left() + gauche, c.top()), QPoint(droite, c.top() + m_tailleEntete.height() - 1));
}

QRect CInfoBulle::RectTexte() const {
    const QRect& c = m_geometrie.client;
    // The width the text was measured in, so that it breaks the same lines.
    return QRect(c.left(), c.top() + m_tailleEntete.height() + kMargeBulle, m_tailleTexte.width(),
                 m_tailleTexte.height());
}

void CInfoBulle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole rectangle can be filled because the window's mask cuts it to the balloon's shape.
    p.fillRect(rect(), m_fond);
    const QPainterPath bord = Forme(m_geometrie, 0);
    p.setBrush(Qt::NoBrush);
    // The inner lines come first, so that the outline drawn after them stays on top where they
    // overlap.
    if (m_options & kDoubleBordure) {
        p.setPen(QPen(Melange(m_encre, m_fond, 0.35), 2));
        p.drawPath(bord.translated(1, 1));
        p.setPen(QPen(Melange(m_encre, m_fond, 0.6), 1));
        p.drawPath(Forme(m_geometrie, 2));
    }
    p.setPen(QPen(m_encre, 1));
    p.drawPath(bord);
    p.drawPoint(m_geometrie.pointe);

    const QRect& c = m_geometrie.client;
    if (!m_tailleIcone.isEmpty()) {
        // Centres the icon in the header: a height of 24 with a 16-pixel icon leaves 4 pixels
        // above it.
        const int y = c.top() + (m_tailleEntete.height() - m_tailleIcone.height()) / 2;
        m_icone.paint(&p, QRect(QPoint(c.left(), y), m_tailleIcone));
    }
    p.setPen(m_encre);
    p.setFont(m_policeTitre);
    p.drawText(RectTitre(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_titre);
    p.setFont(m_policeTexte);
    p.drawText(RectTexte(), kFlagsTexte, m_texte);

    const QRect bouton = RectBoutonFermer();
    if (!bouton.isEmpty()) {
        QRect croix = bouton.adjusted(4, 4, -4, -4);
        if (m_etatBouton != EtatBouton::Normal) {
            const bool enfonce = m_etatBouton == EtatBouton::Enfonce;
            p.fillRect(bouton, Melange(m_encre, m_fond, enfonce ? 0.25 : 0.12));
            p.setPen(Melange(m_encre, m_fond, 0.6));
            // With a 1-pixel pen drawRect covers one pixel more than the rectangle's width and
            // height, hence the - 1.
            p.drawRect(bouton.adjusted(0, 0, -1, -1));
            if (enfonce) croix.translate(1, 1);
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_encre, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(croix.topLeft(), croix.bottomRight());
        p.drawLine(croix.topRight(), croix.bottomLeft());
    }
}

void CInfoBulle::mousePressEvent(QMouseEvent* e) {
    const QPoint ici = e->position().toPoint();
    // Both flags are set afresh at every press, so pressing another button cancels a left click
    // under way.
    m_appuiDansBouton = e->button() == Qt::LeftButton && RectBoutonFermer().contains(ici);
    m_appuiDansClient = e->button() == Qt::LeftButton && m_geometrie.client.contains(ici);
    if (m_appuiDansBouton) {
        m_etatBouton = EtatBouton::Enfonce;
        update();
    }
}

void CInfoBulle::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint ici = e->position().toPoint();
    if (e->button() != Qt::LeftButton) return;
    // A click counts only if press and release fall in the same zone; dragging out before the
    // release cancels it.
    const bool bouton = m_appuiDansBouton && RectBoutonFermer().contains(ici);
    const bool client = m_appuiDansClient && m_geometrie.client.contains(ici);
    m_appuiDansBouton = m_appuiDansClient = false;
    m_etatBouton = RectBoutonFermer().contains(ici) ? EtatBouton::Survole : EtatBouton::Normal;
    update();
    // The close button lies inside the client area, so a click on it sets both values. It is
    // tested first so that closing does not open the address.
    if (bouton) {
        Fermer();
    } else if (client && !m_adresse.isEmpty()) {
        Ouvreur()(m_adresse);
        Fermer();
    }
}

void CInfoBulle::mouseMoveEvent(QMouseEvent* e) {
    const QRect bouton = RectBoutonFermer();
    if (bouton.isEmpty()) return;
    const bool dedans = bouton.contains(e->position().toPoint());
    // Dragging a press off the button shows it as normal, and coming back shows it pressed again,
    // since a move leaves m_appuiDansBouton alone.
    const EtatBouton etat = dedans ? (m_appuiDansBouton ? EtatBouton::Enfonce : EtatBouton::Survole)
                                   : EtatBouton::Normal;
    if (etat != m_etatBouton) {
        m_etatBouton = etat;
        update();
    }
}

void CInfoBulle::leaveEvent(QEvent*) {
    if (m_etatBouton != EtatBouton::Normal) {
        m_etatBouton = EtatBouton::Normal;
        update();
    }
}

void CInfoBulle::timerEvent(QTimerEvent* e) {
    if (e->timerId() == m_minuterieDelai.timerId()) {
        // A QBasicTimer repeats until it is stopped, and the timeout should count once.
        m_minuterieDelai.stop();
        Fermer();
    } else if (e->timerId() == m_minuterieSouris.timerId()) {
        // Fermer clears this option on a deferred balloon but leaves the timer running, so its
        // later ticks must do nothing.
        if (!(m_options & kFermerMouvement)) return;
        const QPoint d = QCursor::pos() - m_sourisOuverture;
        // Each axis is judged alone and the limit itself is allowed: (3, -3) keeps the balloon,
        // (4, 0) closes it.
        if (std::abs(d.x()) > ToleranceMouvement() || std::abs(d.y()) > ToleranceMouvement()) Fermer();
    }
}

bool CInfoBulle::FermerSurEvenement(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        // BitSouris gives 0 for buttons other than left, middle and right, so those close nothing.
        return (m_options & BitSouris(e->type(), static_cast<QMouseEvent*>(e)->button())) != 0;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove: {
        if (!(m_options & kFermerMouvement)) return false;
        const QPoint d = static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - m_sourisOuverture;
        return std::abs(d.x()) > ToleranceMouvement() || std::abs(d.y()) > ToleranceMouvement();
    }
    case QEvent::KeyPress: return (m_options & kFermerTouche) != 0;
    default: return false;
    }
}

bool CInfoBulle::eventFilter(QObject* objet, QEvent* e) {
    if (m_fenetreAncre && objet == m_fenetreAncre->window() &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        Positionner();
        return false;
    }
    // An event may pass here more than once (window, widget, parents): the
    // first copy closes, or clears the options of a delayed balloon.
    if (!m_fermeture && FermerSurEvenement(e)) Fermer();
    // False on every path: the filter only watches, and the click or key still reaches its target.
    return false;
}

void CInfoBulle::DemarrerDelai() {
    // With a delay of 0 nothing starts, and a deferred balloon then waits for another call of
    // Fermer.
    if (m_delai > 0) m_minuterieDelai.start(m_delai, this);
}

void CInfoBulle::Fermer() {
    if (m_fermeture) return;
    if (m_options & kDiffererFermeture) {
        // kDiffererFermeture is cleared along with the event bits, so the next call really closes:
        // options 0x0580 become 0x0400, which leaves the close button working.
        m_options &= ~kBitsFermeture;
        DemarrerDelai();
        return;
    }
    // Set before the fade, so that clicks arriving while it runs do not start a second close.
    m_fermeture = true;
    m_minuterieDelai.stop();
    m_minuterieSouris.stop();
    if (!(m_options & kSansFonduFermeture) && isVisible()) {
        // An opening fade still under way would write to the same property as the closing one.
        if (m_fondu) m_fondu->stop();
        m_fondu = new QPropertyAnimation(this, "windowOpacity", this);
        m_fondu->setDuration(kDureeFondu);
        // Starting from the current opacity avoids a jump when the balloon closes before it has
        // fully appeared.
        m_fondu->setStartValue(windowOpacity());
        m_fondu->setEndValue(0.0);
        connect(m_fondu, &QPropertyAnimation::finished, this, &CInfoBulle::Detruire);
        m_fondu->start();
        return;
    }
    Detruire();
}

void CInfoBulle::Detruire() {
    if (m_capture) {
        releaseMouse();
        m_capture = false;
    }
    if (m_filtreInstalle) {
        qApp->removeEventFilter(this);
        m_filtreInstalle = false;
    }
    // The QPointer is null if the anchor window was destroyed first.
    if (m_fenetreAncre) m_fenetreAncre->window()->removeEventFilter(this);
    hide();
    emit fermee();
    // Deferred because this can run inside the balloon's own event handler or the animation's
    // signal, where deleting at once would pull the object from under its caller.
    if (m_options & kSupprimerALaFermeture) deleteLater();
}
