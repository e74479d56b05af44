#include "web/selfupdate/fenetres/applicationmajauto.h"

#include <QEventLoop>

#include "platform/mutexnomme.h"
#include "platform/paths.h"
#include "web/rankweb/fenetres/dlgaproposutilitaire.h"

#include "web/selfupdate/fenetres/dlgmajauto.h"
#include "web/selfupdate/fenetres/programmevantrel.h"

int CApplicationMajAuto::InitInstance(const std::vector<std::string>& arguments) {
    // Held for the program's life; the tools extension tests it to know an
    // update runs.
    vtr::MutexNomme mutex("MTX_VTRSELFUPDATE");
    if (!mutex.Possede()) return 0;
    const LigneCommandeMaj ligne = LireLigneCommande(arguments);
    if (!ligne.valide) {
        // No product folder: the settings of the folder the program runs from.
        const ParametresMaj p = ParametresMaj::Lire(vtr::programDir());
        // The ranking updater's about dialog, with this program's values.
        vtr::rankweb::CDlgAProposUtilitaire apropos(QStringLiteral("vtrselfupdate"),
                                                    QString::fromStdString(p.site),
                                                    QString::fromStdString(p.pageAide));
        apropos.exec();
        return 0;
    }
    CProgrammeVantrel programme;
    CDlgMajAuto dlg(ParametresMaj::Lire(ligne.dossier), ligne.demande, &programme);
    QEventLoop boucle;
    QObject::connect(&dlg, &QDialog::finished, &boucle, &QEventLoop::quit);
    dlg.Demarrer();
    boucle.exec();
    return 0;
}
