// The JavaScript export filter: the data file of the tournament beside the
// pages of a chosen template that read it.

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <cstddef>

#include "filters/common/boitemessage.h"
#include "filters/common/fichiersweb.h"
#include "filters/common/modulexml.h"
#include "filters/js/dialogueoptions.h"
#include "filters/js/donneesjs.h"
#include "filters/js/modeles.h"
#include "platform/atomicfile.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/recordshote.h"

namespace {

// Windows-1252.
constexpr const char* kTitre = "Exportation d'un fichier JavaScript";

// Holds the wait cursor for the length of a scope. Qt keeps override cursors on a stack, so each
// set needs exactly one restore; the destructor provides it on early returns too, and copying is
// deleted because a second destructor would pop a cursor it never pushed.
class CurseurAttente {
public:
    // The cast gives null when there is no application object or only a QCoreApplication; without
    // a GUI application the cursor is then left alone at both ends.
    CurseurAttente() : m_Actif(qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (m_Actif) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CurseurAttente() {
        if (m_Actif) QGuiApplication::restoreOverrideCursor();
    }
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;

private:
    bool m_Actif;
};

// The size test comes first so that the subtraction can't wrap when the text is shorter than the
// ending. Case is ignored.
bool FinitPar(const std::string& t, std::string_view fin) {
    return t.size() >= fin.size() &&
           vtr::equalsNoCase1252(std::string_view(t).substr(t.size() - fin.size()), fin);
}

} // namespace

// Runs the export in a fixed order: settings, dialog, data file, template copy, summary, then the
// page. It returns 0 on every path, success included, so the result tells the caller nothing about
// the outcome.
VTR_EXPORT std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    using namespace vtr::filtres;
    using namespace vtr::js;
    // The table must hold every entry the export calls.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteGetSelection) + sizeof(void*)) {
        AfficherBoiteMessage(fenetre, "Version Vantrel trop ancienne", kTitre);
        return 0;
    }
    if (!chemin || !*chemin) return 0;
    // The folders keep their names; only the extension is added.
    std::string fichier = chemin;
    // "a/b" becomes "a/b.js", while "a/b.JS" stays as it is because the comparison ignores case.
    if (!FinitPar(fichier, ".js")) fichier += ".js";
    const std::string dossier = DossierDe(fichier);
    // The part after the last slash, or the whole text without one; the template copy is given
    // this name along with the folder.
    const std::string nom =
        fichier.substr(fichier.rfind('/') == std::string::npos ? 0 : fichier.rfind('/') + 1);

    // The address of a function in this library is what both the settings path and the library's
    // own template folder are found from.
    const void* ici = reinterpret_cast<const void*>(&ExportJoueurs);
    const std::string ini = CheminIniBibliotheque(ici);
    // The same value must go to the reading, the dialog and the writing of the options.
    const bool verrou = vtr::extension::HoteAuMoins(hote, 0x00090904);
    OptionsJs options = LireOptions(ini, verrou);
    DllTournoi tournoi;
    vtr::extension::LireTournoi(doc, hote, tournoi);
    std::string dossierModeles = DossierBibliotheque(ici) + "/modeles";
    // Templates beside the library come first; the program's data folder serves only when that
    // folder doesn't exist.
    if (!vtr::filtres::IsDossier(dossierModeles)) dossierModeles = vtr::dataDir() + "/modeles";
    const std::vector<std::string> modeles = ListerModeles(dossierModeles);
    // A false answer ends the export here, before the options or any file have been written.
    if (!AfficherOptions(WidgetHote(fenetre), options, verrou, modeles,
                         std::string(vtr::extension::Texte(tournoi.debut)),
                         std::string(vtr::extension::Texte(tournoi.fin))))
        return 0;

    CRapportFiltre rapport(doc, hote, fenetre, kTitre);
    const auto signaler = [&](const std::string& texte) { rapport.Signaler(texte); };

    std::string page;
    {
        CurseurAttente attente;
        // Saved before the export itself, so the choices are kept even when the data file can't be
        // written.
        EcrireOptions(ini, options, verrou);
        const TournoiLu t = vtr::filtres::LireTournoi(doc, hote, 4000, 120, 1200);
        ComptesJs comptes;
        const std::string donnees = EcrireDonneesJs(doc, hote, options, t, vtr::now(), comptes);
        // The data file goes first: if it fails, no template is copied and no page is opened.
        if (!vtr::replaceFile(fichier, donnees, 0644)) {
            signaler("Erreur d'ouverture du fichier " + fichier);
            return 0;
        }
        if (!options.modele.empty()) {
            // The option holds the name in Windows-1252, while the path is built in UTF-8.
            const std::string m = vtr::cp1252ToUtf8(options.modele);
            const CopieModele c = CopierModele(dossierModeles + "/" + m, dossier, nom);
            page = c.page;
            // A template file that wasn't copied is only reported; the export goes on with the
            // others.
            for (const std::string& ignore : c.ignores)
                signaler("Fichier du mod\xE8le non copi\xE9: " + ignore);
        }
        const std::string fin = std::to_string(comptes.joueurs) + " joueurs, " +
                                std::to_string(comptes.epreuves) + " \xE9preuves, " +
                                std::to_string(comptes.jours) + " jours.";
        // One line for a host that takes messages, a box for the rest. The literals are split
        // after \xE9 because a hex escape takes every hex digit that follows, and the next letter,
        // "e", is one.
        if (HoteAvecMessages(hote))
            signaler("Exportation termin\xE9"
                     "e: " +
                     fin);
        else
            AfficherBoiteMessage(fenetre,
                                 "Exportation termin\xE9"
                                 "e:\n\n\t" +
                                     std::to_string(comptes.joueurs) + " joueurs,\n\t" +
                                     std::to_string(comptes.epreuves) + " \xE9preuves,\n\t" +
                                     std::to_string(comptes.jours) + " jours.",
                                 kTitre);
    }
    // The page is empty when no template was chosen. The setting counts as on when the key is
    // absent.
    if (!page.empty() && vtr::IniFile(ini).getInt("Settings", "ViewExport", 1) != 0)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(page.c_str())));
    // The host opens nothing itself: the page to show is the template's.
    return 0;
}
