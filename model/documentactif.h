#pragma once
// The tournament the referee is working on: the draw edits report their
// refusals in its messages, and a group changed by an edit is ranked again
// for it. The shell sets it as tournaments become active; null when none.

class CDocVantrel;

CDocVantrel* GetDocumentActif();
void SetDocumentActif(CDocVantrel* document);

// Makes a document active for the life of the object (tests, and callers
// that work on a tournament that is not the one shown).
class CDocumentActifFixe {
public:
    explicit CDocumentActifFixe(CDocVantrel* document);
    ~CDocumentActifFixe();
    CDocumentActifFixe(const CDocumentActifFixe&) = delete;
    CDocumentActifFixe& operator=(const CDocumentActifFixe&) = delete;

private:
    CDocVantrel* m_avant;
};
