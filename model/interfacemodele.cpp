#include "model/interfacemodele.h"

#include "model/docvantrel.h"
#include "platform/paths.h"

namespace {

IInterfaceModele& ParDefaut() {
    static IInterfaceModele defaut;
    return defaut;
}

IInterfaceModele* enVigueur = nullptr;

} // namespace

std::string IInterfaceModele::GetCheminParametres() const {
    return vtr::settingsFile();
}

std::vector<int> IInterfaceModele::GetJoueursAffiches(const CDocVantrel& document) const {
    std::vector<int> joueurs(static_cast<std::size_t>(document.GetNbJoueurs()));
    for (std::size_t i = 0; i < joueurs.size(); ++i)
        joueurs[i] = static_cast<int>(i);
    return joueurs;
}

IInterfaceModele& InterfaceModele() {
    return enVigueur ? *enVigueur : ParDefaut();
}

void SetInterfaceModele(IInterfaceModele* interface) {
    enVigueur = interface;
}

CInterfaceModeleFixee::CInterfaceModeleFixee(IInterfaceModele& interface) : m_Avant(enVigueur) {
    enVigueur = &interface;
}

CInterfaceModeleFixee::~CInterfaceModeleFixee() {
    enVigueur = m_Avant;
}
