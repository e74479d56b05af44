// The box record of the tournament file.
#include "model/archivevtr.h"
#include "model/boite.h"
#include "model/versionsfichier.h"

namespace {

// The stored word shares its 16 bits: the low 13 hold flags, the top 3 the format's key or its low
// bits.
constexpr std::uint16_t FLAGS_STOCKES = 0x1FFF;
constexpr int DECALAGE_CLE = 13;
constexpr std::uint8_t CLE_COURTE_MAX = 7;

} // namespace

void CBoite::Serialize(CArchiveVtr& ar) {
    if (ar.IsStoring()) {
        // A box without a format object is written with key 0.
        const std::int32_t lue = m_Format.IsNul() ? 0 : m_Format->GetCle();
        const auto cle = static_cast<std::uint8_t>(lue);
        // Keys up to 7 fit in the flags word and keep the shorter record; a larger one needs the
        // version with an extra byte at the end.
        const std::uint8_t version = cle <= CLE_COURTE_MAX ? VERSION_BOITE : VERSION_BOITE_CLE;
        ar.EcrireOctet(version);
        ar.EcrireMotSigne(m_Joueur);
        m_Score.Serialize(ar);
        // Key 5 gives 5 << 13 = 0xA000 over the flags. Key 10 leaves only 10 & 7 = 2 here, and its
        // full value follows in the last byte.
        ar.EcrireMot(static_cast<std::uint16_t>((m_Flags & FLAGS_STOCKES) | (cle & CLE_COURTE_MAX)
                                                                                << DECALAGE_CLE));
        ar.EcrireDouble(m_Date.GetValeur());
        ar.EcrireMot(m_Heure.GetValeur());
        ar.EcrireMotSigne(m_NumeroEntree);
        ar.EcrireMotSigne(m_Court);
        ar.EcrireChaine(m_Note);
        if (version == VERSION_BOITE_CLE) ar.EcrireOctet(cle);
        return;
    }

    // The fields must be read in the order they are written above; what an older version lacks
    // gets a default.
    const std::uint8_t version = ar.LireOctet();
    if (version > VERSION_BOITE_CLE) ErreurArchive(CArchiveException::badSchema, "box version");
    m_Joueur = ar.LireMotSigne();
    m_Score.Serialize(ar);
    const std::uint16_t flags = ar.LireMot();
    m_Flags = flags & FLAGS_STOCKES;
    std::uint8_t cle = static_cast<std::uint8_t>(flags >> DECALAGE_CLE);
    m_Date.SetValeur(ar.LireDouble());
    m_Heure.SetValeur(ar.LireMot());
    m_NumeroEntree = ar.LireMotSigne();
    m_Court = -1;
    // Version 2 has the court's word too, but its value is dropped; it must still be read, or the
    // note and the next records would start at the wrong place.
    if (version >= 2) {
        const std::int16_t court = ar.LireMotSigne();
        if (version > 2) m_Court = court;
    }
    m_Note.clear();
    if (version >= 4) m_Note = ar.LireChaine();
    // Replaces the key taken from the flags word, which held only its low 3 bits.
    if (version >= VERSION_BOITE_CLE) cle = ar.LireOctet();
    if (!m_Format.IsNul()) m_Format->SetCle(cle);
}
