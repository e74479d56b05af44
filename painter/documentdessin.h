#pragma once
// The tournament as the draw painter reads it.

#include "model/docvantrel.h"
#include "painter/peintretableau.h"

class CDocumentDessin : public IDocumentDessin {
public:
    // The document is read while the object lives.
    explicit CDocumentDessin(const CDocVantrel& document);

    void FormaterJoueur(std::string& texte, int joueur, std::uint32_t champs) const override;
    std::optional<std::string> GetNomCourt(std::int16_t court) const override;
    int GetNbJours() const override;
    bool IsRangsPouleAffiches() const override;

private:
    const CDocVantrel& m_Document;
    NomCourt m_NomCourt;
};
