#include "filters/common/boitemessage.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/codepage.h"

namespace vtr::filtres {

QWidget* WidgetHote(VtrFenetre* fenetre) {
    return reinterpret_cast<QWidget*>(fenetre);
}

void AfficherBoiteMessage(VtrFenetre* fenetre, const std::string& texte,
                          const std::string& titre) {
    // Without an application there is no one to show it to.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox::information(WidgetHote(fenetre), QString::fromStdString(cp1252ToUtf8(titre)),
                             QString::fromStdString(cp1252ToUtf8(texte)));
}

} // namespace vtr::filtres
