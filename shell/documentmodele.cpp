#include "shell/documentmodele.h"

#include <fstream>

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

// The model does not read tournament files yet: a file that opens is
// taken as unreadable, which drops the import silently.
IDocumentHote::Lecture CDocumentModele::LireTournoiDansCopie(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return fichier ? Lecture::Illisible : Lecture::NonOuvert;
}

} // namespace vtr
