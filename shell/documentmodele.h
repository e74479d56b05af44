#pragma once
// A tournament of the model as the plug-in host sees it around a call.

#include "shell/documenthote.h"

class CDocVantrel;

namespace vtr {

class CHote;

class CDocumentModele : public IDocumentHote {
public:
    CDocumentModele(CDocVantrel& document, CHote& hote) : m_Document(document), m_Hote(hote) {}

    VtrDocument GetJeton() override;
    void AjouterLigne(std::string_view texte) override;
    void FermerMessages() override;
    void SetTitreMessages(std::string_view titre) override;
    void AbandonnerModeleAffichage() override;
    bool ACopie() const override;
    int GetNbJoueursCopie() const override;
    bool ValiderCopie(bool valider, std::string_view libelle) override;
    Lecture LireTournoiDansCopie(const std::string& chemin) override;

private:
    CDocVantrel& m_Document;
    CHote& m_Hote;
};

} // namespace vtr
