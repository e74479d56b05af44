/*
 * Keeps one process-wide pointer to the implementation in force, with null standing for the static
 * defaults; each scoped installer saves the previous pointer, so nested ones must be destroyed in
 * reverse order.
 */
#include "model/interfacemodele.h"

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
