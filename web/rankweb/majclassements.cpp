/*
 * Updates the expired rankings of a player base from the ranking service. MettreAJourClassements
 * checks the table's layout, counts the expired records, and lets SonderService probe, ask and
 * back up. It then loops: RassemblerLot moves cursor A over the next records and builds a request,
 * the service is asked, and EcrireLot brings cursor B up to A, writing the answers. The cursors
 * must be open before the run and stay open until the worker has ended. Progress, stop flag and
 * outcome are shared through the atomics of DonneesMaj, and MessageFinal turns the outcome into a
 * text.
 */
#include "web/rankweb/majclassements.h"

#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <memory>

#include "platform/atomicfile.h"
#include "playerbase/common/basejoueurs.h"
#include "playerbase/common/operationsbase.h"
#include "web/rankweb/chaines.h"
#include "web/rankweb/licence.h"
#include "web/rankweb/reglages.h"
#include "web/rankweb/serviceclassements.h"

namespace vtr::rankweb {
namespace {

using vtr::dbase::CTableDbf;
using vtr::dbase::DBF_FIN;
using vtr::dbase::DBF_OK;
namespace pb = vtr::playerbase;

std::string SansBlancsFin(std::string t) {
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// Whether the text is the updater's base: the 22 fields of the current
// layout in their places.
bool BaseActuelle(const CTableDbf& t) {
    return GetVersionBase(&t) >= 30 && pb::ControlerStructure(t) >= pb::NB_CHAMPS_BASE;
}

// Probe, confirmation, backup. True to go on.
bool SonderService(DonneesMaj& d, CServiceClassements& service) {
    IInterfaceMaj& ui = *d.interface;
    // An automatic run shows its icon before the probe; one the referee asked for shows it only
    // after "Oui".
    if (!d.demandeUtilisateur) ui.AfficherIcone(true);
    const int erreur = service.InterrogerService(d.licenceTest);
    d.statut = erreur;
    // Values 0 and 1 go on to the question; higher ones end the run with the service's error as
    // status.
    if (erreur > 1) return false;
    if (ui.Confirmer(d.demandeUtilisateur)) {
        // Made after consent and before the first write; when the backup fails, no record is
        // touched.
        if (!SauvegarderBase(d.chemin)) {
            d.statut = STATUT_ECHEC_LOCAL;
            ui.AfficherIcone(false);
            return false;
        }
        ui.AfficherIcone(true);
        ui.IconeSuivante();
        ui.AfficherProgression(0);
        return true;
    }
    d.statut = STATUT_REFUSE;
    ui.AfficherIcone(false);
    return false;
}

// Cursor A gathers the next batch; false when its table could not be read.
bool RassemblerLot(CTableDbf& a, bool& finA, std::string& lot, int& taille) {
    lot.clear();
    taille = 0;
    bool lu = true;
    while (!finA) {
        const std::string licence = SansBlancsFin(a.GetChamp(pb::CHAMP_LICENCE));
        const long expiration = a.GetChampLong(pb::CHAMP_TIMESTAMP);
        // An expired record whose letter is wrong is not sent; EcrireLot gives it an empty ranking
        // instead.
        if (IsClassementPerime(expiration) && VerifierLettreLicence(licence)) {
            lot += licence;
            lot += ';';
            ++taille;
        }
        const int r = a.LireSuivant();
        if (r == DBF_FIN) {
            finA = true;
        } else if (r != DBF_OK) {
            // Reading on would send the same batch again and again.
            finA = true;
            lu = false;
        }
        // Tested after the move, so A stands on the first record not yet looked at, which is where
        // EcrireLot stops.
        if (taille >= kTailleLot) break;
    }
    if (!lot.empty()) lot.pop_back();
    return lu;
}

// Cursor B writes the answers up to where A stands; false on a failure.
bool EcrireLot(DonneesMaj& d, const CServiceClassements& service, bool finA, bool& finB) {
    CTableDbf& a = d.curseurA;
    CTableDbf& b = d.curseurB;
    const std::size_t longueurCommentaire =
        static_cast<std::size_t>(b.GetLongueurChamp(pb::CHAMP_COMMENT));
    // B stops short of A's record: with A on 81, it handles up to 80. Once A has ended, its
    // position no longer bounds B, which runs to its own end.
    while (!finB && (finA || b.GetNumeroEnregistrement() < a.GetNumeroEnregistrement())) {
        const std::string licence = SansBlancsFin(b.GetChamp(pb::CHAMP_LICENCE));
        if (IsClassementPerime(b.GetChampLong(pb::CHAMP_TIMESTAMP))) {
            const std::string classement =
                VerifierLettreLicence(licence) ? service.GetClassementLicence(licence) : std::string();
            // An answer equal to kLicenceAbsente leaves the record as it was, expiry included, so
            // it still counts as expired.
            if (classement != kLicenceAbsente) {
                const std::string commentaire = SansBlancsFin(b.GetChamp(pb::CHAMP_COMMENT));
                int r = b.SetChamp(pb::CHAMP_CLT_SIMPLE, classement);
                // The first failure skips the remaining steps, so EcrireEnregistrement is not
                // reached with a half-filled record.
                if (r == DBF_OK) r = b.SetChamp(pb::CHAMP_CLT_DOUBLE, classement);
                if (r == DBF_OK) r = b.SetChampLong(pb::CHAMP_TIMESTAMP, service.GetExpiration());
                if (r == DBF_OK)
                    r = b.SetChamp(pb::CHAMP_COMMENT, CommentaireApres(commentaire, classement.empty(),
                                                                       longueurCommentaire));
                if (r == DBF_OK) r = b.EcrireEnregistrement(b.GetNumeroEnregistrement());
                if (r != DBF_OK) return false;
            }
        }
        const int r = b.LireSuivant();
        if (r == DBF_FIN)
            finB = true;
        else if (r != DBF_OK)
            return false;
    }
    return true;
}

} // namespace

int GetVersionBase(const CTableDbf* table) {
    if (!table || table->GetEtat() == 0) return 0;
    const int n = table->GetNbChamps();
    if (n >= 22) return 30;
    if (n == 21) return 20;
    if (n == 20) return 11;
    if (n >= 17) return 10;
    return 0;
}

// Moves the cursor, so the caller must go back to the first record before using it. A read error
// ends the count just as the end of the table does, and records with a wrong letter are counted
// too.
int CompterClassementsPerimes(CTableDbf& curseur) {
    int n = 0;
    if (curseur.GetNbEnregistrements() == 0 || curseur.LirePremier() != DBF_OK) return 0;
    do {
        if (IsClassementPerime(curseur.GetChampLong(pb::CHAMP_TIMESTAMP))) ++n;
    } while (curseur.LireSuivant() == DBF_OK);
    return n;
}

void PreparerMaj(DonneesMaj& d, const std::string& base, bool demandeUtilisateur) {
    const Reglages r = LireReglages(FichierReglages(base));
    d.chemin = base;
    d.demandeUtilisateur = demandeUtilisateur;
    d.adresse = AdresseService(r, TypeClassement(base));
    d.licenceTest = r.licenceTest;
    d.http = OptionsService(r);
}

bool OuvrirCurseurs(DonneesMaj& d) {
    if (d.curseurA.Ouvrir(d.chemin) == DBF_OK && d.curseurB.Ouvrir(d.chemin) == DBF_OK) {
        d.statut = 0;
        return true;
    }
    // When only A opened, it must not stay open; FermerCurseurs skips the one that is closed.
    FermerCurseurs(d);
    d.statut = STATUT_NON_OUVERTE;
    return false;
}

void FermerCurseurs(DonneesMaj& d) {
    // The state test allows a second call: OnClose and the dialog's destructor both come here.
    if (d.curseurB.GetEtat() != 0) d.curseurB.Fermer();
    if (d.curseurA.GetEtat() != 0) d.curseurA.Fermer();
}

bool SauvegarderBase(const std::string& chemin) {
    return pb::CopierFichier(chemin, pb::NomSauvegarde(chemin), nullptr);
}

std::string CommentaireApres(std::string_view commentaire, bool classementVide,
                             std::size_t longueurChamp) {
    const std::string_view marque = kMarqueLicenceErronee;
    std::string c(commentaire);
    const std::size_t p = c.find(marque);
    if (!classementVide) {
        if (p == std::string::npos) return c;
        std::size_t fin = p + marque.size();
        // One blank after the mark goes with it, so the mark followed by " notes" leaves "notes".
        if (fin < c.size() && c[fin] == ' ') ++fin;
        c.erase(p, fin - p);
        while (!c.empty() && c.back() == ' ')
            c.pop_back();
        return c;
    }
    if (p != std::string::npos) return c;
    // The mark goes first; notes are never cut to make room for it.
    std::string marquee(marque);
    if (!c.empty()) marquee += ' ' + c;
    // In a field of 40, a mark of 20, a blank and notes of 25 make 46, so the notes are kept
    // unmarked.
    return marquee.size() <= longueurChamp ? marquee : c;
}

std::string TypeClassement(std::string_view chemin) {
    const std::size_t barre = chemin.find_last_of("/\\");
    // The folder goes first, so a dot in its name is not taken for the extension.
    std::string_view nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    if (const std::size_t point = nom.rfind('.'); point != std::string_view::npos)
        nom = nom.substr(0, point);
    if (nom.size() <= 3) return {};
    // "BD_SIMPLES10.DBF" gives "SIMPLES".
    return std::string(nom.substr(3, 7));
}

void MettreAJourClassements(DonneesMaj& d) {
    IInterfaceMaj& ui = *d.interface;
    CTableDbf& a = d.curseurA;
    CTableDbf& b = d.curseurB;
    bool aMettreAJour = false;
    if (!BaseActuelle(a)) {
        // A table of another kind is not ours to write.
        d.statut = GetVersionBase(&a) >= 30 ? STATUT_NON_OUVERTE : STATUT_A_JOUR;
    } else {
        d.nbPerimes = CompterClassementsPerimes(a);
        if (d.nbPerimes == 0)
            d.statut = STATUT_A_JOUR;
        else
            aMettreAJour = a.LirePremier() == DBF_OK && b.LirePremier() == DBF_OK;
    }

    auto service = std::make_unique<CServiceClassements>(d.adresse, d.http);
    if (aMettreAJour && !SonderService(d, *service)) aMettreAJour = false;

    ui.DemarrerProgression();
    bool finA = false, finB = false;
    std::string lot;
    // The stop flag is read only between batches, so a batch already answered is still written.
    while (aMettreAJour && !d.arret) {
        d.statut = 0;
        int taille = 0;
        const bool luA = RassemblerLot(a, finA, lot, taille);
        if (taille > 0) {
            int essais = 0;
            do {
                d.statut = service->InterrogerService(lot);
            } while (d.statut != 0 && ++essais < kEssaisParLot);
            if (d.statut != 0) break;
        }
        // EcrireLot runs even when A failed, so the answers already received are written before
        // the failure is reported.
        if (!EcrireLot(d, *service, finA, finB) || !luA) {
            d.statut = STATUT_ECHEC_LOCAL;
            break;
        }
        d.nbFaits += taille;
        ui.SetInfoBulle(Chaine(79, d.nbFaits.load(), d.nbPerimes.load()));
        if (finA) break;
    }

    ui.ArreterProgression();
    // Tested before the flag is raised below, or each run would end as cancelled. A stop overrides
    // the status set earlier, a refusal included.
    if (d.arret) d.statut = STATUT_ANNULE;
    d.arret = true;
}

bool MessageFinal(int statut, bool demandeUtilisateur, std::string& texte, IconeMessage& icone) {
    if (statut == STATUT_REFUSE) return false;
    // A run the referee did not ask for speaks only of success.
    if (!demandeUtilisateur && statut != 0) return false;
    // Kept, with no icon, for values without a case below, such as 1 or STATUT_ECHEC_LOCAL.
    int chaine = 77;
    icone = IconeMessage::aucune;
    switch (statut) {
    case 0: chaine = 74; icone = IconeMessage::information; break;
    case 2: chaine = 84; icone = IconeMessage::erreur; break;
    case 3: chaine = 83; icone = IconeMessage::erreur; break;
    case 4: chaine = 85; icone = IconeMessage::erreur; break;
    case STATUT_NON_OUVERTE: chaine = 76; icone = IconeMessage::erreur; break;
    case STATUT_A_JOUR: chaine = 88; icone = IconeMessage::avertissement; break;
    case STATUT_ANNULE: chaine = 87; icone = IconeMessage::avertissement; break;
    default: break;
    }
    texte = Chaine(chaine);
    return true;
}

} // namespace vtr::rankweb
