/*
 * Translates integers, strings and object headers to and from the bytes of the underlying archive
 * m_flux. The larger forms are built from the byte, word and double-word methods, so byte order is
 * settled in those alone. Object headers also depend on m_NbIndex and m_Classes, which advance by
 * the same steps in reading and writing. Records must therefore be read in the order they were
 * written, through a single instance for the whole stream.
 */
#include "model/archivevtr.h"

#include <algorithm>
#include <array>

#include "platform/codepage.h"

namespace {

// Tags of an object header. 0xFFFF introduces a class description; otherwise the high bit marks a
// class index held in the low 15 bits. 0x7FFF says that a 32-bit tag follows, with its class mark
// in the top bit.
constexpr std::uint16_t TAG_NOUVELLE_CLASSE = 0xFFFF;
constexpr std::uint16_t TAG_CLASSE = 0x8000;
constexpr std::uint16_t TAG_GRAND = 0x7FFF;
constexpr std::uint32_t TAG_GRANDE_CLASSE = 0x80000000u;
// The index is written in 31 bits at most.
constexpr std::uint32_t NB_INDEX_MAX = 0x3FFFFFFEu;

constexpr std::uint16_t LONGUEUR_LARGE = 0xFFFE;
// Read in pieces, so that a length is only ever met by bytes that came.
constexpr std::size_t MORCEAU = 64 * 1024;

constexpr std::array<std::string_view, 4> kClassesConnues{
    CArchiveVtr::CLASSE_JOUEUR, CArchiveVtr::CLASSE_EPREUVE, CArchiveVtr::CLASSE_TABLEAU,
    CArchiveVtr::CLASSE_BOITE};

} // namespace

void ErreurArchive(CArchiveException::Cause cause, const std::string& quoi) {
    throw CArchiveException(cause, quoi);
}

CArchiveVtr::CArchiveVtr(CArchive& flux, CDocVantrel* document)
    : m_flux(flux), m_pDocument(document) {
    PartagerFenetre(flux);
}

std::uint8_t CArchiveVtr::LireOctet() {
    std::uint8_t b = 0;
    ReadExact(&b, 1);
    return b;
}

// Low byte first: the bytes 34 12 give 0x1234.
std::uint16_t CArchiveVtr::LireMot() {
    std::uint8_t b[2];
    ReadExact(b, 2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t CArchiveVtr::LireDouble() {
    std::uint8_t b[4];
    ReadExact(b, 4);
    // The top byte is made unsigned 32-bit before its shift, because from 0x80 on it would not fit
    // a signed int.
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

// Skipped bytes are really read, so they have to be present in the stream. 600 bytes go as 256,
// 256 and 88.
void CArchiveVtr::Sauter(std::size_t n) {
    std::uint8_t tampon[256];
    while (n > 0) {
        const std::size_t k = std::min(n, sizeof tampon);
        ReadExact(tampon, k);
        n -= k;
    }
}

void CArchiveVtr::EcrireOctet(std::uint8_t v) {
    Write(&v, 1);
}

void CArchiveVtr::EcrireMot(std::uint16_t v) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    Write(b, 2);
}

void CArchiveVtr::EcrireDouble(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 24)};
    Write(b, 4);
}

// ---- Strings ----

std::uint32_t CArchiveVtr::LireLongueurChaine(bool& large) {
    // The result counts characters, not bytes, which matters once large is set. The bytes FF 2C 01
    // announce 300 narrow characters.
    large = false;
    std::uint8_t b = LireOctet();
    if (b < 0xFF) return b;
    std::uint16_t w = LireMot();
    // The mark is looked for only once. After it the length starts again from its byte form, and a
    // second 0xFFFE is then simply the length 65534.
    if (w == LONGUEUR_LARGE) {
        large = true;
        b = LireOctet();
        if (b < 0xFF) return b;
        w = LireMot();
    }
    if (w < 0xFFFF) return w;
    const std::uint32_t d = LireDouble();
    // The 64-bit form of later frameworks: no tournament text is that long.
    if (d == 0xFFFFFFFFu) ErreurArchive(CArchiveException::generic, "string too long");
    return d;
}

std::string CArchiveVtr::LireChaine() {
    bool large = false;
    const std::uint32_t longueur = LireLongueurChaine(large);
    // Widened before doubling, since a 32-bit product would wrap from 0x80000000 characters on.
    const std::size_t octets = large ? std::size_t{longueur} * 2 : longueur;
    std::string brut;
    while (brut.size() < octets) {
        const std::size_t avant = brut.size();
        const std::size_t k = std::min(octets - avant, MORCEAU);
        brut.resize(avant + k);
        ReadExact(brut.data() + avant, k);
    }
    // Narrow text is returned byte for byte, without any conversion.
    if (!large) return brut;
    std::string texte;
    texte.reserve(longueur);
    for (std::size_t i = 0; i < octets; i += 2) {
        char32_t u = static_cast<unsigned char>(brut[i]) | static_cast<unsigned char>(brut[i + 1])
                                                               << 8;
        // A surrogate pair stands for one character, which 1252 lacks anyway.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < octets) {
            const char32_t bas = static_cast<unsigned char>(brut[i + 2]) |
                                 static_cast<unsigned char>(brut[i + 3]) << 8;
            // Skips the low half so that the pair yields one character. A high half with no low
            // half behind it uses up only its own two bytes.
            if (bas >= 0xDC00 && bas < 0xE000) i += 2;
        }
        const int c = vtr::unicodeToCp1252(u);
        texte += c < 0 ? '?' : static_cast<char>(c);
    }
    return texte;
}

// Writes the bytes as they stand, never in the 16-bit form. Length 254 takes one byte and 255
// takes FF FF 00. Length 65533 is the last in the word form, as 0xFFFE there would be read as the
// mark of 16-bit characters; 65534 takes FF FF FF FE FF 00 00.
void CArchiveVtr::EcrireChaine(std::string_view texte) {
    const std::size_t n = texte.size();
    if (n < 0xFF) {
        EcrireOctet(static_cast<std::uint8_t>(n));
    } else if (n < LONGUEUR_LARGE) {
        EcrireOctet(0xFF);
        EcrireMot(static_cast<std::uint16_t>(n));
    } else {
        // 0xFFFFFFFF is the value LireLongueurChaine refuses, so it must not be written as a
        // length. The test comes before the first byte goes out.
        if (n >= 0xFFFFFFFFu) ErreurArchive(CArchiveException::writeFailed, "string too long");
        EcrireOctet(0xFF);
        EcrireMot(0xFFFF);
        EcrireDouble(static_cast<std::uint32_t>(n));
    }
    Write(texte.data(), n);
}

// ---- Object records ----

void CArchiveVtr::NouvelIndex() {
    // Tested before the increment, so the counter never passes the limit.
    if (m_NbIndex >= NB_INDEX_MAX) ErreurArchive(CArchiveException::badIndex, "too many objects");
    ++m_NbIndex;
}

void CArchiveVtr::LireEnteteObjet(std::string_view classe) {
    // Both tag sizes are brought to one 32-bit form with the class mark on top: 0x8001 becomes
    // 0x80000001, class index 1. A null tag of 0 has no mark and is refused below.
    const std::uint16_t tag = LireMot();
    std::uint32_t etiquette = 0;
    if (tag == TAG_GRAND)
        etiquette = LireDouble();
    else
        etiquette = static_cast<std::uint32_t>(tag & TAG_CLASSE) << 16 | (tag & 0x7FFFu);

    // Every object of the file is written whole where it stands: a
    // reference to another one (or to none) is not ours.
    if (!(etiquette & TAG_GRANDE_CLASSE))
        ErreurArchive(CArchiveException::badIndex, "object reference where an object belongs");

    // Compares the raw word, so a class description can only follow the short tag, never the
    // 32-bit one.
    if (tag == TAG_NOUVELLE_CLASSE) {
        const std::uint16_t schema = LireMot();
        const std::uint16_t longueur = LireMot();
        if (longueur > LONGUEUR_NOM_CLASSE_MAX)
            ErreurArchive(CArchiveException::badClass, "class name too long");
        // Allocated only after the length check, hence 63 bytes at most. The name has no
        // terminator in the stream.
        std::string nom(longueur, '\0');
        ReadExact(nom.data(), longueur);
        if (std::find(kClassesConnues.begin(), kClassesConnues.end(), nom) == kClassesConnues.end())
            ErreurArchive(CArchiveException::badClass, "unknown class");
        if (schema != SCHEMA) ErreurArchive(CArchiveException::badSchema, "unknown schema");
        if (nom != classe) ErreurArchive(CArchiveException::badClass, "unexpected class");
        // The class takes its index before its object does. In a fresh stream the first class is 1
        // and its object 2; another object of that class is tagged 0x8001 and becomes 3.
        m_Classes.push_back({m_NbIndex, std::move(nom)});
        NouvelIndex();
    } else {
        const std::uint32_t index = etiquette & ~TAG_GRANDE_CLASSE;
        const auto it = std::find_if(m_Classes.begin(), m_Classes.end(),
                                     [index](const Classe& c) { return c.index == index; });
        // An index that belongs to an object, such as 2 in a fresh stream, is not in m_Classes and
        // is refused here too.
        if (it == m_Classes.end()) ErreurArchive(CArchiveException::badIndex, "bad class index");
        if (it->nom != classe) ErreurArchive(CArchiveException::badClass, "unexpected class");
    }
    // The object's own index, consumed in both branches; without it later class indices would no
    // longer match the writer's.
    NouvelIndex();
}

// Counterpart of LireEnteteObjet: any change to the layout or to the order of NouvelIndex calls
// has to be made in both.
void CArchiveVtr::EcrireEnteteObjet(std::string_view classe) {
    const auto it = std::find_if(m_Classes.begin(), m_Classes.end(),
                                 [classe](const Classe& c) { return c.nom == classe; });
    if (it != m_Classes.end()) {
        // Index 0x7FFF itself needs the long form, because 0x8000 | 0x7FFF is 0xFFFF, the tag of a
        // new class.
        if (it->index < TAG_GRAND) {
            EcrireMot(static_cast<std::uint16_t>(TAG_CLASSE | it->index));
        } else {
            EcrireMot(TAG_GRAND);
            EcrireDouble(TAG_GRANDE_CLASSE | it->index);
        }
    } else {
        EcrireMot(TAG_NOUVELLE_CLASSE);
        EcrireMot(SCHEMA);
        EcrireMot(static_cast<std::uint16_t>(classe.size()));
        Write(classe.data(), classe.size());
        m_Classes.push_back({m_NbIndex, std::string(classe)});
        NouvelIndex();
    }
    NouvelIndex();
}
