/*
 * Maps a string number to the French text the updater shows for it. The texts are literals built
 * into the program, so no resource has to be loaded; 114, 118 and 119 are also named as constants
 * in miseajour.h and passed to SetStatut, so a case and its constant must change together.
 */
#include "web/selfupdate/fenetres/textesmaj.h"

QString TexteMaj(int numero) {
    switch (numero) {
    case 103:
        return QStringLiteral("Vantrel n'a pas été fermé. Abandon ...");
    case 104:
        return QStringLiteral("Les mises à jour ont été effectuées correctement");
    case 105:
        return QStringLiteral("Accès au fichier de description impossible");
    case 106:
        return QStringLiteral("Vantrel est à jour");
    case 107:
        return QStringLiteral("Erreur de chargement de l'installation");
    case 108:
        return QStringLiteral("L'installation s'est peut-être mal passée");
    case 109:
        return QStringLiteral("Serveur Web inaccessible");
    case 110:
        return QStringLiteral("Des mise à jour sont disponibles");
    case 111:
        return QStringLiteral("Cet utilitaire vous permet de mettre à jour automatiquement "
                              "Vantrel. \nVantrel va être fermé");
    case 112:
        return QStringLiteral("Recherche des mises à jour");
    case 113:
        return QStringLiteral("Si des mises à jours sont disponibles, Vantrel sera fermé");
    case 114:
        return QStringLiteral("Attente de la fermeture de Vantrel ....");
    case 118:
        return QStringLiteral("Installation en cours ...");
    case 119:
        return QStringLiteral("Téléchargement en cours ...");
    // Numbers without a text, such as 115 to 117, give a null QString.
    default:
        return {};
    }
}
