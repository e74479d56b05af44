/*
 * Takes an import from path to host: the file is loaded, the reader passed in decodes it, and its
 * callback hands each player to the host. Each failure of loading or decoding ends in its own box
 * and a result of 0.
 */
#include "filters/paradox/filtre/entreeparadox.h"

#include <QMessageBox>
#include <QWidget>

#include "filters/paradox/fichierparadox.h"

namespace vtr::paradox {

namespace {

void Boite(VtrFenetre* fenetre, const char* titre, const char* texte) {
    QMessageBox::warning(reinterpret_cast<QWidget*>(fenetre), QString::fromUtf8(titre),
                         QString::fromUtf8(texte), QMessageBox::Ok);
}

} // namespace

std::int32_t ImporterParadox(VtrDocument doc, VtrFenetre* fenetre, const char* chemin,
                             FonctionsHote* hote, const char* titre, Lecteur lecteur) {
    bool lu = false;
    auto octets = LireFichier(chemin ? chemin : "", lu);
    if (!octets) {
        Boite(fenetre, titre, "Erreur de lecture du fichier");
        return 0;
    }
    if (!lu) {
        Boite(fenetre, titre, "Mauvais fichier");
        return 0;
    }
    // A null host, an absent entry and a refused player all answer false, which tells the reader
    // to stop.
    const Lecture r = lecteur(*octets, hote, [&](const DllJoueur& j) {
        return hote && hote->HoteAjouterJoueur && hote->HoteAjouterJoueur(doc, &j) != 0;
    });
    if (r == Lecture::format) {
        Boite(fenetre, titre, "Format de fichier non supporté");
        return 0;
    }
    if (r == Lecture::lecture) {
        Boite(fenetre, titre, "Mauvais fichier");
        return 0;
    }
    return 1;
}

} // namespace vtr::paradox
