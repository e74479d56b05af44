/*
 * Runs the pack's option dialogs and opens its help pages. Each dialog is built on the stack and
 * run modally; true means the user accepted, and by then the dialog has written its own settings.
 */
#include "print/printpack/dialogues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/codepage.h"
#include "print/common/outilsextension.h"
#include "print/printpack/fenetresoptions.h"
#include "print/printpack/noyau/engagements.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

// The host's window handle is used directly as a QWidget; a null one gives a dialog without a
// parent.
QWidget* Parent(const Contexte& c) { return reinterpret_cast<QWidget*>(c.fenetre); }

// One shared object, created on first use; it keeps no state between calls.
DialoguesPack& DialoguesPack::Instance() {
    static DialoguesPack d;
    return d;
}

bool DialoguesPack::OptionsTournoi(const Contexte& c) {
    DlgOptionsTournoi d(c, Parent(c));
    return d.exec() == QDialog::Accepted;
}

bool DialoguesPack::OptionsPointage(const Contexte& c) {
    DlgOptionsPointage d(c, Parent(c));
    return d.exec() == QDialog::Accepted;
}

bool DialoguesPack::OptionsConvocation(const Contexte& c) {
    DlgOptionsConvocation d(c, Parent(c));
    return d.exec() == QDialog::Accepted;
}

bool DialoguesPack::Engagements(const Contexte& c) {
    DlgEngagements d(c, Parent(c));
    return d.exec() == QDialog::Accepted;
}

void DialoguesPack::Aide(const Contexte&, int contexte) {
    const std::string page = vtr::extension::PageAide(contexte);
    // A context whose help page is not on disk does nothing, without a message.
    if (!vtr::extension::IsFichierExistant(page)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
}

} // namespace vtr::printpack
