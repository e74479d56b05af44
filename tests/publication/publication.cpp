/*
 * Sets up a private program folder with a host, a model interface and a tournament, and runs the
 * export filters through the host as the application would. The constructor copies the libraries,
 * lets the host scan them, then builds the document on top; the destructor undoes this in reverse
 * and deletes the folder. The free functions fill the tournament with players, events and draws,
 * returning indices that later calls and the tests use.
 */
#include "tests/publication/publication.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "model/interfacemodele.h"
#include "model/tableau.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace publication {
namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, and the path fixed at build time is used instead.
std::string dossierBinaires() {
    const char* b = std::getenv("VTR_BIN_DIR");
    return b && *b ? b : VTR_BIN_DIR_BUILD;
}

// What the build has not made (yet) is left out.
void copier(const fs::path& de, const fs::path& vers) {
    std::error_code ec;
    if (!fs::exists(de)) return;
    fs::copy(de, vers, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << de << ": " << ec.message();
}

} // namespace

CPublication::CPublication() {
    const char* tmp = std::getenv("TMPDIR");
    std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/vtr-publication-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
    if (::mkdtemp(modele.data())) m_Dossier = modele;
    EXPECT_FALSE(m_Dossier.empty());
    // The scan refuses a folder others may write.
    fs::permissions(m_Dossier, fs::perms::owner_all);
    const fs::path bin = dossierBinaires();
    copier(VTR_TYPETEST_SO, fs::path(m_Dossier) / "VtrTypesTest.so");
    for (const char* f : {kFiltreXml, kFiltreHtml, kFiltreJs, "tableau.css"})
        copier(bin / f, fs::path(m_Dossier) / f);
    copier(bin / "modeles", fs::path(m_Dossier) / "modeles");
    Ecrire("vantrel.ini", "[Settings]\r\nViewExport=0\r\n");

    m_Hote = std::make_unique<vtr::CHote>(
        m_Dossier, vtr::modulePath(reinterpret_cast<const void*>(&dossierBinaires)));
    // The scan must come before the document is made: the ranking type TEST checked below is in
    // one of the copied libraries.
    EXPECT_TRUE(m_Hote->ChercherExtensions());
    m_Interface = std::make_unique<CInterface>(*m_Hote, Ini());
    m_Installe = std::make_unique<CInterfaceModeleFixee>(*m_Interface);
    m_Doc = std::make_unique<CDocVantrel>();
    EXPECT_EQ(m_Doc->GetNomType(), "TEST");
    m_Modele = std::make_unique<vtr::CDocumentModele>(*m_Doc, *m_Hote);
}

CPublication::~CPublication() {
    // Reset by hand, last made first, since each object was built on the earlier ones. Left to the
    // automatic destruction, they would still be alive while the folder is removed below.
    m_Modele.reset();
    m_Doc.reset();
    m_Installe.reset();
    m_Interface.reset();
    m_Hote.reset();
    std::error_code ec;
    // To look at what a test exported.
    if (const char* garde = std::getenv("VTR_EXPORTS_GARDES"); garde && *garde)
        fs::copy(m_Dossier + "/sortie", garde,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (!m_Dossier.empty()) fs::remove_all(m_Dossier, ec);
}

std::string CPublication::Sortie(const std::string& nom) const {
    const std::string s = m_Dossier + "/sortie";
    // Created even when only a path is asked for, so a test calls this before writing into the
    // folder.
    fs::create_directories(s);
    return nom.empty() ? s : s + "/" + nom;
}

void CPublication::Ecrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream out(Chemin(nom), std::ios::binary | std::ios::trunc);
    out << contenu;
}

int CPublication::Exporter(const std::string& bibliotheque, const std::string& chemin) {
    // The host knows filters by number, counted from 1, and the number depends on the scan. The
    // search by library name keeps the tests free of that order.
    for (int n = 1; n <= 16; ++n) {
        const vtr::EntreeFiltre* f = m_Hote->Listes().GetFiltreExport(n);
        if (f && f->bibliotheque == bibliotheque)
            return m_Hote->Appels().Exporter(*m_Modele, n, chemin);
    }
    ADD_FAILURE() << bibliotheque << " not found by the scan";
    return -1;
}

std::vector<std::string> CPublication::Lignes() const {
    std::vector<std::string> t;
    for (int i = 0; i < m_Doc->GetMessages().GetNbLignes(); ++i)
        t.push_back(m_Doc->GetMessages().GetLigne(i)->m_Texte);
    return t;
}

std::string T(const std::string& utf8) {
    return vtr::utf8ToCp1252(utf8);
}

std::string Lire(const std::string& chemin) {
    // Binary, so that CR LF and 1252 bytes arrive unchanged. A file that cannot be opened reads as
    // an empty string.
    std::ifstream in(chemin, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int AjouterJoueur(CDocVantrel& doc, const std::string& nom, const std::string& prenom, bool femme) {
    CJoueur j(doc.GetTypes(), false);
    j.m_Nom = nom;
    j.m_Prenom = prenom;
    j.m_Flags = femme ? 1 : 0;
    return doc.AjouterJoueur(doc.GetNbJoueurs(), j, nullptr, false, false);
}

int AjouterEpreuve(CDocVantrel& doc, std::uint32_t flags) {
    // Identifiers start at 200 for events, 300 for knock-out draws and 400 for groups, plus the
    // count so far, which keeps the kinds apart.
    CEpreuve e(doc.GetTypes(), static_cast<std::uint16_t>(200 + doc.GetNbEpreuves()));
    e.m_Flags = flags;
    doc.AjouterEpreuve(doc.GetNbEpreuves(), e);
    return doc.GetNbEpreuves() - 1;
}

int AjouterElimination(CDocVantrel& doc, int epreuve, int colonnes, int sortants,
                       const std::vector<int>& entrees) {
    CEpreuve& ep = *doc.GetEpreuve(epreuve);
    CTableau t(doc.GetTypes(), static_cast<std::uint16_t>(300 + ep.GetNbTableaux()));
    t.SetType(TABLEAU_NORMAL);
    // The type and dimensions come first and the boxes next, because the level and box lookups
    // below need them.
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(TABLEAU_NORMAL, colonnes, sortants),
                    ep.m_FormatMatch);
    // Entry k goes to the k-th box of the last level: with three columns and one qualifier that
    // level starts at box 3, so four entries fill boxes 3 to 6.
    const int premiere = t.GetPremiereBoiteNiveau(t.GetDernierNiveau());
    for (std::size_t k = 0; k < entrees.size(); ++k)
        t.GetBoite(premiere + static_cast<int>(k))->m_Joueur =
            static_cast<std::int16_t>(entrees[k]);
    ep.AjouterTableau(ep.GetNbTableaux(), t);
    return ep.GetNbTableaux() - 1;
}

int AjouterPoule(CDocVantrel& doc, int epreuve, std::uint8_t type,
                 const std::vector<int>& joueurs) {
    CEpreuve& ep = *doc.GetEpreuve(epreuve);
    const int n = static_cast<int>(joueurs.size());
    CTableau t(doc.GetTypes(), static_cast<std::uint16_t>(400 + ep.GetNbTableaux()));
    t.SetType(type);
    t.SetDimensions(n, 1);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, n, 1), ep.m_FormatMatch);
    // The matches form an n by n grid, row by row. The diagonal and the cells below it are hidden,
    // since a pair meets once: for n = 3, boxes 0, 3, 4, 6, 7 and 8 are hidden and 1, 2 and 5
    // remain.
    if (type == POULE_SIMPLE)
        for (int r = 0; r < n; ++r)
            for (int c = 0; c <= r; ++c)
                t.GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    // The players' own boxes follow the grid, so with three players they are 9, 10 and 11.
    for (int k = 0; k < n; ++k)
        t.GetBoite(n * n + k)->m_Joueur =
            static_cast<std::int16_t>(joueurs[static_cast<std::size_t>(k)]);
    ep.AjouterTableau(ep.GetNbTableaux(), t);
    return ep.GetNbTableaux() - 1;
}

} // namespace publication
