// The player record of the tournament file.
#include <algorithm>
#include <bit>
#include <cmath>

#include "model/archivevtr.h"
#include "model/docvantrel.h"
#include "model/fichiertournoi.h"
#include "model/joueur.h"
#include "model/valeurstype.h"
#include "model/versionsfichier.h"

namespace {

// The planning days whose availability a player record carries.
int NbJoursArchive(const CArchiveVtr& ar) {
    // A negative count means that none was set on the archive; 0 is a real count and is returned
    // as it is.
    if (ar.m_NbJoursPlanning >= 0) return ar.m_NbJoursPlanning;
    const CDocVantrel* document = ar.GetDocument();
    if (!document)
        ErreurArchive(CArchiveException::generic, "a player is written with its tournament");
    return NbJoursPlanning(document->m_Infos);
}

// Balances before version 7 were single-precision amounts. They are
// rounded to the cent: 0.29 is stored as 0.28999999 and means 29 cents.
CMontant MontantAncien(std::uint32_t bits) {
    const double valeur = static_cast<double>(std::bit_cast<float>(bits)) * 100.0;
    CMontant montant;
    // The test keeps NaN, infinities and amounts beyond 32 bits away from lround and the cast;
    // such a balance is left as a default CMontant.
    if (std::isfinite(valeur) && std::fabs(valeur) < 2147483647.0)
        montant.SetCentimes(static_cast<std::int32_t>(std::lround(valeur)));
    return montant;
}

CMontant Montant(std::uint32_t bits) {
    CMontant montant;
    montant.SetCentimes(static_cast<std::int32_t>(bits));
    return montant;
}

// Counterpart of Montant: the signed cents travel as an unsigned word with the same bits, so -1
// cent is written as 0xFFFFFFFF and comes back as -1.
std::uint32_t Bits(const CMontant& montant) {
    return static_cast<std::uint32_t>(montant.GetCentimes());
}

// Derived from the two amounts at each save. m_Especes is tested first, so a player with both
// amounts set gives 1.
std::uint8_t ModePaiement(const CJoueur& j) {
    if (j.m_Especes.GetCentimes() != 0) return 1;
    if (j.m_Cheque.GetCentimes() != 0) return 2;
    return 0;
}

} // namespace

// Both directions live here, and the order of the calls is the file format. A field added to the
// writing half needs a higher VERSION_JOUEUR and a version test at the same place in the reading
// half.
void CJoueur::Serialize(CArchiveVtr& ar) {
    if (ar.IsStoring()) {
        // Worked out before the first byte goes out, so that an archive without a day count or
        // document fails with nothing of this record written.
        const int nbJours = NbJoursArchive(ar);
        ar.EcrireOctet(VERSION_JOUEUR);
        ar.EcrireOctet(m_Flags);
        if (IsEquipe()) {
            // The clamped count governs both the byte and the loop, so the indexes stay inside
            // m_Equipiers and the reader's limit accepts the record.
            const int n = std::clamp<int>(m_NbEquipiers, 0, NB_EQUIPIERS_MAX);
            ar.EcrireOctet(static_cast<std::uint8_t>(n));
            for (int i = 0; i < n; ++i)
                ar.EcrireMotSigne(m_Equipiers[static_cast<std::size_t>(i)]);
            ar.EcrireChaine(m_Nom);
        } else {
            m_Licence.Serialize(ar);
            ar.EcrireChaine(m_Nom);
            ar.EcrireChaine(m_Prenom);
        }
        for (std::string_view texte :
             {m_Adresse1.Get(), m_Adresse2.Get(), m_CodePostal.Get(), m_Ville.Get(),
              m_Telephone1.Get(), m_Telephone2.Get(), m_Email.Get()})
            ar.EcrireChaine(texte);
        ar.EcrireDouble(m_Naissance.GetValeur());
        ar.EcrireDouble(Bits(m_Solde));
        ar.EcrireOctet(ModePaiement(*this));
        ar.EcrireDouble(Bits(m_Especes));
        ar.EcrireDouble(Bits(m_Cheque));
        m_Classement.Serialize(ar);
        m_ClassementDouble.Serialize(ar);
        ar.EcrireOctet(static_cast<std::uint8_t>(m_Statut));
        ar.EcrireChaine(m_Nationalite);
        ar.EcrireChaine(m_Club);
        ar.EcrireDouble(m_Inscriptions);
        // A constant word that holds the place of a field; the reader steps over it from version 2
        // on.
        ar.EcrireMot(0xFFFF);
        // The count goes before the days, so reading relies on the record alone and not on the
        // planning of the document.
        ar.EcrireMot(static_cast<std::uint16_t>(nbJours));
        for (int d = 0; d < nbJours; ++d)
            ar.EcrireDouble(m_Disponibilites[static_cast<std::size_t>(d)]);
        ar.EcrireChaine(m_Commentaire);
        ar.EcrireDouble(m_DateModif.GetValeur());
        return;
    }

    const std::uint8_t version = ar.LireOctet();
    if (version > VERSION_JOUEUR) ErreurArchive(CArchiveException::badSchema, "player version");
    // Up to version 3 the flags byte comes after the rankings; 0 stands in for it until then.
    m_Flags = version >= 4 ? ar.LireOctet() : 0;
    m_NbEquipiers = 0;
    m_Equipiers.fill(-1);
    if (IsEquipe()) {
        const std::uint8_t n = ar.LireOctet();
        // Checked before the loop, which uses the count to index a fixed number of places.
        if (n > NB_EQUIPIERS_MAX) ErreurArchive(CArchiveException::badIndex, "team member count");
        for (int i = 0; i < n; ++i)
            m_Equipiers[static_cast<std::size_t>(i)] = ar.LireMotSigne();
        // Set after the members are read: if one of the reads throws, the count is still 0.
        m_NbEquipiers = n;
        m_Nom = ar.LireChaine();
        // A team record has neither of these two fields, so values from an earlier use of the
        // object are cleared here.
        m_Prenom.Effacer();
        EffacerType(m_Licence);
    } else {
        m_Licence.Serialize(ar);
        m_Nom = ar.LireChaine();
        m_Prenom = ar.LireChaine();
    }
    m_Adresse1 = ar.LireChaine();
    m_Adresse2 = ar.LireChaine();
    m_CodePostal = ar.LireChaine();
    m_Ville = ar.LireChaine();
    m_Telephone1 = ar.LireChaine();
    m_Telephone2 = ar.LireChaine();
    m_Email.Effacer();
    if (version >= 5) m_Email = ar.LireChaine();
    m_Naissance.SetValeur(ar.LireDouble());
    const std::uint32_t solde = ar.LireDouble();
    // The same word has two meanings: 12.50 is the integer 1250 from version 7 on, and the bits of
    // the float 12.5 before.
    m_Solde = version >= 7 ? Montant(solde) : MontantAncien(solde);
    // The ModePaiement byte is dropped, since the two amounts are what the player keeps.
    if (version >= 8) ar.LireOctet();
    m_Especes = CMontant();
    m_Cheque = CMontant();
    if (version >= 10) {
        m_Especes = Montant(ar.LireDouble());
        m_Cheque = Montant(ar.LireDouble());
    }
    // The rankings learn the player's sex before they read themselves.
    for (CClassement* classement : {&m_Classement, &m_ClassementDouble}) {
        if (!classement->IsNul()) (*classement)->SetTexte(nullptr, m_Flags);
        classement->Serialize(ar);
    }
    m_Statut = 0;
    m_Nationalite.clear();
    if (version >= 9) {
        m_Statut = ar.LireOctet();
        m_Nationalite = ar.LireChaine();
    }
    // This byte must be consumed here in the oldest layouts, or every later field would be read
    // one byte off.
    if (version <= 3) m_Flags = ar.LireOctet();
    if (version <= 1) ar.LireOctet();
    m_Club = ar.LireChaine();
    m_Inscriptions = ar.LireDouble();
    if (version >= 2) ar.LireMot();
    // Days the record does not cover keep this value: a record with 3 days sets places 0 to 2 and
    // leaves the rest.
    m_Disponibilites.fill(DISPONIBLE_TOUJOURS);
    m_Commentaire.clear();
    if (version >= 3) {
        const std::uint16_t n = ar.LireMot();
        if (n > NB_JOURS_MAX) ErreurArchive(CArchiveException::badIndex, "planning day count");
        for (int d = 0; d < n; ++d)
            m_Disponibilites[static_cast<std::size_t>(d)] = ar.LireDouble();
        m_Commentaire = ar.LireChaine();
    }
    m_DateModif.SetValeur(ar.LireDouble());

    // The category follows from the birth date at the tournament's start,
    // which a document knows only once it is read.
    EffacerType(m_Categorie);
    // Versions 0 and 1 leave the category cleared. With a document the player is queued by
    // address, so it must not move or go away before the queue has been worked through.
    if (version >= 2) {
        if (ar.GetDocument())
            ar.m_CategoriesAttendues.push_back(this);
        else
            m_Categorie.SetNaissance(m_Naissance, 0);
    }
}
