/*
 * Shows the program's name and version in a small dialog closed by OK. The constructor takes the
 * path of a program file, TexteVersion reads the version note of that file, and the result goes
 * into the second label.
 */
#include "ui/app/apropos.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/versionnote.h"
#include "shell/texteqt.h"
#include "ui/frame/textesdialogue.h"

namespace vtr {

std::string TexteVersion(const std::string& programme) {
    const VersionNoteRead lu = readVersionNote(programme);
    if (!lu.ok()) return {};
    std::string v;
    // The note's text is preferred to its numbers; without it, the numbers 1, 2, 0 and 5 give
    // 1.2.0.5.
    if (const std::string* s = lu.note.value("ProductVersion"))
        v = *s;
    else {
        const auto& p = lu.note.productVersion;
        v = std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]) +
            "." + std::to_string(p[3]);
    }
    // The pointer size is that of the running code, not something read from the file.
    return v + (sizeof(void*) == 8 ? " (64 bits)" : " (32 bits)");
}

CDlgAPropos::CDlgAPropos(const std::string& programme, QWidget* parent) : QDialog(parent) {
    auto* nom = new QLabel(this);
    auto* version = new QLabel(this);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    Nommer(this, 100, {{nom, 1187}, {version, 1186}, {boutons->button(QDialogButtonBox::Ok), 1}});
    version->setText(depuis1252(TexteVersion(programme)));
    QFont f = nom->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    nom->setFont(f);
    auto* l = new QVBoxLayout(this);
    l->addWidget(nom);
    l->addWidget(version);
    l->addSpacing(8);
    l->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setMinimumWidth(320);
}

} // namespace vtr
