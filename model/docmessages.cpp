// The document's message lines.
#include "model/docvantrel.h"

#include <map>

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/interfacemodele.h"
#include "model/nombres.h"
#include "model/valeurstype.h"

namespace {

constexpr std::uint32_t IDS_INSCRITS_EPREUVE = 5042;

} // namespace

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

int CDocVantrel::AfficherInscritsParClassement(int e) {
    const CEpreuve* epreuve = GetEpreuve(e);
    if (!epreuve || epreuve->IsEquipe() || !m_Types) return 0;
    FermerMessages();
    CClassement echelle(m_Types);
    if (echelle.IsNul()) return 0;
    std::map<std::int32_t, int> comptes;
    echelle.Premier();
    while (echelle.Suivant()) comptes[echelle->GetValeur()] = 0;
    int inscrits = 0;
    for (int j = GetNbJoueurs() - 1; j >= 0; --j) {
        const CJoueur& joueur = *m_Joueurs[static_cast<std::size_t>(j)];
        if (!joueur.IsInscrit(e)) continue;
        ++inscrits;
        const CClassement& classement = joueur.GetClassement();
        if (IsVideType(classement)) continue;
        if (auto it = comptes.find(classement->GetValeur()); it != comptes.end()) ++it->second;
    }
    m_Messages.SetTitre(ChargerChaineFormat1(IDS_INSCRITS_EPREUVE, epreuve->GetNom()));
    echelle->SetTexte(nullptr, static_cast<std::uint8_t>(epreuve->m_Flags & 3));
    echelle.Premier();
    while (echelle.Suivant()) {
        const auto it = comptes.find(echelle->GetValeur());
        if (it == comptes.end() || it->second == 0) continue;
        std::string ligne(TexteType(echelle->GetTexte()));
        ligne += " :\t";
        vtr::AjouterEntier(ligne, it->second);
        AfficherMessage(ligne, -1, e, -1, -1, POSITION_DOCUMENT);
    }
    std::string total = "Total :\t";
    vtr::AjouterEntier(total, inscrits);
    AfficherMessage(total, -1, e, -1, -1, POSITION_DOCUMENT);
    return inscrits;
}
