#pragma once
// A snapshot of a whole tournament in a private temporary file (a folder of
// mode 0700, the file 0600), in the tournament file's encoding, for the
// commands that change too much to keep piece by piece.

#include <string>

class CDocVantrel;

class CSauvegardeDocument {
public:
    explicit CSauvegardeDocument(CDocVantrel& document) : m_Document(document) {}
    ~CSauvegardeDocument();
    CSauvegardeDocument(const CSauvegardeDocument&) = delete;
    CSauvegardeDocument& operator=(const CSauvegardeDocument&) = delete;

    bool IsVide() const { return m_Nom.empty(); }
    // Writes the tournament into a new file; false (and no file) when it
    // could not be written.
    bool Enregistrer();
    // Reads the tournament back in its place. The file is read into a
    // fresh document that takes the tournament's place only when all of it
    // was read: a failure leaves the tournament as it was, and false. The
    // message lines naming its players and events go, as when it is
    // emptied; with garderLignes only those naming what it no longer has.
    bool Restaurer(bool garderLignes = false);
    void SupprimerFichier();
    // The file's path; empty while there is none.
    std::string GetChemin() const;

private:
    CDocVantrel& m_Document;
    // The file's name in the private folder; empty while none.
    std::string m_Nom;
};
