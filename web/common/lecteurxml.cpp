/*
 * Scans a file forward through one stdio position that the searches and text reads share. A search
 * goes line by line, seeks back to just behind the match, then collects the tag's raw attributes
 * up to ">"; a text read starts from there and stops before the next "</". The returned pointers
 * lead into m_Texte, which the next search or read overwrites, so a caller must use or copy a
 * result first. The numeric readers convert that same text.
 */
#include "web/common/lecteurxml.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"

namespace {

long LireLong(const std::string& texte) {
    // Only an empty text gives kAbsent. A text that does not start with a number gives 0, and a
    // real 32767 looks the same as a missing value.
    if (texte.empty()) return CLecteurXml::kAbsent;
    return std::strtol(texte.c_str(), nullptr, 10);
}

// The byte of a numeric reference "#123" or "#x7B", or -1.
int OctetReference(const char* debut, const char* fin) {
    if (debut == fin || *debut != '#') return -1;
    ++debut;
    int base = 10;
    if (debut != fin && (*debut == 'x' || *debut == 'X')) {
        base = 16;
        ++debut;
    }
    unsigned long valeur = 0;
    const auto r = std::from_chars(debut, fin, valeur, base);
    // The digits must fill the whole span up to the semicolon, so "#12a" is refused. Zero is
    // refused too, as it would end the decoded text early.
    if (r.ec != std::errc() || r.ptr != fin || valeur == 0 || valeur > 0x10FFFF) return -1;
    const int octet = vtr::unicodeToCp1252(static_cast<char32_t>(valeur));
    return octet < 0 ? '?' : octet;
}

} // namespace

char* DecoderEntitesXml(char* texte) {
    if (!texte) return texte;
    struct Entite {
        const char* nom;
        char valeur;
    };
    static constexpr Entite kEntites[] = {
        {"&apos;", '\''}, {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    // Both pointers walk the same buffer. A reference of several characters writes one byte, so
    // the writer never overtakes the reader.
    char* lu = texte;
    char* ecrit = texte;
    while (*lu) {
        if (*lu != '&') {
            *ecrit++ = *lu++;
            continue;
        }
        char* pointVirgule = std::strchr(lu, ';');
        if (!pointVirgule) {
            *ecrit++ = *lu++;
            continue;
        }
        char valeur = '&';
        bool trouve = false;
        for (const auto& e : kEntites) {
            // The names include their semicolon, so a match ends exactly at pointVirgule, the
            // first semicolon after the ampersand.
            if (std::strncmp(lu, e.nom, std::strlen(e.nom)) == 0) {
                valeur = e.valeur;
                trouve = true;
                break;
            }
        }
        if (!trouve) {
            const int octet = OctetReference(lu + 1, pointVirgule);
            if (octet > 0) valeur = static_cast<char>(octet);
        }
        *ecrit++ = valeur;
        lu = pointVirgule + 1;
    }
    *ecrit = '\0';
    return texte;
}

std::string DecoderEntitesXml(std::string texte) {
    DecoderEntitesXml(texte.data());
    // Decoding moves the terminator forward but not the string's size: "a&lt;b" becomes "a<b", and
    // the size must drop from 6 to 3.
    texte.resize(std::strlen(texte.c_str()));
    return texte;
}

CLecteurXml::CLecteurXml(const char* chemin) {
    m_Fichier = chemin ? std::fopen(chemin, "rb") : nullptr;
    // A file counts as valid once a "<?xml" tag is found; the position then stands after that
    // declaration.
    m_Valide = m_Fichier ? ChercherElement("?xml") : 0;
}

CLecteurXml::~CLecteurXml() {
    Fermer();
}

int CLecteurXml::Fermer() {
    if (!m_Fichier) return 0;
    const int r = std::fclose(m_Fichier);
    // The null pointer lets the destructor run after an explicit close, and makes later searches
    // and reads return empty results.
    m_Fichier = nullptr;
    return r;
}

int CLecteurXml::ChercherLigne(const char* texte) {
    if (!m_Fichier || !texte) return 0;
    char ligne[kTailleTexte + 1];
    for (;;) {
        if (std::feof(m_Fichier)) return 0;
        // The line's start turns a match offset into a file offset: a line at 100 with a
        // four-character text found at 4 gives 108.
        const long avant = std::ftell(m_Fichier);
        if (!std::fgets(ligne, sizeof ligne, m_Fichier)) return 0;
        const char* trouve = std::strstr(ligne, texte);
        if (!trouve) continue;
        m_Texte = ligne;
        // Back to just after the text found, so that a second tag on the
        // same line is found next.
        std::fseek(m_Fichier, avant + (trouve - ligne) + static_cast<long>(std::strlen(texte)),
                   SEEK_SET);
        return 1;
    }
}

int CLecteurXml::ChercherElement(const char* nom) {
    if (!m_Fichier || !nom || std::feof(m_Fichier)) {
        m_Attributs.clear();
        return 0;
    }
    const long depart = std::ftell(m_Fichier);
    const std::string motif = std::string("<") + nom;
    m_Attributs.clear();
    if (!ChercherLigne(motif.c_str())) {
        // A failed search has usually run to the end of the file. Clearing the flags and going
        // back lets a caller try an optional element and still find the one that follows.
        std::clearerr(m_Fichier);
        std::fseek(m_Fichier, depart, SEEK_SET);
        return 0;
    }
    for (int c; (c = std::fgetc(m_Fichier)) != EOF;) {
        if (c == '>') return 1;
        // Line breaks and tabs inside a tag are dropped, so attributes written on several lines
        // end up in one run of text.
        if (c < 32 || c == 127) continue;
        if (static_cast<int>(m_Attributs.size()) < kTailleTexte)
            m_Attributs += static_cast<char>(c);
    }
    m_Attributs.clear();
    return 0;
}

const char* CLecteurXml::GetAttribut(const char* nom) {
    m_Texte.clear();
    if (!nom || !*nom) return m_Texte.c_str();
    const auto position = m_Attributs.find(nom);
    if (position == std::string::npos) return m_Texte.c_str();
    const auto egal = m_Attributs.find('=', position);
    if (egal == std::string::npos) return m_Texte.c_str();
    const auto ouvrant = m_Attributs.find('"', egal);
    if (ouvrant == std::string::npos) return m_Texte.c_str();
    const auto fermant = m_Attributs.find('"', ouvrant + 1);
    // For code="12" the quotes are at 5 and 8, so two characters are taken from 6. Without a
    // closing quote the rest is taken. Entities stay undecoded here, unlike in GetTexte.
    m_Texte = m_Attributs.substr(ouvrant + 1, fermant == std::string::npos ? std::string::npos
                                                                           : fermant - ouvrant - 1);
    return m_Texte.c_str();
}

const char* CLecteurXml::GetTexte() {
    m_Texte.clear();
    if (!m_Fichier) return m_Texte.c_str();
    auto ajouter = [this](int c) {
        if (c != 0 && static_cast<int>(m_Texte.size()) < kTailleTexte)
            m_Texte += static_cast<char>(c);
    };
    for (int c; (c = std::fgetc(m_Fichier)) != EOF;) {
        if (c != '<') {
            ajouter(c);
            continue;
        }
        const int suivant = std::fgetc(m_Fichier);
        if (suivant == '/') {
            // Steps back onto the "</" just read, so another text read at this point returns an
            // empty text. A "<" not followed by "/" is kept as text, nested opening tags included.
            std::fseek(m_Fichier, -2, SEEK_CUR);
            break;
        }
        ajouter(c);
        if (suivant == EOF) break;
        ajouter(suivant);
    }
    m_Texte = DecoderEntitesXml(std::move(m_Texte));
    return m_Texte.c_str();
}

const char* CLecteurXml::LireElement(const char* nom) {
    ChercherElement(nom);
    return GetTexte();
}

long CLecteurXml::LireElementLong(const char* nom) {
    return LireLong(LireElement(nom));
}

int CLecteurXml::LireElementEntier(const char* nom) {
    return static_cast<int>(LireLong(LireElement(nom)));
}

double CLecteurXml::LireElementFlottant(const char* nom) {
    const std::string texte = LireElement(nom);
    // A missing number gives 0 here, not kAbsent as with the integer readers. Text that is no
    // number also leaves 0.
    if (texte.empty()) return 0;
    // Independent of the C locale: the files always use a point.
    double valeur = 0;
    const char* debut = texte.c_str();
    while (*debut == ' ')
        ++debut;
    std::from_chars(debut, texte.c_str() + texte.size(), valeur);
    return valeur;
}

int CLecteurXml::GetAttributEntier(const char* nom) {
    return static_cast<int>(LireLong(GetAttribut(nom)));
}

long CLecteurXml::GetAttributLong(const char* nom) {
    return LireLong(GetAttribut(nom));
}
