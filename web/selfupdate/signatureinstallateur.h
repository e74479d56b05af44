#pragma once
// The installer's Ed25519 signature, checked with OpenSSL against the
// publisher's public key.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The publisher's public key shipped with the product (base64 of the raw
// 32 bytes); the setting "clePublique" may name another.
inline constexpr const char* kClePubliqueEditeur = "RSQVNLG8ZDHTifM1k87p/rxtVbBIehYW07z+VGSFxjs=";

using CleEd25519 = std::array<unsigned char, 32>;

// A key in base64, either the raw 32 bytes or the DER public key block
// ("MCowBQYDK2VwAyEA..."); nothing when it is neither.
std::optional<CleEd25519> DecoderClePublique(std::string_view base64);

// True only when the signature (base64 of 64 bytes) of the whole content
// verifies against the key.
bool VerifierSignature(std::span<const unsigned char> contenu, std::string_view signatureBase64,
                       const CleEd25519& cle);
