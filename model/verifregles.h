#pragma once
// The ranking type's own rules check, when it has one and the program can
// hand the plug-in a host function table; its findings go to the messages
// window through that table, so its answer changes no result of ours.

#include "model/docvantrel.h"
#include "model/interfacemodele.h"

template <class Appel> void VerifierRegles(const CDocVantrel& document, Appel appel) {
    IObjectFactory* types = document.GetTypes();
    FonctionsHote* hote = InterfaceModele().GetFonctionsHoteType(types);
    if (!types || !hote) return;
    void* objet = nullptr;
    if (types->CreerObjet(TYPE_VERIF_REGLES, &objet) != VTR_S_OK || !objet) return;
    auto* verif = static_cast<IVerifRegles*>(objet);
    appel(verif, InterfaceModele().GetJetonDocument(document), hote);
    verif->Release();
}
