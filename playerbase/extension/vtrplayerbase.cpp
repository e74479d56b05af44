// The library's entry points: binding, the tools menu's two commands, the
// help item, and the updater's start at program start.
#include <QApplication>
#include <QProgressDialog>
#include <memory>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "playerbase/common/operationsbase.h"
#include "playerbase/extension/dialogues.h"
#include "playerbase/extension/module.h"
#include "playerbase/extension/navigateur.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

using namespace vtr::playerbase;
using vtr::dbase::CMoteurDbf;
using vtr::dbase::CTableDbf;

namespace {

// Binds the module's shared context for a command. The settings are read before the host is bound,
// the reverse of InitDll, so LierHote has the last word on what both set.
CContexteBase& Lier(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    CContexteBase& c = Module();
    LireReglages(c);
    LierHote(c, doc, fenetre, hote);
    return c;
}

// The end of every export and import: the settings go back to the file,
// then the message, if any, is shown.
void FermerBase(CContexteBase& c) { EcrireReglages(c); }

// The source of the tournament's players, through the host.
SourceJoueurs Joueurs(const CContexteBase& c) {
    // The lambda holds c by reference, so the context must outlive the source. It returns false
    // when the host has no such function or refuses the index.
    return [&c](int index, DllJoueur& j) {
        std::memset(&j, 0, sizeof j);
        j.taille = c.tailleJoueur;
        if (!c.hote || !c.hote->HoteGetJoueur) return false;
        if (c.hote->HoteGetJoueur(c.document, index, &j) == 0) return false;
        // Set again after the call, so the record leaves with the module's size whatever the host
        // wrote there.
        j.taille = c.tailleJoueur;
        return true;
    };
}

// Gathers what the filling and the merge need from the context. dateFin is a copy, but
// licenceManquante refers to c, which must live as long as the result.
ParametresAjout Parametres(CContexteBase& c) {
    ParametresAjout p;
    p.contexte = c.Mapping();
    p.dateFin = std::string(vtr::extension::Texte(c.tournoi.fin));
    p.avertirLicence = c.Option(OPT_AVERTIR_LICENCE);
    p.licenceManquante = [&c](int joueur) {
        c.ErreurJoueur("Num\xe9ro de licence manquant", joueur);
    };
    return p;
}

// Opens the base afresh, so it is called once the writing is over and the file closed. A base that
// does not open counts as 0.
long NbJoueurs(const std::string& base) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    if (table.Ouvrir(base) != 0) return 0;
    const long n = static_cast<long>(table.GetNbEnregistrements());
    table.Fermer();
    return n;
}

std::string MessageCopie(long n) {
    // The literal is cut after \xe9 because a hexadecimal escape takes every hex digit that
    // follows, and the next letter is an "e".
    return "Copie des joueurs avec licence effectu\xe9"
           "e. La base contient maintenant " +
           std::to_string(n) + " joueurs";
}

// Opens the base to learn its layout; an older one is converted. The
// message to show on failure, empty when the base is ready.
std::string PreparerBase(CContexteBase& c) {
    CMoteurDbf moteur;
    CTableDbf table(moteur);
    const int e = OuvrirBase(table, c.cheminBase, c.DossierTravail());
    if (e != 0) return MessageOuverture(e);
    // Only the check and the conversion are wanted here; the callers go on by path and open the
    // base again themselves.
    table.Fermer();
    return {};
}

// Re-creates the base and fills it with the tournament's players.
bool Initialiser(CContexteBase& c) {
    // The new base is built in a separate file, and cheminBase is touched only by the final
    // rename. A failure before that leaves the old base as it was.
    const std::string neuve = FichierVoisin(c.cheminBase);
    CMoteurDbf moteur;
    int e = neuve.empty() ? vtr::dbase::DBF_OUVERTURE : 0;
    {
        CTableDbf table(moteur);
        if (e == 0) e = table.Creer(neuve, kChampsBase, true);
        if (e == 0) {
            e = RemplirBase(table, Joueurs(c), Parametres(c));
            // Fermer runs even after a failed filling, but its code is kept only if nothing failed
            // earlier, so the message tells the first error.
            if (int f = table.Fermer(); e == 0) e = f;
        }
    }
    std::error_code ec;
    if (e == 0) {
        // Done before the rename, which replaces the old file and its rights with it.
        GarderDroits(c.cheminBase, neuve);
        std::filesystem::rename(neuve, c.cheminBase, ec);
        if (ec) e = vtr::dbase::DBF_ECRITURE;
    }
    if (e != 0) {
        if (!neuve.empty()) std::filesystem::remove(neuve, ec);
        c.Erreur(MessageCreation(e));
        return false;
    }
    c.Information(MessageCopie(NbJoueurs(c.cheminBase)));
    return true;
}

// The merge, with its progress window once the old base is large.
int Fusionner(CContexteBase& c) {
    // Declared before p, whose callback refers to it, and left empty until the first progress
    // call. The window goes away with this pointer when the function returns.
    std::unique_ptr<QProgressDialog> progression;
    ParametresAjout p = Parametres(c);
    p.progression = [&](int fait, int total) {
        if (!progression) {
            progression = std::make_unique<QProgressDialog>(Parent(c));
            progression->setWindowTitle(QStringLiteral("Copie en cours"));
            progression->setLabelText(QStringLiteral("Copie des joueurs vers la base\nCopie en cours"));
            progression->setCancelButton(nullptr);
            // Shows the window at once instead of after Qt's default delay.
            progression->setMinimumDuration(0);
            progression->setWindowModality(Qt::WindowModal);
            progression->setMaximum(total);
        }
        progression->setValue(fait);
        // Lets the window repaint during the merge while holding back clicks and keys, so the user
        // cannot start another command in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return MettreAJourBase(c.cheminBase, c.CheminCopieTravail(), Joueurs(c), p);
}

// Trial opening decides the path: a base that does not open is created without asking, otherwise
// the user chooses between merging, starting again and giving up. Returns 1 only when the base was
// written, and saves the settings on every path.
std::int32_t VTR_CALL ExporterJoueurs(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                      FonctionsHote* hote) {
    CContexteBase& c = Lier(doc, fenetre, hote);
    std::int32_t resultat = 0;
    bool ouverte = false;
    {
        CMoteurDbf moteur;
        CTableDbf table(moteur);
        ouverte = table.Ouvrir(c.cheminBase) == 0;
        table.Fermer();
    }
    if (!ouverte) {
        resultat = Initialiser(c) ? 1 : 0;
    } else {
        switch (DemanderAjout(c)) {
        case DlgAjouterBase::ANNULER: break;
        case DlgAjouterBase::METTRE_A_JOUR:
            // The base must be in the current layout before the merge, so a failed conversion
            // stops here with its own message.
            if (std::string m = PreparerBase(c); !m.empty()) {
                c.Erreur(m);
            } else if (int e = Fusionner(c); e != 0) {
                c.Erreur(e == BASE_PLEINE ? MessageCreation(e)
                                          : "Erreur d'\xe9"
                                            "criture dans la Base G\xe9n\xe9rale des Joueurs");
            } else {
                c.Information(MessageCopie(NbJoueurs(c.cheminBase)));
                resultat = 1;
            }
            break;
        case DlgAjouterBase::REINITIALISER:
            // Starting again replaces the whole base, so the copy to cheminSauvegarde comes first;
            // if it fails, nothing is re-created.
            if (!CopierFichier(c.cheminBase, c.cheminSauvegarde, nullptr)) {
                c.Erreur(MessageCreation(vtr::dbase::DBF_ECRITURE));
                break;
            }
            resultat = Initialiser(c) ? 1 : 0;
            break;
        }
    }
    FermerBase(c);
    return resultat;
}

// Prepares the base, then hands over to the browser. The result tells that the browser was shown,
// not that players were imported.
std::int32_t VTR_CALL ImporterJoueurs(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                      FonctionsHote* hote) {
    CContexteBase& c = Lier(doc, fenetre, hote);
    if (std::string m = PreparerBase(c); !m.empty()) {
        c.Erreur(m);
        FermerBase(c);
        return 0;
    }
    bool majWeb = false;
    const int montre = AfficherNavigateur(c, majWeb);
    FermerBase(c);
    // Comes after the browser has returned and the settings are written; majWeb stays false unless
    // the browser sets it.
    if (majWeb) LancerMajClassementsWeb(c, 1);
    return montre ? 1 : 0;
}

bool IsPremierJoueur(const CContexteBase& c) {
    // Asks for player 0 with a null record: only the return code matters, to learn whether the
    // tournament has a player at all.
    return c.hote && c.hote->HoteGetJoueur && c.hote->HoteGetJoueur(c.document, 0, nullptr) != 0;
}

// The host runs the menu tests while a command of the extension shows its
// windows: they bind a copy, never the module's state that command works
// on (its host table would be one that dies with the test's call).
CContexteBase LierTest(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    CContexteBase c = Module();
    LireReglages(c);
    LierHote(c, doc, fenetre, hote);
    return c;
}

std::int32_t VTR_CALL MenuExportEnabled(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                        FonctionsHote* hote) {
    const CContexteBase c = LierTest(doc, fenetre, hote);
    // Exporting needs at least one player in the tournament, besides a base and no web update
    // under way.
    return IsPremierJoueur(c) && IsBaseExistante(c) && !IsMajWebEnCours() ? 1 : 0;
}

std::int32_t VTR_CALL MenuImportEnabled(VtrDocument doc, VtrFenetre* fenetre, std::int32_t,
                                        FonctionsHote* hote) {
    const CContexteBase c = LierTest(doc, fenetre, hote);
    // No test on players here, unlike the export: an empty tournament can still import.
    return IsBaseExistante(c) && !IsMajWebEnCours() ? 1 : 0;
}

// Needs nothing from the document or the host, so the module is not bound.
std::int32_t VTR_CALL MenuAide(VtrDocument, VtrFenetre*, std::int32_t, FonctionsHote*) {
    AfficherAide(0);
    return 1;
}

std::int32_t VTR_CALL MenuAideEnabled(VtrDocument, VtrFenetre*, std::int32_t, FonctionsHote*) {
    return vtr::extension::IsAideExistante() ? 1 : 0;
}

void Ajouter(FonctionsHote* hote, std::int16_t position, const char* texte,
             PFN_FonctionMenu commande, PFN_FonctionMenuActive active, std::uint16_t valeur,
             const char* aide) {
    // The host's table may be shorter than this one. HoteAjouterMenu is read only if taille covers
    // all eight bytes of the pointer: at offset 40, taille must be 48 or more. Otherwise the entry
    // is left out without a message.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteAjouterMenu) + 8 ||
        !hote->HoteAjouterMenu)
        return;
    DllMenu m{};
    m.taille = kTailleDllMenu;
    m.position = position;
    m.texte = texte;
    m.commande = commande;
    m.active = active;
    m.valeur = valeur;
    m.aide = aide;
    // m lives only for this call, whereas the texts and functions given to it last as long as the
    // library.
    hote->HoteAjouterMenu(&m);
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument, VtrFenetre*, FonctionsHote*, DllImpression*) {
    return 0;
}

VTR_EXPORT std::int32_t VTR_CALL InitDll(VtrDocument doc, VtrFenetre* fenetre,
                                         FonctionsHote* hote) {
    CContexteBase& c = Module();
    // Bound first, settings read after: the automatic start works on the
    // base last written to "Archive".
    LierHote(c, doc, fenetre, hote);
    LireReglages(c);
    Ajouter(hote, MENU_OUTIL, nullptr, nullptr, nullptr, 1, nullptr);
    Ajouter(hote, MENU_OUTIL, "&Ajouter dans la base...", ExporterJoueurs, MenuExportEnabled, 2,
            "Ajouter les joueurs du tournoi dans la Base G\xe9n\xe9rale des Joueurs ou "
            "l'initialiser");
    Ajouter(hote, MENU_OUTIL, "&Ouvrir la base...", ImporterJoueurs, MenuImportEnabled, 3,
            "Ouvrir la Base G\xe9n\xe9rale des Joueurs pour importation");
    // Depends on what LierHote found out about the host, so it must stay after the binding.
    if (c.hote0998)
        Ajouter(hote, MENU_AIDE, "Extension base de joueur", MenuAide, MenuAideEnabled, 4,
                "Aide sur l'extension base de joueur");
    if (c.Option(OPT_MAJ_AUTO)) {
        // "Archive" is outside input: only an existing plain file is taken,
        // else the base of this binding.
        CContexteBase automatique = c;
        struct stat st {};
        const std::string& archive = c.reglages.archive;
        // lstat looks at the link itself, so a symbolic link fails S_ISREG even when it points to
        // a regular file.
        if (!archive.empty() && ::lstat(archive.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            automatique.cheminBase = archive;
        // Works from the copy, so the module's own cheminBase stays as it was bound even when
        // "Archive" names another base.
        LancerMajClassementsWeb(automatique, 0);
    }
    return 1;
}
