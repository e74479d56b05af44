// The draw record of the tournament file.
#include "model/archivevtr.h"
#include "model/docvantrel.h"
#include "model/tableau.h"
#include "model/versionsfichier.h"

namespace {

// Rankings of files before version 8: one byte h for the value 1140 - 60h,
// 0 for the last one.
std::int16_t ValeurAncienClassement(std::uint8_t h) {
    return static_cast<std::int16_t>(h == 0 ? 5880 : 1140 - 60 * h);
}

std::uint8_t SexeEpreuve(const CArchiveVtr& ar) {
    const CDocVantrel* document = ar.GetDocument();
    const std::uint8_t flags =
        document ? document->m_FlagsEpreuveArchive : CDocVantrel::FLAGS_EPREUVE_AUCUNE;
    return flags & 1;
}

void LireLimite(CArchiveVtr& ar, CClassement& classement, std::uint8_t version) {
    if (version >= 8) {
        if (!classement.IsNul()) classement->SetTexte(nullptr, SexeEpreuve(ar));
        classement.Serialize(ar);
    } else {
        const std::uint8_t h = ar.LireOctet();
        if (!classement.IsNul()) classement->SetValeur(ValeurAncienClassement(h), 0);
    }
}

} // namespace

void CTableau::Serialize(CArchiveVtr& ar) {
    if (ar.IsStoring()) {
        ar.EcrireOctet(VERSION_TABLEAU);
        ar.EcrireMot(m_Identifiant);
        ar.EcrireChaine(m_Titre);
        ar.EcrireOctet(m_NbColonnes);
        ar.EcrireOctet(static_cast<std::uint8_t>(m_NbSortants));
        ar.EcrireOctet(m_Type);
        ar.EcrireDouble(m_DateModif.GetValeur());
        ar.EcrireMot(static_cast<std::uint16_t>(m_Boites.size()));
        // A group's final places are worked out from its results: the file
        // holds 0 in the player boxes, which carry them in their date.
        const int premierJoueur = IsPoule() ? m_NbColonnes * m_NbColonnes : GetNbBoites();
        for (int i = 0; i < GetNbBoites(); ++i) {
            CBoite& boite = m_Boites[static_cast<std::size_t>(i)];
            if (i < premierJoueur) {
                ar.EcrireObjet(boite, CArchiveVtr::CLASSE_BOITE);
                continue;
            }
            const CDate rang = boite.m_Date;
            boite.m_Date = CDate();
            try {
                ar.EcrireObjet(boite, CArchiveVtr::CLASSE_BOITE);
            } catch (...) {
                boite.m_Date = rang;
                throw;
            }
            boite.m_Date = rang;
        }
        ar.EcrireOctet(m_Verrouille ? 1 : 0);
        ar.EcrireOctet(m_Orientation);
        m_ClassementMin.Serialize(ar);
        m_ClassementMax.Serialize(ar);
        ar.EcrireOctet(m_Suite ? 1 : 0);
        ar.EcrireOctet(0);
        return;
    }

    const std::uint8_t version = ar.LireOctet();
    if (version > VERSION_TABLEAU) ErreurArchive(CArchiveException::badSchema, "draw version");
    m_Identifiant = version >= 10 ? ar.LireMot() : TirerAleatoire();
    m_Titre.clear();
    if (version != 3 && version != 4) SetTitre(ar.LireChaine());
    m_NbColonnes = ar.LireOctet();
    m_NbSortants = ar.LireOctet();
    m_Type = ar.LireOctet();
    if (version < 6 && m_Type == POULE_SIMPLE) m_Type = TABLEAU_NORMAL;
    if (m_Type > POULE_ALLER_RETOUR) ErreurArchive(CArchiveException::badIndex, "draw type");
    if (IsPoule() && version < 9) m_NbSortants = 1;
    m_DateModif.SetValeur(ar.LireDouble());

    // The boxes are laid out by arithmetic alone: a count that does not
    // fit the draw's size would send every later reader outside them.
    const std::uint16_t nb = ar.LireMot();
    const int attendu = CalculerNbBoites(m_Type, m_NbColonnes, m_NbSortants);
    if (nb > NB_BOITES_MAX || attendu < 0 || nb != attendu)
        ErreurArchive(CArchiveException::badIndex, "box count");
    m_Boites.clear();
    m_Boites.reserve(nb);
    for (int i = 0; i < nb; ++i) {
        ar.LireEnteteObjet(CArchiveVtr::CLASSE_BOITE);
        m_Boites.emplace_back().Serialize(ar);
    }

    m_Verrouille = version != 2 && version != 3 && ar.LireOctet() != 0;
    m_Orientation = ar.LireOctet();
    LireLimite(ar, m_ClassementMin, version);
    LireLimite(ar, m_ClassementMax, version);
    m_Suite = version >= 7 && ar.LireOctet() != 0;
    if (version >= 8) ar.LireOctet();

    m_PointsPoule.clear();
    m_Disposition.reset();
    m_Precedent = m_Suivant = nullptr;
    if (IsPoule()) {
        // The diagonal cell of a qualified player names that player, so
        // that it is found as a knock-out outgoing box would be.
        const int n = m_NbColonnes;
        for (int k = 0; k < n; ++k) {
            CBoite& diagonale = m_Boites[static_cast<std::size_t>(k * n + k)];
            if (diagonale.GetQualifieSortant() > 0)
                diagonale.m_Joueur = m_Boites[static_cast<std::size_t>(n * n + k)].m_Joueur;
        }
    }
}
