// The host table handed to plug-ins, and the one handed to a ranking
// type's objects, whose every call runs under that type's version word.

#include "shell/fonctionshoteimpl.h"
#include "shell/hote.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

// The table's entries are plain functions with no context argument, so the type's word reaches
// them through this static. The latest InitFonctionsHoteType sets it for every table filled with
// SousVersionType.
std::uint32_t versionAppelType = 0;

// A host function run under the ranking type's word, the plug-in's word
// back afterwards.
template <auto F> struct SousVersionType;
// The specialization takes F's signature apart so that Appel has the same parameters and calling
// convention, and its address fits the field that F itself would fill.
template <class... A, std::int32_t(VTR_CALL* F)(A...)> struct SousVersionType<F> {
    static std::int32_t VTR_CALL Appel(A... a) {
        // The guard lives until F's result is computed, so the previous word is in force again
        // when the caller resumes.
        const CVersionDllAppel version(versionAppelType);
        return F(a...);
    }
};

// Each field takes the Appel of the chosen wrapper, so a new host function needs its line only
// here to reach both tables.
template <template <auto> class Enveloppe> void Remplir(FonctionsHote& table) {
    table = FonctionsHote{};
    table.taille = kTailleFonctionsHote;
    table.version = VERSION_HOTE;
    table.HoteGetJoueur = Enveloppe<HoteGetJoueur>::Appel;
    table.HoteAjouterJoueur = Enveloppe<HoteAjouterJoueur>::Appel;
    table.HoteGetTournoi = Enveloppe<HoteGetTournoi>::Appel;
    table.HoteGetEpreuve = Enveloppe<HoteGetEpreuve>::Appel;
    table.HoteGetTableau = Enveloppe<HoteGetTableau>::Appel;
    table.HoteGetBoite = Enveloppe<HoteGetBoite>::Appel;
    table.HoteGetCourt = Enveloppe<HoteGetCourt>::Appel;
    table.HoteGetCreneau = Enveloppe<HoteGetCreneau>::Appel;
    table.HoteGetQualifieEntrant = Enveloppe<HoteGetQualifieEntrant>::Appel;
    table.HoteGetQualifieSortant = Enveloppe<HoteGetQualifieSortant>::Appel;
    table.HoteGetSelection = Enveloppe<HoteGetSelection>::Appel;
    table.HoteAfficherMessage = Enveloppe<HoteAfficherMessage>::Appel;
    table.HoteAjouterMenu = Enveloppe<HoteAjouterMenu>::Appel;
    table.HoteSetBoite = Enveloppe<HoteSetBoite>::Appel;
    table.HoteGetTypes = Enveloppe<HoteGetTypes>::Appel;
    table.HoteGetLigneMessage = Enveloppe<HoteGetLigneMessage>::Appel;
    table.HoteSetSelection = Enveloppe<HoteSetSelection>::Appel;
    table.HoteValiderCopie = Enveloppe<HoteValiderCopie>::Appel;
    table.fin = 0;
}

// Has the same shape as SousVersionType, but Appel is F itself: the call runs under the word
// already in force.
template <auto F> struct Directe { static constexpr auto Appel = F; };

} // namespace

// The item is added with the word in force at the time of the call; without a current host the
// answer is 0.
std::int32_t VTR_CALL HoteAjouterMenu(const DllMenu* item) {
    CHote* hote = CHote::Courant();
    if (!hote) return 0;
    return hote->Menus().Ajouter(item, hote->GetFenetre(), GetVersionDllCourante());
}

void InitFonctionsHote(FonctionsHote& table) {
    Remplir<Directe>(table);
}

void InitFonctionsHoteType(FonctionsHote& table, std::uint32_t versionType) {
    versionAppelType = versionType;
    Remplir<SousVersionType>(table);
}

} // namespace vtr
