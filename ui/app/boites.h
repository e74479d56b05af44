#pragma once
// The program's message boxes: a text of the string table with %1 filled,
// under the program's title, with the buttons the caller names.

#include <QMessageBox>
#include <cstdint>
#include <string_view>

class QWidget;

namespace vtr {

QMessageBox::StandardButton Boite(QWidget* parent, std::uint32_t idChaine, std::string_view p1,
                                  QMessageBox::Icon icone, QMessageBox::StandardButtons boutons,
                                  QMessageBox::StandardButton defaut = QMessageBox::NoButton);

} // namespace vtr
