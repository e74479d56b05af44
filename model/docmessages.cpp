// The document's message lines.
#include "model/docvantrel.h"

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/interfacemodele.h"

int CDocVantrel::GetIndexDocument() const { return InterfaceModele().GetIndexDocument(*this); }

void CDocVantrel::NotifierMessages() { InterfaceModele().MessagesModifies(*this); }

void CDocVantrel::AfficherMessageId(std::uint32_t idChaine, int joueur, int epreuve, int tableau,
                                    int boite, int position, std::string_view texte) {
    std::string message;
    if (texte.empty()) {
        message = Chaine(idChaine);
        if (message.size() > LONGUEUR_MESSAGE_MAX) message.resize(LONGUEUR_MESSAGE_MAX);
    } else {
        message = ChargerChaineFormat1(idChaine, texte);
    }
    AfficherMessage(message, joueur, epreuve, tableau, boite, position);
}

void CDocVantrel::AfficherMessage(std::string_view texte, int joueur, int epreuve, int tableau,
                                  int boite, int position) {
    if (position == POSITION_DOCUMENT) position = GetIndexDocument();
    ReferenceMessage reference;
    reference.Set(joueur, epreuve, tableau, boite, position);
    std::string nom;
    if (const CJoueur* j = GetJoueur(joueur)) j->Formater(nom, CHAMP_NOM | CHAMP_PRENOM, this);
    m_Messages.AjouterMessage(reference, 0, texte, nom);
    NotifierMessages();
}

void CDocVantrel::FermerMessages() {
    m_Messages.Detruire();
    NotifierMessages();
}

void CDocVantrel::SetTitreMessages(std::string_view titre) {
    m_Messages.SetTitre(titre);
    NotifierMessages();
}

void CDocVantrel::DocumentFerme(int position) {
    m_Messages.DocumentFerme(position);
    NotifierMessages();
}
