/*
 * Builds a tournament in memory for the tests: a folder receives the plug-ins, a host loads them,
 * and a document of the chosen type is filled by small builders. An event must exist before its
 * draws or groups, since these take its index. The lines that checks leave in the document's
 * messages are read back as plain values for comparison.
 */
#include "tests/types_fr_host/tournoifft.h"

#include <gtest/gtest.h>
#include <ostream>

#include "model/valeurstype.h"

namespace fft {

// GoogleTest finds this through the argument's namespace, so it must stay in fft for failed
// comparisons to show readable lines.
void PrintTo(const Ligne& l, std::ostream* os) {
    *os << '"' << l.texte << "\" (" << l.joueur << ", " << l.epreuve << ", " << l.tableau << ", "
        << l.boite << ")";
}

Tournoi::Tournoi(const std::string& type)
    : m_Hote(m_Dossier.chemin(), hote::programme()),
      m_Interface(m_Hote, m_Dossier.chemin("vantrel.ini")), m_Installe(m_Interface) {
    // The plug-ins and their parameters must be in the folder before the host searches it below.
    m_Dossier.copierFichier(VTR_TYPES_FR_SO, "VtrTypesFr32.so");
    m_Dossier.copierFichier(VTR_TYPES_FRTEAM_SO, "VtrTypesFrTeam32.so");
    m_Dossier.copierFichier(VTR_TYPES_CH_SO, "VtrTypesCh32.so");
    m_Dossier.copierFichier(VTR_PARAMETRES_TYPES, "vtrParam.ini");
    EXPECT_TRUE(m_Hote.ChercherExtensions());
    m_Doc = std::make_unique<CDocVantrel>();
    // Version 2 goes with "FFT" alone; another type, such as "FFTeq", loads as version 1.
    const std::uint8_t version = type == "FFT" ? 2 : 1;
    EXPECT_TRUE(m_Doc->ChargerType(type, version)) << type;
    EXPECT_EQ(m_Doc->GetNomType(), type);
    m_Modele = std::make_unique<vtr::CDocumentModele>(*m_Doc, m_Hote);
}

Tournoi::~Tournoi() {
    // The model was built on the document and the host, so it goes first; the host, a member,
    // outlives both.
    m_Modele.reset();
    m_Doc.reset();
}

int Tournoi::joueur(const std::string& nom, const std::string& classement, char sexe,
                    const std::string& prenom) {
    CJoueur j(types(), false);
    j.m_Nom = nom;
    j.m_Prenom = prenom;
    j.m_Flags = sexe == 'F' ? JOUEUR_FEMME : 0;
    // An empty ranking leaves the one the constructor gave.
    if (!classement.empty())
        j.m_Classement->SetTexte(classement.c_str(), sexe == 'F' ? SEXE_FEMME : SEXE_HOMME);
    const int i = m_Doc->AjouterJoueur(m_Doc->GetNbJoueurs(), j, nullptr, false, false);
    EXPECT_GE(i, 0) << nom;
    return i;
}

int Tournoi::epreuve(std::uint32_t flags, bool consolation) {
    // Numbers start at 1, while the index returned starts at 0.
    CEpreuve e(types(), static_cast<std::uint16_t>(m_Doc->GetNbEpreuves() + 1));
    e.m_Flags = flags;
    e.m_Consolation = consolation ? 1 : 0;
    EXPECT_TRUE(m_Doc->AjouterEpreuve(m_Doc->GetNbEpreuves(), e));
    return m_Doc->GetNbEpreuves() - 1;
}

CTableau& Tournoi::tableau(int e, std::uint8_t type, int colonnes, int sortants) {
    CEpreuve& ep = *m_Doc->GetEpreuve(e);
    CTableau t(types(), static_cast<std::uint16_t>(ep.GetNbTableaux() + 1));
    t.SetType(type);
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), ep.m_FormatMatch);
    EXPECT_TRUE(ep.AjouterTableau(ep.GetNbTableaux(), t));
    // The reference is to the event's own draw, not to the local one.
    return *ep.GetTableau(ep.GetNbTableaux() - 1);
}

CTableau& Tournoi::poule(int e, int n, std::uint8_t type) {
    CTableau& t = tableau(e, type, n);
    // A simple group of 4 hides 4 diagonal cells and 6 below, leaving 6 matches of 16.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (r == c || (type == POULE_SIMPLE && c < r))
                t.GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    return t;
}

std::vector<Ligne> Tournoi::lignes() const {
    std::vector<Ligne> l;
    const CLignesMessages& m = m_Doc->GetMessages();
    for (int i = 0; i < m.GetNbLignes(); ++i) {
        const LigneMessage& x = *m.GetLigne(i);
        const ReferenceMessage& r = x.m_Reference;
        l.push_back({x.m_Texte,
                     ReferenceMessage::Decoder(r.GetJoueur(), ReferenceMessage::JOUEUR_AUCUN),
                     ReferenceMessage::Decoder(r.GetEpreuve(), ReferenceMessage::EPREUVE_AUCUNE),
                     ReferenceMessage::Decoder(r.GetTableau(), ReferenceMessage::TABLEAU_AUCUN),
                     ReferenceMessage::Decoder(r.GetBoite(), ReferenceMessage::BOITE_AUCUNE)});
    }
    return l;
}

void Tournoi::effacerLignes() {
    m_Doc->GetMessages().Detruire();
}

} // namespace fft
