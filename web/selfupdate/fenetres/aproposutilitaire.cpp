/*
 * Builds the about dialog once, in its constructor: program name and version, optional texts from
 * the version block, a warning and a link to the site. The version texts come from the module that
 * contains this code, and a missing one reads as an empty string. Widgets are created without a
 * parent and pass to the dialog when the nested layouts are attached to the outer one.
 */
#include "web/selfupdate/fenetres/aproposutilitaire.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "platform/versionnote.h"

namespace {

// A value of the program's own version block.
QString ValeurVersion(const char* cle) {
    // The function's own address identifies the module to read, so the values follow the binary
    // this code is linked into. The note is read again on each call.
    const vtr::VersionNoteRead lu =
        vtr::readVersionNote(vtr::modulePath(reinterpret_cast<const void*>(&ValeurVersion)));
    // The pointer refers into the local read result, so the text must be converted to a QString
    // before returning.
    const std::string* v = lu.ok() ? lu.note.value(cle) : nullptr;
    return v ? QString::fromLatin1(v->c_str()) : QString();
}

QFont Points(QFont f, int points, bool gras) {
    f.setPointSize(points);
    f.setBold(gras);
    return f;
}

} // namespace

CDlgAProposUtilitaire::CDlgAProposUtilitaire(const QString& nomProgramme,
                                             const QString& adresseSite, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos de ") + nomProgramme);
    auto* icone = new QLabel;
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icone->setAlignment(Qt::AlignTop);

    auto* nom = new QLabel(nomProgramme + QStringLiteral(" ") + ValeurVersion("ProductVersion"));
    nom->setObjectName(QStringLiteral("1093"));
    nom->setFont(Points(font(), font().pointSize() + 2, true));
    auto* avertissement = new QLabel(QStringLiteral("Avertissement:"));
    avertissement->setObjectName(QStringLiteral("1015"));
    avertissement->setFont(Points(font(), 8, true));
    auto* message =
        new QLabel(QStringLiteral("Cette application ne peut-être lancée qu'à partir de Vantrel"));
    message->setWordWrap(true);
    // Both %1 markers are filled by the single arg call, as link target and as visible text.
    // Escaping keeps a quote or an angle bracket in the configured address from breaking the
    // markup.
    m_Lien = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%1</a>")
                            .arg(adresseSite.toHtmlEscaped()));
    m_Lien->setObjectName(QStringLiteral("1005"));
    m_Lien->setFont(Points(font(), 8, false));
    m_Lien->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The label does not open external links by itself, so it emits linkActivated and the lambda
    // hands the address to the desktop.
    connect(m_Lien, &QLabel::linkActivated, this,
            [](const QString& lien) { QDesktopServices::openUrl(QUrl(lien)); });

    auto* textes = new QVBoxLayout;
    textes->addWidget(nom);
    // The comments and the legal notice, when the block holds them.
    for (const auto& [cle, id] :
         {std::pair{"Comments", "1095"}, std::pair{"LegalCopyright", "1094"}}) {
        const QString texte = ValeurVersion(cle);
        if (texte.isEmpty()) continue;
        auto* l = new QLabel(texte);
        l->setObjectName(QString::fromLatin1(id));
        l->setWordWrap(true);
        textes->addWidget(l);
    }
    textes->addSpacing(8);
    textes->addWidget(avertissement);
    textes->addWidget(message);
    textes->addSpacing(8);
    textes->addWidget(m_Lien);
    auto* haut = new QHBoxLayout;
    haut->addWidget(icone);
    haut->addLayout(textes, 1);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Creating this layout on the dialog and adding the others to it gives the dialog ownership of
    // the labels and buttons.
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(boutons);
    setMinimumWidth(380);
}
