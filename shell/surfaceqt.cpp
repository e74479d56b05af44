/*
 * Turns Dessin records, whose points and rectangles are used as device coordinates, into QPainter
 * calls, and measures fonts, text and images for the same device. A surface built on a painter
 * draws; one built on a device alone only measures. For each record dessiner settles the clip
 * first, then takes pen, brush and modes from the current state, and hands text to dessinerTexte.
 * The last font and the last clip are remembered between calls. The painter's state is saved on
 * construction and restored on destruction, so saves and restores made by others in between must
 * balance.
 */
#include "shell/surfaceqt.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

#include "shell/texteqt.h"

namespace vtr {

namespace {

QColor couleurQt(std::uint32_t c) {
    // Red is the low byte: 0x0000FF is red and 0xFF0000 is blue; the top byte is ignored.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

std::int32_t arrondi(double v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<std::int32_t>(std::lround(v));
}

QRect rectQt(const VtrRect& r) {
    // Right and bottom are exclusive: from 10 to 20 is a width of 10.
    return QRect(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut);
}

// Device contexts show the soft hyphen as a hyphen; Qt would hide it.
QString texteAffiche(std::string_view t) {
    QString s = depuis1252(t);
    s.replace(QChar(0x00AD), QChar('-'));
    return s;
}

// The width comes from the record, colour and style from the state. Dash styles apply only up to a
// width of 1.
QPen styloQt(const Dessin& d, const EtatSurface& e) {
    if (e.stylo.style == VTR_STYLO_NUL) return QPen(Qt::NoPen);
    QPen p(couleurQt(e.stylo.couleur));
    p.setWidth(d.largeurStyloP);
    // Wide pens are solid, with round ends and joins; a one-pixel pen leaves
    // out the last point of a line, as device contexts do.
    if (d.largeurStyloP > 1) {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
        return p;
    }
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    switch (e.stylo.style) {
    case VTR_STYLO_TIRETS:
        p.setStyle(Qt::DashLine);
        break;
    case VTR_STYLO_POINTILLE:
        p.setStyle(Qt::DotLine);
        break;
    case VTR_STYLO_TIRET_POINT:
        p.setStyle(Qt::DashDotLine);
        break;
    case VTR_STYLO_TIRET_POINT_POINT:
        p.setStyle(Qt::DashDotDotLine);
        break;
    case VTR_STYLO_ALTERNE:
        // Dash lengths count in pen widths, so this is one pixel on, one off.
        p.setDashPattern({1.0, 1.0});
        break;
    default:
        break;
    }
    return p;
}

QBrush brosseQt(const EtatSurface& e) {
    const QColor c = couleurQt(e.brosse.couleur);
    switch (e.brosse.style) {
    case VTR_BROSSE_NULLE:
        return QBrush(Qt::NoBrush);
    case VTR_BROSSE_HACHUREE:
        switch (e.brosse.hachure) {
        case VTR_HACHURE_HORIZONTALE:
            return QBrush(c, Qt::HorPattern);
        case VTR_HACHURE_VERTICALE:
            return QBrush(c, Qt::VerPattern);
        // Qt's FDiagPattern falls from left to right and BDiagPattern rises.
        case VTR_HACHURE_DESCENDANTE:
            return QBrush(c, Qt::FDiagPattern);
        case VTR_HACHURE_MONTANTE:
            return QBrush(c, Qt::BDiagPattern);
        case VTR_HACHURE_CROIX:
            return QBrush(c, Qt::CrossPattern);
        default:
            return QBrush(c, Qt::DiagCrossPattern);
        }
    // Styles not named above fill solid, as unnamed hatches above become a diagonal cross.
    default:
        return QBrush(c);
    }
}

// Folds case for ASCII letters only.
bool memeNom(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        const char x = (*a >= 'A' && *a <= 'Z') ? char(*a - 'A' + 'a') : *a;
        const char y = (*b >= 'A' && *b <= 'Z') ? char(*b - 'A' + 'a') : *b;
        if (x != y) return false;
    }
    // True only if both names ended together: "Arial" against "Arial Narrow" stops at the
    // terminator and a space, which differ.
    return *a == *b;
}

} // namespace

SurfaceQt::SurfaceQt(QPainter& painter, std::optional<VtrMetriques> metriques)
    : painter_(&painter), device_(painter.device()) {
    // Without given metrics the painter's device is read, so the painter must already be active.
    metriques_ = metriques ? *metriques : metriquesDe(*device_);
    // Saved before anything is changed; the destructor and appliquerClip both count on this level
    // of the stack.
    painter_->save();
    // Tells appliquerClip whether it must stay inside a clip the caller had set.
    clipAppelant_ = painter_->hasClipping();
}

SurfaceQt::SurfaceQt(QPaintDevice& device, std::optional<VtrMetriques> metriques)
    : device_(&device) {
    metriques_ = metriques ? *metriques : metriquesDe(device);
}

SurfaceQt::~SurfaceQt() {
    // A surface that only measures has saved nothing.
    if (painter_) painter_->restore();
}

VtrMetriques SurfaceQt::metriquesDe(QPaintDevice& device) {
    VtrMetriques m;
    // Kept at 1 or more, so that a resolution can serve as a divisor.
    m.dpiX = std::max(1, device.logicalDpiX());
    m.dpiY = std::max(1, device.logicalDpiY());
    m.largeur = device.width();
    m.hauteur = device.height();
    // Other devices leave the paper and margin fields at their defaults.
    if (auto* page = dynamic_cast<QPagedPaintDevice*>(&device)) {
        // Printers and PDF writers have one resolution for both axes.
        const QPageLayout layout = page->pageLayout();
        const QRect papier = layout.fullRectPixels(m.dpiY);
        // This rectangle is measured from the sheet's corner, so its left and top are the margins.
        const QRect zone = layout.paintRectPixels(m.dpiY);
        m.papier = 1;
        m.largeurPapier = papier.width();
        m.hauteurPapier = papier.height();
        m.margeGauche = zone.left();
        m.margeHaut = zone.top();
    }
    return m;
}

QString SurfaceQt::faceQt(const VtrPolice& p) {
    static constexpr struct {
        const char* windows;
        const char* liberation;
    } kEquivalents[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    // A name outside the table goes to Qt unchanged, and Qt picks a substitute if the face is not
    // installed.
    if (p.nom[0]) {
        for (const auto& e : kEquivalents)
            if (memeNom(p.nom, e.windows)) return QString::fromLatin1(e.liberation);
        return depuis1252(std::string_view(p.nom));
    }
    // Without a name, the low four bits give the pitch and the high four the family. Fixed pitch
    // is tested first, so it wins over a roman family.
    if ((p.famille & 0x0F) == VTR_PAS_FIXE || (p.famille & 0xF0) == VTR_FAMILLE_MODERN)
        return QStringLiteral("Liberation Mono");
    if ((p.famille & 0xF0) == VTR_FAMILLE_ROMAN) return QStringLiteral("Liberation Serif");
    return QStringLiteral("Liberation Sans");
}

QFont SurfaceQt::policeQt(const VtrPolice& policeP) {
    // One font is remembered, which serves repeated measuring and drawing in the same font;
    // another description replaces it.
    if (policeConnue_ && police_ == policeP) return policeQt_;
    QFont f(faceQt(policeP));
    const std::int32_t famille = policeP.famille & 0xF0;
    // The hint guides Qt's substitute when the face is missing, by the same tests as faceQt.
    if ((policeP.famille & 0x0F) == VTR_PAS_FIXE || famille == VTR_FAMILLE_MODERN)
        f.setStyleHint(QFont::Monospace);
    else if (famille == VTR_FAMILLE_ROMAN)
        f.setStyleHint(QFont::Serif);
    else
        f.setStyleHint(QFont::SansSerif);
    // Weights outside the range are pulled in: 0 becomes 100.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(policeP.graisse, 100, 900)));
    f.setItalic(policeP.italique != 0);
    // Device contexts do not kern by default; widths must add up as measured.
    f.setKerning(false);
    // A negative height is the character height itself: -16 gives 16 pixels.
    if (policeP.hauteur < 0) {
        f.setPixelSize(std::max(1, -policeP.hauteur));
    } else {
        // A cell height: the character height that gives this ascent + descent.
        f.setPixelSize(1000);
        // Measuring at 1000 pixels keeps rounding small: if the cell there is 1150, a height of 23
        // gives 23 * 1000 / 1150 = 20. A height of 0 ends at 1 pixel.
        const QFontMetricsF fm(f, device_);
        const double cellule = fm.ascent() + fm.descent();
        f.setPixelSize(
            std::max(1, cellule > 0 ? arrondi(policeP.hauteur * 1000 / cellule) : policeP.hauteur));
    }
    policeConnue_ = true;
    police_ = policeP;
    policeQt_ = f;
    return f;
}

VtrMetriquesPolice SurfaceQt::metriquesPolicePeripherique(const VtrPolice& p) {
    const QFont f = policeQt(p);
    const QFontMetricsF fm(f, device_);
    VtrMetriquesPolice m;
    m.ascendante = arrondi(fm.ascent());
    m.descendante = arrondi(fm.descent());
    // The sum of the rounded parts, so they add up exactly: 12.4 and 3.4 give 12 + 3 = 15, not 16.
    m.hauteur = m.ascendante + m.descendante;
    // What the cell has beyond the character height: 23 less 20 leaves 3, and never below 0.
    m.interligne = std::max(0, m.hauteur - f.pixelSize());
    m.largeurMoyenne = arrondi(fm.averageCharWidth() * aspect());
    return m;
}

std::int32_t SurfaceQt::largeurTextePeripherique(const VtrPolice& p, std::string_view t) {
    if (t.empty()) return 0;
    const QFontMetricsF fm(policeQt(p), device_);
    // Uses the same displayed text, font and aspect as dessinerTexte, so that a measured width
    // matches what is drawn.
    return arrondi(fm.horizontalAdvance(texteAffiche(t)) * aspect());
}

bool SurfaceQt::lireTailleImage(std::span<const std::uint8_t> octets, VtrTaille& out) {
    // fromRawData does not copy, so the bytes must stay in place until the function returns.
    QByteArray donnees = QByteArray::fromRawData(reinterpret_cast<const char*>(octets.data()),
                                                 static_cast<qsizetype>(octets.size()));
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    // The size usually comes from the image's header, without decoding the pixels. On failure out
    // is left untouched.
    const QSize taille = lecteur.size();
    if (taille.isValid() && !taille.isEmpty()) {
        out = {taille.width(), taille.height()};
        return true;
    }
    // Some formats tell their size only once read.
    const QImage image = lecteur.read();
    if (image.isNull()) return false;
    out = {image.width(), image.height()};
    return true;
}

void SurfaceQt::appliquerClip(const Dessin& d) {
    // Nothing to do when the painter already has this clip; the rectangle matters only while
    // clipping is on.
    if (clipConnu_ && clipActif_ == d.clipActif && (!d.clipActif || clip_ == d.clip)) return;
    if (d.clipActif) {
        // Within the caller's own clip, which the saved state holds.
        if (clipAppelant_) {
            // An intersection can only shrink a clip, so the caller's clip is brought back before
            // the new one is cut from it. The save that follows keeps a level for the destructor's
            // restore.
            painter_->restore();
            painter_->save();
            painter_->setClipRect(rectQt(d.clip), Qt::IntersectClip);
        } else {
            painter_->setClipRect(rectQt(d.clip), Qt::ReplaceClip);
        }
    } else if (clipAppelant_) {
        painter_->restore();
        painter_->save();
    } else {
        // The caller had no clip, so switching clipping off returns to its state.
        painter_->setClipping(false);
    }
    clipConnu_ = true;
    clipActif_ = d.clipActif;
    clip_ = d.clip;
}

bool SurfaceQt::dessiner(const Dessin& d) {
    // Without a painter nothing is drawn, and only an image is reported as not done.
    if (!painter_) return d.genre != GenreDessin::Image;
    if (d.clipActif && (d.clip.droite <= d.clip.gauche || d.clip.bas <= d.clip.haut))
        return d.genre != GenreDessin::Image;
    // Comes before the other settings, because its restore would also bring back the old pen,
    // brush, font and modes.
    appliquerClip(d);
    const EtatSurface& e = etat();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // In opaque mode Qt fills the gaps of dashed lines and hatches with this colour.
    painter_->setBackground(couleurQt(e.couleurFond));
    painter_->setBackgroundMode(e.modeFond == VTR_FOND_OPAQUE ? Qt::OpaqueMode
                                                              : Qt::TransparentMode);
    const VtrRect& r = d.rectP;
    const QPen pen = styloQt(d, e);
    const bool avecStylo = pen.style() != Qt::NoPen;
    // A pen outlines the edges it keeps inside (left to right - 1).
    const QRect contour(r.gauche, r.haut, r.droite - r.gauche - (avecStylo ? 1 : 0),
                        r.bas - r.haut - (avecStylo ? 1 : 0));

    switch (d.genre) {
    case GenreDessin::Ligne:
    case GenreDessin::Polyligne: {
        QPolygon points;
        for (const VtrPoint& p : d.pointsP)
            if (points.isEmpty() || points.back() != QPoint(p.x, p.y))
                points.append(QPoint(p.x, p.y));
        if (points.size() < 2 || !avecStylo) return true;
        painter_->setPen(pen);
        painter_->drawPolyline(points);
        return true;
    }
    case GenreDessin::Rectangle:
        if (r.droite <= r.gauche || r.bas <= r.haut) return true;
        painter_->setPen(pen);
        painter_->setBrush(brosseQt(e));
        painter_->drawRect(contour);
        return true;
    case GenreDessin::Ellipse:
        if (r.droite <= r.gauche || r.bas <= r.haut) return true;
        painter_->setPen(pen);
        painter_->setBrush(brosseQt(e));
        painter_->drawEllipse(contour);
        return true;
    case GenreDessin::RemplirRect:
        painter_->fillRect(rectQt(r), couleurQt(d.couleur));
        return true;
    case GenreDessin::Texte:
    case GenreDessin::TexteDansRect:
        dessinerTexte(d);
        return true;
    case GenreDessin::Polygones: {
        // All the polygons share one path, so the fill rule works across them and an inner one can
        // become a hole.
        QPainterPath chemin;
        chemin.setFillRule(d.remplissage == VTR_REMPLISSAGE_ENROULE ? Qt::WindingFill
                                                                    : Qt::OddEvenFill);
        std::size_t debut = 0;
        // The counts cut up one list of points: 3 and 4 take points 0 to 2, then 3 to 6. Their sum
        // must not exceed the points given.
        for (const std::int32_t n : d.comptes) {
            QPolygon contour;
            for (std::int32_t i = 0; i < n; ++i)
                contour.append(QPoint(d.pointsP[debut + i].x, d.pointsP[debut + i].y));
            chemin.addPolygon(contour);
            chemin.closeSubpath();
            debut += static_cast<std::size_t>(n);
        }
        // The fill goes first so that the outline stays visible on top of it.
        painter_->fillPath(chemin, brosseQt(e));
        if (avecStylo) {
            painter_->setPen(pen);
            // drawPath would otherwise fill the path again with the painter's brush.
            painter_->setBrush(Qt::NoBrush);
            painter_->drawPath(chemin);
        }
        return true;
    }
    case GenreDessin::Image: {
        QImage image;
        // The bytes are decoded at each drawing, and the picture is stretched to the whole
        // rectangle.
        if (!image.loadFromData(d.octets.data(), static_cast<qsizetype>(d.octets.size())))
            return false;
        painter_->drawImage(rectQt(r), image);
        return true;
    }
    }
    return false;
}

void SurfaceQt::dessinerTexte(const Dessin& d) {
    const EtatSurface& e = etat();
    painter_->setFont(policeQt(d.policeP));
    // The opaque background is the lines' cells, as a device context fills it.
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setPen(couleurQt(e.couleurTexte));
    // Each line already carries its box and baseline, so no layout happens here.
    for (const LigneTexte& l : d.lignes) {
        if (e.modeFond == VTR_FOND_OPAQUE)
            painter_->fillRect(rectQt(l.boite), couleurQt(e.couleurFond));
        if (aspect() == 1.0) {
            // drawText with a point places the baseline there, not the top of the letters.
            painter_->drawText(QPointF(l.boite.gauche, l.ligneDeBase), texteAffiche(l.texte));
        } else {
            painter_->save();
            // Moving before scaling keeps the start in place: with a left edge of 100 and an
            // aspect of 2, the text starts at 100, not 200, and only the letters widen.
            painter_->translate(l.boite.gauche, l.ligneDeBase);
            painter_->scale(aspect(), 1.0);
            painter_->drawText(QPointF(0, 0), texteAffiche(l.texte));
            painter_->restore();
        }
    }
}

} // namespace vtr
