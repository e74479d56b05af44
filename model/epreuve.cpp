#include "model/epreuve.h"

#include <new>

#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/interfacemodele.h"
#include "model/valeurstype.h"

namespace {

constexpr std::uint32_t IDS_DOUBLE = 5047;
constexpr std::uint32_t IDS_FILLES = 5048;
constexpr std::uint32_t IDS_GARCONS = 5049;
constexpr std::uint32_t IDS_MIXTE = 5050;
constexpr std::uint32_t IDS_DAMES = 5051;
constexpr std::uint32_t IDS_MESSIEURS = 5052;
constexpr std::uint32_t IDS_CONSOLATION = 5053;
constexpr std::uint32_t IDS_EQUIPE = 5179;
constexpr std::uint32_t IDS_TABLEAUX_MAX = 2062;
constexpr std::uint32_t IDS_PLUS_DE_MEMOIRE = 2063;

} // namespace

CEpreuve::CEpreuve() : CEpreuve(nullptr, 0) {}

CEpreuve::CEpreuve(IObjectFactory* types, std::uint16_t identifiant)
    : m_Types(types ? types : GetTypesCourants()), m_Identifiant(identifiant) {}

CEpreuve::CEpreuve(const CEpreuve& o) : CEpreuve(o.m_Types, o.m_Identifiant) {
    *this = o;
    m_Tableaux.reserve(o.m_Tableaux.size());
    for (const auto& tableau : o.m_Tableaux)
        m_Tableaux.push_back(std::make_unique<CTableau>(*tableau));
    RelierTableaux();
}

CEpreuve::~CEpreuve() = default;

CEpreuve& CEpreuve::operator=(const CEpreuve& o) {
    if (this == &o) return *this;
    m_Flags = o.m_Flags;
    m_Categorie = o.m_Categorie;
    m_ClassementMax = o.m_ClassementMax;
    m_Consolation = o.m_Consolation;
    m_Debut = o.m_Debut;
    m_Fin = o.m_Fin;
    m_DateModif = o.m_DateModif;
    m_FormatMatch = o.m_FormatMatch;
    m_Couleur = o.m_Couleur;
    m_Identifiant = o.m_Identifiant;
    return *this;
}

std::uint32_t CEpreuve::GetIdSexe() const {
    const std::uint32_t sexe = m_Flags & EPREUVE_SEXE;
    if (sexe >= EPREUVE_MIXTE) return IDS_MIXTE;
    if (m_Categorie.IsJeune()) return sexe == EPREUVE_FEMMES ? IDS_FILLES : IDS_GARCONS;
    return sexe == EPREUVE_FEMMES ? IDS_DAMES : IDS_MESSIEURS;
}

std::string CEpreuve::GetNom() const {
    std::string nom;
    if (IsEquipe()) nom += Chaine(IDS_DOUBLE);
    nom += Chaine(GetIdSexe());
    if (!m_Categorie.IsNul()) nom += TexteType(m_Categorie->GetLibelle());
    if (m_Consolation) nom += Chaine(IDS_CONSOLATION);
    return nom;
}

std::string CEpreuve::GetCode() const {
    std::string code;
    if (IsEquipe()) code += Chaine(IDS_EQUIPE).substr(0, 1);
    code += Chaine(GetIdSexe()).substr(0, 1);
    if (!m_Categorie.IsNul()) code += TexteType(m_Categorie->GetNom());
    if (m_Consolation) {
        const std::string consolation = Chaine(IDS_CONSOLATION);
        if (consolation.size() > 1) code += consolation[1];
    }
    return code;
}

bool CEpreuve::IsCompatible(std::uint8_t flagsJoueur) const {
    if (flagsJoueur == (m_Flags & 0xFF)) return true;
    return (m_Flags & (EPREUVE_EQUIPE | EPREUVE_MIXTE)) == EPREUVE_MIXTE &&
           !(flagsJoueur & EPREUVE_EQUIPE);
}

void CEpreuve::RenouvelerIdentifiants() {
    m_Identifiant = TirerAleatoire();
    for (const auto& tableau : m_Tableaux) tableau->RenouvelerIdentifiant();
}

CTableau* CEpreuve::GetTableau(int index) const {
    if (index < 0 || index >= GetNbTableaux()) return nullptr;
    return m_Tableaux[static_cast<std::size_t>(index)].get();
}

int CEpreuve::GetIndexTableau(const CTableau* tableau) const {
    for (int i = 0; i < GetNbTableaux(); ++i)
        if (m_Tableaux[static_cast<std::size_t>(i)].get() == tableau) return i;
    return -1;
}

int CEpreuve::GetDebutSuite(int index) const {
    if (index < 0 || index >= GetNbTableaux()) return -1;
    while (index >= 1 && m_Tableaux[static_cast<std::size_t>(index)]->m_Suite) --index;
    return index;
}

void CEpreuve::RelierTableaux() {
    CTableau* precedent = nullptr;
    for (const auto& tableau : m_Tableaux) {
        tableau->m_Precedent = precedent;
        tableau->m_Suivant = nullptr;
        if (precedent) precedent->m_Suivant = tableau.get();
        precedent = tableau.get();
    }
}

bool CEpreuve::AjouterTableau(int index, const CTableau& modele) {
    if (GetNbTableaux() >= NB_TABLEAUX_MAX) {
        InterfaceModele().AfficherBoite(IDS_TABLEAUX_MAX, Chaine(IDS_TABLEAUX_MAX));
        return false;
    }
    if (index < 0 || index > GetNbTableaux()) return false;
    auto copie = std::make_unique<CTableau>(modele);
    copie->m_DateModif = CDate::Aujourdhui();
    m_Tableaux.insert(m_Tableaux.begin() + index, std::move(copie));
    RelierTableaux();
    return true;
}

bool CEpreuve::NumeroterEntrees() {
    std::vector<std::int16_t> numeros;
    try {
        numeros.assign(CDocVantrel::NB_JOUEURS_MAX, 0);
    } catch (const std::bad_alloc&) {
        InterfaceModele().AfficherBoite(IDS_PLUS_DE_MEMOIRE, Chaine(IDS_PLUS_DE_MEMOIRE));
        return false;
    }
    std::int16_t suivant = 1;
    for (const auto& tableau : m_Tableaux) {
        for (int i = tableau->GetNbBoites() - 1; i >= 0; --i) {
            CBoite* boite = tableau->GetBoite(i);
            const int p = boite->m_Joueur;
            if (p < 0 || p >= CDocVantrel::NB_JOUEURS_MAX) continue;
            std::int16_t& numero = numeros[static_cast<std::size_t>(p)];
            if (numero == 0) {
                numero = suivant++;
                boite->m_NumeroEntree = numero;
            } else {
                boite->m_NumeroEntree = static_cast<std::int16_t>(-numero);
            }
        }
    }
    return true;
}
