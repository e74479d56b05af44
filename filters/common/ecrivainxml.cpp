/*
 * Builds an indented XML document in a memory buffer and hands it in chunks to an atomic file
 * writer. Opening and closing elements keeps a stack of names and a depth, which give the end tags
 * and the indentation. Attributes are added by editing the end of the buffer, so the start tag
 * must still be there. The file pointer and the failure flag gate the writing operations, and
 * Fermer finally commits the file or abandons it.
 */
#include "filters/common/ecrivainxml.h"

#include <charconv>

#include "platform/atomicfile.h"
#include "platform/codepage.h"

namespace {

constexpr std::string_view kFinLigne = "\r\n";
// A threshold, not a limit: the buffer is only emptied at the next new line, so it may grow past
// this size.
constexpr std::size_t kTailleTampon = 1 << 16;

void ajouterNombre(std::string& sortie, long long valeur) {
    // Enough for the longest 64-bit number, which takes 20 characters with its sign; the result of
    // to_chars therefore needs no check.
    char tampon[24];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    sortie.append(tampon, r.ptr);
}

void ajouterReference(std::string& sortie, unsigned valeur) {
    sortie += "&#";
    ajouterNombre(sortie, valeur);
    sortie += ';';
}

} // namespace

void EcrireTexteXml(std::string& sortie, std::string_view texte) {
    for (const char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            sortie += "&quot;";
            break;
        case '&':
            sortie += "&amp;";
            break;
        case '\'':
            sortie += "&apos;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '\t':
        case '\n':
        case '\r':
            ajouterReference(sortie, u);
            break;
        default:
            if (u < 0x20) break;
            // For example the euro sign, byte 0x80, becomes &#8364;.
            if (u >= 0x80 && u <= 0x9F)
                ajouterReference(sortie, static_cast<unsigned>(vtr::cp1252ToUnicode(u)));
            else
                sortie += c;
        }
    }
}

std::string EchapperTexteXml(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    EcrireTexteXml(s, texte);
    return s;
}

CEcrivainXml::CEcrivainXml(const std::string& chemin)
    : m_Fichier(std::make_unique<vtr::AtomicWriter>(chemin, 0644)) {
    // A null pointer is the one mark of a file not open, whether creation failed or Fermer has
    // run.
    if (!m_Fichier->ok()) m_Fichier.reset();
    m_Tampon.reserve(kTailleTampon + 4096);
}

CEcrivainXml::~CEcrivainXml() {
    // Elements still open get no end tag here, so a caller must have called FermerTout before.
    if (IsOuvert()) Fermer();
}

bool CEcrivainXml::IsOuvert() const {
    return m_Fichier != nullptr;
}

void CEcrivainXml::Vider() {
    if (!m_Fichier || m_Echec || m_Tampon.empty()) return;
    if (!m_Fichier->write(m_Tampon)) m_Echec = true;
    // Cleared even after a failed write: the failure flag already rules out a commit.
    m_Tampon.clear();
}

void CEcrivainXml::Ecrire(std::string_view texte) {
    if (!m_Fichier || m_Echec) return;
    m_Tampon += texte;
}

void CEcrivainXml::NouvelleLigne(std::int32_t profondeur) {
    // Only here, between elements, may the buffer go: a start tag just
    // written must stay for its attributes.
    if (m_Tampon.size() >= kTailleTampon) Vider();
    Ecrire(kFinLigne);
    if (profondeur > 0 && m_Fichier && !m_Echec)
        m_Tampon.append(static_cast<std::size_t>(profondeur) * 2, ' ');
}

void CEcrivainXml::EcrirePrologue() {
    Ecrire("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    m_BaliseOuverte = false;
}

void CEcrivainXml::OuvrirElement(std::string_view nom) {
    if (!m_Fichier || m_Echec) return;
    NouvelleLigne(m_Profondeur);
    Ecrire("<");
    Ecrire(nom);
    Ecrire(">");
    // The tab separates the names, so a inside which b is open is kept as "\ta\tb"; a name must
    // not hold a tab itself.
    m_Ouverts += '\t';
    m_Ouverts += nom;
    ++m_Profondeur;
    m_BaliseOuverte = true;
}

void CEcrivainXml::AjouterAttribut(std::string_view nom, std::string_view valeur) {
    // The last character alone would not do, since end tags also finish with '>'; the flag tells
    // that it belongs to a start tag.
    if (!m_Fichier || m_Echec || !m_BaliseOuverte || m_Tampon.empty() || m_Tampon.back() != '>')
        return;
    // The closing '>' is taken off and put back after the attribute, so further attributes can
    // follow.
    m_Tampon.pop_back();
    m_Tampon += ' ';
    m_Tampon += nom;
    m_Tampon += "=\"";
    EcrireTexteXml(m_Tampon, valeur);
    m_Tampon += "\">";
}

void CEcrivainXml::AjouterAttributEntier(std::string_view nom, std::int32_t valeur) {
    AjouterAttributLong(nom, static_cast<std::int16_t>(valeur));
}

void CEcrivainXml::AjouterAttributLong(std::string_view nom, std::int32_t valeur) {
    std::string s;
    ajouterNombre(s, valeur);
    AjouterAttribut(nom, s);
}

void CEcrivainXml::AjouterAttributCar(std::string_view nom, char valeur) {
    AjouterAttribut(nom, valeur ? std::string_view(&valeur, 1) : std::string_view());
}

void CEcrivainXml::EcrireElement(std::string_view nom, std::string_view texte) {
    if (!m_Fichier || m_Echec) return;
    NouvelleLigne(m_Profondeur);
    m_Tampon += '<';
    m_Tampon += nom;
    m_Tampon += '>';
    EcrireTexteXml(m_Tampon, texte);
    m_Tampon += "</";
    m_Tampon += nom;
    m_Tampon += '>';
    m_BaliseOuverte = false;
}

void CEcrivainXml::EcrireElementEntier(std::string_view nom, std::int32_t valeur) {
    EcrireElementLong(nom, static_cast<std::int16_t>(valeur));
}

void CEcrivainXml::EcrireElementLong(std::string_view nom, std::int32_t valeur) {
    std::string s;
    ajouterNombre(s, valeur);
    EcrireElement(nom, s);
}

void CEcrivainXml::EcrireElementCar(std::string_view nom, char valeur) {
    EcrireElement(nom, valeur ? std::string_view(&valeur, 1) : std::string_view());
}

std::string CEcrivainXml::FormaterMontant(float montant) {
    if (montant == 0.0f) return {};
    const long double x = static_cast<long double>(montant) * 100.0L;
    long long centimes = static_cast<long long>(x);
    // The cast drops the fraction, and only a remainder above one half adds a cent: 0.125 gives
    // 12.5 and stays "0.12", 0.126 gives "0.13". A negative remainder never passes the test, so
    // -0.126 gives "-0.12". A tiny amount such as 0.001 gives "0.00", not the empty text.
    if (x - static_cast<long double>(centimes) > 0.5L) ++centimes;
    std::string s;
    unsigned long long absolu;
    if (centimes < 0) {
        s += '-';
        // Adding one before the negation keeps the lowest 64-bit value from overflowing: -250
        // gives 249, then 250.
        absolu = static_cast<unsigned long long>(-(centimes + 1)) + 1;
    } else {
        absolu = static_cast<unsigned long long>(centimes);
    }
    ajouterNombre(s, static_cast<long long>(absolu / 100));
    s += '.';
    const unsigned reste = static_cast<unsigned>(absolu % 100);
    s += static_cast<char>('0' + reste / 10);
    s += static_cast<char>('0' + reste % 10);
    return s;
}

void CEcrivainXml::EcrireElementMontant(std::string_view nom, float montant) {
    EcrireElement(nom, FormaterMontant(montant));
}

bool CEcrivainXml::FermerElement() {
    if (!m_Fichier || m_Echec || m_Profondeur <= 0) return false;
    // Lowered before the new line, so that the end tag is indented like its start tag.
    --m_Profondeur;
    NouvelleLigne(m_Profondeur);
    const auto tab = m_Ouverts.rfind('\t');
    Ecrire("</");
    Ecrire(std::string_view(m_Ouverts).substr(tab + 1));
    Ecrire(">");
    // Erased only after the name was written, because the view passed above points into this
    // string.
    m_Ouverts.erase(tab);
    m_BaliseOuverte = false;
    return true;
}

void CEcrivainXml::FermerTout() {
    while (FermerElement()) {
    }
}

bool CEcrivainXml::Fermer() {
    if (!m_Fichier) return false;
    Ecrire(kFinLigne);
    Vider();
    const bool ok = !m_Echec && m_Fichier->commit();
    if (!ok) {
        m_Fichier->abandon();
        m_Echec = true;
    }
    // Makes a second Fermer return false and leaves the destructor nothing to do.
    m_Fichier.reset();
    m_Tampon.clear();
    return ok;
}
