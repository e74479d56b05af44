/*
 * Turns a percentage into a balloon anchored at the tray icon, with the waiting text and a longer
 * delay at 0 and the figure itself at other values.
 */
#include "web/tray/bulleprogression.h"

#include "web/tray/icones.h"

CInfoBulle* AfficherBulleProgression(CLocalisateurIcone& localisateur, int pourcentage) {
    QPoint point;
    localisateur.GetPosition(point, 0);
    localisateur.SetIcone(IconeRessource(kIconeAnimation2));
    const QString texte =
        pourcentage == 0
            ? QStringLiteral("L'icône restera affichée pendant toute la mise à jour.\n"
                             "N'éteignez pas votre machine")
            : QStringLiteral("Service web en cours... %1% de la base a été mis à jour").arg(pourcentage);
    // The null window argument means that point is already in screen coordinates.
    return CInfoBulle::Afficher(QStringLiteral("  Mise à jour des classements"), texte, point, {},
                                CInfoBulle::kBoutonFermer | CInfoBulle::kPremierPlan, nullptr, {},
                                pourcentage == 0 ? kDelaiPremiereBulle : kDelaiBulleProgression);
}
