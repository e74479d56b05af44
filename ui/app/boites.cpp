/*
 * Builds a modal message box from string-table texts, converted from code page 1252 to Qt's
 * strings, and returns the button that closed it.
 */
#include "ui/app/boites.h"

#include <QAbstractButton>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "shell/texteqt.h"

namespace vtr {

QMessageBox::StandardButton Boite(QWidget* parent, std::uint32_t idChaine, std::string_view p1,
                                  QMessageBox::Icon icone, QMessageBox::StandardButtons boutons,
                                  QMessageBox::StandardButton defaut) {
    QMessageBox boite(icone, depuis1252(Chaine(57344)),
                      depuis1252(ChargerChaineFormat1(idChaine, p1)), boutons, parent);
    boite.setObjectName(QStringLiteral("boite%1").arg(idChaine));
    // Without a named default, Qt picks the button that Enter presses.
    if (defaut != QMessageBox::NoButton) boite.setDefaultButton(defaut);
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

} // namespace vtr
