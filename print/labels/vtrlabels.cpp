// The library's entry point.
#include <QWidget>

#include "plugin-sdk/pointsentree.h"
#include "plugin-sdk/surface.h"
#include "print/common/outilsextension.h"
#include "print/labels/dlgetiquettes.h"

namespace {

// Gives the options dialog to the label printing: true once OK has saved the values, false on
// Cancel, with the settings file left untouched.
bool Options(VtrFenetre* fenetre, VtrSurface* reference, const std::string& fichier) {
    using namespace vtr::etiquettes;
    const VtrMetriques m = vtr::Surface(reference).metriques();
    // The page is measured in device pixels, but label settings are in tenths of a millimetre.
    const int largeur = vtr::extension::ConvertirEnDixiemesX(reference, m.largeurPapier);
    const int hauteur = vtr::extension::ConvertirEnDixiemesY(reference, m.hauteurPapier);
    DlgEtiquettes d(LireReglages(fichier), largeur, hauteur, reinterpret_cast<QWidget*>(fenetre));
    if (d.exec() != QDialog::Accepted) return false;
    EcrireReglages(fichier, d.Valeurs());
    return true;
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote,
                                       DllImpression* impression) {
    // Set before Imprimer runs, so that the callback is in place for this call.
    vtr::etiquettes::SetOptions(Options);
    return vtr::etiquettes::Imprimer(doc, fenetre, hote, impression);
}
