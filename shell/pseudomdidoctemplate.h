#pragma once
// The open tournaments of the one main window, in opening order. The views
// show one of them at a time, the current one; the others stay open
// without views. Two tournaments may stay open together only when they are
// linked: same ranking type, overlapping dates and a court name in common.
// The frame hears of every opening and closing (DOCUMENT_OUVERT,
// DOCUMENT_FERME) and of a change of current tournament (0).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDocVantrel;

namespace vtr {

inline constexpr std::uint32_t DOCUMENT_OUVERT = 0x8000;
inline constexpr std::uint32_t DOCUMENT_FERME = 0x4000;
// Message references and the documents menu serve four positions.
inline constexpr int kNbDocumentsMax = 4;

// The frame's side of the announcements.
class IFrameDocuments {
public:
    virtual ~IFrameDocuments() = default;
    // The frame and every view attach to document (never null).
    virtual void OnDocumentCourant(std::uint32_t genre, CDocVantrel* document) = 0;
};

// Same factory, both date ranges set and overlapping, a court name in
// common without regard to case.
bool SontLies(const CDocVantrel& a, const CDocVantrel& b);

class CPseudoMDIDocTemplate {
public:
    CPseudoMDIDocTemplate();
    ~CPseudoMDIDocTemplate();
    CPseudoMDIDocTemplate(const CPseudoMDIDocTemplate&) = delete;
    CPseudoMDIDocTemplate& operator=(const CPseudoMDIDocTemplate&) = delete;

    void SetFrame(IFrameDocuments* frame) { m_Frame = frame; }

    int GetNbDocuments() const { return static_cast<int>(m_Documents.size()); }
    // Null outside the list.
    CDocVantrel* GetDocument(int n) const;
    // -1 when the document is not open.
    int GetPosition(const CDocVantrel* document) const;

    // The file of an open tournament (empty for a new one) and its title:
    // the file's name, or "Tournoi1".
    const std::string& GetChemin(const CDocVantrel* document) const;
    std::string GetTitre(const CDocVantrel* document) const;
    void SetChemin(const CDocVantrel* document, const std::string& chemin);

    // Appends an open tournament; the caller announces it.
    CDocVantrel* AjouterDocument(std::unique_ptr<CDocVantrel> document, std::string chemin);
    // Takes it out of the list without a word (a refused opening).
    std::unique_ptr<CDocVantrel> RetirerDocument(CDocVantrel* document);

    // Closes a tournament while another stays: the one after it (or, for
    // the last one, the one before) is announced with DOCUMENT_FERME, then
    // the document is emptied and destroyed. False when it is the only
    // one or not open.
    bool FermerDocument(CDocVantrel* document);
    // Destroys every tournament (the program ends).
    void FermerTout();

    // The name of the template's documents ("Tournoi1" from string 2; 61443
    // when it has none).
    static std::string NomDocumentDefaut();

private:
    struct Ouvert {
        std::unique_ptr<CDocVantrel> document;
        std::string chemin;
    };
    std::vector<Ouvert> m_Documents;
    IFrameDocuments* m_Frame = nullptr;
};

} // namespace vtr
