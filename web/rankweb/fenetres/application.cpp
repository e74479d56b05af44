/*
 * Takes the program from its lock to its exit status: an empty base on the command line leads to
 * the about dialog, a named one to the update dialog.
 */
#include "web/rankweb/fenetres/application.h"

#include <QApplication>

#include "platform/namedlock.h"
#include "platform/paths.h"
#include "web/rankweb/fenetres/dlgaproposutilitaire.h"
#include "web/rankweb/fenetres/dlgmajclassements.h"
#include "web/rankweb/reglages.h"
#include "web/tray/icones.h"

namespace vtr::rankweb {

int ExecuterVtrRankWeb(const std::vector<std::string>& arguments) {
    vtr::NamedLock mutex(kMutexRankWeb);
    // Another update runs: this one ends without a word.
    if (!mutex.acquire()) return 0;
    QApplication::setWindowIcon(IconeRessource(kIconeProgramme));
    // Qt would otherwise quit the application when its last window closes, even with work left to
    // do after a dialog.
    QApplication::setQuitOnLastWindowClosed(false);
    const LigneCommande ligne = LireLigneCommande(arguments);
    if (ligne.base.empty()) {
        const Reglages r = LireReglages(vtr::settingsFile());
        CDlgAProposUtilitaire dlg(QStringLiteral("VtrRankWeb"), QString::fromStdString(r.site),
                                  QString::fromStdString(r.aide));
        dlg.exec();
        return 0;
    }
    // The update dialog's own result becomes the program's status.
    CDlgMajClassements dlg(ligne);
    return dlg.Executer();
}

} // namespace vtr::rankweb
