/*
 * Builds a product folder that the updater can take for an installed one, and publishes what it
 * will fetch. The constructor copies built files, makes two key pairs with openssl and writes the
 * updater's settings to "vantrel.ini". The publishing methods then put the manifest and the
 * installer where the local servers find them, signed through Signer. A test steers the outcome by
 * what it publishes: other versions, bytes other than the signed ones, or the foreign key.
 */
#include "tests/selfupdate/banc.h"

#include <QFile>
#include <QProcess>
#include <filesystem>

#include "platform/inifile.h"
#include "platform/versionnote.h"

namespace banc {

bool OpenSsl(const std::string& dossier, const std::vector<std::string>& arguments) {
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(dossier));
    QStringList a;
    for (const auto& s : arguments)
        a << QString::fromStdString(s);
    p.start(QStringLiteral("openssl"), a);
    // waitForFinished is also false when openssl could not start. The exit code means something
    // only after a normal exit, hence the order.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray Lire(const std::string& chemin) {
    QFile f(QString::fromStdString(chemin));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const std::string& chemin, const QByteArray& contenu) {
    QFile f(QString::fromStdString(chemin));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contenu);
}

namespace {
// The order counts: ElementsInstalles keeps it, and PublierMiseAJour and the dialog tests pick
// elements by index, 1 being VtrTypesFr32.so.
const char* const kInstalles[] = {"Vantrel", "VtrTypesFr32.so", "VtrFilterXml32.so"};
}

Banc::Banc() {
    const std::string bin = std::filesystem::path(VTR_PROGRAMME).parent_path().string();
    for (const char* nom : kInstalles) {
        std::error_code ec;
        std::filesystem::copy_file(bin + "/" + nom, Fichier(nom), ec);
    }
    // The ranking types' settings, without which Vantrel does not start.
    std::error_code ec;
    std::filesystem::copy_file(bin + "/vtrParam.ini", Fichier("vtrParam.ini"), ec);
    const std::string c = m_Cles.path();
    OpenSsl(c, {"genpkey", "-algorithm", "ed25519", "-out", "cle.pem"});
    OpenSsl(c, {"genpkey", "-algorithm", "ed25519", "-out", "etrangere.pem"});
    // The public half alone, in DER; its base64 becomes the "clePublique" setting that Signer's
    // default key answers to.
    OpenSsl(c, {"pkey", "-in", "cle.pem", "-pubout", "-outform", "DER", "-out", "publique.der"});
    m_ClePublique = Lire(c + "/publique.der").toBase64().toStdString();
    Parametre("url", Url(""));
    Parametre("chemin", "/fichiers/manifeste.xml");
    Parametre("autorites", m_Serveurs.ca());
    Parametre("clePublique", m_ClePublique);
}

void Banc::Parametre(const char* cle, const std::string& valeur) const {
    vtr::IniFile(Fichier("vantrel.ini")).setString(kSectionMaj, cle, valeur);
}

std::string Banc::LireParametre(const char* cle) const {
    // The default text tells a missing key from one that is present but empty.
    return vtr::IniFile(Fichier("vantrel.ini")).getString(kSectionMaj, cle, "<absent>");
}

ParametresMaj Banc::Parametres() const {
    ParametresMaj p = ParametresMaj::Lire(Produit());
    // These three replace whatever Lire found, so a test's waiting times do not depend on the ini
    // file.
    p.essaisFermeture = 3;
    p.intervalleFermeture = std::chrono::milliseconds(20);
    p.attenteInstallateurMs = 20000;
    return p;
}

std::vector<Element> Banc::ElementsInstalles() const {
    std::vector<Element> e;
    for (const char* nom : kInstalles) {
        // The version as the host reads it, independently of the updater.
        const auto lu = vtr::readVersionNote(Fichier(nom));
        std::string v;
        if (const std::string* s = lu.ok() ? lu.note.value("FileVersion") : nullptr) {
            v = *s;
        } else if (lu.ok()) {
            const auto& f = lu.note.fileVersion;
            v = std::to_string(f[0]) + "." + std::to_string(f[1]) + "." + std::to_string(f[2]) +
                "." + std::to_string(f[3]);
        }
        e.push_back({std::string("Fichier ") + nom, nom, v});
    }
    return e;
}

// Texts go in unescaped and byte for byte, so callers pass Latin-1 to match the declared encoding,
// and no bare & or <. An empty size or signature leaves its element out.
void Banc::PublierManifeste(const std::vector<Element>& elements, const std::string& url,
                            const std::string& taille, const std::string& signature) const {
    std::string x = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<rss>\r\n<channel>\r\n";
    x += "<vtr:version>2.0.0.0</vtr:version>\r\n<vtr:url>" + url + "</vtr:url>\r\n";
    if (!taille.empty()) x += "<vtr:size>" + taille + "</vtr:size>\r\n";
    if (!signature.empty()) x += "<vtr:signature>" + signature + "</vtr:signature>\r\n";
    for (const auto& e : elements)
        x += "<item>\r\n<title>" + e.titre + "</title>\r\n<vtr:name ver=\"" + e.version + "\">" +
             e.nom + "</vtr:name>\r\n</item>\r\n";
    x += "</channel>\r\n</rss>\r\n";
    PublierBrut("manifeste.xml", QByteArray::fromStdString(x));
}

void Banc::PublierBrut(const std::string& nom, const QByteArray& contenu) const {
    Ecrire(m_Serveurs.fichiers() + "/" + nom, contenu);
}

std::string Banc::Signer(const QByteArray& contenu, bool etrangere) const {
    const std::string c = m_Cles.path();
    Ecrire(c + "/a-signer", contenu);
    // Without this, a failed signing would hand back the signature of the previous call; now it
    // gives an empty string.
    std::filesystem::remove(c + "/signature");
    OpenSsl(c, {"pkeyutl", "-sign", "-rawin", "-inkey", etrangere ? "etrangere.pem" : "cle.pem",
                "-in", "a-signer", "-out", "signature"});
    return Lire(c + "/signature").toBase64().toStdString();
}

// The size comes from the published bytes and the signature from the signed ones. Passing two
// different contents of equal length thus gives a manifest whose size fits but whose signature
// does not.
QByteArray Banc::PublierMiseAJour(const QByteArray& publie, const QByteArray& signe,
                                  bool etrangere) const {
    PublierBrut("installateur", publie);
    auto elements = ElementsInstalles();
    elements[1].version = "9.9.9.9";
    PublierManifeste(elements, Url("/fichiers/installateur"), std::to_string(publie.size()),
                     Signer(signe, etrangere));
    return publie;
}

} // namespace banc
