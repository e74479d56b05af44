// The entry points of the dBASE filter.

#include <QWidget>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "filters/dbf/assistantdbf.h"
#include "filters/dbf/exportdbf.h"
#include "filters/dbf/importdbf.h"
#include "plugin-sdk/pointsentree.h"

using namespace vtr::filtredbf;
using namespace vtr::dbase;

namespace {

std::string NomSansDossier(const std::string& chemin) {
    std::size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Opens the table, lets the wizard fill c.reglages, then imports with those settings. It returns 0
// only when the table cannot be opened or has no fields; a cancelled wizard and an import that
// stops early both return 1.
int Importer(ContexteDbf& c, const char* chemin) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    const std::string nom = chemin ? chemin : "";
    if (int code = table.Ouvrir(nom); code != 0) {
        AfficherMessageHote(c, TexteErreurDbf(code), true);
        return 0;
    }
    if (table.GetNbChamps() == 0) {
        table.Fermer();
        AfficherMessageHote(c, "La table ne contient pas de champs", true);
        return 0;
    }
    std::string genre;
    table.GetNomVersion(genre);
    bool confirme = false;
    ResultatImport r;
    {
        // The inner block destroys the wizard before the import starts and the progress window
        // appears.
        CAssistantDbf assistant(c, table, NomSansDossier(table.GetNomFichier()), genre,
                                reinterpret_cast<QWidget*>(c.fenetre));
        confirme = assistant.Executer();
    }
    if (confirme) {
        std::unique_ptr<CProgressionDbf> progression;
        // Up to 50 records no window is created, so the callback and the final call both test the
        // pointer.
        if (table.GetNbEnregistrements() > 50) {
            progression =
                std::make_unique<CProgressionDbf>(genre, reinterpret_cast<QWidget*>(c.fenetre));
            progression->show();
        }
        r = ImporterEnregistrements(c, table, [&](std::uint32_t fait, std::uint32_t total) {
            if (progression) progression->Avancer(fait, total);
        });
        if (progression) progression->Terminer();
        // The choices are saved once confirmed, even if the import stopped partway.
        EcrireReglages(c);
    }
    table.Fermer();
    // complet stays false after a read error or a refused player, which keeps the success message
    // back.
    if (confirme && r.complet)
        AfficherMessageHote(c, "L'importation a \xe9t\xe9 effectu\xe9\x65 correctement.", false);
    return 1;
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    ContexteDbf c;
    c.legende = "Exporter un fichier dBASE";
    // This check comes before LierHote, which already reads the host's function table.
    if (IsHoteTropAncien(hote)) {
        AfficherHoteTropAncien(fenetre);
        return 0;
    }
    LierHote(c, doc, fenetre, hote);
    return Exporter(c, chemin);
}

VTR_EXPORT std::int32_t VTR_CALL ImportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    ContexteDbf c;
    c.legende = "Importer un fichier";
    if (IsHoteTropAncien(hote)) {
        AfficherHoteTropAncien(fenetre);
        return 0;
    }
    LierHote(c, doc, fenetre, hote);
    return Importer(c, chemin);
}
