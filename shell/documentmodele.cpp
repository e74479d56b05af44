#include "shell/documentmodele.h"

#include <memory>
#include <new>

#include "model/archive.h"
#include "model/archivefichier.h"
#include "model/docvantrel.h"
#include "shell/copietravail.h"
#include "shell/hote.h"

namespace vtr {

VtrDocument CDocumentModele::GetJeton() {
    return m_Hote.Jetons().Enregistrer(&m_Document);
}

void CDocumentModele::AjouterLigne(std::string_view texte) {
    m_Document.AfficherMessage(texte, -1, -1, -1, -1, POSITION_DOCUMENT);
}

void CDocumentModele::FermerMessages() {
    m_Document.FermerMessages();
}

void CDocumentModele::SetTitreMessages(std::string_view titre) {
    m_Document.SetTitreMessages(titre);
}

// The model keeps no display model of its own yet: the list lines of the
// player records come from the window alone.
void CDocumentModele::AbandonnerModeleAffichage() {}

bool CDocumentModele::ACopie() const {
    return m_Document.m_Copie != nullptr;
}

int CDocumentModele::GetNbJoueursCopie() const {
    return m_Document.m_Copie ? m_Document.m_Copie->GetNbJoueurs() : 0;
}

bool CDocumentModele::ValiderCopie(bool valider, std::string_view libelle) {
    return ValiderCopieTravail(m_Document, valider, libelle);
}

// A file that opens but does not read leaves no copy: the import stops
// silently.
IDocumentHote::Lecture CDocumentModele::LireTournoiDansCopie(const std::string& chemin) {
    CArchiveFichier fichier;
    if (!fichier.Ouvrir(chemin)) return Lecture::NonOuvert;
    auto copie = std::make_unique<CDocVantrel>(m_Document.GetTypes(), m_Document.GetIdentifiant());
    try {
        copie->Serialize(fichier);
    } catch (const CArchiveException&) {
        return Lecture::Illisible;
    } catch (const std::bad_alloc&) {
        return Lecture::Illisible;
    }
    // Whatever the file was, only its players are taken.
    copie->m_Genre = COPIE_JOUEURS;
    m_Document.m_Copie = std::move(copie);
    return Lecture::Lu;
}

} // namespace vtr
