#pragma once
// Dialog texts come from the resources by (dialog id, control id): the
// caption is control 0, every other text its control's id (dialogues.txt
// under resources/fr/). A dialog is laid out in code with Qt layouts and
// takes its texts like this:
//
//   CDlgAPropos::CDlgAPropos(QWidget* parent) : QDialog(parent) {
//       setWindowTitle(TexteControle(100, 0));
//       auto* nom = new QLabel(TexteControle(100, 1187), this);
//       ...
//   }
//
// or, for controls already made, Nommer(dialog, id, {{widget, control}}),
// which also gives each widget the object name "c<control>" so that tests
// find it.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

class QWidget;

namespace vtr {

// The control's text in the language in force (Windows-1252 made Qt's).
QString TexteControle(std::uint32_t dialogue, std::uint32_t controle);

// Sets the caption and every named widget's text (labels, buttons, group
// boxes, check boxes) from the dialog's resource.
void Nommer(QWidget* dialogue, std::uint32_t id,
            std::initializer_list<std::pair<QWidget*, std::uint32_t>> controles);

} // namespace vtr
