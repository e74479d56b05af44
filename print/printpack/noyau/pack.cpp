#include "print/printpack/noyau/feuilles.h"
#include "print/printpack/noyau/feuilletournoi.h"

namespace vtr::printpack {

std::unique_ptr<Feuille> CreerFeuille(int entree) {
    switch (entree) {
    case ENTREE_TOURNOI:
        return std::make_unique<FeuilleTournoi>();
    case ENTREE_EPREUVES:
        return std::make_unique<FeuilleEpreuves>();
    case ENTREE_POINTAGE:
        return std::make_unique<FeuillePointage>();
    case ENTREE_CONVOC_TEL:
        return std::make_unique<FeuilleConvocJour>(0);
    case ENTREE_CONVOC_ADR:
        return std::make_unique<FeuilleConvocJour>(1);
    case ENTREE_CONVOC_JOUEURS:
        return std::make_unique<FeuilleConvocJoueurs>();
    case ENTREE_PALMARES:
        return std::make_unique<FeuillePalmares>();
    case ENTREE_BILAN:
        return std::make_unique<FeuilleBilan>();
    default:
        return nullptr;
    }
}

namespace {
// The sheets of the job in progress, one per entry: a sheet keeps its
// ranking names from the beginning of the job to its end.
std::unique_ptr<Feuille> g_Feuilles[8];
} // namespace

int ImprimerPack(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote, DllImpression* r) {
    if (!r || r->taille < kTailleDllImpression) return 0;
    if (r->entree > ENTREE_BILAN) return 0;
    Contexte c = PreparerContexte(doc, fenetre, hote);
    std::unique_ptr<Feuille>& f = g_Feuilles[r->entree];
    if (!f) f = CreerFeuille(r->entree);
    const int resultat = TraiterPhase(c, r, *f);
    if (r->phase == IMP_FIN) f.reset();
    return resultat;
}

} // namespace vtr::printpack
