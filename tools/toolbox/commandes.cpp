/*
 * Carries out the menu commands for mail, updating and help, and the step run at load time.
 * Commands that need the host's records or the updater's path call LierHote first, which refreshes
 * the shared state they then read. Each command has a companion function that returns 1 or 0 to
 * enable its menu entry. The updater runs as a separate process, and its presence is known here
 * only through a named lock.
 */
#include "tools/toolbox/commandes.h"

#include <unistd.h>

#include <QByteArray>
#include <QDesktopServices>
#include <QMetaObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "platform/codepage.h"
#include "platform/mutexnomme.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "tools/toolbox/module.h"

namespace vtr::toolbox {

bool IsEmailValide(std::string_view adresse) {
    if (adresse.empty()) return false;
    const std::size_t arobase = adresse.find('@');
    if (arobase == std::string_view::npos) return false;
    const std::size_t point = adresse.find('.', arobase + 1);
    if (point == std::string_view::npos) return false;
    const std::size_t reste = adresse.size() - point - 1;
    return reste >= 2 && reste <= 4;
}

std::string LienMail(std::string_view adresse) {
    const QByteArray utf8 = QByteArray::fromStdString(vtr::cp1252ToUtf8(adresse));
    // The at sign separates the parts of the address; everything else that
    // is not plain (blank, '?', '&', '#', '%', ',') would change the link.
    return "mailto:" + QUrl::toPercentEncoding(QString::fromUtf8(utf8), "@").toStdString();
}

bool IsProgrammeActif(std::string_view nom) {
    return vtr::MutexNomme::EstPris(nom);
}

// Needs LierHote to have filled cheminMaj. The folder keeps its closing slash, and a bare program
// name gives "./".
bool LancerMiseAJourAuto(VtrDocument doc, FonctionsHote* hote, int demande) {
    const std::string& programme = Etat().cheminMaj;
    const std::size_t barre = programme.rfind('/');
    const std::string dossier = barre == std::string::npos ? "./" : programme.substr(0, barre + 1);
    // Linux lets the installer replace a running program's file, so the
    // self-updater runs in place rather than from a copy.
    bool lance = false;
    if (::access(programme.c_str(), X_OK) == 0) {
        // Arguments travel as a list without a shell, so blanks in the folder need no quoting. The
        // detached process can outlive this program, which it must do to replace it.
        const QStringList args{QStringLiteral("-v"), QString::number(demande), QStringLiteral("-d"),
                               QString::fromLocal8Bit(dossier.c_str())};
        lance = QProcess::startDetached(QString::fromLocal8Bit(programme.c_str()), args,
                                        QString::fromLocal8Bit(dossier.c_str()));
    }
    // With demande at 0, the load-time call, a failure stays silent.
    if (!lance && demande) AfficherMessage(doc, hote, ChargerChaine(95), 100);
    return lance;
}

void DemarrerAuChargement(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    // The close request is queued, so it runs from the event loop and not in the middle of
    // loading. Nothing else is started in this case.
    if (IsProgrammeActif("MTX_VTRSELFUPDATE")) {
        // The self-updater waits for this program to go before it installs.
        if (QWidget* w = reinterpret_cast<QWidget*>(fenetre))
            QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
        return;
    }
    // A missing setting counts as 1, so the updater starts unless it was switched off.
    if (LireReglageEntier("autoMaj", 1))
        LancerMiseAJourAuto(doc, hote, 0);
    else
        EcrireReglage("webOk", "1");
}

} // namespace vtr::toolbox

using namespace vtr::toolbox;

VTR_EXPORT std::int32_t VTR_CALL _EnvoyerMail(VtrDocument doc, VtrFenetre*, std::int32_t,
                                              FonctionsHote* hote) {
    LierHote(doc, hote);
    DllSelection s{};
    if (!vtr::extension::LireSelection(doc, hote, s)) return 1;
    DllJoueur j{};
    if (!vtr::extension::LireJoueur(doc, hote, s.joueur, j)) return 1;
    const std::string lien = LienMail(vtr::extension::Texte(j.email));
    // LienMail has already encoded the link, so strict parsing takes it as it stands instead of
    // trying to correct it.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(lien), QUrl::StrictMode));
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuEnvoyerMailEnabled(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                         FonctionsHote* hote) {
    LierHote(doc, hote);
    if (!Etat().v0998) return 0;
    DllSelection s{};
    if (!vtr::extension::LireSelection(doc, hote, s)) return 0;
    // The view must be the players' alone: this compares the whole value, where _Avancement tests
    // single bits.
    if (s.joueur == -1 || s.vues != VUE_JOUEURS) return 0;
    DllJoueur j{};
    if (!vtr::extension::LireJoueur(doc, hote, s.joueur, j)) return 0;
    // A team's record gets no mail entry.
    if (j.equipe) return 0;
    return IsEmailValide(vtr::extension::Texte(j.email)) ? 1 : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MajExt(VtrDocument doc, VtrFenetre*, std::int32_t,
                                         FonctionsHote* hote) {
    LierHote(doc, hote);
    LancerMiseAJourAuto(doc, hote, 1);
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuMajExtEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                    FonctionsHote*) {
    // Greyed while either program holds its lock, so a second updater is not started from the
    // menu. Only locks are looked at, hence no binding to the host.
    return IsProgrammeActif("MTX_VTRSELFUPDATE") || IsProgrammeActif("MTX_VTRRANKWEB") ? 0 : 1;
}

VTR_EXPORT std::int32_t VTR_CALL _Aide(VtrDocument doc, VtrFenetre*, std::int32_t,
                                       FonctionsHote* hote) {
    LierHote(doc, hote);
    const std::string page = vtr::extension::PageAide(0);
    if (vtr::extension::IsFichierExistant(page))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(page.c_str())));
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuAideEnabled(VtrDocument, VtrFenetre*, std::int32_t,
                                                  FonctionsHote*) {
    return vtr::extension::IsAideExistante() ? 1 : 0;
}
