// Vantrel: one instance per user; a later start hands its tournament to the
// running one and ends.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "shell/hote.h"
#include "ui/app/application.h"
#include "ui/app/instance.h"
#include "ui/app/vues.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The command line as one text, as the program always took it.
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    std::string ligne = arguments.join(QLatin1Char(' ')).toStdString();
    const std::string chemin = vtr::CApplication::CheminLigneCommande(ligne);
    QString requete = QStringLiteral("activate");
    if (!chemin.empty()) {
        const QString absolu = QFileInfo(QString::fromStdString(chemin)).absoluteFilePath();
        requete = QStringLiteral("open ") + absolu;
        ligne = absolu.toStdString();
    }
    bool vivante = false;
    if (vtr::ContacterInstance(requete, 3000, &vivante)) return 0;
    // One that is still starting refuses: this start ends all the same.
    if (vivante) return 2;

    vtr::CHote hote;
    vtr::CApplication application(hote);
    vtr::CInstanceUnique instance(
        [&application](const QString& r) { return application.TraiterRequete(r); });
    if (!instance.Ecouter()) return 2;
    vtr::EnregistrerVues(application.Fabrique());
    if (!application.InitInstance(ligne)) return 1;
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    QObject::connect(application.GetFrame(), &QObject::destroyed, &app, &QApplication::quit);
    const int code = app.exec();
    application.ExitInstance();
    return code;
}
