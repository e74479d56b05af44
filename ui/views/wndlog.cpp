/*
 * Keeps one messages window per document in a static map and fills its list from the document's
 * lines. SynchroniserMessages drives it: it destroys the window when the lines are gone, otherwise
 * creates or refills it. Recharger stores a reference with each row; the delegate reads it back to
 * colour the row, and OnSelchangeListe decodes it to choose what to show. m_Recharge silences the
 * selection handler during a refill. Destruction takes the window out of the map first and deletes
 * it later, from the event loop.
 */
#include "ui/views/wndlog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <charconv>
#include <map>

#include "model/docvantrel.h"
#include "model/fichierini.h"
#include "model/interfacemodele.h"
#include "model/selectionvue.h"
#include "shell/texteqt.h"

namespace vtr::vues {

namespace {

constexpr std::uint32_t GRIS_AUTRE_TOURNOI = 0xCCCCCC;
constexpr int ROLE_MOT = Qt::UserRole;
constexpr int ROLE_OCTET = Qt::UserRole + 1;

// Red is in the low byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
QColor Couleur(std::uint32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The key is only compared as an address, so DetruireFenetreMessages has to run before the
// document is freed. The QPointer turns null if Qt deletes the window with its owner, and
// SynchroniserMessages then replaces the entry.
std::map<const CDocVantrel*, QPointer<CWndLog>>& Fenetres() {
    static std::map<const CDocVantrel*, QPointer<CWndLog>> fenetres;
    return fenetres;
}

// Paints the whole row without the base class, so the event's colour fills the background. A
// selected row takes the palette's highlight instead.
class CDelegueMessages : public QStyledItemDelegate {
public:
    explicit CDelegueMessages(CListeMessages& liste) : QStyledItemDelegate(&liste), m_Liste(liste) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPalette& pal = option.palette;
        QColor fond, texte;
        if (option.state & QStyle::State_Selected) {
            fond = pal.color(QPalette::Highlight);
            texte = pal.color(QPalette::HighlightedText);
        } else {
            fond = Couleur(m_Liste.CouleurFond(m_Liste.GetReference(index.row())));
            texte = pal.color(QPalette::Text);
        }
        p->fillRect(option.rect, fond);
        p->setPen(texte);
        p->setFont(option.font);
        const QString t = index.data(Qt::DisplayRole).toString();
        // Tabs expanded, one line, no prefix processing.
        QTextOption o;
        o.setWrapMode(QTextOption::NoWrap);
        o.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        o.setTabStopDistance(8 * option.fontMetrics.horizontalAdvance(QLatin1Char('x')));
        p->drawText(QRectF(option.rect.adjusted(2, 0, -2, 0)), t, o);
        if ((option.state & QStyle::State_HasFocus) && !option.rect.isEmpty()) {
            p->setPen(QPen(texte, 1, Qt::DotLine));
            // One pixel less each way, because drawRect with a one-pixel pen draws its right and
            // bottom lines just outside the rectangle.
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(CListeMessages::HAUTEUR_LIGNE);
        return s;
    }

private:
    CListeMessages& m_Liste;
};

} // namespace

// ---- CListeMessages ----

CListeMessages::CListeMessages(const CDocVantrel& document, QWidget* parent)
    : QListWidget(parent), m_Document(document) {
    setObjectName(QStringLiteral("liste%1").arg(CWndLog::ID_LISTE));
    setItemDelegate(new CDelegueMessages(*this));
    // Holds because the delegate's sizeHint gives every row the same height.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The reference is kept as a 32-bit word and a byte under two item roles. A row outside the list
// has no item and yields a default reference.
ReferenceMessage CListeMessages::GetReference(int ligne) const {
    const QListWidgetItem* it = item(ligne);
    if (!it) return {};
    return ReferenceMessage(it->data(ROLE_MOT).toUInt(),
                            static_cast<std::uint8_t>(it->data(ROLE_OCTET).toUInt()));
}

void CListeMessages::SetReference(int ligne, const ReferenceMessage& reference) {
    QListWidgetItem* it = item(ligne);
    if (!it) return;
    it->setData(ROLE_MOT, reference.GetMot());
    it->setData(ROLE_OCTET, reference.GetOctet());
}

std::uint32_t CListeMessages::CouleurFond(const ReferenceMessage& r) const {
    // A position of 4 or more names no open tournament, so never this one.
    const int position = r.GetPosition();
    const int ici = m_Document.GetIndexDocument();
    if (position >= 4 || position != ici) return GRIS_AUTRE_TOURNOI;
    const CEpreuve* epreuve = r.GetEpreuve() == ReferenceMessage::EPREUVE_AUCUNE
                                  ? nullptr
                                  : m_Document.GetEpreuve(r.GetEpreuve());
    // No event named, or one that no longer exists: the normal list background, packed in the byte
    // order that Couleur unpacks.
    if (!epreuve) {
        const QColor c = palette().color(QPalette::Base);
        return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
               static_cast<std::uint32_t>(c.blue()) << 16;
    }
    return epreuve->m_Couleur;
}

// ---- CWndLog ----

CWndLog::CWndLog(CDocVantrel& document, QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_Document(document) {
    // Closing only hides the window; DetruireFenetreMessages deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(depuis1252(document.GetMessages().GetTitre()));
    m_Liste = new CListeMessages(document, this);
    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    couche->addWidget(m_Liste);
    connect(m_Liste, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (!m_Recharge) OnSelchangeListe(ligne);
    });
    // Placed on a screen: a rectangle off every screen moves onto the primary one.
    QRect r = LirePlacement();
    bool visible = false;
    for (const QScreen* s : QGuiApplication::screens())
        visible = visible || s->availableGeometry().intersects(r);
    // Only the corner moves; the stored size is kept.
    if (!visible && QGuiApplication::primaryScreen())
        r.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    setGeometry(r);
}

CWndLog::~CWndLog() = default;

QRect CWndLog::LirePlacement() {
    CFichierIni ini(InterfaceModele().GetCheminParametres(), "Window");
    const std::string texte = ini.GetChaine("Log");
    if (texte.size() > 10) {
        int v[4] = {};
        const char* p = texte.data();
        const char* fin = texte.data() + texte.size();
        int n = 0;
        for (; n < 4; ++n) {
            // std::from_chars does not skip blanks, so they are passed by hand on both sides of a
            // number. A missing comma, a non-number or an overflow leaves n below 4, and the
            // default rectangle is returned.
            while (p < fin && *p == ' ')
                ++p;
            const auto r = std::from_chars(p, fin, v[n]);
            if (r.ec != std::errc()) break;
            p = r.ptr;
            while (p < fin && *p == ' ')
                ++p;
            if (n < 3) {
                if (p >= fin || *p != ',') break;
                ++p;
            }
        }
        // The position may be negative, as on a screen left of the primary one; width and height
        // must lie in 1 to 32767.
        if (n == 4 && v[2] > 0 && v[3] > 0 && v[2] <= 32767 && v[3] <= 32767)
            return QRect(v[0], v[1], v[2], v[3]);
    }
    return QRect(30, 50, 300, 200);
}

void CWndLog::EnregistrerPlacement() {
    // Skipped so that the last normal placement stays in the settings.
    if (isMinimized() || isMaximized()) return;
    const QRect r = geometry();
    CFichierIni ini(InterfaceModele().GetCheminParametres(), "Window");
    const std::string texte = std::to_string(r.x()) + "," + std::to_string(r.y()) + "," +
                              std::to_string(r.width()) + "," + std::to_string(r.height());
    ini.EcrireChaine("Log", std::string_view(texte));
}

// Clearing, adding and reselecting all change the current row, and m_Recharge keeps that from
// moving the other views. The selection is restored by row number, not by line, and is dropped
// when the list has become too short.
void CWndLog::Recharger() {
    m_Recharge = true;
    const int courante = m_Liste->currentRow();
    m_Liste->Vider();
    const CLignesMessages& lignes = m_Document.GetMessages();
    for (int i = 0; i < lignes.GetNbLignes(); ++i) {
        const LigneMessage* l = lignes.GetLigne(i);
        m_Liste->addItem(depuis1252(l->m_Texte));
        m_Liste->SetReference(i, l->m_Reference);
    }
    if (courante >= 0 && courante < m_Liste->count()) m_Liste->setCurrentRow(courante);
    m_Recharge = false;
}

void CWndLog::OnSelchangeListe(int ligne) {
    if (ligne < 0 || ligne >= m_Liste->count()) return;
    const ReferenceMessage r = m_Liste->GetReference(ligne);
    const int position = r.GetPosition();
    if (position >= 4 || position != m_Document.GetIndexDocument()) return;
    const int joueur = ReferenceMessage::Decoder(r.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN);
    int epreuve = ReferenceMessage::Decoder(r.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE);
    int tableau = ReferenceMessage::Decoder(r.GetTableau(), ReferenceMessage::TABLEAU_AUCUN);
    int boite = ReferenceMessage::Decoder(r.GetBoite(), ReferenceMessage::BOITE_AUCUNE);
    // A place that went since the line was written is not followed.
    const bool joueurValide = joueur >= 0 && m_Document.GetJoueur(joueur);
    // Each level depends on the one above: a lost event also drops the draw, and a lost draw drops
    // the box. The tests short-circuit, so no lookup is made under a negative parent.
    if (epreuve >= 0 && !m_Document.GetEpreuve(epreuve)) epreuve = -1;
    if (epreuve < 0 || !m_Document.GetTableau(epreuve, tableau)) tableau = -1;
    if (tableau < 0 || !m_Document.GetBoite(epreuve, tableau, boite)) boite = -1;
    IInterfaceModele& ui = InterfaceModele();
    const auto montrer = [&](std::uint32_t genre, int a, int b, int c) {
        ui.AfficherSelection(m_Document, SelectionVue{genre, a, b, c});
    };
    // A line naming neither player nor event still refreshes the views; one whose event has gone,
    // with no valid player, changes nothing.
    if (epreuve < 0) {
        if (joueurValide) montrer(SELECTION_JOUEURS, joueur, -1, -1);
        if (!joueurValide && r.GetEpreuve() != ReferenceMessage::EPREUVE_AUCUNE) return;
    } else {
        // Up to two selections are sent, the player going before the schedule. Player 12 with
        // event 2, draw 0 and box 5 shows player 12, then box 5 in its draw; without the player, a
        // box with a date shows in the schedule first.
        if (joueurValide)
            montrer(SELECTION_JOUEURS, joueur, -1, -1);
        else if (boite >= 0 && m_Document.GetBoite(epreuve, tableau, boite)->m_Date.GetValeur() != 0)
            montrer(SELECTION_PLANNING, epreuve, tableau, boite);
        if (boite >= 0)
            montrer(SELECTION_TABLEAU, epreuve, tableau, boite);
        else
            montrer(SELECTION_EPREUVES, epreuve, tableau, -1);
    }
    ui.MettreAJourVues(m_Document, 0);
}

void CWndLog::closeEvent(QCloseEvent* e) {
    // Closing the window is the end of its lines, as destroying it was.
    e->accept();
    EnregistrerPlacement();
    // The window may be deleted while FermerMessages runs; the QPointer then reads null and hide()
    // is not called on a dead object.
    QPointer<CWndLog> moi(this);
    m_Document.FermerMessages();
    if (moi) hide();
}

// ---- The windows of the tournaments ----

CWndLog* FenetreMessages(const CDocVantrel& document) {
    const auto it = Fenetres().find(&document);
    return it == Fenetres().end() ? nullptr : it->second.data();
}

void DetruireFenetreMessages(const CDocVantrel& document) {
    const auto it = Fenetres().find(&document);
    if (it == Fenetres().end()) return;
    // Copied before erase, which invalidates the iterator. With the entry gone first, a lookup
    // during the rest of the teardown finds no window.
    QPointer<CWndLog> f = it->second;
    Fenetres().erase(it);
    if (!f) return;
    if (f->isVisible()) f->EnregistrerPlacement();
    // Gone with its tournament: nothing of it reaches the document again.
    f->Liste()->blockSignals(true);
    f->hide();
    // Deferred, so a method of the window still on the call stack can finish.
    f->deleteLater();
}

CWndLog* SynchroniserMessages(CDocVantrel& document, QWidget* proprietaire) {
    if (!document.GetMessages().Existe()) {
        DetruireFenetreMessages(document);
        return nullptr;
    }
    CWndLog* f = FenetreMessages(document);
    if (!f) {
        f = new CWndLog(document, proprietaire);
        // Registered before it is filled and shown, so FenetreMessages already finds it during
        // those calls.
        Fenetres()[&document] = f;
        f->Recharger();
        f->show();
        return f;
    }
    f->Recharger();
    return f;
}

} // namespace vtr::vues
