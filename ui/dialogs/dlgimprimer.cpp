/*
 * Lets the user pick what to print and writes the answer into the CSelectionImpression it was
 * given. The constructor builds one list row per entry, in the same order, so a row number serves
 * as the entry number in the other methods. A mode click stores the mode and greys or frees rows.
 * Options and Aide go to the plug-in of the first selected row, loaded when first needed, or else
 * to the hooks of the context. The chosen rows reach the selection when OK runs accept.
 */
#include "ui/dialogs/dlgimprimer.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/sharedlibrary.h"
#include "shell/appelsextensions.h"
#include "shell/documenthote.h"
#include "shell/texteqt.h"
#include "shell/textesimpression.h"
#include "ui/dialogs/textesimpressionui.h"

namespace vtr {

namespace {

QString nom(std::uint32_t id) {
    return QStringLiteral("c%1").arg(id);
}

// A sheet drawn upright or lying, with lines of text.
QPixmap feuille(bool paysage) {
    QPixmap p(40, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    const QRect r = paysage ? QRect(2, 9, 36, 24) : QRect(9, 2, 22, 36);
    g.fillRect(r, Qt::white);
    g.setPen(Qt::black);
    // A one-pixel pen draws one row and one column beyond the rectangle's size; without the -1 the
    // border would fall outside the white fill.
    g.drawRect(r.adjusted(0, 0, -1, -1));
    // Portrait spans y 2 to 37, so its lines fall at 7, 11 and on to 31, seven in all; landscape
    // spans 9 to 32 and gets four, at 14, 18, 22 and 26.
    for (int y = r.top() + 5; y < r.bottom() - 3; y += 4)
        g.drawLine(r.left() + 4, y, r.right() - 4, y);
    return p;
}

} // namespace

CDlgImprimer::CDlgImprimer(CSelectionImpression& selection, ContexteDlgImprimer contexte,
                           QWidget* parent)
    : QDialog(parent), m_Selection(selection), m_Contexte(std::move(contexte)) {
    setWindowTitle(ChaineImpressionUi(selection.m_Apercu ? TXT_APERCU : TXT_IMPRIMER));
    setObjectName(nom(DLG_IMPRIMER));

    m_Liste = new QListWidget(this);
    m_Liste->setObjectName(nom(IDC_LISTE_IMPRESSION));
    m_Liste->setSelectionMode(QAbstractItemView::MultiSelection);
    m_Liste->setMinimumSize(300, 300);
    for (const EntreeImpression& e : selection.GetEntrees()) {
        // Built with the list as its parent, the item is appended to the list and owned by it.
        // Sorting the list would break the match between row and entry.
        auto* item = new QListWidgetItem(depuis1252(e.titre), m_Liste);
        item->setCheckState(Qt::Unchecked);
    }

    m_Modes = new QButtonGroup(this);
    auto* modes = new QVBoxLayout;
    for (const auto& [id, mode] : {std::pair{IDC_MODE_TOUT, int(IMP_MODE_TOUT)},
                                   std::pair{IDC_MODE_SELECTION, int(IMP_MODE_SELECTION)},
                                   std::pair{IDC_MODE_VIERGE, int(IMP_MODE_VIERGE)}}) {
        auto* b = new QRadioButton(TexteImpressionUi(DLG_IMPRIMER, id), this);
        b->setObjectName(nom(id));
        // The mode itself is the button's id, so idClicked hands ChangerMode a value it can store
        // as it is.
        m_Modes->addButton(b, mode);
        modes->addWidget(b);
    }
    // button() answers null for a mode that has no radio button, and then none is checked.
    // setChecked does not emit idClicked, so ChangerMode does not run here.
    if (QAbstractButton* b = m_Modes->button(selection.m_Mode)) b->setChecked(true);

    m_Portrait = new QLabel(this);
    m_Portrait->setObjectName(nom(IDC_PORTRAIT));
    m_Portrait->setPixmap(feuille(false));
    m_Paysage = new QLabel(this);
    m_Paysage->setObjectName(nom(IDC_PAYSAGE));
    m_Paysage->setPixmap(feuille(true));
    m_Portrait->setVisible(m_Contexte.orientationImprimante != 2);
    m_Paysage->setVisible(m_Contexte.orientationImprimante == 2);
    modes->addSpacing(12);
    modes->addWidget(m_Portrait);
    modes->addWidget(m_Paysage);
    modes->addStretch();

    auto* boutons = new QVBoxLayout;
    const auto bouton = [&](std::uint32_t id) {
        auto* b = new QPushButton(TexteImpressionUi(DLG_IMPRIMER, id), this);
        b->setObjectName(nom(id));
        boutons->addWidget(b);
        return b;
    };
    QPushButton* ok = bouton(IDC_OK);
    ok->setDefault(true);
    QPushButton* annuler = bouton(IDC_ANNULER);
    boutons->addSpacing(12);
    QPushButton* options = bouton(IDC_OPTIONS);
    QPushButton* aide = bouton(IDC_AIDE);
    boutons->addStretch();

    auto* haut = new QHBoxLayout(this);
    haut->addWidget(m_Liste, 1);
    haut->addLayout(modes);
    haut->addLayout(boutons);

    connect(ok, &QPushButton::clicked, this, &CDlgImprimer::accept);
    connect(annuler, &QPushButton::clicked, this, &CDlgImprimer::reject);
    connect(options, &QPushButton::clicked, this, &CDlgImprimer::Options);
    connect(aide, &QPushButton::clicked, this, &CDlgImprimer::Aide);
    connect(m_Modes, &QButtonGroup::idClicked, this, &CDlgImprimer::ChangerMode);
    // The check marks copy the selection, and accept reads the selection, not the marks. Setting a
    // mark leaves the selection alone, so this handler does not trigger itself.
    connect(m_Liste, &QListWidget::itemSelectionChanged, this, [this] {
        for (int i = 0; i < m_Liste->count(); ++i) {
            QListWidgetItem* item = m_Liste->item(i);
            const bool coche = item->isSelected() && (item->flags() & Qt::ItemIsEnabled);
            item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
        }
    });
    MettreAJourLignes();
}

CDlgImprimer::~CDlgImprimer() = default;

// The mode is stored at once, without waiting for OK, because the greying that follows is asked of
// the selection object itself.
void CDlgImprimer::ChangerMode(int mode) {
    m_Selection.m_Mode = mode;
    MettreAJourLignes();
}

void CDlgImprimer::MettreAJourLignes() {
    for (int i = 0; i < m_Liste->count(); ++i) {
        QListWidgetItem* item = m_Liste->item(i);
        const bool active = m_Selection.IsActive(i);
        Qt::ItemFlags f = item->flags();
        f.setFlag(Qt::ItemIsEnabled, active);
        f.setFlag(Qt::ItemIsSelectable, active);
        item->setFlags(f);
        // A greyed row loses its mark; a row that is served again takes its mark from whether it
        // is still selected.
        if (!active) item->setCheckState(Qt::Unchecked);
        else item->setCheckState(item->isSelected() ? Qt::Checked : Qt::Unchecked);
    }
}

void CDlgImprimer::accept() {
    for (int i = 0; i < m_Liste->count(); ++i) {
        QListWidgetItem* item = m_Liste->item(i);
        m_Selection.Choisir(i, item->isSelected() && (item->flags() & Qt::ItemIsEnabled));
    }
    m_Selection.RetirerInactives();
    QDialog::accept();
}

// The first selected row alone decides: with a built-in row and a plug-in row both selected, the
// built-in one comes first and the answer is -1.
int CDlgImprimer::LigneExtension() const {
    for (int i = 0; i < m_Liste->count(); ++i)
        if (m_Liste->item(i)->isSelected()) return i >= NB_ENTREES_INTEGREES ? i : -1;
    return -1;
}

// Loads the plug-in once and keeps its handle in the entry; CTravailImpression::Liberer gives it
// back later. Null when the load fails, or when nothing is loaded yet and the context has no
// appels or no hote.
SharedLibrary* CDlgImprimer::Charger(EntreeImpression& e) {
    if (!e.handle && m_Contexte.appels && m_Contexte.hote)
        e.handle = m_Contexte.appels->ChargerPrint(*m_Contexte.hote, e.bibliotheque);
    return e.handle;
}

void CDlgImprimer::Options() {
    const int ligne = LigneExtension();
    if (ligne < 0) {
        if (m_Contexte.optionsStyles) m_Contexte.optionsStyles(this);
        return;
    }
    EntreeImpression& e = m_Selection.GetEntrees()[static_cast<std::size_t>(ligne)];
    if (!Charger(e)) return;
    e.requete.phase = IMP_OPTIONS;
    e.requete.mode = static_cast<std::uint8_t>(m_Selection.m_Mode);
    // The plug-in gets the window as an opaque pointer that must hold the address of the QWidget
    // base, hence the static_cast before the reinterpret_cast.
    m_Contexte.appels->AppelerPrint(*m_Contexte.hote, e.handle,
                                    reinterpret_cast<VtrFenetre*>(static_cast<QWidget*>(this)),
                                    &e.requete);
    if (parentWidget()) parentWidget()->window()->update();
}

void CDlgImprimer::Aide() {
    const int ligne = LigneExtension();
    if (ligne >= 0) {
        EntreeImpression& e = m_Selection.GetEntrees()[static_cast<std::size_t>(ligne)];
        if (Charger(e)) {
            e.requete.phase = IMP_AIDE;
            e.requete.sortie = e.requete.attributs = nullptr;
            // A non-zero answer ends the request here; zero, like a failed load, falls through to
            // the dialog's own help.
            if (m_Contexte.appels->AppelerPrint(
                    *m_Contexte.hote, e.handle,
                    reinterpret_cast<VtrFenetre*>(static_cast<QWidget*>(this)), &e.requete) != 0)
                return;
        }
    }
    if (m_Contexte.aide) m_Contexte.aide(this);
}

} // namespace vtr
