/*
 * Holds the state, texts and settings that the toolbox commands share. LierHote refreshes that
 * state from the host and the library's location, and the setting readers and writers depend on
 * the file path and section it stores. Texts are looked up by number in one table that other
 * sources can extend through ChainesSupplementaires. The rest sends messages to the host, reads
 * court names, and parses times and versions.
 */
#include "tools/toolbox/module.h"

#include <charconv>
#include <vector>

#include "filters/common/modulexml.h"
#include "platform/codepage.h"
#include "platform/inifile.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::toolbox {

namespace {

// Windows-1252.
#define CHAINE(id, texte)                                                                          \
    { VTR_RT_STRING, id, texte, sizeof(texte) - 1 }

// Some literals are cut after \xE9 because a hexadecimal escape takes in every hex digit that
// follows: the "d" of the next piece would become part of the character. Keep the cuts when
// editing the texts.
constexpr VtrRessource kChaines[] = {
    CHAINE(1, "V\xE9rifier le joueur s\xE9lectionn\xE9 sur le site de la f\xE9"
              "d\xE9ration, par "
              "son nom"),
    CHAINE(35, "vantrel.ini"),
    CHAINE(51, "V\xE9rification web par &nom"),
    CHAINE(53, "V\xE9rification web par &licence"),
    CHAINE(54, "V\xE9rifier le joueur s\xE9lectionn\xE9 sur le site de la f\xE9"
               "d\xE9ration, par "
               "son num\xE9ro de licence"),
    CHAINE(57, "Etat d'avancement ..."),
    CHAINE(58, "Etat d'avancement du tournoi et des \xE9preuves"),
    CHAINE(59, "<Toutes les \xE9preuves du tournoi>"),
    CHAINE(60, "&Envoyer pour Quilmet ..."),
    CHAINE(61, "Envoyer le planning du jour pour Quilmet"),
    CHAINE(62, "Mettre \xE0 jour ..."),
    CHAINE(63, "Mettre \xE0 jour le planning avec les r\xE9sultats saisis dans Quilmet"),
    CHAINE(85, "&Arrangement des matches"),
    CHAINE(86, "Arranger les matches en occupant au mieux les courts et en affectant un court aux "
               "matches sans court"),
    CHAINE(87, "Erreur arrangement des courts"),
    CHAINE(88, "(heure non connue)"),
    CHAINE(89, "Le match de  %s ne peut pas \xEAtre plac\xE9 sur un court"),
    CHAINE(90, "Le match de %s recouvre un autre match"),
    CHAINE(93, "---> ERREUR deux courts portent le m\xEAme nom (%s)"),
    CHAINE(95, "L'utilitaire de mise \xE0 jour Web n'est pas disponible"),
    CHAINE(97, "Envoyer un ma&il ..."),
    CHAINE(98, "Envoyer un message \xE9lectronique au joueur s\xE9lectionn\xE9"),
    CHAINE(99, "vtrselfupdate"),
    CHAINE(100, "Erreur mise \xE0 jour Web"),
    CHAINE(101, "&Rechercher les mises \xE0 jour  ..."),
    CHAINE(102, "Rechercher sur le web les mises \xE0 jour de Vantrel"),
    CHAINE(103, "Compl\xE9ter && v\xE9ri&fier sur le web"),
    CHAINE(104, "Compl\xE9ter les informations du joueur s\xE9lectionn\xE9 et les v\xE9rifier sur "
                "le site de la f\xE9"
                "d\xE9ration"),
    CHAINE(110, "V\xE9rification des informations joueur"),
    CHAINE(112, "Extension Outils"),
    CHAINE(113, "Aide de l'extension Outils"),
    CHAINE(115, "https://extensions.vantrel.fr"),
};

#undef CHAINE

// Built on first use, so a ChainesSupplementaires object constructed during static initialisation
// finds the table ready whatever the order of the source files.
std::vector<VtrRessource>& Table() {
    static std::vector<VtrRessource> t(std::begin(kChaines), std::end(kChaines));
    return t;
}

// Only its address matters: it lies inside this library and is passed to the functions that look
// up the library's folder, version and settings file.
int Repere = 0;

} // namespace

ChainesSupplementaires::ChainesSupplementaires(const VtrRessource* table, std::uint32_t nombre) {
    // An insertion can move the array, so an address taken from the table earlier must not be
    // kept. LierHote passes on the current address and size at each binding.
    Table().insert(Table().end(), table, table + nombre);
}

Module& Etat() {
    static Module m;
    return m;
}

// The length comes from the table entry, not from a closing zero. An unknown number gives an empty
// text.
std::string ChargerChaine(std::uint32_t numero) {
    const std::vector<VtrRessource>& t = Table();
    std::uint32_t taille = 0;
    const void* d = VtrChercherRessource(t.data(), static_cast<std::uint32_t>(t.size()),
                                         VTR_RT_STRING, numero, &taille);
    return d ? std::string(static_cast<const char*>(d), taille) : std::string();
}

std::string VersionBibliotheque() {
    // The loaded library's version does not change while it is loaded;
    // every binding compares it, so its note is read once.
    static const std::string version = GetInfosVersion(&Repere);
    return version;
}

// Run at the start of a command, before anything reads Etat(). The settings path and section must
// be stored before the version check at the end, which already reads and writes settings.
void LierHote(VtrDocument doc, FonctionsHote* hote) {
    Module& m = Etat();
    const std::string dossier = DossierBibliotheque(&Repere);
    m.cheminAide = vtr::extension::GetCheminAide();
    m.cheminMaj = (dossier.empty() ? std::string(".") : dossier) + "/" + ChargerChaine(99);
    // Cleared first, so a failed read does not leave the previous tournament's data in place.
    m.tournoi = {};
    vtr::extension::LireTournoi(doc, hote, m.tournoi);
    const std::uint32_t v = vtr::extension::VersionHote(hote);
    // The flags add up: a host at kHote0999 or later sets all three.
    m.v0997 = v >= kHote0997;
    m.v0998 = v >= kHote0998;
    m.v0999 = v >= kHote0999;
    m.cheminIni = CheminIniBibliotheque(&Repere);
    m.section = vtr::extension::NomModule();
    if (m.section.empty()) m.section = "VtrToolbox";
    // The XML writer's module functions read the same file and texts.
    SetCheminIniModule(m.cheminIni);
    SetChainesModule(Table().data(), static_cast<std::uint32_t>(Table().size()));

    const std::string version = VersionBibliotheque();
    // Only the first 11 characters are compared. When they differ, the address and the version
    // note are written again.
    if (LireReglage("Version").substr(0, 11) != version.substr(0, 11)) {
        EcrireReglage("url", ChargerChaine(115));
        EcrireReglage("version", version);
    }
}

std::string LireReglage(std::string_view cle, std::string_view defaut) {
    const Module& m = Etat();
    // Without a settings file, readers return the caller's default and EcrireReglage returns
    // false.
    if (m.cheminIni.empty()) return std::string(defaut);
    return IniFile(m.cheminIni).getString(m.section, cle, defaut);
}

int LireReglageEntier(std::string_view cle, int defaut) {
    const Module& m = Etat();
    if (m.cheminIni.empty()) return defaut;
    return IniFile(m.cheminIni).getInt(m.section, cle, defaut);
}

bool EcrireReglage(std::string_view cle, std::string_view valeur) {
    const Module& m = Etat();
    if (m.cheminIni.empty()) return false;
    return IniFile(m.cheminIni).setString(m.section, cle, valeur);
}

// Reads the fixed section "ImprimePln" instead of the module's own one.
int LireReglagePlanning(std::string_view cle, int defaut) {
    const Module& m = Etat();
    if (m.cheminIni.empty()) return defaut;
    return IniFile(m.cheminIni).getInt("ImprimePln", cle, defaut);
}

// Sends two messages: the caption, found by number, without a reference, then the text with one.
void AfficherMessage(VtrDocument doc, FonctionsHote* hote, std::string_view texte,
                     std::uint32_t legende) {
    vtr::extension::EnvoyerMessage(doc, hote, ChargerChaine(legende), nullptr);
    DllSelection ref{};
    // The size tells the host how much of the record to read, so a host older than 0997 is given
    // the shorter size.
    ref.taille = Etat().v0997 ? kTailleDllSelection : kTailleMinDllSelection;
    ref.vues = 1;
    ref.joueur = ref.jour = ref.epreuve = ref.tableau = ref.boite = -1;
    ref.lignes = 1;
    ref.court = 0;
    vtr::extension::EnvoyerMessage(doc, hote, texte, &ref);
}

std::vector<std::string> LireCourts(VtrDocument doc, FonctionsHote* hote) {
    std::vector<std::string> noms;
    // A host with a shorter function table may not have this entry. The recorded size must cover
    // the 8-byte pointer before it can be read at all.
    if (!hote || hote->taille < offsetof(FonctionsHote, HoteGetCourt) + 8 || !hote->HoteGetCourt)
        return noms;
    // Reads at most 16 courts and stops at the first one refused, so a name's position is its
    // court number. The last byte is forced to zero in case a name fills the buffer.
    for (int c = 0; c < 16; ++c) {
        char nom[kTailleNomCourt] = {};
        if (!hote->HoteGetCourt(doc, c, nom)) break;
        nom[kTailleNomCourt - 1] = 0;
        noms.emplace_back(nom);
    }
    return noms;
}

bool VerifierCourtsUniques(VtrDocument doc, FonctionsHote* hote, std::uint32_t legende) {
    const std::vector<std::string> noms = LireCourts(doc, hote);
    bool unique = true;
    // Each pair is compared once, ignoring case, and the search goes on after a match. Three
    // courts with the same name give three messages.
    for (std::size_t i = 0; i < noms.size(); ++i)
        for (std::size_t j = i + 1; j < noms.size(); ++j)
            if (vtr::equalsNoCase1252(noms[i], noms[j])) {
                AfficherMessage(doc, hote, Formater(ChargerChaine(93), noms[i]), legende);
                unique = false;
            }
    return unique;
}

std::string Formater(std::string_view modele, std::string_view valeur) {
    std::string out(modele);
    // Writing i + 1 < size avoids the wrap-around of size - 1 on an empty text. Only the first
    // marker is replaced, so a "%s" inside the inserted value stays as it is.
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '%' && (out[i + 1] == 's' || out[i + 1] == 'd')) {
            out.replace(i, 2, valeur);
            break;
        }
    return out;
}

namespace {

// The leading number of t (after blanks), advancing t; false without digits.
bool Nombre(std::string_view& t, int& n) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    const char* debut = t.data();
    // from_chars accepts a minus but not a plus, so the plus is stepped over here. A number too
    // large for an int also returns false and leaves n unchanged.
    if (!t.empty() && (t.front() == '+')) ++debut;
    const auto [fin, ec] = std::from_chars(debut, t.data() + t.size(), n);
    if (ec != std::errc()) return false;
    t.remove_prefix(static_cast<std::size_t>(fin - t.data()));
    return true;
}

} // namespace

// "9:30" gives 9 * 60 + 30 = 570 and "14" gives 840. An empty text gives 32767, later than any
// time of day, while a text without a leading number gives 0. Unreadable minutes count as 0.
int ConvertirHeure(std::string_view texte) {
    if (texte.empty()) return 32767;
    int h = 0, mn = 0;
    if (!Nombre(texte, h)) return 0;
    if (!texte.empty() && texte.front() == ':') {
        texte.remove_prefix(1);
        if (!Nombre(texte, mn)) mn = 0;
    }
    return h * 60 + mn;
}

int ConvertirVersion(std::string_view texte) {
    int p[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (texte.empty() || texte.front() != '.') return 0;
            texte.remove_prefix(1);
        }
        if (!Nombre(texte, p[i])) return 0;
    }
    return p[0] * 1000 + p[1] * 100 + p[2] * 10 + p[3];
}

} // namespace vtr::toolbox
