/*
 * Builds a small always-on-top window from a list of commands and relays each button's click as
 * the commande signal with that command's id. Its user feeds it an icon and a text; while it is
 * visible, a new text also resizes it and puts it back in the bottom right corner. Closing it does
 * not hide it but emits the id of the last command.
 */
#include "web/tray/fenetreprogression.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kCoteIcone = 32;
constexpr int kMargeBureau = 8;
// Room for a tooltip's usual length on one line, at any font size.
constexpr int kCaracteresParLigne = 44;
}  // namespace

CFenetreProgression::CFenetreProgression(const QList<ElementMenu>& commandes, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Vantrel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    m_icone = new QLabel(this);
    m_icone->setFixedSize(kCoteIcone, kCoteIcone);
    m_texte = new QLabel(this);
    m_texte->setWordWrap(true);
    m_texte->setMinimumWidth(m_texte->fontMetrics().averageCharWidth() * kCaracteresParLigne);
    m_texte->setTextFormat(Qt::PlainText);

    auto* haut = new QHBoxLayout;
    haut->addWidget(m_icone, 0, Qt::AlignTop);
    haut->addWidget(m_texte, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    for (const ElementMenu& e : commandes) {
        auto* bouton = new QPushButton(e.texte, this);
        bouton->setAutoDefault(false);
        // Copied by value because the lambda runs long after the loop's reference has gone.
        const int id = e.commande;
        connect(bouton, &QPushButton::clicked, this, [this, id] { emit commande(id); });
        m_boutons.append({id, bouton});
        bas->addWidget(bouton);
        // Closing the window asks the program to stop, like the last command.
        m_commandeFermer = id;
    }
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addLayout(bas);
    // The layout holds the window at its size hint, so it follows the text's size and cannot be
    // resized by hand.
    tout->setSizeConstraint(QLayout::SetFixedSize);
}

void CFenetreProgression::SetIcone(const QIcon& icone) {
    m_icone->setPixmap(icone.pixmap(kCoteIcone, kCoteIcone));
}

void CFenetreProgression::SetTexte(const QString& texte) {
    m_texte->setText(texte);
    if (isVisible()) Placer();
}

QString CFenetreProgression::Texte() const { return m_texte->text(); }

QPushButton* CFenetreProgression::Bouton(int commande) const {
    for (const auto& [id, bouton] : m_boutons)
        if (id == commande) return bouton;
    return nullptr;
}

void CFenetreProgression::Placer() {
    adjustSize();
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect bureau = ecran->availableGeometry();
    // The frame's size counts the title bar but may be out of date before the window is shown, so
    // the size hint serves as a floor.
    const QSize taille = frameGeometry().size().expandedTo(sizeHint());
    // QRect::right() is the last pixel inside, hence the + 1: with right() at 1919 and a width of
    // 300, x is 1920 - 8 - 300 = 1612.
    move(bureau.right() + 1 - kMargeBureau - taille.width(),
         bureau.bottom() + 1 - kMargeBureau - taille.height());
}

QPoint CFenetreProgression::PointAncre() const {
    return m_icone->mapToGlobal(QPoint(kCoteIcone / 2, 2));
}

void CFenetreProgression::closeEvent(QCloseEvent* e) {
    // The window goes when the program ends; until then closing it is a
    // request to stop.
    e->ignore();
    // An id of 0 stands for no command, and the close is then ignored without a signal.
    if (m_commandeFermer) emit commande(m_commandeFermer);
}
