/*
 * Asks whether to start the update, worded differently when the user requested it and when the
 * program raises the question itself. Oui, Non, Escape and the window's close button all end in
 * Terminer, which stores the check box in the settings file before closing. The choice about
 * automatic checks is therefore kept even when the update is refused.
 */
#include "web/rankweb/fenetres/dlgconfirmermaj.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "web/rankweb/chaines.h"
#include "web/rankweb/fenetres/textes.h"
#include "web/rankweb/reglages.h"

namespace vtr::rankweb {

CDlgConfirmerMaj::CDlgConfirmerMaj(bool demandeUtilisateur, std::string fichierReglages, QString aide,
                                   QWidget* parent)
    : QDialog(parent), m_Reglages(std::move(fichierReglages)), m_Aide(std::move(aide)) {
    setWindowTitle(Texte(TexteConfirmation(0)));
    setObjectName(QStringLiteral("dlg140"));

    auto* icone = new QLabel(this);
    icone->setObjectName(QString::number(kIcone));
    const int taille = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(taille));
    icone->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_Texte2 = new QLabel(this);
    m_Texte2->setObjectName(QString::number(kTexte2));
    m_Texte1 = new QLabel(this);
    m_Texte1->setObjectName(QString::number(kTexte1));
    for (QLabel* l : {m_Texte1, m_Texte2}) {
        l->setWordWrap(true);
        l->setMinimumWidth(340);
    }
    if (demandeUtilisateur) {
        m_Texte1->setText(TexteChaine(91));
        // Text 90 ends in a space, which is of no use in a label of its own.
        m_Texte2->setText(TexteChaine(90).trimmed());
    } else {
        m_Texte1->setText(Texte(TexteConfirmation(kTexte1)));
        m_Texte2->setText(Texte(TexteConfirmation(kTexte2)));
        // The automatic start's note: blue, 8 points, normal weight.
        QFont f = m_Texte2->font();
        f.setPointSize(8);
        f.setWeight(QFont::Normal);
        m_Texte2->setFont(f);
        // The palette is copied, changed and set back, because the label only hands out a constant
        // reference to its own.
        QPalette p = m_Texte2->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        m_Texte2->setPalette(p);
    }

    m_Case = new QCheckBox(Texte(TexteConfirmation(kCaseAuto)), this);
    m_Case->setObjectName(QString::number(kCaseAuto));
    // Starts from the stored setting, so closing the dialog without touching the box writes the
    // same choice back.
    m_Case->setChecked(IsMajAuto(m_Reglages));

    m_Oui = new QPushButton(Texte(TexteConfirmation(1)), this);
    m_Non = new QPushButton(Texte(TexteConfirmation(2)), this);
    // Enter therefore answers Oui.
    m_Oui->setDefault(true);
    connect(m_Oui, &QPushButton::clicked, this, [this] { Terminer(QDialog::Accepted); });
    connect(m_Non, &QPushButton::clicked, this, [this] { Terminer(QDialog::Rejected); });

    auto* textes = new QVBoxLayout;
    // The second text stands above the first. With a user request this puts text 90, on the
    // duration, before text 91, which refers back to it with "Pendant ce temps".
    textes->addWidget(m_Texte2);
    textes->addWidget(m_Texte1);
    textes->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(icone);
    haut->addSpacing(8);
    haut->addLayout(textes, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_Oui);
    boutons->addWidget(m_Non);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addSpacing(6);
    tout->addWidget(m_Case);
    tout->addSpacing(6);
    tout->addLayout(boutons);
    // Set while the window is still hidden, since changing window flags hides a window already
    // shown.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void CDlgConfirmerMaj::Terminer(int resultat) {
    // Must come before done(), which ends a running exec(): the caller then finds the new setting
    // already written.
    SetMajAuto(m_Reglages, m_Case->isChecked());
    done(resultat);
}

void CDlgConfirmerMaj::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        OuvrirAdresse(QUrl(m_Aide));
        return;
    }
    QDialog::keyPressEvent(e);
}

void CDlgConfirmerMaj::reject() {
    // QDialog calls reject() for Escape and for the window's close button; without this override
    // both would skip the saving. Terminer ends with done(), not reject(), so there is no
    // recursion.
    Terminer(QDialog::Rejected);
}

} // namespace vtr::rankweb
