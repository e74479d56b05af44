/*
 * Shows recorded pages one at a time and lets the user print or close. The dialog owns the pages
 * and the current index, VueFeuille draws from references to both, and each move goes through
 * AllerA, which bounds the index, updates the buttons and the counter and asks for a repaint.
 * Printing itself is left to the caller, who is told by m_Imprimer and the accepted result.
 */
#include "ui/dialogs/apercuimpression.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/sortieimpression.h"
#include "shell/textesimpression.h"
#include "ui/dialogs/textesimpressionui.h"

namespace vtr {

namespace {

// The current page on a grey ground.
class VueFeuille : public QWidget {
public:
    explicit VueFeuille(const std::vector<std::unique_ptr<SurfaceEnregistree>>& pages,
                        const int& page, QWidget* parent)
        : QWidget(parent), m_Pages(pages), m_Page(page) {
        setObjectName(QStringLiteral("feuille"));
        setMinimumSize(300, 400);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        // With no page, or an index out of range, the grey ground is all that is drawn.
        if (m_Page < 0 || m_Page >= static_cast<int>(m_Pages.size())) return;
        RejouerPage(*m_Pages[static_cast<std::size_t>(m_Page)], p, rect().adjusted(12, 12, -12, -12));
    }

private:
    // References, not copies: the sheet follows the dialog's index without being told, and both
    // must last as long as it paints.
    const std::vector<std::unique_ptr<SurfaceEnregistree>>& m_Pages;
    const int& m_Page;
};

} // namespace

CApercuImpression::CApercuImpression(std::vector<std::unique_ptr<SurfaceEnregistree>> pages,
                                     QWidget* parent)
    : QDialog(parent), m_Pages(std::move(pages)) {
    setWindowTitle(ChaineImpressionUi(TXT_APERCU));
    setObjectName(QStringLiteral("apercu"));
    const auto bouton = [&](std::uint32_t id) {
        auto* b = new QPushButton(TexteImpressionUi(DLG_APERCU, id), this);
        b->setObjectName(QStringLiteral("c%1").arg(id));
        // Otherwise Qt would let Enter press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* imprimer = bouton(ID_APERCU_IMPRIMER);
    m_Precedente = bouton(ID_APERCU_PRECEDENTE);
    m_Suivante = bouton(ID_APERCU_SUIVANTE);
    QPushButton* fermer = bouton(ID_APERCU_FERMER);
    m_Numero = new QLabel(this);
    m_Numero->setObjectName(QStringLiteral("numero"));
    auto* barre = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{imprimer, m_Precedente, m_Suivante, fermer})
        barre->addWidget(w);
    barre->addStretch();
    barre->addWidget(m_Numero);
    m_Feuille = new VueFeuille(m_Pages, m_Page, this);
    auto* v = new QVBoxLayout(this);
    v->addLayout(barre);
    v->addWidget(m_Feuille, 1);
    connect(imprimer, &QPushButton::clicked, this, [this] {
        // Set before accept, so it is in place when exec returns.
        m_Imprimer = true;
        accept();
    });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Precedente, &QPushButton::clicked, this, [this] { AllerA(m_Page - 1); });
    connect(m_Suivante, &QPushButton::clicked, this, [this] { AllerA(m_Page + 1); });
    // Most of the screen, a sheet's proportions.
    if (const QScreen* e = QGuiApplication::primaryScreen()) {
        const QRect d = e->availableGeometry();
        // With 1000 usable pixels in height, the window is 900 high and 715 wide, or narrower if
        // the screen is.
        const int h = d.height() * 9 / 10;
        resize(std::min(d.width(), h * 3 / 4 + 40), h);
    }
    // Comes last, because it uses the buttons, the label and the sheet made above.
    AllerA(0);
}

CApercuImpression::~CApercuImpression() = default;

void CApercuImpression::AllerA(int page) {
    const int n = static_cast<int>(m_Pages.size());
    // A step past either end stays there: with 3 pages, 3 becomes 2 and -1 becomes 0. The inner
    // max keeps the upper bound from falling below the lower one when there are no pages.
    m_Page = std::clamp(page, 0, std::max(0, n - 1));
    m_Precedente->setEnabled(m_Page > 0);
    m_Suivante->setEnabled(m_Page + 1 < n);
    m_Numero->setText(QStringLiteral("Page %1/%2").arg(m_Page + 1).arg(n));
    m_Feuille->update();
}

void CApercuImpression::keyPressEvent(QKeyEvent* e) {
    // AllerA bounds the index, so the keys need no check at the ends. Other keys go to QDialog,
    // which closes on Escape.
    if (e->key() == Qt::Key_PageDown) AllerA(m_Page + 1);
    else if (e->key() == Qt::Key_PageUp) AllerA(m_Page - 1);
    else QDialog::keyPressEvent(e);
}

} // namespace vtr
