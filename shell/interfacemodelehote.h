#pragma once
// The host's side of what the model asks of the program: the ranking-type
// slots, the tokens of tournaments and the host tables of the rules
// checks. The application derives from it for the windows' side.

#include "model/interfacemodele.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr {

class CHote;

class CInterfaceModeleHote : public IInterfaceModele {
public:
    explicit CInterfaceModeleHote(CHote& hote) : m_Hote(hote) {}

    IObjectFactory* ChargerType(const std::string& nom, std::uint8_t version,
                                std::uint8_t* declaree) override;
    // The first entry of the types list.
    bool GetPremierType(std::string& nom, std::uint8_t& version) const override;
    bool GetEmplacementType(IObjectFactory* types, std::string& nom,
                            std::uint8_t& version) const override;
    VtrDocument GetJetonDocument(const CDocVantrel& document) override;
    FonctionsHote* GetFonctionsHote() override;
    FonctionsHote* GetFonctionsHoteType(IObjectFactory* types) override;
    void DocumentDetruit(const CDocVantrel& document) override;

protected:
    CHote& m_Hote;

private:
    FonctionsHote m_Table{};
};

} // namespace vtr
