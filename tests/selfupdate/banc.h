#pragma once
// What the updater's tests stand on: the local HTTPS servers with their
// CA, a product folder holding real built programs and libraries with its
// "vantrel.ini", an Ed25519 key pair (and a foreign one) made by openssl,
// and a test installer signed with it.
#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

#include "platform/tempdir.h"
#include "tests/web/serveurs.h"
#include "web/selfupdate/miseajour.h"

namespace banc {

struct Element {
    std::string titre, nom, version;
};

// Runs openssl with the arguments in the folder; true on success.
bool OpenSsl(const std::string& dossier, const std::vector<std::string>& arguments);
QByteArray Lire(const std::string& chemin);
void Ecrire(const std::string& chemin, const QByteArray& contenu);

class Banc {
public:
    Banc();

    // The product's folder, with its trailing '/'.
    std::string Produit() const { return m_Produit.path() + "/"; }
    std::string Fichier(const std::string& nom) const { return Produit() + nom; }
    // An address of the sound server.
    std::string Url(const std::string& chemin, const char* hote = "localhost") const {
        return Serveurs::url(m_Serveurs.bon, chemin, hote);
    }
    // The settings of the product's folder: service on the sound server,
    // manifest at /fichiers/manifeste.xml, the test CA and the test key.
    void Parametre(const char* cle, const std::string& valeur) const;
    std::string LireParametre(const char* cle) const;
    ParametresMaj Parametres() const;

    // The installed files with their real versions, as manifest items.
    std::vector<Element> ElementsInstalles() const;
    // Publishes a manifest for the given installer fields and items.
    void PublierManifeste(const std::vector<Element>& elements, const std::string& url,
                          const std::string& taille, const std::string& signature) const;
    void PublierBrut(const std::string& nom, const QByteArray& contenu) const;
    // The signature (base64) of some bytes with the test key or the foreign one.
    std::string Signer(const QByteArray& contenu, bool etrangere = false) const;
    QByteArray Installateur() const { return Lire(VTR_INSTALLATEUR); }
    // Publishes the test installer as /fichiers/installateur and a manifest
    // with one out-of-date file naming it; returns the installer's bytes.
    QByteArray PublierMiseAJour(const QByteArray& publie, const QByteArray& signe,
                                bool etrangere = false) const;

    Serveurs m_Serveurs{VTR_SERVEUR_HTTPS};
    vtr::TempDir m_Produit{"vtrproduit"};
    vtr::TempDir m_Cles{"vtrcles"};
    std::string m_ClePublique; // base64 of the DER block
};

} // namespace banc
