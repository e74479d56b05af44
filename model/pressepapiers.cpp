/*
 * Turns a player index or a box into bytes and back, through a data object or, when that pointer
 * is null, through the clipboard of InterfaceModele. Copier writes the payload and then an origin
 * record; Coller checks the origin first, then the size and the indices, and changes its members
 * only when everything has passed. A box travels as three 16-bit indices followed by its archive
 * image.
 */
#include "model/pressepapiers.h"

#include <unistd.h>

#include <new>

#include "model/archive.h"
#include "model/archivevtr.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/typescourants.h"

namespace {

// Process number 4 bytes, instance number 4, identifier 2.
constexpr std::size_t TAILLE_ORIGINE = 10;
// Three 16-bit indices, ahead of the box image.
constexpr std::size_t TAILLE_REFERENCE = 6;

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12, and LireMot puts it
// together again as 0x34 | 0x12 << 8.
void Mot(std::vector<std::uint8_t>& o, std::uint16_t v) {
    o.push_back(static_cast<std::uint8_t>(v));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Double(std::vector<std::uint8_t>& o, std::uint32_t v) {
    Mot(o, static_cast<std::uint16_t>(v));
    Mot(o, static_cast<std::uint16_t>(v >> 16));
}

// Reads o[i] and o[i + 1] without a bounds test, so callers check the size first.
std::uint16_t LireMot(std::span<const std::uint8_t> o, std::size_t i) {
    return static_cast<std::uint16_t>(o[i] | o[i + 1] << 8);
}

std::uint32_t LireDouble(std::span<const std::uint8_t> o, std::size_t i) {
    return LireMot(o, i) | static_cast<std::uint32_t>(LireMot(o, i + 2)) << 16;
}

// The origin goes with the data, under its own format.
bool EcrireAvecOrigine(const CDocVantrel& document, CDonneesPressePapiers* source,
                       std::string_view format, std::vector<std::uint8_t> octets, bool vider) {
    // Only the first write may empty the target; emptying again for the origin would erase the
    // payload just written. If the payload fails, no origin is written.
    return EcrireFormat(source, format, std::move(octets), vider) &&
           EcrireFormat(source, FORMAT_ORIGINE, OrigineDocument(document), false);
}

std::optional<std::vector<std::uint8_t>> LireAvecOrigine(const CDocVantrel& document,
                                                         const CDonneesPressePapiers* donnees,
                                                         std::string_view format) {
    // The origin is judged before the payload is read, and a missing or foreign origin looks to
    // the caller just like a missing format.
    const auto origine = LireFormat(donnees, FORMAT_ORIGINE);
    if (!origine || !IsOrigine(document, *origine)) return std::nullopt;
    return LireFormat(donnees, format);
}

} // namespace

std::uint32_t NouveauNumeroInstance() {
    // The first call returns 1. The number separates two open documents that share an identifier.
    static std::uint32_t dernier = 0;
    return ++dernier;
}

void CDonneesPressePapiers::Poser(std::string_view format, std::vector<std::uint8_t> octets) {
    // A format already present has its bytes replaced.
    m_Formats[std::string(format)] = std::move(octets);
}

// The pointer leads into the map, which keeps ownership, so it must not be used after Vider.
const std::vector<std::uint8_t>* CDonneesPressePapiers::Trouver(std::string_view format) const {
    const auto it = m_Formats.find(format);
    return it == m_Formats.end() ? nullptr : &it->second;
}

bool EcrireFormat(CDonneesPressePapiers* source, std::string_view format,
                  std::vector<std::uint8_t> octets, bool vider) {
    if (source) {
        if (vider) source->Vider();
        source->Poser(format, std::move(octets));
        return true;
    }
    return InterfaceModele().EcrirePressePapiers(format, octets, vider);
}

std::optional<std::vector<std::uint8_t>> LireFormat(const CDonneesPressePapiers* donnees,
                                                    std::string_view format) {
    if (donnees) {
        const std::vector<std::uint8_t>* octets = donnees->Trouver(format);
        if (!octets) return std::nullopt;
        return *octets;
    }
    std::vector<std::uint8_t> octets;
    if (!InterfaceModele().LirePressePapiers(format, octets)) return std::nullopt;
    return octets;
}

std::vector<std::uint8_t> OrigineDocument(const CDocVantrel& document) {
    std::vector<std::uint8_t> o;
    o.reserve(TAILLE_ORIGINE);
    Double(o, static_cast<std::uint32_t>(::getpid()));
    Double(o, document.GetNumeroInstance());
    Mot(o, document.GetIdentifiant());
    return o;
}

// The size test comes first because the reads at offsets 0, 4 and 8 rely on it. Bytes copied in
// another running process fail on the process number, even when the identifiers agree.
bool IsOrigine(const CDocVantrel& document, std::span<const std::uint8_t> origine) {
    return origine.size() == TAILLE_ORIGINE &&
           LireDouble(origine, 0) == static_cast<std::uint32_t>(::getpid()) &&
           LireDouble(origine, 4) == document.GetNumeroInstance() &&
           LireMot(origine, 8) == document.GetIdentifiant();
}

// ---- Player ----

bool PressePapiersJoueur::Copier(const CDocVantrel& document, CDonneesPressePapiers* source,
                                 bool vider) const {
    std::vector<std::uint8_t> octets;
    // The cast keeps the bit pattern: -1 is stored as 0xFFFF, and the cast to int16_t in Coller
    // makes it -1 again.
    Mot(octets, static_cast<std::uint16_t>(m_Joueur));
    return EcrireAvecOrigine(document, source, FORMAT_JOUEUR, std::move(octets), vider);
}

bool PressePapiersJoueur::Coller(const CDocVantrel& document,
                                 const CDonneesPressePapiers* donnees) {
    const auto octets = LireAvecOrigine(document, donnees, FORMAT_JOUEUR);
    if (!octets || octets->size() != TAILLE) return false;
    const auto joueur = static_cast<std::int16_t>(LireMot(*octets, 0));
    if (!document.GetJoueur(joueur)) return false;
    m_Joueur = joueur;
    return true;
}

// ---- Box ----

PressePapiersBoite::PressePapiersBoite(const CDocVantrel& document)
    : m_Boite(document.GetTypes()) {}

std::vector<std::uint8_t> PressePapiersBoite::Octets() const {
    std::vector<std::uint8_t> octets;
    Mot(octets, static_cast<std::uint16_t>(m_Reference.m_Epreuve));
    Mot(octets, static_cast<std::uint16_t>(m_Reference.m_Tableau));
    Mot(octets, static_cast<std::uint16_t>(m_Reference.m_Boite));
    CArchiveMemoire memoire;
    {
        // The record's type objects write themselves with the box's type.
        const CContexteTypes contexte(m_Boite.GetTypes(), GetDateReferenceCourante());
        CArchiveVtr ar(memoire, nullptr);
        // This method is const, so the archive is given a copy and m_Boite stays as it was.
        CBoite boite(m_Boite);
        boite.Serialize(ar);
    }
    octets.insert(octets.end(), memoire.Octets().begin(), memoire.Octets().end());
    return octets;
}

bool PressePapiersBoite::Copier(const CDocVantrel& document, CDonneesPressePapiers* source,
                                bool vider) const {
    std::vector<std::uint8_t> octets;
    // The bytes are complete before anything is written, so a box that cannot be serialized leaves
    // the target untouched, even when vider is true.
    try {
        octets = Octets();
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return EcrireAvecOrigine(document, source, FORMAT_BOITE, std::move(octets), vider);
}

bool PressePapiersBoite::Coller(const CDocVantrel& document, const CDonneesPressePapiers* donnees) {
    const auto octets = LireAvecOrigine(document, donnees, FORMAT_BOITE);
    // At least one byte must follow the three indices, which also makes the reads at 0, 2 and 4
    // valid.
    if (!octets || octets->size() <= TAILLE_REFERENCE) return false;
    ReferenceBoite reference;
    reference.m_Epreuve = static_cast<std::int16_t>(LireMot(*octets, 0));
    reference.m_Tableau = static_cast<std::int16_t>(LireMot(*octets, 2));
    reference.m_Boite = static_cast<std::int16_t>(LireMot(*octets, 4));
    const CTableau* tableau = reference.GetTableau(document);
    if (!tableau || !reference.GetBoite(document)) return false;
    // Decoding goes into a local box, so a failure halfway leaves m_Boite alone.
    CBoite boite(document.GetTypes());
    try {
        // The image carries no choice of type here: it is read with the document's types, under a
        // context like the one Octets sets for writing.
        const CContexteTypes contexte(document.GetTypes(), GetDateReferenceCourante());
        CArchiveMemoire image(
            std::vector<std::uint8_t>(octets->begin() + TAILLE_REFERENCE, octets->end()));
        CArchiveVtr ar(image, nullptr);
        boite.Serialize(ar);
        // Bytes left over mean that the image does not match the record just read, so it is
        // refused.
        if (image.Restant() != 0) return false;
    } catch (const CArchiveException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Every index the record holds must name something of the tournament.
    if (boite.m_Joueur < -1 || boite.m_Joueur >= document.GetNbJoueurs()) return false;
    // With 4 courts, -1 to 3 pass and 4 is refused.
    if (boite.m_Court < -1 || boite.m_Court >= document.m_NbCourts) return false;
    m_Reference = reference;
    m_Boite = boite;
    return true;
}
