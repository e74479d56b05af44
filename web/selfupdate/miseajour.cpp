/*
 * Carries the self-update through two stages that share one CContexteMaj. RechercherMisesAJour
 * asks the update service for the manifest, compares its versions with the installed files and
 * leaves the accepted manifest in the context. InstallerMiseAJour needs that manifest: it
 * downloads the installer, has it verified, waits for the main program to close and runs it. Both
 * leave their outcome in etat and report through vue, which may be null.
 */
#include "web/selfupdate/miseajour.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/versionnote.h"
#include "web/common/clienthttp.h"
#include "web/common/lecteurxml.h"
#include "web/selfupdate/installateur.h"

namespace {

constexpr const char* kNomManifeste = "Vantrel_Mise_A_Jour.xml";
constexpr const char* kNomInstallateur = "Vantrel_Mise_A_Jour";
constexpr const char* kAdresseBase = "https://www.vantrel.fr";
constexpr const char* kCheminService = "/ws/12/vtrselfupdate/maj.php";
constexpr const char* kCheminAide = "/aide/vtrtoolbox.html";
constexpr const char* kReferant = "vtrselfupdate";

std::string AvecBarre(std::string dossier) {
    if (dossier.empty() || dossier.back() != '/') dossier += '/';
    return dossier;
}

// The host of an https address, lower case; empty for any other address.
std::string HoteHttps(const std::string& adresse) {
    // The strings libcurl hands out belong to the caller; the common exit below frees them
    // whichever step failed, since curl_free accepts null.
    std::string hote;
    CURLU* u = curl_url();
    if (!u) return hote;
    char* schema = nullptr;
    char* h = nullptr;
    if (curl_url_set(u, CURLUPART_URL, adresse.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &schema, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && schema && h &&
        std::strcmp(schema, "https") == 0) {
        hote = h;
        std::transform(hote.begin(), hote.end(), hote.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl_free(schema);
    curl_free(h);
    curl_url_cleanup(u);
    return hote;
}

// An installer only comes from the update service's own host, over https.
bool AdresseInstallateurAdmise(const ParametresMaj& p, const std::string& adresse) {
    const std::string hote = HoteHttps(adresse);
    // Two addresses that both fail to parse would give equal empty hosts, so an empty host is
    // refused before the comparison.
    return !hote.empty() && hote == HoteHttps(p.adresseService);
}

// A file of the product's folder itself: no parent, no sub-folder, no
// absolute path.
bool NomAdmis(const std::string& nom) {
    return nom.find('/') == std::string::npos && nom.find('\\') == std::string::npos &&
           nom != "." && nom != "..";
}

OptionsHttp Options(const ParametresMaj& p) {
    OptionsHttp o;
    o.fichierAutorites = p.fichierAutorites;
    return o;
}

void Ecrire(const CContexteMaj& c, const char* cle, const char* valeur) {
    vtr::IniFile(c.parametres.fichierIni).setString(kSectionMaj, cle, valeur);
}

bool EnregistrerManifeste(const vtr::TempDir& dossier, const char* donnees, std::size_t n) {
    ::unlink(dossier.filePath(kNomManifeste).c_str());
    vtr::UniqueFd fd = dossier.createFile(kNomManifeste);
    if (!fd) return false;
    while (n > 0) {
        const ssize_t w = ::write(fd.get(), donnees, n);
        if (w <= 0) return false;
        donnees += w;
        n -= static_cast<std::size_t>(w);
    }
    return fd.reset();
}

} // namespace

// Expects -v first and -d after its value: "-v 1 -d /opt/v" gives demande true and dossier
// "/opt/v/", while a -d placed before -v is not found. A missing or empty folder returns with
// valide still false, though demande may already be set.
LigneCommandeMaj LireLigneCommande(const std::vector<std::string>& arguments) {
    LigneCommandeMaj l;
    const auto v = std::find(arguments.begin(), arguments.end(), "-v");
    if (v == arguments.end() || v + 1 == arguments.end()) return l;
    l.demande = !(*(v + 1)).starts_with('0');
    const auto d = std::find(v + 2, arguments.end(), "-d");
    if (d == arguments.end() || d + 1 == arguments.end() || (d + 1)->empty()) return l;
    l.dossier = AvecBarre(*(d + 1));
    l.valide = true;
    return l;
}

ParametresMaj ParametresMaj::Lire(const std::string& dossierProduit) {
    ParametresMaj p;
    p.dossierProduit = AvecBarre(dossierProduit);
    p.fichierIni = ::access(p.dossierProduit.c_str(), W_OK) == 0 ? p.dossierProduit + "vantrel.ini"
                                                                 : vtr::settingsFile();
    const vtr::IniFile ini(p.fichierIni);
    // The defaults build on each other: base feeds the service address and site, and site feeds
    // the help page, so "url" alone moves all three when the other keys are absent. Trailing
    // slashes go because the default paths start with one.
    std::string base = ini.getString(kSectionMaj, "url", kAdresseBase);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    p.adresseService = base + ini.getString(kSectionMaj, "chemin", kCheminService);
    p.site = ini.getString(kSectionMaj, "site", base);
    p.pageAide = ini.getString(kSectionMaj, "aide", p.site + kCheminAide);
    p.fichierAutorites = ini.getString(kSectionMaj, "autorites");
    // A key that does not decode leaves none: nothing can then be installed.
    p.cle = DecoderClePublique(ini.getString(kSectionMaj, "clePublique", kClePubliqueEditeur));
    return p;
}

std::string GetVersionFichier(const std::string& chemin) {
    return vtr::fileVersionText(chemin);
}

// The state is set to the failure of the next step before that step runs, so an early return
// leaves the right one: server unreachable until an answer comes, description unreadable until a
// manifest is accepted. webOk works the same way in the settings file.
void RechercherMisesAJour(CContexteMaj& c) {
    c.etat = MAJ_SERVEUR_INACCESSIBLE;
    Ecrire(c, "webOk", "0");
    OptionsHttp options = Options(c.parametres);
    options.tailleMaximale = kTailleMaxManifeste;
    CClientHttp client(kReferant, options);
    const std::string corps = "Timestamp=" + std::to_string(vtr::now());
    const char* reponse =
        client.Telecharger(c.parametres.adresseService.c_str(), true, corps.c_str());
    // An answer over the cap did come, but no manifest can be read from it.
    const bool tropLongue =
        !reponse && client.GetDerniereErreur() == CClientHttp::kReponseTropLongue;
    if (!reponse && !tropLongue) return;
    Ecrire(c, "webOk", "1");
    c.etat = MAJ_DESCRIPTION_INACCESSIBLE;
    if (!c.dossierTemp.ok() || tropLongue ||
        !EnregistrerManifeste(c.dossierTemp, reponse,
                              static_cast<std::size_t>(client.GetLongueurCorps())))
        return;
    const std::string chemin = c.dossierTemp.filePath(kNomManifeste);
    {
        CLecteurXml lecteur(chemin.c_str());
        if (lecteur.IsValide()) {
            CCanalMaj canal;
            LireManifeste(lecteur, canal);
            // The names are appended to the product folder below, so one refused name rejects the
            // whole manifest, not only its element, and the context's canal stays as it was.
            const bool nomsAdmis =
                std::all_of(canal.m_Elements.begin(), canal.m_Elements.end(),
                            [](const CElementMaj& e) { return NomAdmis(e.m_Nom); });
            if (nomsAdmis) {
                std::vector<std::string> titres;
                for (auto& e : canal.m_Elements) {
                    if (GetVersionFichier(c.parametres.dossierProduit + e.m_Nom) != e.m_Version) {
                        e.m_Courant = 0;
                        titres.push_back(e.m_Titre);
                    }
                }
                c.canal = std::move(canal);
                c.etat = MAJ_A_JOUR;
                if (!titres.empty()) {
                    c.etat = MAJ_EFFECTUEE;
                    c.affiche = true;
                    if (c.vue)
                        for (const auto& t : titres)
                            c.vue->AjouterMiseAJour(t);
                }
            }
        }
        lecteur.Fermer();
    }
    ::unlink(chemin.c_str());
}

// The close request is sent once; after that the program is only polled. By default 60 tries of
// 1000 ms wait about a minute, plus the time EstOuvert itself takes. A null programme, or one that
// is not open, returns true at once.
bool AttendreFermetureProgramme(CContexteMaj& c) {
    if (!c.programme || !c.programme->EstOuvert()) return true;
    c.programme->DemanderFermeture();
    for (int i = 0; i < c.parametres.essaisFermeture; ++i) {
        if (c.vue) c.vue->SetStatut(kChaineAttenteFermeture);
        std::this_thread::sleep_for(c.parametres.intervalleFermeture);
        if (!c.programme->EstOuvert()) return true;
    }
    return false;
}

// Needs the canal left by RechercherMisesAJour. The state starts at MAJ_EFFECTUEE and each failing
// exit overwrites it, so a new early return must set its own state.
void InstallerMiseAJour(CContexteMaj& c) {
    c.etat = MAJ_EFFECTUEE;
    const CCanalMaj& canal = c.canal;
    // What cannot be installed safely is refused before anything is fetched.
    if (!c.parametres.cle || !c.dossierTemp.ok() || canal.m_Signature.empty() ||
        canal.m_Taille <= 0 || canal.m_Taille > kTailleMaxInstallateur ||
        !AdresseInstallateurAdmise(c.parametres, canal.m_Url)) {
        c.etat = MAJ_ERREUR_CHARGEMENT;
        return;
    }
    if (c.vue) {
        // Progress counts units of 100 bytes: 1234567 bytes give a range of 12345, and the
        // callback divides by the same 100 so the bar can reach its end. At the cap of 536870912
        // bytes the range is 5368709, which fits an int.
        c.vue->SetPlageProgression(static_cast<int>(canal.m_Taille / 100));
        c.vue->SetStatut(kChaineTelechargement);
    }
    const std::string chemin = c.dossierTemp.filePath(kNomInstallateur);
    long lu = -1;
    long erreur = 0;
    {
        // The client and its copy of the answer go before the check reads
        // the file.
        OptionsHttp options = Options(c.parametres);
        // One byte over the announced size is enough to refuse it.
        options.tailleMaximale = static_cast<std::size_t>(canal.m_Taille) + 1;
        // Only the host of m_Url was checked, and a redirect could lead to another one.
        options.suivreRenvois = false;
        CClientHttp client(kReferant, options);
        IAffichageMaj* vue = c.vue;
        lu = TelechargerFichier(client, canal.m_Url.c_str(), c.dossierTemp, kNomInstallateur,
                                [vue](long total) {
                                    if (vue) vue->SetProgression(static_cast<int>(total / 100));
                                });
        erreur = client.GetDerniereErreur();
    }
    if (lu < 0) {
        // An answer over the cap means the server did respond, but with a file larger than
        // announced, hence a loading error rather than an unreachable server.
        c.etat = erreur == CClientHttp::kReponseTropLongue ? MAJ_ERREUR_CHARGEMENT
                                                           : MAJ_SERVEUR_INACCESSIBLE;
        ::unlink(chemin.c_str());
        return;
    }
    // Checked through the descriptor it will run from, and only then is
    // the main program asked to close.
    vtr::UniqueFd fd = OuvrirInstallateur(c.dossierTemp, kNomInstallateur);
    ::unlink(chemin.c_str());
    // Unlinking removed only the name; fd keeps the content alive through the check, the wait and
    // the run. The byte count is compared first, which spares a short download the full read and
    // the signature check.
    if (lu != canal.m_Taille || !fd ||
        VerifierInstallateur(fd.get(), canal.m_Taille, canal.m_Signature, *c.parametres.cle) !=
            VerificationInstallateur::Valide) {
        c.etat = MAJ_ERREUR_CHARGEMENT;
        return;
    }
    if (!AttendreFermetureProgramme(c)) {
        c.etat = MAJ_NON_FERME;
        return;
    }
    if (c.vue) c.vue->SetStatut(kChaineInstallation);
    const ResultatLancement r = LancerInstallateur(fd.get(), c.parametres.dossierProduit,
                                                   c.parametres.attenteInstallateurMs);
    switch (r.issue) {
    // Only exit status 0 counts as success. A status of 3, or the -1 that stands for a signal,
    // gives MAJ_INSTALLATION_DOUTEUSE, since files may already have been replaced.
    case ResultatLancement::Termine:
        c.etat = r.code == 0 ? MAJ_EFFECTUEE : MAJ_INSTALLATION_DOUTEUSE;
        break;
    case ResultatLancement::DelaiDepasse:
        c.etat = MAJ_INSTALLATION_DOUTEUSE;
        break;
    case ResultatLancement::NonLance:
        c.etat = MAJ_ERREUR_CHARGEMENT;
        break;
    }
}
