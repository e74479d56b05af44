/*
 * Gives the host three commands: send the planning of a day, take it back, and tell whether
 * sending is possible now. Both transfers first build a context that binds to the host, copies the
 * capabilities and settings paths out of the shared module state, and supplies the target dialog
 * and the yes/no question as callbacks. The transfer code then works from that context. The menu
 * test skips the binding and questions the host directly.
 */
#include "tools/toolbox/quilmet.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/codepage.h"
#include "print/common/outilsextension.h"
#include "tools/toolbox/module.h"
#include "tools/toolbox/quilmetcible.h"
#include "tools/toolbox/quilmetechange.h"
#include "tools/toolbox/quilmettextes.h"

namespace {

using namespace vtr::quilmet;

QString Q(std::string_view texte1252) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte1252));
}

// What a transfer needs of the library and of the window it runs under.
ContexteQuilmet Contexte(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    using namespace vtr::toolbox;
    // This binding fills the state that Etat() returns, so it has to come before the reads below.
    LierHote(doc, hote);
    const Module& m = Etat();
    ContexteQuilmet c;
    c.doc = doc;
    c.hote = hote;
    c.capacites.longs = m.v0997;
    c.capacites.montants = m.v0998;
    c.capacites.identites = m.v0999;
    c.version = VersionBibliotheque();
    c.ini = m.cheminIni;
    c.section = m.section;
    QWidget* parent = reinterpret_cast<QWidget*>(fenetre);
    // The settings path and section are captured as copies, the window as a bare pointer that must
    // outlive the dialog.
    c.choisirCible = [parent, ini = c.ini, section = c.section](Sens sens, const std::string& defaut,
                                                                std::string& chemin) {
        return ChoisirCible(sens, defaut, chemin, ini, section, parent, [](int contexte) {
            const std::string page = vtr::extension::PageAide(contexte);
            if (vtr::extension::IsFichierExistant(page))
                QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(page.c_str())));
        });
    };
    // Oui is the default, so Enter accepts; leaving the box in another way gives false.
    c.demander = [parent](const std::string& question, const std::string& legende) {
        QMessageBox b(QMessageBox::Question, Q(legende), Q(question), QMessageBox::NoButton, parent);
        QPushButton* oui = b.addButton(QString::fromUtf8("&Oui"), QMessageBox::YesRole);
        b.addButton(QString::fromUtf8("&Non"), QMessageBox::NoRole);
        b.setDefaultButton(oui);
        b.exec();
        return b.clickedButton() == oui;
    };
    return c;
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL _ExporterQlm(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                              FonctionsHote* hote) {
    ContexteQuilmet c = Contexte(doc, fenetre, hote);
    // Only kEnvoye becomes 1: a cancelled transfer and an error code both reach the host as 0.
    return EnvoyerPlanning(c) == kEnvoye ? 1 : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _ImporterQlm(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                              FonctionsHote* hote) {
    ContexteQuilmet c = Contexte(doc, fenetre, hote);
    return RecevoirPlanning(c) == kRecuOk ? 1 : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuExporterQlmEnabled(VtrDocument doc, VtrFenetre*,
                                                         std::int32_t, FonctionsHote* hote) {
    return IsEchangePossible(doc, hote) ? 1 : 0;
}
