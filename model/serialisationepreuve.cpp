// The event record of the tournament file.
#include <array>

#include "model/archivevtr.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/versionsfichier.h"

namespace {

// Files before version 4 number their category by its place among the
// type's categories, through this table.
constexpr std::array<int, 13> kRangsAnciennesCategories{0,  1,  2,  3,  5,  7, 9,
                                                        11, 12, 13, 15, 17, 18};

// Bit 3 of older files meant a team event; no file uses it otherwise.
constexpr std::uint32_t ANCIEN_BIT_EQUIPE = 0x08;

// The category named by an older record: the n-th of the enumeration, or
// the one whose code is given; none when the type has no such category.
void ChoisirCategorieRang(CCategorie& categorie, int rang) {
    if (categorie.IsNul()) return;
    categorie.Premier();
    if (rang == 0) return;
    for (int i = 0; i < rang; ++i)
        if (!categorie.Suivant()) return;
}

void ChoisirCategorieCode(CCategorie& categorie, std::int32_t code) {
    if (categorie.IsNul()) return;
    categorie.Premier();
    if (code == 0) return;
    while (categorie.Suivant())
        if (categorie->GetCode() == code) return;
}

// Lends the event's flags to the document for the draws inside the record,
// and takes them back, also when the record fails.
class CPretFlags {
public:
    CPretFlags(CArchiveVtr& ar, std::uint8_t flags) : m_document(ar.GetDocument()) {
        if (m_document) m_document->m_FlagsEpreuveArchive = flags;
    }
    ~CPretFlags() {
        if (m_document) m_document->m_FlagsEpreuveArchive = CDocVantrel::FLAGS_EPREUVE_AUCUNE;
    }
    CPretFlags(const CPretFlags&) = delete;
    CPretFlags& operator=(const CPretFlags&) = delete;

private:
    CDocVantrel* m_document;
};

} // namespace

void CEpreuve::Serialize(CArchiveVtr& ar) {
    if (ar.IsStoring()) {
        const auto flags = static_cast<std::uint8_t>(m_Flags);
        CPretFlags pret(ar, flags);
        ar.EcrireOctet(VERSION_EPREUVE);
        ar.EcrireMot(m_Identifiant);
        ar.EcrireOctet(flags);
        m_Categorie.Serialize(ar);
        ar.EcrireOctet(0);
        m_ClassementMax.Serialize(ar);
        ar.EcrireOctet(static_cast<std::uint8_t>(m_Consolation));
        ar.EcrireDouble(m_Debut.GetValeur());
        ar.EcrireDouble(m_Fin.GetValeur());
        ar.EcrireDouble(m_DateModif.GetValeur());
        ar.EcrireMot(static_cast<std::uint16_t>(m_Tableaux.size()));
        for (const auto& tableau : m_Tableaux)
            ar.EcrireObjet(*tableau, CArchiveVtr::CLASSE_TABLEAU);
        ar.EcrireOctet(
            static_cast<std::uint8_t>(m_FormatMatch.IsNul() ? 0 : m_FormatMatch->GetCle()));
        ar.EcrireDouble(m_Couleur);
        return;
    }

    const std::uint8_t version = ar.LireOctet();
    if (version > VERSION_EPREUVE) ErreurArchive(CArchiveException::badSchema, "event version");
    m_Identifiant = version >= 9 ? ar.LireMot() : TirerAleatoire();
    if (version <= 2) ar.LireChaine();
    std::uint8_t flags = ar.LireOctet();
    if (flags & ANCIEN_BIT_EQUIPE)
        flags = static_cast<std::uint8_t>((flags & ~ANCIEN_BIT_EQUIPE) | EPREUVE_EQUIPE);
    m_Flags = flags;
    CPretFlags pret(ar, flags);

    if (version >= 7) {
        m_Categorie.Serialize(ar);
    } else if (version >= 4) {
        const std::uint8_t c = ar.LireOctet();
        ChoisirCategorieCode(m_Categorie, (c * 10) & 0xFF);
    } else {
        const std::uint8_t i = ar.LireOctet();
        if (i >= kRangsAnciennesCategories.size())
            ErreurArchive(CArchiveException::badIndex, "old category");
        ChoisirCategorieRang(m_Categorie, kRangsAnciennesCategories[i]);
    }
    ar.LireOctet();

    if (version >= 8) {
        if (!m_ClassementMax.IsNul()) m_ClassementMax->SetTexte(nullptr, flags);
        m_ClassementMax.Serialize(ar);
    } else if (version >= 2) {
        const std::uint8_t h = ar.LireOctet();
        if (!m_ClassementMax.IsNul())
            m_ClassementMax->SetValeur(static_cast<std::int16_t>(h == 0 ? 5880 : 1140 - 60 * h),
                                       flags & 3);
    } else if (!m_ClassementMax.IsNul()) {
        m_ClassementMax->Effacer();
    }

    m_Consolation = ar.LireOctet();
    m_Debut.SetValeur(ar.LireDouble());
    m_Fin.SetValeur(ar.LireDouble());
    m_DateModif.SetValeur(ar.LireDouble());

    const std::uint16_t nb = ar.LireMot();
    if (nb > NB_TABLEAUX_MAX) ErreurArchive(CArchiveException::badIndex, "draw count");
    m_Tableaux.clear();
    m_Tableaux.reserve(nb);
    for (int i = 0; i < nb; ++i)
        m_Tableaux.push_back(ar.LireObjet<CTableau>(CArchiveVtr::CLASSE_TABLEAU));

    const std::uint8_t cle = version >= 4 ? ar.LireOctet() : 0;
    if (!m_FormatMatch.IsNul()) m_FormatMatch->SetCle(cle);
    m_Couleur = version >= 5 ? ar.LireDouble() : COULEUR_EPREUVE_DEFAUT;
    RelierTableaux();
}
