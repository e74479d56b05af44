/*
 * Paints a banner whose height follows its wrapped subtitle. One measuring routine serves both the
 * layout's height request and the painting, so the space reserved and the text drawn agree.
 * Changing a text asks for a new layout and a repaint.
 */
#include "web/selfupdate/fenetres/bandeautitre.h"

#include <QPainter>
#include <QStyleOption>

namespace {
QFont Gras(QFont f) {
    f.setBold(true);
    return f;
}
} // namespace

CBandeauTitre::CBandeauTitre(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CBandeauTitre::SetTitre(const QString& titre) {
    m_Titre = titre;
    updateGeometry();
    update();
}

void CBandeauTitre::SetSousTitre(const QString& sousTitre) {
    m_SousTitre = sousTitre;
    updateGeometry();
    update();
}

void CBandeauTitre::SetIcone(const QIcon& icone) {
    m_Icone = icone;
    // The icon is drawn in a fixed 40 by 40 square, so a new one needs a repaint but no new
    // layout.
    update();
}

// With a bold title 16 pixels high and a width of 420, the text starts at x 52 and y 5 + 24 = 29
// and wraps within 420 - 52 - 10 = 358 pixels. The floor of 40 keeps the width positive in a very
// narrow banner, and the height of 10000 leaves the number of lines free.
QRect CBandeauTitre::RectSousTitre(int largeur) const {
    const int hauteurTitre = QFontMetrics(Gras(font())).height();
    const int gauche = m_DecalageTexte + 2;
    const int haut = m_MargeIcone + hauteurTitre * 3 / 2;
    const QRect r = QFontMetrics(font()).boundingRect(
        QRect(gauche, haut, std::max(40, largeur - gauche - 2 * m_MargeIcone), 10000),
        Qt::TextWordWrap, m_SousTitre);
    return r;
}

int CBandeauTitre::heightForWidth(int largeur) const {
    // At least 50 pixels, the icon and its two margins; a longer subtitle adds its own bottom edge
    // plus 10.
    return std::max(m_MargeIcone * 2 + 40, RectSousTitre(largeur).bottom() + 2 * m_MargeIcone);
}

QSize CBandeauTitre::sizeHint() const {
    return {420, heightForWidth(420)};
}

void CBandeauTitre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Base));
    // Sunken three-dimensional frame.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!m_Icone.isNull()) m_Icone.paint(&p, QRect(m_MargeIcone, m_MargeIcone, 40, 40));
    p.setPen(palette().color(QPalette::Text));
    p.setFont(Gras(font()));
    const int gauche = m_DecalageTexte + 2;
    p.drawText(QRect(gauche, m_MargeIcone, r.width() - gauche - m_MargeIcone,
                     QFontMetrics(p.font()).height()),
               Qt::AlignLeft | Qt::TextSingleLine, m_Titre);
    p.setFont(font());
    const QRect s = RectSousTitre(r.width());
    // The drawing area is one margin wider than the measured one and 4 pixels taller, so the text
    // does not need more lines than were reserved.
    p.drawText(QRect(s.left(), s.top(), r.width() - s.left() - m_MargeIcone, s.height() + 4),
               Qt::TextWordWrap, m_SousTitre);
}
