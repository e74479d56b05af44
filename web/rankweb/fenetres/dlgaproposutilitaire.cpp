#include "web/rankweb/fenetres/dlgaproposutilitaire.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/versionnote.h"
#include "web/rankweb/chaines.h"
#include "web/rankweb/fenetres/textes.h"

namespace vtr::rankweb {
namespace {

QFont Police(const QFont& base, bool souligne, int graisse) {
    QFont f = base;
    f.setPointSize(8);
    f.setUnderline(souligne);
    // The weight is on the scale from 100 to 900, with 400 for normal and 700 for bold.
    f.setWeight(static_cast<QFont::Weight>(graisse));
    return f;
}

} // namespace

std::string GetValeurVersion(const std::string& cle) {
    // The note is read once, at the first call, and kept for the life of the process; a failed
    // read is kept as well, so later calls also return empty. On Linux this path leads to the
    // running executable whatever the working directory.
    static const vtr::VersionNoteRead note = vtr::readVersionNote("/proc/self/exe");
    if (!note.ok()) return {};
    const std::string* v = note.note.value(cle);
    return v ? *v : std::string();
}

CDlgAProposUtilitaire::CDlgAProposUtilitaire(const QString& nomProgramme, const QString& site,
                                             const QString& aide, QWidget* parent)
    : QDialog(parent), m_Site(site), m_Aide(aide) {
    setObjectName(QStringLiteral("dlg103"));
    setWindowTitle(Texte(TexteAPropos(0)) + nomProgramme);

    auto* icone = new QLabel(this);
    icone->setPixmap(QApplication::windowIcon().pixmap(32));
    icone->setAlignment(Qt::AlignTop);
    // The label shows rich text, so the name is escaped: a "<" or "&" in it would otherwise be
    // read as markup.
    auto* nom = new QLabel(QStringLiteral("<b>%1</b>").arg(nomProgramme.toHtmlEscaped()), this);
    auto* version = new QLabel(Texte(GetValeurVersion("ProductVersion")), this);
    version->setObjectName(QString::number(kVersion));
    auto* avertissement = new QLabel(Texte(TexteAPropos(kAvertissement)), this);
    avertissement->setObjectName(QString::number(kAvertissement));
    avertissement->setFont(Police(font(), false, 700));
    QPalette p = avertissement->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::ButtonText));
    avertissement->setPalette(p);
    auto* commentaires = new QLabel(Texte(GetValeurVersion("Comments")), this);
    commentaires->setObjectName(QString::number(kCommentaires));
    auto* mentions = new QLabel(Texte(GetValeurVersion("LegalCopyright")), this);
    mentions->setObjectName(QString::number(kMentions));
    m_LabelSite = new QLabel(site, this);
    m_LabelSite->setObjectName(QString::number(kSite));
    m_LabelSite->setFont(Police(font(), true, 400));
    QPalette bleu = m_LabelSite->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_LabelSite->setPalette(bleu);
    m_LabelSite->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse events are routed to eventFilter. That method
    // compares against m_LabelSite, which must be assigned before this call.
    m_LabelSite->installEventFilter(this);
    for (QLabel* l : {commentaires, mentions}) {
        // Wrapped labels have no natural width of their own; the minimum keeps long texts from
        // being folded into a narrow column.
        l->setWordWrap(true);
        l->setMinimumWidth(300);
    }

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    boutons->button(QDialogButtonBox::Ok)->setText(Texte(TexteAPropos(1)));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grille = new QGridLayout;
    grille->addWidget(icone, 0, 0, 2, 1);
    grille->addWidget(nom, 0, 1);
    grille->addWidget(version, 1, 1);
    grille->setColumnStretch(1, 1);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(grille);
    tout->addSpacing(8);
    tout->addWidget(avertissement);
    tout->addWidget(commentaires);
    tout->addSpacing(8);
    tout->addWidget(mentions);
    tout->addWidget(m_LabelSite);
    tout->addWidget(boutons);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* CDlgAProposUtilitaire::Controle(int id) const {
    // Null for an id that no label carries. The icon and the program name have no object name and
    // cannot be found this way.
    return findChild<QLabel*>(QString::number(id));
}

void CDlgAProposUtilitaire::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        OuvrirAdresse(QUrl(m_Aide));
        return;
    }
    // Other keys must reach the base class, which closes the dialog on Escape and presses the
    // default button on Enter.
    QDialog::keyPressEvent(e);
}

bool CDlgAProposUtilitaire::eventFilter(QObject* objet, QEvent* e) {
    // Acts on the release of the left button over the site label and consumes that event. All else
    // goes to the base filter.
    if (objet == m_LabelSite && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        OuvrirAdresse(QUrl(m_Site));
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace vtr::rankweb
