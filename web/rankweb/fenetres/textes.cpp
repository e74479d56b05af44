/*
 * Converts Windows-1252 texts to QString and opens web addresses, through a replaceable function
 * when one is set.
 */
#include "web/rankweb/fenetres/textes.h"

#include <QDesktopServices>

#include "platform/codepage.h"
#include "web/rankweb/chaines.h"

namespace vtr::rankweb {
namespace {

// A function-local static, built on first use; while it is empty, OuvrirAdresse uses
// QDesktopServices.
OuvrirAdresseFn& Ouvreur() {
    static OuvrirAdresseFn ouvrir;
    return ouvrir;
}

} // namespace

QString Texte(const std::string& cp1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(cp1252));
}

QString TexteChaine(int numero) {
    return Texte(Chaine(numero));
}

void SetOuvrirAdresse(OuvrirAdresseFn ouvrir) {
    Ouvreur() = std::move(ouvrir);
}

bool OuvrirAdresse(const QUrl& adresse) {
    if (Ouvreur()) return Ouvreur()(adresse);
    return QDesktopServices::openUrl(adresse);
}

} // namespace vtr::rankweb
