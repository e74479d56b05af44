// The installer's signature against keys made by openssl for the run.
#include <gtest/gtest.h>

#include "tests/selfupdate/banc.h"
#include "web/selfupdate/signatureinstallateur.h"

namespace {

// A view without a copy: the array must live, unchanged, as long as the span is used.
std::span<const unsigned char> Octets(const QByteArray& b) {
    return {reinterpret_cast<const unsigned char*>(b.constData()),
            static_cast<std::size_t>(b.size())};
}

TEST(Signature, OnlyTheSignedBytesWithTheRightKeyPass) {
    vtr::TempDir d("vtrsig");
    ASSERT_TRUE(banc::OpenSsl(d.path(), {"genpkey", "-algorithm", "ed25519", "-out", "k.pem"}));
    ASSERT_TRUE(banc::OpenSsl(d.path(), {"genpkey", "-algorithm", "ed25519", "-out", "x.pem"}));
    ASSERT_TRUE(banc::OpenSsl(
        d.path(), {"pkey", "-in", "k.pem", "-pubout", "-outform", "DER", "-out", "k.der"}));
    // The DER form of an Ed25519 public key ends with the 32 raw key bytes, which is why the last
    // 32 bytes can serve as the raw form below.
    const QByteArray der = banc::Lire(d.path() + "/k.der");
    const auto cle = DecoderClePublique(der.toBase64().toStdString());
    ASSERT_TRUE(cle);
    // The raw form of the same key decodes to the same bytes.
    const auto brute = DecoderClePublique(der.right(32).toBase64().toStdString());
    ASSERT_TRUE(brute);
    EXPECT_EQ(*brute, *cle);

    const QByteArray contenu = banc::Lire(VTR_INSTALLATEUR);
    // Makes sure the installer was really read; the altered and shortened copies would mean
    // nothing on an empty array.
    ASSERT_GT(contenu.size(), 1000);
    // Signs the bytes themselves and not a digest of them, and returns the signature in base64,
    // the form VerifierSignature takes. The files "in" and "sig" are overwritten at each call, so
    // the result is read back at once.
    auto signer = [&](const char* cleFichier, const QByteArray& octets) {
        banc::Ecrire(d.path() + "/in", octets);
        EXPECT_TRUE(banc::OpenSsl(d.path(), {"pkeyutl", "-sign", "-rawin", "-inkey", cleFichier,
                                             "-in", "in", "-out", "sig"}));
        return banc::Lire(d.path() + "/sig").toBase64().toStdString();
    };
    const std::string bonne = signer("k.pem", contenu);
    EXPECT_TRUE(VerifierSignature(Octets(contenu), bonne, *cle));

    QByteArray altere = contenu;
    altere[altere.size() / 2] = static_cast<char>(altere[altere.size() / 2] ^ 0x01);
    const QByteArray tronque = contenu.left(contenu.size() - 1);
    const QByteArray allonge = contenu + QByteArray(1, '\0');
    struct Cas {
        const char* nom;
        QByteArray octets;
        std::string signature;
    };
    // Each row differs from the accepted call in one argument. An Ed25519 signature has 64 bytes,
    // or 88 base64 characters; the first 44 are valid base64 but give only 33 bytes.
    const Cas refuses[] = {
        {"altere", altere, bonne},
        {"tronque", tronque, bonne},
        {"allonge", allonge, bonne},
        {"etrangere", contenu, signer("x.pem", contenu)},
        {"signature_vide", contenu, ""},
        {"signature_pas_base64", contenu, "%%%%"},
        {"signature_courte", contenu, bonne.substr(0, 44)},
        {"signature_d_autre_chose", contenu, signer("k.pem", QByteArray("autre chose"))},
    };
    for (const auto& c : refuses)
        EXPECT_FALSE(VerifierSignature(Octets(c.octets), c.signature, *cle)) << c.nom;
}

TEST(Signature, KeysThatAreNotEd25519PublicKeysAreRefused) {
    // The last text differs from the key accepted below in a single letter near its start, so the
    // length alone is not enough to be accepted.
    for (const char* texte : {"", "abc", "AAAA", "MCowBQYDK2VwAyEA", "not base64 at all!!",
                              "MCowBQYDK2VxAyEARSQVNLG8ZDHTifM1k87p/rxtVbBIehYW07z+VGSFxjs="})
        EXPECT_FALSE(DecoderClePublique(texte)) << texte;
    EXPECT_TRUE(DecoderClePublique(kClePubliqueEditeur));
    // A space before the key and a line end after it are tolerated.
    EXPECT_TRUE(
        DecoderClePublique(" MCowBQYDK2VwAyEARSQVNLG8ZDHTifM1k87p/rxtVbBIehYW07z+VGSFxjs=\r\n"));
}

} // namespace
