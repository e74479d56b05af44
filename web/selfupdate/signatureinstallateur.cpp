/*
 * Decodes base64 keys and signatures and checks Ed25519 signatures with OpenSSL. Both public
 * functions go through DecoderBase64 and then insist on exact lengths, so malformed text ends as
 * an empty optional or as false.
 */
#include "web/selfupdate/signatureinstallateur.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Strict base64 (blanks around it allowed): nothing on a stray character
// or a bad length.
std::optional<std::vector<unsigned char>> DecoderBase64(std::string_view texte) {
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t' ||
                              texte.front() == '\r' || texte.front() == '\n'))
        texte.remove_prefix(1);
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t' || texte.back() == '\r' ||
                              texte.back() == '\n'))
        texte.remove_suffix(1);
    // The cap of 4096 characters bounds the output at 3072 bytes and keeps the length within the
    // int that EVP_DecodeBlock takes.
    if (texte.empty() || texte.size() % 4 != 0 || texte.size() > 4096) return std::nullopt;
    const bool alphabet = std::all_of(texte.begin(), texte.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/' || c == '=';
    });
    if (!alphabet) return std::nullopt;
    const std::size_t remplissage = texte.ends_with("==") ? 2 : texte.ends_with('=') ? 1 : 0;
    // Padding may stand only at the end: "A=B=" has one trailing sign and another inside, and is
    // refused.
    if (texte.substr(0, texte.size() - remplissage).find('=') != std::string_view::npos)
        return std::nullopt;
    std::vector<unsigned char> octets(texte.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(octets.data(), reinterpret_cast<const unsigned char*>(texte.data()),
                        static_cast<int>(texte.size()));
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: 88 characters ending
    // in "==" decode to 66 bytes, of which 64 remain.
    if (n < 0 || static_cast<std::size_t>(n) < remplissage) return std::nullopt;
    octets.resize(static_cast<std::size_t>(n) - remplissage);
    return octets;
}

struct LibererCle {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LibererContexte {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

} // namespace

std::optional<CleEd25519> DecoderClePublique(std::string_view base64) {
    // The DER form is a fixed 12-byte header before the raw key.
    static constexpr unsigned char kEntete[12] = {0x30, 0x2a, 0x30, 0x05, 0x06, 0x03,
                                                  0x2b, 0x65, 0x70, 0x03, 0x21, 0x00};
    const auto octets = DecoderBase64(base64);
    if (!octets) return std::nullopt;
    CleEd25519 cle{};
    // Length tells the two forms apart: 32 bytes are the raw key, 44 the header plus the key. A
    // 44-byte block with another header is refused.
    if (octets->size() == cle.size()) {
        std::copy(octets->begin(), octets->end(), cle.begin());
        return cle;
    }
    if (octets->size() == sizeof kEntete + cle.size() &&
        std::equal(std::begin(kEntete), std::end(kEntete), octets->begin())) {
        std::copy(octets->begin() + sizeof kEntete, octets->end(), cle.begin());
        return cle;
    }
    return std::nullopt;
}

bool VerifierSignature(std::span<const unsigned char> contenu, std::string_view signatureBase64,
                       const CleEd25519& cle) {
    const auto signature = DecoderBase64(signatureBase64);
    if (!signature || signature->size() != 64) return false;
    std::unique_ptr<EVP_PKEY, LibererCle> k(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, cle.data(), cle.size()));
    if (!k) return false;
    std::unique_ptr<EVP_MD_CTX, LibererContexte> ctx(EVP_MD_CTX_new());
    // The digest argument must be null because Ed25519 hashes the message itself; OpenSSL offers
    // it only through the one-shot EVP_DigestVerify, so the whole content has to be in memory.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, k.get()) != 1)
        return false;
    // An empty span may carry a null pointer, so a valid address goes with the length 0. Only a
    // result of 1 is a match; 0 and negative errors both become false.
    static const unsigned char kVide = 0;
    return EVP_DigestVerify(ctx.get(), signature->data(), signature->size(),
                            contenu.empty() ? &kVide : contenu.data(), contenu.size()) == 1;
}
