#include "web/selfupdate/canalmaj.h"

#include "web/common/lecteurxml.h"

void LireManifeste(CLecteurXml& lecteur, CCanalMaj& canal) {
    if (!lecteur.ChercherElement("channel")) return;
    canal.m_Version = lecteur.LireElement("vtr:version");
    canal.m_Url = lecteur.LireElement("vtr:url");
    canal.m_Taille = lecteur.LireElementLong("vtr:size");
    // Optional: searched rather than read, so that its absence consumes
    // nothing of the items.
    if (lecteur.ChercherElement("vtr:signature")) canal.m_Signature = lecteur.GetTexte();
    // Every item found moves the position forward, and a failed search
    // ends the list, so a hostile manifest cannot keep this going.
    while (lecteur.ChercherElement("item")) {
        CElementMaj e;
        e.m_Titre = lecteur.LireElement("title");
        if (lecteur.ChercherElement("vtr:name")) {
            e.m_Version = lecteur.GetAttribut("ver");
            e.m_Nom = lecteur.GetTexte();
        }
        if (e.m_Titre.empty() && e.m_Nom.empty() && e.m_Version.empty()) break;
        canal.m_Elements.push_back(std::move(e));
    }
}
