/*
 * Scans the plug-in folder and sorts each library into lists by the declarations of its version
 * note. ChercherExtensions empties the lists, checks the folder, then has each candidate file
 * examined in name order; a file that fails a check goes to the refusals with its reason. Only
 * libraries declaring InitDll are loaded here, and CBibliotheques owns them while the lists keep a
 * plain pointer. The remaining methods look entries up or join them into the texts of the file
 * dialogs and lists.
 */
#include "shell/extensions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "model/chaines.h"
#include "platform/codepage.h"
#include "platform/versionnote.h"
#include "plugin-sdk/pointsentree.h"
#include "shell/bibliotheques.h"
#include "shell/messageshote.h"

namespace vtr {
namespace {

constexpr std::string_view kExtensionProgramme = "VTR";
// The literal is cut in two because the "a" would otherwise be read as a further hex digit of the
// escape.
constexpr std::string_view kLangueProgramme = "Fran\xE7"
                                              "ais";

// Someone else than us or the system may change it: by its mode, or as its
// owner, who may change the mode.
bool ouvertAuxAutres(const struct stat& s) {
    // A file of mode 0644 owned by root or by us passes; mode 0664, or another owner, does not.
    return (s.st_mode & (S_IWGRP | S_IWOTH)) != 0 || (s.st_uid != 0 && s.st_uid != ::geteuid());
}

// "name|version" with a version of 0 to 255 in decimal digits.
bool lireDeclarationType(const std::string& valeur, EntreeType& type) {
    // "Suisse|3" gives the name "Suisse" and version 3. "|3", "Suisse|", "Suisse|256" and
    // "Suisse|3|4" are refused, and type is left untouched then.
    const std::size_t barre = valeur.find('|');
    if (barre == 0 || barre == std::string::npos) return false;
    const char* debut = valeur.data() + barre + 1;
    const char* fin = valeur.data() + valeur.size();
    unsigned version = 0;
    const auto [p, ec] = std::from_chars(debut, fin, version);
    if (ec != std::errc() || p == debut || p != fin || version > 255) return false;
    type.nom = valeur.substr(0, barre);
    type.version = static_cast<std::uint8_t>(version);
    return true;
}

// The names of the folder that the scan examines, in byte order so that
// equal claims are settled the same way on every system.
std::vector<std::string> nomsExtensions(const std::string& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    // The error_code forms keep an unreadable folder from throwing; the names met before an error
    // are still returned.
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        std::string nom = it->path().filename().string();
        if (IsNomExtension(nom)) noms.push_back(std::move(nom));
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

void examiner(CListesExtensions& listes, CBibliotheques& bibliotheques, const std::string& dossier,
              const std::string& nom, const VersionNote* programme, IMessagesHote* messages) {
    const std::string chemin = dossier + "/" + nom;
    // stat follows symbolic links, so a link is judged by the type, mode and owner of its target.
    struct stat s {};
    if (::stat(chemin.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) {
        listes.AjouterRefus(chemin, "n'est pas un fichier");
        return;
    }
    if (ouvertAuxAutres(s)) {
        listes.AjouterRefus(chemin, "fichier modifiable par d'autres utilisateurs");
        return;
    }
    const VersionNoteRead lu = readVersionNote(chemin);
    if (lu.status == VersionNoteRead::Status::Refused) {
        listes.AjouterRefus(chemin, lu.reason);
        return;
    }
    if (!lu.ok()) {
        listes.AjouterRefus(chemin, "pas de note de version");
        return;
    }
    const VersionNote& note = lu.note;
    if (!note.isLibrary()) {
        listes.AjouterRefus(chemin, "n'est pas une biblioth\xE8que");
        return;
    }

    // The filter is recorded even without "Import" or "Export", so ChercherFiltre can still find
    // its extension.
    if (const std::string* extension = note.value("FileExtent")) {
        EntreeFiltre filtre;
        filtre.extension = toUpper1252(*extension);
        filtre.bibliotheque = nom;
        if (const std::string* v = note.value("Import")) filtre.import = *v;
        if (const std::string* v = note.value("Export")) filtre.exporte = *v;
        listes.AjouterFiltre(std::move(filtre));
    }
    // When the program's own note could not be read, programme is null and no language library is
    // taken.
    if (const std::string* langue = note.value("Resource");
        langue && programme && note.productVersion == programme->productVersion)
        listes.AjouterLangue({*langue, nom});
    if (const std::string* print = note.value("Print")) listes.AjouterPrint({*print, nom});
    if (note.value("InitDll")) {
        std::string erreur;
        // Loading a shared library already runs its initialisers, so this comes after the checks
        // on mode, owner and note.
        SharedLibrary* bibliotheque = bibliotheques.ChargerDll(chemin, &erreur);
        if (!bibliotheque) {
            listes.AjouterRefus(chemin, erreur);
            if (messages) {
                messages->AjouterLigne(Chaine(2020));
                messages->AjouterLigne(erreur);
            }
        } else if (bibliotheque->symbol(kInitDllName)) {
            listes.AjouterExtension({bibliotheque, lu.versionWord(), nom});
        } else {
            // Nothing would refer to the library any more, so it is freed at once instead of
            // staying loaded until exit.
            bibliotheques.LibererDll(bibliotheque);
            listes.AjouterRefus(chemin, "pas de fonction InitDll");
        }
    }
    if (const std::string* types = note.value("Types")) {
        EntreeType type;
        if (lireDeclarationType(*types, type)) {
            type.bibliotheque = nom;
            listes.AjouterType(std::move(type));
        } else {
            // Only the type is refused: what the same library declared above stays in the lists,
            // so a file can appear both there and among the refusals.
            listes.AjouterRefus(chemin, "d\xE9"
                                        "claration Types \"" +
                                            *types + "\" invalide");
        }
    }
}

} // namespace

CListesExtensions::CListesExtensions() {
    Vider();
}

void CListesExtensions::Vider() {
    // The program's entry takes position 0, so ChercherFiltre finds it before any plug-in claiming
    // the same extension. Its import pair is empty because GetFiltreImport supplies that text
    // itself.
    m_Filtres.assign(
        1, EntreeFiltre{
               std::string(kExtensionProgramme), std::string(kBibliothequeProgramme), {}, {}});
    m_Exports.clear();
    m_Langues.clear();
    m_Prints.clear();
    // Only the entries go; the libraries themselves stay loaded in CBibliotheques.
    m_Extensions.clear();
    m_Types.clear();
    m_Refus.clear();
}

void CListesExtensions::AjouterFiltre(EntreeFiltre filtre) {
    // Only as many export pairs as recorded libraries go into the dialog's
    // filter, so that every type the referee can choose has its library.
    if (!filtre.exporte.empty() && m_Exports.size() >= kNbExportsMax) filtre.exporte.clear();
    m_Filtres.push_back(std::move(filtre));
    // A position is kept, not a pointer, since a later push_back may move the filters.
    if (!m_Filtres.back().exporte.empty()) m_Exports.push_back(m_Filtres.size() - 1);
}

void CListesExtensions::AjouterRefus(std::string chemin, std::string raison) {
    m_Refus.push_back({std::move(chemin), std::move(raison)});
}

const EntreeFiltre* CListesExtensions::ChercherFiltre(std::string_view extension) const {
    // The first entry wins, and the scan adds them in byte order of file name: "vtrA.so" comes
    // before "vtrB.so".
    for (const EntreeFiltre& f : m_Filtres)
        if (equalsNoCase1252(f.extension, extension)) return &f;
    return nullptr;
}

const EntreeFiltre* CListesExtensions::GetFiltreExport(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > m_Exports.size()) return nullptr;
    // With exporting libraries at positions 2 and 5, n = 2 gives the filter at 5.
    return &m_Filtres[m_Exports[static_cast<std::size_t>(n) - 1]];
}

const EntreeLangue* CListesExtensions::ChercherLangue(std::string_view langue) const {
    // Unlike the extension search, this one compares byte for byte, case included.
    for (const EntreeLangue& l : m_Langues)
        if (l.langue == langue) return &l;
    return nullptr;
}

std::string CListesExtensions::GetFiltreImport() const {
    std::string texte = Chaine(5079) + "|";
    for (const EntreeFiltre& f : m_Filtres)
        if (!f.import.empty()) texte += f.import + "|";
    return texte;
}

std::string CListesExtensions::GetFiltreExport() const {
    std::string texte;
    // The pairs follow m_Exports, so the n-th pair of the dialog is the one GetFiltreExport(n)
    // returns.
    for (std::size_t i : m_Exports)
        texte += m_Filtres[i].exporte + "|";
    return texte;
}

// Unlike the other three lists this one has no closing ";": with the program's entry alone it is
// ";VTR>me".
std::string CListesExtensions::GetListeImport() const {
    std::string texte;
    for (const EntreeFiltre& f : m_Filtres)
        texte += ";" + f.extension + ">" + f.bibliotheque;
    return texte;
}

std::string CListesExtensions::GetListeLangues() const {
    std::string texte =
        ";" + std::string(kLangueProgramme) + ">" + std::string(kBibliothequeProgramme);
    for (const EntreeLangue& l : m_Langues)
        texte += ";" + l.langue + ">" + l.bibliotheque;
    return texte + ";";
}

std::string CListesExtensions::GetListePrint() const {
    std::string texte;
    for (const EntreePrint& p : m_Prints)
        texte += ";" + p.declaration + ">" + p.bibliotheque;
    return texte + ";";
}

// One type gives ";Suisse|3>vtrsuisse.so;", and an empty list gives ";" alone.
std::string CListesExtensions::GetListeTypes() const {
    std::string texte;
    for (const EntreeType& t : m_Types)
        texte += ";" + t.nom + "|" + std::to_string(t.version) + ">" + t.bibliotheque;
    return texte + ";";
}

bool IsNomExtension(std::string_view nom) {
    // The shortest name accepted is "vtr.so". The length test comes first because the substr calls
    // rely on it.
    return nom.size() >= 6 && equalsNoCase1252(nom.substr(0, 3), "vtr") &&
           equalsNoCase1252(nom.substr(nom.size() - 3), ".so");
}

bool ChercherExtensions(CListesExtensions& listes, CBibliotheques& bibliotheques,
                        const std::string& dossier, const std::string& cheminProgramme,
                        IMessagesHote* messages) {
    // Emptied before any check, so an early return leaves no entry of a previous scan behind.
    listes.Vider();
    if (cheminProgramme.empty()) return false;
    const VersionNoteRead programme = readVersionNote(cheminProgramme);

    struct stat s {};
    // A relative path is refused, as its meaning would depend on the current directory. The result
    // is still true: false is kept for an unknown program file, and the reason is in the refusals.
    if (dossier.empty() || dossier.front() != '/' || ::stat(dossier.c_str(), &s) != 0 ||
        !S_ISDIR(s.st_mode)) {
        listes.AjouterRefus(dossier, "dossier introuvable");
        return true;
    }
    // Anyone who may write there could have the program run his code.
    if (ouvertAuxAutres(s)) {
        listes.AjouterRefus(dossier, "dossier modifiable par d'autres utilisateurs, extensions "
                                     "ignor\xE9"
                                     "es");
        return true;
    }
    for (const std::string& nom : nomsExtensions(dossier))
        examiner(listes, bibliotheques, dossier, nom, programme.ok() ? &programme.note : nullptr,
                 messages);
    return true;
}

} // namespace vtr
