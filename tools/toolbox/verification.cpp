#include "tools/toolbox/verification.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tempdir.h"
#include "print/common/recordshote.h"
#include "tools/toolbox/module.h"
#include "tools/toolbox/verificationreponse.h"
#include "tools/toolbox/verificationrequete.h"
#include "web/common/clienthttp.h"

using namespace vtr::toolbox;
using vtr::extension::Texte;

namespace {

constexpr std::uint32_t kChaineLegende = 110;
constexpr std::uint32_t kChaineAdresseBase = 115;
constexpr const char* kCheminControle = "/ws/12/controle";
constexpr const char* kTypeFft = "FFT";
// The referer the service knows the tools extension by.
constexpr const char* kReferant = "Vantrel";
// A player's page or record is small; anything larger is no answer of the service.
constexpr std::size_t kTailleReponseMax = 4u << 20;
// The referee waits for the answer.
constexpr long kSecondesTotal = 60;

const ChainesSupplementaires kChaines = [] {
    std::uint32_t n = 0;
    const VtrRessource* t = ChainesVerification(n);
    return ChainesSupplementaires(t, n);
}();

std::string TypeTournoi(const DllTournoi& t) {
    return std::string(Texte(t.type));
}

std::string Licence(const DllJoueur& j, bool longue) {
    return std::string(longue ? Texte(j.licenceLongue) : Texte(j.licence));
}

// The player selected in the player list, when the service can know it:
// an individual, on a host of 0.9.9.8 or later.
bool JoueurSelectionne(VtrDocument doc, FonctionsHote* hote, DllJoueur& j) {
    if (!vtr::extension::HoteAuMoins(hote, kHote0998)) return false;
    DllSelection s;
    if (!vtr::extension::LireSelection(doc, hote, s)) return false;
    if (!(s.vues & VUE_JOUEURS) || s.joueur == -1) return false;
    if (!vtr::extension::LireJoueur(doc, hote, s.joueur, j)) return false;
    return j.equipe != 1;
}

// The service's page for the tournament's ranking type; empty when the
// settings name no https address.
std::string PageControle() {
    return PageService(LireReglage("url", ChargerChaine(kChaineAdresseBase)),
                       LireReglage("urlControle", kCheminControle), TypeTournoi(Etat().tournoi));
}

OptionsHttp Options() {
    OptionsHttp o;
    o.fichierAutorites = LireReglage("autorites");
    o.tailleMaximale = kTailleReponseMax;
    o.secondesTotal = kSecondesTotal;
    return o;
}

// The browser through the desktop services.
bool OuvrirAdresse(const std::string& adresse) {
    const QUrl url(QString::fromLatin1(adresse.data(), static_cast<qsizetype>(adresse.size())),
                   QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    return QDesktopServices::openUrl(url);
}

bool OuvrirFichier(const std::string& chemin) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromLocal8Bit(chemin.c_str())));
}

// Pages saved for the browser live in a folder of this library's own,
// readable by the user alone, until the library is unloaded.
const vtr::TempDir& DossierPages() {
    static std::unique_ptr<vtr::TempDir> dossier;
    if (!dossier || !dossier->ok()) dossier = std::make_unique<vtr::TempDir>("vtrtoolbox");
    return *dossier;
}

void Rapporter(VtrDocument doc, FonctionsHote* hote, std::int16_t joueur,
               const std::string& texte) {
    vtr::extension::EnvoyerMessage(doc, hote, ChargerChaine(kChaineLegende), nullptr);
    DllSelection ref{};
    ref.taille = Etat().v0997 ? kTailleDllSelection : kTailleMinDllSelection;
    ref.vues = 0;
    ref.joueur = joueur;
    ref.jour = ref.epreuve = ref.tableau = ref.boite = ref.court = -1;
    ref.lignes = 1;
    vtr::extension::EnvoyerMessage(doc, hote, texte, &ref);
}

// The refused redirect's first line, short, in the report.
std::string TexteRenvoiRefuse(std::string_view reponse) {
    std::string ligne(reponse.substr(0, std::min(reponse.find_first_of("\r\n"), std::size_t{200})));
    for (char& c : ligne)
        if (static_cast<unsigned char>(c) < ' ') c = '?';
    return Formater(ChaineVerification(kChaineRenvoiRefuse), ligne);
}

// The federation's page, fetched by a signed post and shown in the
// browser: the page the service redirects to when that is its own, else
// the answer itself, saved.
bool AfficherPageFederation(VtrDocument doc, FonctionsHote* hote, const DllJoueur& j,
                            const std::string& page, const std::string& requete) {
    CClientHttp client(kReferant, Options());
    const char* reponse =
        client.Telecharger(page.c_str(), true, requete.c_str(), static_cast<int>(requete.size()));
    if (!reponse || client.GetLongueurCorps() < 1) return false;
    const std::string_view octets(reponse, static_cast<std::size_t>(client.GetLongueurCorps()));
    std::string adresse;
    switch (LireRenvoi(octets, page, adresse)) {
    case Renvoi::Autorise:
        return OuvrirAdresse(adresse);
    case Renvoi::Refuse:
        Rapporter(doc, hote, j.index, TexteRenvoiRefuse(octets));
        return false;
    case Renvoi::Aucun:
        break;
    }
    std::string chemin;
    if (!EnregistrerPage(DossierPages(), std::string(kTypeFft) + ".html", octets, chemin))
        return false;
    return OuvrirFichier(chemin);
}

// Every check binds, takes the selected player and the service's page
// (empty when the settings name none); false when no player can be checked.
bool Commencer(VtrDocument doc, FonctionsHote* hote, DllJoueur& j, std::string& page) {
    LierHote(doc, hote);
    if (!JoueurSelectionne(doc, hote, j)) return false;
    page = PageControle();
    return true;
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL _VerifierJoueursLic(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                     FonctionsHote* hote) {
    DllJoueur j;
    std::string page;
    if (!Commencer(doc, hote, j, page) || page.empty()) return 0;
    const std::string licence = Licence(j, Etat().v0997);
    if (TypeTournoi(Etat().tournoi) != kTypeFft)
        return OuvrirAdresse(page + "?" + RequeteLicence(licence, j.sexe, {})) ? 1 : 0;
    return AfficherPageFederation(doc, hote, j, page, RequeteLicence(licence, j.sexe, "html")) ? 1
                                                                                               : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierLicEnabled(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                         FonctionsHote* hote) {
    DllJoueur j;
    return JoueurSelectionne(doc, hote, j) &&
                   !Licence(j, vtr::extension::HoteAuMoins(hote, kHote0997)).empty()
               ? 1
               : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _VerifierJoueursNom(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                     FonctionsHote* hote) {
    DllJoueur j;
    std::string page;
    if (!Commencer(doc, hote, j, page) || page.empty()) return 0;
    const std::string requete =
        RequeteNom(NormaliserNomFamille(Texte(j.nom)), NormaliserPrenom(Texte(j.prenom)), j.sexe);
    return OuvrirAdresse(page + "?" + requete) ? 1 : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierNomEnabled(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                         FonctionsHote* hote) {
    DllJoueur j;
    return JoueurSelectionne(doc, hote, j) ? 1 : 0;
}

VTR_EXPORT std::int32_t VTR_CALL _VerifierEtCompleter(VtrDocument doc, VtrFenetre*, std::int32_t,
                                                      FonctionsHote* hote) {
    DllJoueur j;
    std::string page;
    if (!Commencer(doc, hote, j, page)) return 0;
    const bool longue = Etat().v0997;
    std::string rapport = ChaineVerification(kChaineServiceAbsent);
    if (!page.empty()) {
        const std::string requete = RequeteLicence(Licence(j, longue), j.sexe, "xml");
        CClientHttp client(kReferant, Options());
        const char* reponse = client.Telecharger(page.c_str(), true, requete.c_str(),
                                                 static_cast<int>(requete.size()));
        DllJoueur service;
        if (reponse && LireReponseWeb(std::string_view(reponse, static_cast<std::size_t>(
                                                                    client.GetLongueurCorps())),
                                      service)) {
            const bool change = CompleterJoueur(j, service, longue);
            rapport = ComparerJoueur(j, service, longue);
            if (change && hote->HoteValiderCopie) {
                // The host completes the tournament's player from the record,
                // in one step that can be undone.
                const bool ajoute = hote->HoteAjouterJoueur && hote->HoteAjouterJoueur(doc, &j);
                hote->HoteValiderCopie(doc, ajoute ? 1 : 0,
                                       ChaineVerification(kChaineMiseAJourJoueurs).c_str());
            }
        }
    }
    Rapporter(doc, hote, j.index, rapport);
    return 1;
}

VTR_EXPORT std::int32_t VTR_CALL _MenuVerifierEtCompleterEnabled(VtrDocument doc, VtrFenetre*,
                                                                 std::int32_t,
                                                                 FonctionsHote* hote) {
    DllJoueur j;
    if (!JoueurSelectionne(doc, hote, j) ||
        Licence(j, vtr::extension::HoteAuMoins(hote, kHote0997)).empty())
        return 0;
    DllTournoi t;
    if (!vtr::extension::LireTournoi(doc, hote, t) || TypeTournoi(t) != kTypeFft) return 0;
    // The self-updater clears it while the web site does not answer.
    return LireReglageEntier("webOk", 1) != 0 ? 1 : 0;
}
