// The entry points of the text filter.

#include <QMessageBox>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "filters/tab/dialoguetab.h"
#include "filters/tab/lignestab.h"
#include "platform/codepage.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

using namespace vtr::filtretab;

namespace {

QWidget* Parent(VtrFenetre* f) {
    return reinterpret_cast<QWidget*>(f);
}

void Erreur(VtrFenetre* fenetre, const char* titre, const std::string& chemin) {
    QMessageBox::warning(Parent(fenetre), QString::fromUtf8(titre),
                         QString::fromUtf8("Erreur d'ouverture du fichier ") +
                             QString::fromStdString(vtr::cp1252ToUtf8(chemin)),
                         QMessageBox::Ok);
}

// The two flags tell Valeur and Affecter which of the later fields of the player record they may
// touch; the other fields are used whatever the host.
OptionsHote Options(const FonctionsHote* hote) {
    OptionsHote o;
    o.v990 = vtr::extension::HoteAuMoins(hote, 0x00090900);
    o.v996 = vtr::extension::HoteAuMoins(hote, 0x00090906);
    return o;
}

// Shows the dialog; the layout confirmed, or nothing.
bool Parametrer(VtrFenetre* fenetre, const FonctionsHote* hote, const std::string& echantillon,
                bool export_, Disposition& d) {
    // The number of kinds offered follows the host's version, and the stored settings are read
    // under the same limit.
    const int offerts = NbGenresOfferts(vtr::extension::VersionHote(hote));
    const std::string ini = vtr::extension::FichierReglages();
    CDialogueTab dialogue(LireReglages(ini, offerts), offerts, echantillon, export_,
                          Parent(fenetre));
    if (dialogue.exec() != QDialog::Accepted) return false;
    d = dialogue.GetDisposition();
    // The settings are saved only after the dialog is accepted, so a cancel leaves the previous
    // ones in place.
    EcrireReglages(ini, d);
    return true;
}

// False only when the file can't be opened. An empty file gives an empty text and true.
bool LireTout(const std::string& chemin, std::string& texte) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    texte = s.str();
    return true;
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL ExportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    const char* titre = "Exportation d'un fichier tabulé";
    std::string nom = chemin ? chemin : "";
    std::string existant;
    // The old content serves only as a sample for the dialog. A file that doesn't exist yet leaves
    // it empty, which is no error here.
    LireTout(nom, existant);
    Disposition d;
    if (!Parametrer(fenetre, hote, Echantillon(existant), true, d)) return 0;
    const std::size_t barre = nom.rfind('/');
    // The search starts after the last slash, so a dot in a folder name doesn't count as an
    // extension: /a.b/liste becomes /a.b/liste.txt.
    if (nom.find('.', barre == std::string::npos ? 0 : barre + 1) == std::string::npos)
        nom += ".txt";

    // Written beside the file it replaces, which it takes the place of once
    // complete.
    const std::string dossier =
        barre == std::string::npos ? "." : (barre == 0 ? "/" : nom.substr(0, barre));
    std::string temporaire = dossier + "/.vtrexportXXXXXX";
    // Replaces the six X with a unique ending and creates the file. Being in the same folder keeps
    // it on the same file system, which rename needs.
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) {
        Erreur(fenetre, titre, chemin ? chemin : "");
        return 0;
    }
    const OptionsHote o = Options(hote);
    std::string texte;
    // The fixed layout has no header line; its first line is already a player.
    if (d.type != LONGUEUR_FIXE) texte += LigneEntete(d) + "\r\n";
    for (int i = 0;; ++i) {
        DllJoueur j{};
        j.taille = kTailleDllJoueur;
        // Players are asked for by rising index until the host refuses one, which ends the list.
        if (!hote || !hote->HoteGetJoueur || !hote->HoteGetJoueur(doc, i, &j)) break;
        texte += LigneJoueur(d, j, o) + "\r\n";
    }
    bool ok = true;
    for (std::size_t fait = 0; ok && fait < texte.size();) {
        // A write may take only part of the bytes, so the loop goes on from what has been done.
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        ok = n > 0;
        if (ok) fait += static_cast<std::size_t>(n);
    }
    // mkstemp creates the file for its owner alone. It takes the permissions of the file it
    // replaces, or those a new file would get: a mask of 022 gives 0644.
    struct stat st {};
    if (::stat(nom.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        // The mask can be read only by setting it, so it is put back at once.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        ::fchmod(fd, 0666 & ~masque);
    }
    // The call stands before "&& ok" so that it runs even after a failed write; the descriptor is
    // closed in the same way.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // Only a complete file takes the final name. Otherwise the temporary one is removed and the
    // existing file keeps its content.
    if (!ok || std::rename(temporaire.c_str(), nom.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        Erreur(fenetre, titre, chemin ? chemin : "");
        return 0;
    }
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL ImportJoueurs(VtrDocument doc, VtrFenetre* fenetre,
                                               const char* chemin, FonctionsHote* hote) {
    const std::string nom = chemin ? chemin : "";
    std::string octets;
    if (!LireTout(nom, octets)) {
        Erreur(fenetre, "Importation d'un fichier tabulé", nom);
        return 0;
    }
    // A file of nine bytes or fewer ends the import before the dialog is shown.
    if (octets.size() <= 9) return 0;
    const std::string texte = PreparerTexte(std::move(octets));
    Disposition d;
    if (!Parametrer(fenetre, hote, Echantillon(texte), false, d)) return 0;
    const OptionsHote o = Options(hote);
    // The lines are views into texte, which must live until the loop is over.
    const auto lignes = DecouperLignes(texte);
    const std::string entete = LigneEntete(d);
    for (std::size_t n = 0; n < lignes.size(); ++n) {
        // The header line our own export writes names no player.
        if (n == 0 && d.type != LONGUEUR_FIXE && lignes[0] == entete) continue;
        DllJoueur j{};
        // The line number is the default index, a header line included in the count; an ID column
        // in the layout overwrites it.
        j.index = static_cast<std::int16_t>(n);
        j.taille = kTailleDllJoueur;
        LireLigne(d, lignes[n], o, j);
        if (j.nom[0] == '\0') continue;
        if (!hote || !hote->HoteAjouterJoueur || !hote->HoteAjouterJoueur(doc, &j)) break;
    }
    return 1;
}
