// The static HTML export filter: the entry point the host calls with the
// chosen file.

#include <cstddef>
#include <cstring>

#include "filters/common/boitemessage.h"
#include "filters/common/fichiersweb.h"
#include "filters/common/modulexml.h"
#include "filters/html/pageshtml.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/recordshote.h"

namespace {

// Windows-1252.
constexpr const char* kTitre = "Exportation d'un fichier HTML";
// 1048576 bytes, the limit given to CopierFichier for the style sheet.
constexpr std::size_t kTailleFeuilleMax = 1 << 20;

} // namespace

// Returns 1 only if all four writers succeed. The table's size is tested before any of its entries
// is used, since an older host passes a shorter table.
VTR_EXPORT std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    using namespace vtr::filtres;
    // The table must hold every entry the export calls.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteGetSelection) + sizeof(void*)) {
        AfficherBoiteMessage(fenetre, "Version Vantrel trop ancienne", kTitre);
        return 0;
    }
    if (!chemin) return 0;
    CRapportFiltre rapport(doc, hote, fenetre, kTitre);
    const auto signaler = [&](const std::string& texte) { rapport.Signaler(texte); };

    vtr::html::CExportHtml ex(doc, hote, chemin);
    bool ok = true;
    using Ecrivain = bool (vtr::html::CExportHtml::*)(vtr::html::EchecPage&);
    // A failed writer does not stop the next ones: each failure gets its own message, and ok
    // remembers that there was one.
    for (const Ecrivain ecrire :
         {&vtr::html::CExportHtml::EcrireIndex, &vtr::html::CExportHtml::EcrireListes,
          &vtr::html::CExportHtml::EcrireFiches, &vtr::html::CExportHtml::EcrireTableaux}) {
        vtr::html::EchecPage echec;
        if (!(ex.*ecrire)(echec)) {
            signaler("Erreur d'ouverture du fichier " + echec.chemin);
            ok = false;
        }
    }

    // The style sheet beside the pages; one already there is the
    // referee's and stays.
    const std::string source =
        DossierBibliotheque(reinterpret_cast<const void*>(&ExportJoueurs)) + "/tableau.css";
    // The address of this function tells DossierBibliotheque which library to locate, so the
    // source is sought beside the filter itself.
    const Copie c =
        CopierFichier(source, DossierDe(ex.Noms().base) + "/tableau.css", kTailleFeuilleMax);
    // A failed copy is reported but leaves ok alone, because the pages can be read without their
    // style sheet.
    if (c != Copie::Copiee && c != Copie::Existante)
        signaler(HoteAvecMessages(hote) ? "Erreur en copiant le fichier tableau.css"
                                        : "Erreur en copiant le fichier " + source);
    return ok ? 1 : 0;
}
