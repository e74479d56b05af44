#pragma once
// The update manifest: the installer to fetch and the files of the product
// with the version each should have.

#include <string>
#include <vector>

class CLecteurXml;

struct CElementMaj {
    std::string m_Nom;     // relative to the product's folder
    std::string m_Version; // the FileVersion it must have
    std::string m_Titre;   // shown to the referee
    int m_Courant = 1;     // cleared when the installed file differs
};

class CCanalMaj {
public:
    std::vector<CElementMaj> m_Elements;
    std::string m_Version; // the installer's; read, not used
    std::string m_Url;
    long m_Taille = 32767;   // bytes; 32767 when the manifest gives none
    std::string m_Signature; // Ed25519 signature of the installer, base64
};

// Reads the channel of the manifest in file order. Nothing is read without
// a "channel" element; items end at the first missing or empty one.
void LireManifeste(CLecteurXml& lecteur, CCanalMaj& canal);
