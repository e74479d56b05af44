#include "web/selfupdate/fenetres/programmevantrel.h"

#include <QLocalSocket>

#include "ui/app/instance.h"

bool CProgrammeVantrel::EstOuvert() {
    // Only a live instance accepts the connection; nothing is asked of it.
    QLocalSocket s;
    s.connectToServer(vtr::CheminInstance());
    const bool ouvert = s.waitForConnected(2000);
    if (ouvert) s.disconnectFromServer();
    return ouvert;
}

void CProgrammeVantrel::DemanderFermeture() {
    vtr::ContacterInstance(QStringLiteral("close"));
}
