/*
 * Keeps the open tournaments in a vector where a tournament's index is its position, and owns each
 * document through a unique_ptr. GetPosition finds a document by pointer identity, and the path,
 * title, removal and closing methods all go through it, so a document that is not in the list gets
 * a neutral answer instead of an error. Removing a document shifts the later positions, and
 * RetirerDocument passes that on to the documents that stay.
 */
#include "shell/pseudomdidoctemplate.h"

#include <algorithm>

#include "model/chaines.h"
#include "model/comparertextes.h"
#include "model/docvantrel.h"

namespace vtr {
namespace {

// m_NbCourts sets both loops, so it must not exceed the size of m_Courts; with no court on either
// side the answer is false.
bool CourtCommun(const CDocVantrel& a, const CDocVantrel& b) {
    for (int i = 0; i < a.m_NbCourts; ++i) {
        const std::string& nom = a.m_Courts[static_cast<std::size_t>(i)].m_Nom;
        for (int j = 0; j < b.m_NbCourts; ++j)
            if (ComparerTextes(nom, b.m_Courts[static_cast<std::size_t>(j)].m_Nom) == 0)
                return true;
    }
    return false;
}

std::string NomFichier(const std::string& chemin) {
    // "dir/a.x" gives "a.x"; without a slash the whole path is the name.
    const auto n = chemin.find_last_of('/');
    return n == std::string::npos ? chemin : chemin.substr(n + 1);
}

} // namespace

bool SontLies(const CDocVantrel& a, const CDocVantrel& b) {
    // Two documents without a factory are not linked, even though their null pointers are equal.
    if (!a.GetTypes() || a.GetTypes() != b.GetTypes()) return false;
    const InfosTournoi& ia = a.m_Infos;
    const InfosTournoi& ib = b.m_Infos;
    if (ia.m_Debut.IsVide() || ia.m_Fin.IsVide() || ib.m_Debut.IsVide() || ib.m_Fin.IsVide())
        return false;
    // Strict comparisons make both ends inclusive: one ending on the 5th and one starting on the
    // 5th overlap.
    if (ib.m_Fin < ia.m_Debut || ia.m_Fin < ib.m_Debut) return false;
    return CourtCommun(a, b);
}

CPseudoMDIDocTemplate::CPseudoMDIDocTemplate() = default;
CPseudoMDIDocTemplate::~CPseudoMDIDocTemplate() {
    FermerTout();
}

CDocVantrel* CPseudoMDIDocTemplate::GetDocument(int n) const {
    if (n < 0 || n >= GetNbDocuments()) return nullptr;
    return m_Documents[static_cast<std::size_t>(n)].document.get();
}

int CPseudoMDIDocTemplate::GetPosition(const CDocVantrel* document) const {
    for (int i = 0; i < GetNbDocuments(); ++i)
        if (m_Documents[static_cast<std::size_t>(i)].document.get() == document) return i;
    return -1;
}

const std::string& CPseudoMDIDocTemplate::GetChemin(const CDocVantrel* document) const {
    // Static because a reference is returned; a reference to a real path lasts only until the list
    // next changes.
    static const std::string aucun;
    const int n = GetPosition(document);
    return n < 0 ? aucun : m_Documents[static_cast<std::size_t>(n)].chemin;
}

std::string CPseudoMDIDocTemplate::GetTitre(const CDocVantrel* document) const {
    const std::string& chemin = GetChemin(document);
    return chemin.empty() ? NomDocumentDefaut() : NomFichier(chemin);
}

void CPseudoMDIDocTemplate::SetChemin(const CDocVantrel* document, const std::string& chemin) {
    const int n = GetPosition(document);
    if (n >= 0) m_Documents[static_cast<std::size_t>(n)].chemin = chemin;
}

CDocVantrel* CPseudoMDIDocTemplate::AjouterDocument(std::unique_ptr<CDocVantrel> document,
                                                    std::string chemin) {
    // The returned pointer survives growth of the vector, since only the unique_ptr moves.
    m_Documents.push_back({std::move(document), std::move(chemin)});
    return m_Documents.back().document.get();
}

std::unique_ptr<CDocVantrel> CPseudoMDIDocTemplate::RetirerDocument(CDocVantrel* document) {
    const int n = GetPosition(document);
    if (n < 0) return nullptr;
    // Ownership leaves the entry first, or erase would destroy the document.
    std::unique_ptr<CDocVantrel> d = std::move(m_Documents[static_cast<std::size_t>(n)].document);
    m_Documents.erase(m_Documents.begin() + n);
    // The lines of the other tournaments that named later positions move
    // down with them; the lines about the closed one go.
    for (Ouvert& o : m_Documents) o.document->DocumentFerme(n);
    return d;
}

bool CPseudoMDIDocTemplate::FermerDocument(CDocVantrel* document) {
    const int n = GetPosition(document);
    if (n < 0 || GetNbDocuments() < 2) return false;
    // Chosen before the removal, while n still counts: of three documents, closing position 1
    // picks 2, closing 2 picks 1.
    CDocVantrel* suivant = n + 1 < GetNbDocuments() ? GetDocument(n + 1) : GetDocument(n - 1);
    std::unique_ptr<CDocVantrel> d = RetirerDocument(document);
    // The closed document is still alive here, so whatever is attached to it can move to suivant
    // before it is emptied.
    if (m_Frame) m_Frame->OnDocumentCourant(DOCUMENT_FERME, suivant);
    d->OnCloseDocument();
    return true;
}

// Goes from the last to the first and tells neither the frame nor the remaining documents.
void CPseudoMDIDocTemplate::FermerTout() {
    while (!m_Documents.empty()) {
        std::unique_ptr<CDocVantrel> d = std::move(m_Documents.back().document);
        m_Documents.pop_back();
        d->OnCloseDocument();
    }
}

std::string CPseudoMDIDocTemplate::NomDocumentDefaut() {
    // Fields of string 2: title, document name, new-file name, ...
    const std::string s = Chaine(2);
    const auto a = s.find('\n');
    if (a != std::string::npos) {
        // For "A\nB\nC", a is 1 and b is 3, so one character, "B", is taken; without a second
        // newline the field runs to the end.
        const auto b = s.find('\n', a + 1);
        std::string nom = s.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (!nom.empty()) return nom;
    }
    return Chaine(61443);
}

} // namespace vtr
