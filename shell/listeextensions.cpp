/*
 * Builds the text lines that describe the filters, print libraries and ranking types, and
 * separately writes such lines to a document's messages. Each library's version note is read from
 * its file in the given folder while the lines are built. When that reading fails, the entry is
 * still listed under its bare name, and its description is empty.
 */
#include "shell/listeextensions.h"

#include "model/chaines.h"
#include "platform/versionnote.h"
#include "shell/documenthote.h"
#include "shell/extensions.h"

namespace vtr {
namespace {

std::string version(const std::array<std::uint16_t, 4>& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

struct Bibliotheque {
    VersionNoteRead note;
    // The name followed by its versions when it has them.
    std::string nomEtVersions(const std::string& nom) const {
        if (!note.ok()) return nom;
        return nom + " version " + version(note.note.fileVersion) + " (pour Vantrel v" +
               version(note.note.productVersion) + ")";
    }
    std::string description() const {
        const std::string* d = note.ok() ? note.note.value("FileDescription") : nullptr;
        return d ? *d : std::string();
    }
    bool isBibliotheque() const { return note.ok() && note.note.isLibrary(); }
};

Bibliotheque lire(const std::string& dossier, const std::string& nom) {
    return {readVersionNote(dossier + "/" + nom)};
}

// The titles of a "Print" declaration: every other element, from the first.
std::vector<std::string> titres(const std::string& declaration) {
    // "A|x|B|y" gives A and B, and an empty declaration gives one empty title. At the last element
    // fin is npos, so the length passed to substr runs past the end and is cut there.
    std::vector<std::string> t;
    std::size_t debut = 0;
    for (std::size_t i = 0;; ++i) {
        const std::size_t fin = declaration.find('|', debut);
        if (i % 2 == 0) t.push_back(declaration.substr(debut, fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return t;
}

} // namespace

std::vector<std::string> LignesExtensions(const CListesExtensions& listes,
                                          const std::string& dossier,
                                          const std::string& cheminProgramme) {
    std::vector<std::string> lignes{cheminProgramme, ""};
    for (const EntreeFiltre& f : listes.GetFiltres()) {
        // Entries with this marker have no separate file described here, so they are left out.
        if (f.bibliotheque == kBibliothequeProgramme) continue;
        const Bibliotheque b = lire(dossier, f.bibliotheque);
        lignes.push_back(f.extension + "  " + b.nomEtVersions(f.bibliotheque));
        // Without a readable note that marks a library, a filter gets its first line only, whereas
        // print and type entries below get their second line in any case.
        if (b.isBibliotheque()) {
            std::string sorte;
            if (!f.import.empty()) sorte = "import";
            // A filter with both functions gives "import, export".
            if (!f.exporte.empty()) sorte += sorte.empty() ? "export" : ", export";
            lignes.push_back(b.description() + " (" + sorte + ")");
        }
        lignes.emplace_back();
    }
    for (const EntreePrint& p : listes.GetPrints()) {
        const Bibliotheque b = lire(dossier, p.bibliotheque);
        std::string ligne;
        // Each title brings its own separator, so the library's name can follow directly, as in
        // "A, B, name".
        for (const std::string& t : titres(p.declaration))
            ligne += t + ", ";
        lignes.push_back(ligne + b.nomEtVersions(p.bibliotheque));
        lignes.push_back(b.description() + " (print)");
        lignes.emplace_back();
    }
    for (const EntreeType& t : listes.GetTypes()) {
        const Bibliotheque b = lire(dossier, t.bibliotheque);
        lignes.push_back(t.nom + ", " + b.nomEtVersions(t.bibliotheque));
        lignes.push_back(b.description() + " (types)");
        lignes.emplace_back();
    }
    return lignes;
}

void AfficherExtensions(IDocumentHote& document, const std::vector<std::string>& lignes) {
    document.FermerMessages();
    document.SetTitreMessages(Chaine(3156));
    for (const std::string& l : lignes)
        document.AjouterLigne(l);
}

} // namespace vtr
