#pragma once
// An XML writer bound to a tournament, so that the section writers of the
// tournament export and of the planning file reach it through the host
// functions.

#include <string>

#include "filters/common/ecrivainxml.h"
#include "plugin-sdk/fonctionshote.h"

class CEcrivainTournoi : public CEcrivainXml {
public:
    CEcrivainTournoi(const std::string& chemin, VtrDocument document, FonctionsHote* hote)
        : CEcrivainXml(chemin), m_Document(document), m_Hote(hote) {}

    VtrDocument GetDocument() const { return m_Document; }
    FonctionsHote* GetHote() const { return m_Hote; }

protected:
    VtrDocument m_Document;
    FonctionsHote* m_Hote;
};
