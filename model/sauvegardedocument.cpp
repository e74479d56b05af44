/*
 * Keeps an image of a tournament in a temporary file and puts it back on demand. Saving serializes
 * the document into memory and then writes the bytes out; restoring reads the whole file and hands
 * it to the same Serialize, then brings the message lines and the copied box into line with the
 * result. m_Nom alone tells whether a snapshot exists. Restoring does not delete the file, so one
 * snapshot can be restored several times.
 */
#include "model/sauvegardedocument.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "model/archive.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "platform/tempdir.h"

namespace {

// One folder for the snapshots of the whole run, removed at its end.
const vtr::TempDir& Dossier() {
    // Made on the first call and shared by all snapshots; Enregistrer asks ok() each time, since a
    // folder that could not be made is not tried again.
    static const vtr::TempDir dossier("vantrel-undo");
    return dossier;
}

// Goes up with each name tried and is never reset, so snapshots of different documents do not
// compete for a name.
std::uint64_t g_Numero = 0;

// A write may take only part of the bytes, so the loop goes on from where the last one stopped. An
// interrupted call is repeated; a write of zero bytes counts as a failure, which keeps the loop
// from spinning.
bool EcrireTout(int fd, const std::vector<std::uint8_t>& octets) {
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// Appends to octets until read returns 0, the end of the file. On failure octets may hold a part,
// which the caller must not use.
bool LireTout(int fd, std::vector<std::uint8_t>& octets) {
    std::uint8_t tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        octets.insert(octets.end(), tampon, tampon + n);
    }
}

// The lines of the tournament that name a player, event, draw or box it
// does not have go; the others stay in order.
void GarderLignesValides(CDocVantrel& document) {
    CLignesMessages& lignes = document.GetMessages();
    if (!lignes.Existe()) return;
    const int position = document.GetIndexDocument();
    const auto valide = [&](const ReferenceMessage& r) {
        // A reference has only 3 bits for the position, so the document's index is cut to the same
        // width: index 9 compares as 1. Lines of other positions are kept unchecked.
        if (r.GetPosition() != (position & 7)) return true;
        const int j = ReferenceMessage::Decoder(r.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN);
        if (j >= 0 && !document.GetJoueur(j)) return false;
        // From here the check goes inward, event, then draw, then box, and stops at the first one
        // that is none: a draw number has no meaning without its event.
        const int e = ReferenceMessage::Decoder(r.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE);
        if (e < 0) return true;
        const CEpreuve* epreuve = document.GetEpreuve(e);
        if (!epreuve) return false;
        const int t = ReferenceMessage::Decoder(r.GetTableau(), ReferenceMessage::TABLEAU_AUCUN);
        if (t < 0) return true;
        const CTableau* tableau = epreuve->GetTableau(t);
        const int b = ReferenceMessage::Decoder(r.GetBoite(), ReferenceMessage::BOITE_AUCUNE);
        return tableau && (b < 0 || tableau->GetBoite(b));
    };
    std::vector<LigneMessage> gardees;
    for (int i = 0; i < lignes.GetNbLignes(); ++i)
        if (valide(lignes.GetLigne(i)->m_Reference)) gardees.push_back(*lignes.GetLigne(i));
    // The title and the valid lines are copied out before Detruire, because the list is then
    // rebuilt from them.
    const std::string titre = lignes.GetTitre();
    lignes.Detruire();
    lignes.SetTitre(titre);
    for (const LigneMessage& ligne : gardees)
        lignes.AjouterMessage(ligne.m_Reference, 0, ligne.m_Texte, {});
}

} // namespace

CSauvegardeDocument::~CSauvegardeDocument() {
    SupprimerFichier();
}

// The previous snapshot goes first, so a failure leaves none at all rather than an outdated one.
bool CSauvegardeDocument::Enregistrer() {
    SupprimerFichier();
    const vtr::TempDir& dossier = Dossier();
    if (!dossier.ok()) return false;
    CArchiveMemoire memoire;
    try {
        m_Document.Serialize(memoire);
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::string nom;
    vtr::UniqueFd fd;
    // A name that cannot be created is passed over for the next number, up to 100 tries; with Vtr5
    // refused, Vtr6 is tried.
    for (int essai = 0; essai < 100 && !fd; ++essai) {
        nom = "Vtr" + std::to_string(++g_Numero);
        fd = dossier.createFile(nom);
    }
    if (!fd) return false;
    // The result of reset() is checked like that of the writing, and a file that fails either test
    // is removed.
    if (!EcrireTout(fd.get(), memoire.Octets()) || !fd.reset()) {
        std::error_code erreur;
        std::filesystem::remove(dossier.filePath(nom), erreur);
        return false;
    }
    // Set only once the file is complete, so IsVide() stays true after every failure above.
    m_Nom = std::move(nom);
    return true;
}

bool CSauvegardeDocument::Restaurer(bool garderLignes) {
    if (m_Nom.empty()) return false;
    const vtr::UniqueFd fd = Dossier().openFile(m_Nom);
    std::vector<std::uint8_t> octets;
    if (!fd || !LireTout(fd.get(), octets)) return false;
    try {
        CArchiveMemoire image(std::move(octets));
        // Messages and clipboard are touched only after this has succeeded; an exception leaves
        // them as they were too.
        m_Document.Serialize(image);
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // As when the tournament is emptied: lines naming its players and
    // events, and a copied box, would name what the snapshot renumbered.
    if (garderLignes)
        GarderLignesValides(m_Document);
    else
        m_Document.GetMessages().SupprimerDocument(m_Document.GetIndexDocument());
    InterfaceModele().MessagesModifies(m_Document);
    InterfaceModele().ViderPressePapiersBoite();
    return true;
}

std::string CSauvegardeDocument::GetChemin() const {
    return m_Nom.empty() ? std::string() : Dossier().filePath(m_Nom);
}

// The name is forgotten even when the file could not be removed, so the object is empty afterwards
// in either case.
void CSauvegardeDocument::SupprimerFichier() {
    if (m_Nom.empty()) return;
    std::error_code erreur;
    std::filesystem::remove(Dossier().filePath(m_Nom), erreur);
    m_Nom.clear();
}
