// The tournament file: the document's header, players, events, general
// information, courts and availability; opening, saving and the recovery
// copy.
#include <algorithm>
#include <new>

#include "model/archivefichier.h"
#include "model/archivevtr.h"
#include "model/docvantrel.h"
#include "model/fichiertournoi.h"
#include "model/objettype.h"
#include "model/versionsfichier.h"
#include "platform/atomicfile.h"

namespace {

constexpr std::uint32_t IDS_TYPE_INTROUVABLE = 2120;

// Files before the type was named were all of the French tennis type.
constexpr std::string_view TYPE_ANCIEN = "FFT";
constexpr std::uint8_t VERSION_TYPE_ANCIENNE = 1;

// The type's own data in the document, for a type that keeps some.
class CDonneesType : public CObjetType<IDonneesType, TYPE_DONNEES> {
public:
    explicit CDonneesType(IObjectFactory* types) : CObjetType(types) {}
    void Serialize(CArchive& ar) { SerializeObjet(ar); }
};

// Checked on reading, so that a document never takes a kind the program has no constant for.
bool IsGenreConnu(std::uint32_t genre) {
    return genre == COPIE_DOCUMENT || genre == COPIE_EPREUVE || genre == COPIE_TABLEAUX ||
           genre == COPIE_JOUEURS;
}

} // namespace

// Writing goes straight from this document. Reading fills a separate one and exchanges contents at
// the end, so an exception on the way leaves this document as it was.
void CDocVantrel::Serialize(CArchive& flux) {
    if (flux.IsStoring()) {
        CArchiveVtr ar(flux, this);
        EcrireDocument(ar);
        return;
    }
    const auto lu = NouveauDocumentLecture();
    CArchiveVtr ar(flux, lu.get());
    lu->LireDocument(ar, *this);
    EchangerContenu(*lu);
}

// The new document starts with this one's type name and versions; LireDocument then has
// ChargerType bind the type the file names.
std::unique_ptr<CDocVantrel> CDocVantrel::NouveauDocumentLecture() const {
    auto lu = std::make_unique<CDocVantrel>(m_Types, std::uint16_t{0});
    lu->m_NomType = m_NomType;
    lu->m_VersionType = m_VersionType;
    lu->m_VersionTypeServie = m_VersionTypeServie;
    return lu;
}

// ---- Writing ----

void CDocVantrel::EcrireDocument(CArchiveVtr& ar) {
    const CContexteTypes contexte(m_Types, m_Infos.m_Debut.GetValeur());
    // The number of days is not written: the reader works it out again from the two dates, so the
    // dates must come before the availability masks.
    const int nbJours = NbJoursPlanning(m_Infos);
    ar.m_NbJoursPlanning = nbJours;

    // The newest version is always the one written. The order of the calls below is the format
    // itself: a field added or moved here needs the same change in LireDocument, under a new
    // version number.
    ar.EcrireOctet(VERSION_DOCUMENT);
    ar.EcrireMot(m_Identifiant);
    ar.EcrireChaine(m_NomType);
    ar.EcrireOctet(m_VersionTypeServie);
    CDonneesType donnees(m_Types);
    // Nothing in the file tells whether this block is present. The reader decides by the type it
    // has just bound, so the type's name has to come first.
    if (!donnees.IsNul()) donnees.Serialize(ar);
    ar.EcrireDouble(m_Infos.m_Debut.GetValeur());
    ar.EcrireDouble(m_Infos.m_Fin.GetValeur());

    // The count takes 16 bits, and the reader refuses one above NB_JOUEURS_MAX.
    ar.EcrireMot(static_cast<std::uint16_t>(m_Joueurs.size()));
    for (const auto& joueur : m_Joueurs)
        ar.EcrireObjet(*joueur, CArchiveVtr::CLASSE_JOUEUR);
    ar.EcrireMot(static_cast<std::uint16_t>(m_Epreuves.size()));
    for (const auto& epreuve : m_Epreuves)
        ar.EcrireObjet(*epreuve, CArchiveVtr::CLASSE_EPREUVE);

    ar.EcrireChaine(m_Infos.m_Nom);
    ar.EcrireChaine(m_Infos.m_Homologation);
    // Holds a place only: the reader takes this byte and drops it.
    ar.EcrireOctet(0);
    ar.EcrireChaine(m_Infos.m_Club);
    ar.EcrireChaine(m_Infos.m_AdresseClub1);
    ar.EcrireChaine(m_Infos.m_AdresseClub2);
    ar.EcrireChaine(m_Infos.m_Ligue);
    ar.EcrireChaine(m_Infos.m_JugeArbitre);
    ar.EcrireChaine(m_Infos.m_AdresseJugeArbitre1);
    ar.EcrireChaine(m_Infos.m_AdresseJugeArbitre2);

    // Keeps the loops within m_Courts and the count within what the reader accepts.
    const int nbCourts = std::clamp<int>(m_NbCourts, 0, NB_COURTS_MAX);
    ar.EcrireMot(static_cast<std::uint16_t>(nbCourts));
    for (int c = 0; c < nbCourts; ++c)
        ar.EcrireChaine(m_Courts[static_cast<std::size_t>(c)].m_Nom);
    ar.EcrireOctet(static_cast<std::uint8_t>(m_Genre));
    // Days outside, courts inside: 2 days and 3 courts give six masks, the three courts of day 0
    // and then those of day 1. The reader loops the same way.
    for (int d = 0; d < nbJours; ++d)
        for (int c = 0; c < nbCourts; ++c)
            ar.EcrireDouble(m_Courts[static_cast<std::size_t>(c)]
                                .m_Disponibilites[static_cast<std::size_t>(d)]);
}

// ---- Reading ----

void CDocVantrel::LireDocument(CArchiveVtr& ar, CDocVantrel& messages) {
    // Fills this document, which must be a fresh one, since players and events are appended. The
    // messages argument is the document that stays when reading fails: the line about a missing
    // type goes there, because this one is then thrown away. Failures leave by exception.
    const std::uint8_t version = ar.LireOctet();
    if (version > VERSION_DOCUMENT) ErreurArchive(CArchiveException::badSchema, "document version");
    // Files before version 13 carry no identifier, so one is drawn at random and differs at each
    // reading.
    m_Identifiant = version >= 13 ? ar.LireMot() : TirerAleatoire();
    std::string nomType(TYPE_ANCIEN);
    std::uint8_t versionType = VERSION_TYPE_ANCIENNE;
    if (version >= 9) {
        nomType = ar.LireChaine();
        versionType = ar.LireOctet();
    }
    // Bound before any player or event is read, because their objects are made by the type.
    if (!ChargerType(nomType, versionType)) {
        messages.AfficherMessageId(IDS_TYPE_INTROUVABLE, -1, -1, -1, -1, POSITION_DOCUMENT,
                                   nomType);
        ErreurArchive(CArchiveException::badIndex, "no ranking type " + nomType);
    }
    // What the records make while they are read belongs to the type bound
    // just now.
    const CContexteTypes contexte(m_Types, 0);

    if (version >= 10) {
        CDonneesType donnees(m_Types);
        if (!donnees.IsNul()) donnees.Serialize(ar);
    }
    // From version 12 the dates stand before the players; older files give them further down,
    // among the general information.
    if (version >= 12) {
        m_Infos.m_Debut.SetValeur(ar.LireDouble());
        m_Infos.m_Fin.SetValeur(ar.LireDouble());
    }

    const std::uint16_t nbJoueurs = ar.LireMot();
    // Checked before the memory is reserved, so a wrong count ends the reading at once.
    if (nbJoueurs > NB_JOUEURS_MAX) ErreurArchive(CArchiveException::badIndex, "player count");
    m_Joueurs.reserve(nbJoueurs);
    for (int j = 0; j < nbJoueurs; ++j)
        m_Joueurs.push_back(ar.LireObjet<CJoueur>(CArchiveVtr::CLASSE_JOUEUR));

    const std::uint16_t nbEpreuves = ar.LireMot();
    if (nbEpreuves > NB_EPREUVES_MAX) ErreurArchive(CArchiveException::badIndex, "event count");
    m_Epreuves.reserve(nbEpreuves);
    for (int e = 0; e < nbEpreuves; ++e)
        m_Epreuves.push_back(ar.LireObjet<CEpreuve>(CArchiveVtr::CLASSE_EPREUVE));

    // Files of versions 0 and 1 end with the events.
    if (version >= 2) {
        m_Infos.m_Nom = ar.LireChaine();
        // Up to version 5 a byte stands here that is no longer used; it is read to keep the
        // following fields in step.
        if (version <= 5) ar.LireOctet();
        m_Infos.m_Homologation = ar.LireChaine();
        if (version < 12) {
            m_Infos.m_Debut.SetValeur(ar.LireDouble());
            m_Infos.m_Fin.SetValeur(ar.LireDouble());
        }
        // The place-holding byte that EcrireDocument writes as 0.
        if (version >= 7) ar.LireOctet();
        m_Infos.m_Club = ar.LireChaine();
        m_Infos.m_AdresseClub1 = ar.LireChaine();
        if (version >= 6) m_Infos.m_AdresseClub2 = ar.LireChaine();
        m_Infos.m_Ligue = ar.LireChaine();
        m_Infos.m_JugeArbitre = ar.LireChaine();
        m_Infos.m_AdresseJugeArbitre1 = ar.LireChaine();
        if (version >= 6) m_Infos.m_AdresseJugeArbitre2 = ar.LireChaine();
        // Another value of old files that is read only to get past it.
        if (version >= 3 && version <= 5) ar.LireDouble();

        if (version >= 4) {
            const std::uint16_t nbCourts = ar.LireMot();
            // The count serves as an index into m_Courts, so it is checked before the first name
            // is read.
            if (nbCourts > NB_COURTS_MAX) ErreurArchive(CArchiveException::badIndex, "court count");
            for (int c = 0; c < nbCourts; ++c)
                m_Courts[static_cast<std::size_t>(c)].m_Nom = ar.LireChaine();
            m_NbCourts = static_cast<std::int16_t>(nbCourts);
        }
        if (version >= 5) {
            m_Genre = ar.LireOctet();
            if (!IsGenreConnu(m_Genre)) ErreurArchive(CArchiveException::badIndex, "document kind");
        }
        if (version >= 8) {
            // Both dates are known by now in all versions that reach this point, early from
            // version 12 and just above in the others.
            const int nbJours = NbJoursPlanning(m_Infos);
            for (int d = 0; d < nbJours; ++d)
                for (int c = 0; c < m_NbCourts; ++c) {
                    // Read even when the value is then replaced, because the bytes are in the file
                    // from version 8 on.
                    const std::uint32_t masque = ar.LireDouble();
                    // Masks of files before version 11 are not kept.
                    m_Courts[static_cast<std::size_t>(c)]
                        .m_Disponibilites[static_cast<std::size_t>(d)] =
                        version >= 11 ? masque : DISPONIBLE_TOUJOURS;
                }
        }
    }

    // Waits until everything is read: the boxes come with the events, but the number of courts
    // only after them.
    VerifierReferences();

    {
        // Ages count at the start of the tournament just read.
        const CContexteTypes dateReference(m_Types, m_Infos.m_Debut.GetValeur());
        // These players' categories wait for the start date, which files before version 12 give
        // after the players.
        for (CJoueur* joueur : ar.m_CategoriesAttendues)
            joueur->m_Categorie.SetNaissance(joueur->m_Naissance, 0);
    }
    // The list holds plain pointers to players, so it is emptied once it has served.
    ar.m_CategoriesAttendues.clear();
    // A group read from a file holds no places until it is ranked.
    for (const auto& epreuve : m_Epreuves)
        for (int t = 0; t < epreuve->GetNbTableaux(); ++t)
            if (CTableau* tableau = epreuve->GetTableau(t); tableau->IsPoule())
                tableau->ClasserPoule(this);
    // Comes after VerifierReferences, so a team's ranking is worked out from members already
    // cleaned by NettoyerEquipiers.
    for (const auto& joueur : m_Joueurs)
        if (joueur->IsEquipe()) CalculerClassementEquipe(*joueur);
    m_DefautsEpreuve.reset();
    m_NbJours = 0;
    InvaliderPlanning();
}

// Runs on the document just read, before it is exchanged, so a refusal here costs the open
// tournament nothing. With 10 players a box may hold -1 to 9; a 10 ends the reading, while a wrong
// court is merely set to -1.
void CDocVantrel::VerifierReferences() {
    const int nbJoueurs = GetNbJoueurs();
    for (const auto& joueur : m_Joueurs) {
        NettoyerEquipiers(*joueur);
        NettoyerInscriptions(*joueur);
    }
    for (const auto& epreuve : m_Epreuves)
        for (int t = 0; t < epreuve->GetNbTableaux(); ++t) {
            CTableau& tableau = *epreuve->GetTableau(t);
            for (int b = 0; b < tableau.GetNbBoites(); ++b) {
                CBoite& boite = *tableau.GetBoite(b);
                // A box names a player by its place in the array: one that
                // is not there would be read through by every view.
                if (boite.m_Joueur < -1 || boite.m_Joueur >= nbJoueurs)
                    ErreurArchive(CArchiveException::badIndex, "player of a box");
                // A court that is not there only loses the match its court.
                if (boite.m_Court < -1 || boite.m_Court >= m_NbCourts) boite.m_Court = -1;
            }
        }
}

// The old contents move into lu and are destroyed with it by the caller. A member that
// LireDocument fills must be listed here too, or what was read into it is lost with lu.
void CDocVantrel::EchangerContenu(CDocVantrel& lu) {
    std::swap(m_Joueurs, lu.m_Joueurs);
    std::swap(m_Epreuves, lu.m_Epreuves);
    std::swap(m_Infos, lu.m_Infos);
    std::swap(m_NbCourts, lu.m_NbCourts);
    std::swap(m_Courts, lu.m_Courts);
    // Exchanged together with the players and events, since their objects belong to this type.
    std::swap(m_Types, lu.m_Types);
    std::swap(m_NomType, lu.m_NomType);
    std::swap(m_VersionType, lu.m_VersionType);
    std::swap(m_VersionTypeServie, lu.m_VersionTypeServie);
    std::swap(m_Identifiant, lu.m_Identifiant);
    std::swap(m_Genre, lu.m_Genre);
    // LireDocument reset these in the fresh document only; this document's own values still stem
    // from the contents it has just given away.
    m_DefautsEpreuve.reset();
    m_FlagsEpreuveArchive = FLAGS_EPREUVE_AUCUNE;
    m_NbJours = 0;
    InvaliderPlanning();
}

// ---- Files ----

bool CDocVantrel::OnOpenDocument(const std::string& chemin, std::string* erreur) {
    // The file is read completely into another document first. Until DeleteContents the open
    // tournament keeps its contents, so each failure can simply return false with the reason.
    CArchiveFichier fichier;
    if (!fichier.Ouvrir(chemin, erreur)) return false;
    std::unique_ptr<CDocVantrel> lu;
    try {
        lu = NouveauDocumentLecture();
        CArchiveVtr ar(fichier, lu.get());
        lu->LireDocument(ar, *this);
    } catch (const CArchiveException& e) {
        if (erreur) *erreur = chemin + ": " + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        if (erreur) *erreur = chemin + ": " + "out of memory";
        return false;
    }
    // The order matters: the old contents are cleared, the new ones come in, ApresOuverture runs
    // on them, and the modified flag is cleared last so that none of these steps leaves it set.
    DeleteContents();
    EchangerContenu(*lu);
    ApresOuverture(chemin);
    SetModifiedFlag(false);
    return true;
}

namespace {

// The whole file in memory first: a failure while it is made touches no file.
bool Ecrire(CDocVantrel& document, const std::string& chemin, std::string* erreur) {
    CArchiveMemoire memoire;
    try {
        document.Serialize(memoire);
    } catch (const CArchiveException& e) {
        if (erreur) *erreur = chemin + ": " + e.what();
        return false;
    } catch (const std::bad_alloc&) {
        if (erreur) *erreur = chemin + ": " + "out of memory";
        return false;
    }
    const auto& octets = memoire.Octets();
    // The view points into memoire's bytes without copying them, so memoire has to live until the
    // call returns.
    return vtr::replaceFile(
        chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), 0666,
        erreur);
}

} // namespace

// The path and the modified flag change only after the file was written; a failed save leaves the
// tournament marked as it was.
bool CDocVantrel::OnSaveDocument(const std::string& chemin, std::string* erreur) {
    if (!Ecrire(*this, chemin, erreur)) return false;
    ApresEnregistrement(chemin);
    SetModifiedFlag(false);
    return true;
}

// Unlike OnSaveDocument, this neither calls ApresEnregistrement nor clears the modified flag: a
// tournament with unsaved changes still counts as unsaved after its recovery copy is written.
bool CDocVantrel::EnregistrerRecuperation(std::string* erreur) {
    if (m_CheminRecuperation.empty()) {
        if (erreur) *erreur = "the tournament has no file";
        return false;
    }
    return Ecrire(*this, m_CheminRecuperation, erreur);
}
