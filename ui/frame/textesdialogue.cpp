/*
 * Fetches dialog texts from the resources, converts them for Qt and applies them to widgets that
 * already exist.
 */
#include "ui/frame/textesdialogue.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "resources/ressources.h"
#include "shell/texteqt.h"

namespace vtr {

QString TexteControle(std::uint32_t dialogue, std::uint32_t controle) {
    return depuis1252(TexteDialogue(dialogue, controle));
}

void Nommer(QWidget* dialogue, std::uint32_t id,
            std::initializer_list<std::pair<QWidget*, std::uint32_t>> controles) {
    dialogue->setWindowTitle(TexteControle(id, 0));
    dialogue->setObjectName(QStringLiteral("d%1").arg(id));
    for (const auto& [w, c] : controles) {
        const QString t = TexteControle(id, c);
        w->setObjectName(QStringLiteral("c%1").arg(c));
        // The button test covers push buttons, check boxes and radio buttons through their common
        // base. A widget of another type, such as an input field, keeps its content and receives
        // just the object name. The pointers must not be null.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(t);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(t);
    }
}

} // namespace vtr
