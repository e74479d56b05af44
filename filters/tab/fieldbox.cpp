/*
 * Shows a record layout as columns over up to three sample lines and lets the mouse, the keys or
 * numbered messages change it. Positions and widths are kept in characters; painting and hit
 * testing both turn them into pixels with the width of one character and the value of the scroll
 * bar, so the two must keep the same arithmetic. A selected column and a range of characters
 * exclude each other, and a range exists only while the separator is zero, which stands for the
 * fixed layout. Operations that change widths or the number of columns also recompute the scroll
 * range.
 */
#include "filters/tab/fieldbox.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/codepage.h"

namespace vtr::filtretab {

namespace {

// The sample and the names of the kinds are Windows-1252 bytes, so an accented letter has to pass
// through UTF-8 before Qt can draw it.
QString Q(std::string_view t) {
    return QString::fromStdString(vtr::cp1252ToUtf8(t));
}

} // namespace

CFieldBox::CFieldBox(QWidget* parent) : QAbstractScrollArea(parent) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::TypeWriter);
    f.setPixelSize(13);
    f.setWeight(QFont::Normal);
    setFont(f);
    // The painter takes its font from the viewport while the measurements use this widget's font;
    // both must be the same or the text drifts away from the column edges.
    viewport()->setFont(f);
    viewport()->setCursor(Qt::ArrowCursor);
    // Moves are needed without a button held, since the cursor changes as it passes over a column
    // edge in the header.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(1);
    // The drawing origin is read from the scroll bar at each paint, so a new value only needs a
    // repaint.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

int CFieldBox::LargeurCaractere() const {
    // One letter is enough to measure because the font has a fixed pitch. The floor of 1 matters
    // as the result is used as a divisor.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
}
int CFieldBox::HauteurEntete() const {
    return fontMetrics().height() + 4;
}

// Sums the widths of the columns before this one. An index equal to the number of columns gives
// the total width, and DebutColonne(i + 1) is the right edge of column i.
int CFieldBox::DebutColonne(int colonne) const {
    int x = 0;
    for (int i = 0; i < colonne && i < GetNbColonnes(); ++i)
        x += colonnes_[static_cast<std::size_t>(i)].largeur;
    return x;
}

int CFieldBox::LargeurTotale() const {
    return DebutColonne(GetNbColonnes());
}

QSize CFieldBox::sizeHint() const {
    // Leaves room for 60 characters and for the three sample lines that SetEchantillon keeps at
    // most.
    return QSize(60 * LargeurCaractere(), HauteurEntete() + 3 * fontMetrics().height() + 30);
}

int CFieldBox::Envoyer(int message, int a, int b) {
    switch (message) {
    case FB_GETSEL:
        return GetSelection();
    case FB_SETSEL:
        SetSelection(a);
        return 0;
    case FB_GETCOUNT:
        return GetNbColonnes();
    case FB_SETTYPE:
        SetGenre(a, b);
        return 0;
    case FB_GETTYPE:
        return GetGenre(a);
    case FB_ADDFIELD:
        AjouterColonne(a, b);
        return 0;
    case FB_INSERTFIELD:
        // Two values share the first argument: position x 256 + width. With a = 522 the column
        // goes in at position 2 with a width of 10, so a width sent this way must stay below 256.
        return InsererColonne(a / 256, a % 256, b);
    case FB_DELETEFIELD:
        SupprimerColonne(a);
        return 0;
    case FB_RESETCONTENT:
        SupprimerTout();
        return 0;
    case FB_SETWIDTH:
        SetLargeur(a, b);
        return 0;
    case FB_GETWIDTH:
        return GetLargeur(a);
    case FB_SETSCROLL:
        AjusterDefilement(a);
        return 0;
    case FB_GETRANGE:
        return GetPlage();
    case FB_SETRANGE:
        SetPlage(a, b);
        return 0;
    case FB_SETSEPARATOR:
        SetSeparateur(static_cast<char>(a));
        return 0;
    case FB_GETSEPARATOR:
        // Going through unsigned char keeps a separator above 127 positive; it can't be mistaken
        // for the -1 of an unknown message.
        return static_cast<unsigned char>(GetSeparateur());
    case FB_ENSUREVISIBLE:
        MontrerColonne(a);
        return 0;
    default:
        return -1;
    }
}

// The callback may be left unset. It runs synchronously, after the new state is stored, so it can
// read the selection and the range at once.
void CFieldBox::Notifier() {
    viewport()->update();
    if (selectionChangee) selectionChangee();
}

void CFieldBox::SetSelection(int colonne) {
    // An index outside the columns means no selection, kept as -1. The callback runs even when the
    // selection stays the same.
    selection_ = colonne >= 0 && colonne < GetNbColonnes() ? colonne : -1;
    plageDebut_ = plageFin_ = -1;
    if (selection_ >= 0) MontrerColonne(selection_);
    Notifier();
}

void CFieldBox::SetGenre(int colonne, int genre) {
    if (colonne < 0 || colonne >= GetNbColonnes()) return;
    colonnes_[static_cast<std::size_t>(colonne)].genre = genre;
    viewport()->update();
}

int CFieldBox::GetGenre(int colonne) const {
    return colonne >= 0 && colonne < GetNbColonnes()
               ? colonnes_[static_cast<std::size_t>(colonne)].genre
               : -1;
}

void CFieldBox::AjouterColonne(int largeur, int genre) {
    // 255 is the position that stands for the end.
    InsererColonne(255, largeur, genre);
}

int CFieldBox::InsererColonne(int position, int largeur, int genre) {
    if (colonnes_.size() >= kColonnesMax) return -1;
    // Positions that are negative, past the last column or from 255 up all append. The position
    // returned is the one really used.
    if (position < 0 || position >= 255 || position > GetNbColonnes()) position = GetNbColonnes();
    // A column keeps a width of at least 1, otherwise it would have no character to click on.
    colonnes_.insert(colonnes_.begin() + position, Colonne{genre, std::max(1, largeur)});
    AjusterDefilement(LargeurTotale());
    viewport()->update();
    return position;
}

void CFieldBox::SupprimerColonne(int colonne) {
    if (colonne < 0 || colonne >= GetNbColonnes()) return;
    colonnes_.erase(colonnes_.begin() + colonne);
    // Keeps the index valid: with four columns and the last selected, deleting one moves the
    // selection from 3 to 2. Deleting the only column gives -1. The callback is not run here.
    if (selection_ >= GetNbColonnes()) selection_ = GetNbColonnes() - 1;
    AjusterDefilement(LargeurTotale());
    viewport()->update();
}

void CFieldBox::SupprimerTout() {
    colonnes_.clear();
    selection_ = -1;
    plageDebut_ = plageFin_ = -1;
    AjusterDefilement(0);
    viewport()->update();
}

void CFieldBox::SetColonnes(const std::vector<Colonne>& colonnes) {
    colonnes_ = colonnes;
    // The limit InsererColonne enforces holds here too; the surplus columns at the end are
    // dropped.
    if (colonnes_.size() > kColonnesMax) colonnes_.resize(kColonnesMax);
    selection_ = -1;
    AjusterDefilement(LargeurTotale());
    viewport()->update();
}

void CFieldBox::SetLargeur(int colonne, int largeur) {
    if (colonne < 0 || colonne >= GetNbColonnes()) return;
    colonnes_[static_cast<std::size_t>(colonne)].largeur = std::max(1, largeur);
    AjusterDefilement(LargeurTotale());
    viewport()->update();
}

int CFieldBox::GetLargeur(int colonne) const {
    return colonne >= 0 && colonne < GetNbColonnes()
               ? colonnes_[static_cast<std::size_t>(colonne)].largeur
               : 0;
}

// The scroll range covers the longer of the layout and the sample, plus one character so that the
// last edge stays visible. With 60 characters of columns, a sample line of 80 and 40 visible, the
// maximum is 81 - 40 = 41.
void CFieldBox::AjusterDefilement(int largeurTotale) {
    int longueurEchantillon = 0;
    for (auto& l : lignes_)
        longueurEchantillon = std::max(longueurEchantillon, static_cast<int>(l.size()));
    const int visibles = std::max(1, viewport()->width() / LargeurCaractere());
    const int total = std::max(largeurTotale, longueurEchantillon) + 1;
    horizontalScrollBar()->setRange(0, std::max(0, total - visibles));
    horizontalScrollBar()->setPageStep(visibles);
}

int CFieldBox::GetPlage() const {
    if (separateur_ != 0 || plageDebut_ < 0) return -1;
    // The range [3, 10) gives 3 + 10 x 65536 = 655363.
    return plageDebut_ + plageFin_ * 65536;
}

void CFieldBox::SetPlage(int debut, int fin) {
    if (separateur_ != 0) return;
    // The bounds may come in either order and a negative start is raised to 0: (9, 4) becomes [4,
    // 9). Equal bounds leave no range, and the selected column is dropped in each case.
    plageDebut_ = std::max(0, std::min(debut, fin));
    plageFin_ = std::max(debut, fin);
    if (plageFin_ <= plageDebut_) plageDebut_ = plageFin_ = -1;
    selection_ = -1;
    Notifier();
}

void CFieldBox::SetSeparateur(char separateur) {
    separateur_ = separateur;
    // Character positions have no meaning once the fields are separated, so the range goes.
    if (separateur_ != 0) plageDebut_ = plageFin_ = -1;
    viewport()->update();
}

void CFieldBox::MontrerColonne(int colonne) {
    if (colonne < 0 || colonne >= GetNbColonnes()) return;
    const int visibles = std::max(1, viewport()->width() / LargeurCaractere());
    const int debut = DebutColonne(colonne), fin = debut + GetLargeur(colonne);
    QScrollBar* b = horizontalScrollBar();
    // Scrolls only as far as needed. With 40 characters visible from 0, a column [50, 60) scrolls
    // to 20, its end at the right border; a column [50, 100), wider than the view, scrolls to 50
    // so that its start is shown.
    if (debut < b->value())
        b->setValue(debut);
    else if (fin > b->value() + visibles)
        b->setValue(std::min(debut, fin - visibles));
}

void CFieldBox::SetEchantillon(const std::string& texte) {
    std::string t = texte.substr(0, 255);
    lignes_.clear();
    std::size_t debut = 0;
    while (debut <= t.size() && lignes_.size() < 3) {
        std::size_t fin = t.find_first_of("\r\n", debut);
        if (fin == std::string::npos) fin = t.size();
        // An empty stretch is kept only at the end of the text, so blank lines between others
        // don't use up one of the three places.
        if (fin > debut || fin == t.size()) lignes_.push_back(t.substr(debut, fin - debut));
        if (fin == t.size()) break;
        debut = fin + 1;
        // The two characters of a CR LF pair count as one line break.
        if (debut < t.size() && t[debut - 1] == '\r' && t[debut] == '\n') ++debut;
    }
    setWindowTitle(Q(t));
    AjusterDefilement(LargeurTotale());
    viewport()->update();
}

int CFieldBox::CaractereEn(int x) const {
    // With characters 8 pixels wide and the view scrolled by 3, x = 20 gives (20 + 24) / 8 = 5. A
    // drag beyond the left border can make x negative, hence the floor.
    return std::max(0,
                    (x + horizontalScrollBar()->value() * LargeurCaractere()) / LargeurCaractere());
}

int CFieldBox::ColonneEn(int caractere) const {
    int x = 0;
    for (int i = 0; i < GetNbColonnes(); ++i) {
        x += colonnes_[static_cast<std::size_t>(i)].largeur;
        if (caractere < x) return i;
    }
    // Past the right edge of the last column there is nothing to select.
    return -1;
}

// The column whose right edge lies within 1 pixel left or 2 pixels right.
int CFieldBox::BordEn(int x) const {
    const int cw = LargeurCaractere(), origine = horizontalScrollBar()->value() * cw;
    for (int i = 0; i < GetNbColonnes(); ++i) {
        const int bord = DebutColonne(i + 1) * cw - origine;
        if (x >= bord - 1 && x <= bord + 2) return i;
    }
    return -1;
}

void CFieldBox::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int cw = LargeurCaractere(), hh = HauteurEntete(), lh = fontMetrics().height();
    const int origine = horizontalScrollBar()->value() * cw;
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
    p.fillRect(QRect(0, 0, viewport()->width(), hh), pal.color(QPalette::Button));
    p.setPen(pal.color(QPalette::ButtonText));
    for (int i = 0; i < GetNbColonnes(); ++i) {
        const int x = DebutColonne(i) * cw - origine, w = GetLargeur(i) * cw;
        p.drawText(QRect(x + 2, 0, w - 3, hh), Qt::AlignVCenter | Qt::AlignLeft,
                   Q(NomGenre(GetGenre(i))));
    }
    p.setPen(pal.color(QPalette::Text));
    for (std::size_t l = 0; l < lignes_.size(); ++l) {
        const int y = hh + 2 + static_cast<int>(l) * lh;
        // In the fixed layout the whole line is drawn at once, since its characters already fall
        // under their columns.
        if (separateur_ == 0) {
            p.drawText(QPoint(-origine, y + fontMetrics().ascent()), Q(lignes_[l]));
            continue;
        }
        std::size_t debut = 0;
        // The comparison accepts debut equal to the size, which is an empty field after a final
        // separator.
        for (int i = 0; i < GetNbColonnes() && debut <= lignes_[l].size(); ++i) {
            std::size_t fin = lignes_[l].find(separateur_, debut);
            if (fin == std::string::npos) fin = lignes_[l].size();
            const int x = DebutColonne(i) * cw - origine;
            p.save();
            // A field longer than its column must not run over the next one; the clip is undone by
            // the restore below.
            p.setClipRect(QRect(x, hh, GetLargeur(i) * cw, viewport()->height()));
            p.drawText(QPoint(x, y + fontMetrics().ascent()),
                       Q(lignes_[l].substr(debut, fin - debut)));
            p.restore();
            debut = fin + 1;
        }
    }
    p.setPen(pal.color(QPalette::Mid));
    for (int i = 0; i < GetNbColonnes(); ++i) {
        const int x = DebutColonne(i + 1) * cw - origine;
        p.drawLine(x, 0, x, viewport()->height());
    }
    p.drawLine(0, hh, viewport()->width(), hh);
    QRect inverse;
    if (selection_ >= 0)
        inverse = QRect(DebutColonne(selection_) * cw - origine, 0, GetLargeur(selection_) * cw,
                        viewport()->height());
    else if (plageDebut_ >= 0)
        inverse = QRect(plageDebut_ * cw - origine, 0, (plageFin_ - plageDebut_) * cw,
                        viewport()->height());
    if (!inverse.isNull()) {
        // XOR with white inverts what is already drawn, so this has to come after the text and the
        // lines.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(inverse, Qt::white);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (hasFocus()) {
            p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(inverse.adjusted(0, 0, -1, -1));
        }
    }
}

void CFieldBox::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (e->button() != Qt::LeftButton) return;
    const QPoint pos = e->position().toPoint();
    // An edge grabbed in the header starts a resize and leaves the selection alone. The drag
    // anchor stays at -1, so the same drag can't also make a range.
    if (pos.y() < HauteurEntete() && (redimensionnee_ = BordEn(pos.x())) >= 0) return;
    ancreGlisse_ = CaractereEn(pos.x());
    glisse_ = false;
    const int colonne = ColonneEn(ancreGlisse_);
    selection_ = colonne;
    plageDebut_ = plageFin_ = -1;
    Notifier();
}

void CFieldBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (redimensionnee_ >= 0 && (e->buttons() & Qt::LeftButton)) {
        // Half a character is added so that the edge snaps to the nearest boundary: at 8 pixels
        // and no scroll, x = 43 gives 5 and x = 44 gives 6.
        const int bord = CaractereEn(pos.x() + LargeurCaractere() / 2);
        SetLargeur(redimensionnee_, bord - DebutColonne(redimensionnee_));
        return;
    }
    const bool surBord = pos.y() < HauteurEntete() && BordEn(pos.x()) >= 0;
    viewport()->setCursor(surBord ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (separateur_ == 0 && ancreGlisse_ >= 0 && (e->buttons() & Qt::LeftButton)) {
        const int ici = CaractereEn(pos.x());
        // A range begins only once the mouse leaves the character pressed, so a plain click stays
        // a column selection. After that, coming back to it gives a range of one character.
        if (ici == ancreGlisse_ && !glisse_) return;
        glisse_ = true;
        plageDebut_ = std::min(ancreGlisse_, ici);
        // The end is exclusive: dragging from character 5 back to 2 gives [2, 6).
        plageFin_ = std::max(ancreGlisse_, ici) + 1;
        selection_ = -1;
        Notifier();
    }
}

void CFieldBox::mouseReleaseEvent(QMouseEvent*) {
    redimensionnee_ = -1;
    ancreGlisse_ = -1;
}

void CFieldBox::keyPressEvent(QKeyEvent* e) {
    const int n = GetNbColonnes();
    if (n == 0) return QAbstractScrollArea::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Home:
        SetSelection(0);
        break;
    case Qt::Key_End:
        SetSelection(n - 1);
        break;
    case Qt::Key_Left:
        // Without a selection, -1, both arrows lead to the first column.
        SetSelection(std::max(0, selection_ - 1));
        break;
    case Qt::Key_Right:
        SetSelection(std::min(n - 1, selection_ + 1));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(e);
    }
}

void CFieldBox::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The number of visible characters depends on the width of the viewport, and the scroll range
    // on that number.
    AjusterDefilement(LargeurTotale());
}

} // namespace vtr::filtretab
