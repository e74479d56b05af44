#pragma once
// The plug-ins found in the program's folder and what they declare. What a
// library is comes from the declarations of its version note, never from
// its name; one library may declare several kinds. The lists keep the
// order in which the scan met the libraries.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

class CBibliotheques;
class IMessagesHote;
class SharedLibrary;

// The library token of the program itself (tournament files, own texts).
inline constexpr std::string_view kBibliothequeProgramme = "me";
// At most this many exporting libraries are offered.
inline constexpr std::size_t kNbExportsMax = 16;

// A file extension and who reads or writes it.
struct EntreeFiltre {
    std::string extension;    // without dot, upper-cased
    std::string bibliotheque; // file name as found, or kBibliothequeProgramme
    std::string import;       // file-dialog filter pair, empty when the library does not import
    std::string exporte;      // likewise for export
};

struct EntreeLangue {
    std::string langue;
    std::string bibliotheque;
};

struct EntreePrint {
    std::string declaration; // titles and flags joined by "|"
    std::string bibliotheque;
};

// A general extension, kept loaded until exit.
struct EntreeExtension {
    SharedLibrary* bibliotheque = nullptr;
    std::uint32_t version = 0; // its plug-in version word
    std::string nom;
};

struct EntreeType {
    std::string nom;
    std::uint8_t version = 0; // as declared
    std::string bibliotheque;
};

// A file of the folder that was not taken, and why (Windows-1252).
struct RefusExtension {
    std::string chemin;
    std::string raison;
};

class CListesExtensions {
public:
    CListesExtensions();

    // Back to the program's own entries alone.
    void Vider();

    // The import extension list: the program's entry first, then one per
    // filter library.
    const std::vector<EntreeFiltre>& GetFiltres() const { return m_Filtres; }
    // Positions in GetFiltres() of the exporting libraries, at most 16.
    const std::vector<std::size_t>& GetExports() const { return m_Exports; }
    const std::vector<EntreeLangue>& GetLangues() const { return m_Langues; }
    const std::vector<EntreePrint>& GetPrints() const { return m_Prints; }
    const std::vector<EntreeExtension>& GetExtensions() const { return m_Extensions; }
    const std::vector<EntreeType>& GetTypes() const { return m_Types; }
    const std::vector<RefusExtension>& GetRefus() const { return m_Refus; }

    // The first entry whose extension is this one as a whole, without
    // regard to case; null when none.
    const EntreeFiltre* ChercherFiltre(std::string_view extension) const;
    // The n-th exporting library, from 1; null when none is recorded.
    const EntreeFiltre* GetFiltreExport(int n) const;
    // The library of the language, null when it is not offered.
    const EntreeLangue* ChercherLangue(std::string_view langue) const;

    // The file-dialog filters: "Fichier Vantrel (*.vtr)|*.vtr|" then every
    // "Import" pair, each ended by "|"; every "Export" pair likewise (empty
    // when no library exports).
    std::string GetFiltreImport() const;
    std::string GetFiltreExport() const;

    // The lists in their text form: ";ext>library" entries,
    // ";language>library" ended by ";", ";declaration>library" ended by ";".
    std::string GetListeImport() const;
    std::string GetListeLangues() const;
    std::string GetListePrint() const;
    std::string GetListeTypes() const;

    // Filled by the scan.
    void AjouterFiltre(EntreeFiltre filtre);
    void AjouterLangue(EntreeLangue langue) { m_Langues.push_back(std::move(langue)); }
    void AjouterPrint(EntreePrint print) { m_Prints.push_back(std::move(print)); }
    void AjouterExtension(EntreeExtension extension) {
        m_Extensions.push_back(std::move(extension));
    }
    void ViderExtensions() { m_Extensions.clear(); }
    void AjouterType(EntreeType type) { m_Types.push_back(std::move(type)); }
    void AjouterRefus(std::string chemin, std::string raison);

private:
    std::vector<EntreeFiltre> m_Filtres;
    std::vector<std::size_t> m_Exports;
    std::vector<EntreeLangue> m_Langues;
    std::vector<EntreePrint> m_Prints;
    std::vector<EntreeExtension> m_Extensions;
    std::vector<EntreeType> m_Types;
    std::vector<RefusExtension> m_Refus;
};

// A file name the scan examines: "vtr*.so" in any case.
bool IsNomExtension(std::string_view nom);

// The scan of the folder: the lists are emptied and filled again, and the
// general extensions are loaded (and kept) through bibliotheques. The
// folder is not searched at all when other users may write into it (by its
// mode, or as its owner when that is neither us nor root); such a file is
// refused. messages receives the loading failures (null
// while there is no main window). cheminProgramme is the program's own file,
// whose product version a language library must carry. False, with empty
// lists, when the program's file is not known.
bool ChercherExtensions(CListesExtensions& listes, CBibliotheques& bibliotheques,
                        const std::string& dossier, const std::string& cheminProgramme,
                        IMessagesHote* messages);

} // namespace vtr
