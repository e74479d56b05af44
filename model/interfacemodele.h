#pragma once
// What the model asks of the program around it: message boxes and
// questions, the messages window and the views, the list of open
// tournaments, the clipboard, the application's ranking-type slots and
// settings, and the plug-in side of a tournament for the rules checks. The
// shell installs its implementation; without one the defaults below answer
// (no window, every question answered yes, no ranking type, the program's
// settings file).

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin-sdk/typesobjets.h"

class CDocVantrel;

class IInterfaceModele {
public:
    virtual ~IInterfaceModele() = default;

    // A message box with one text of the string table (OK only).
    virtual void AfficherBoite(std::uint32_t /*idChaine*/, std::string_view /*texte*/) {}
    // A question with Yes and No; true for Yes.
    virtual bool Demander(std::uint32_t /*idChaine*/, std::string_view /*texte*/) { return true; }

    // The document's message lines changed (a line added, lines renumbered
    // or removed, the window destroyed); the messages window follows.
    virtual void MessagesModifies(CDocVantrel& /*document*/) {}
    // Every view of the document redraws what the hint names (0: all).
    virtual void MettreAJourVues(CDocVantrel& /*document*/, std::uint32_t /*indice*/) {}

    // Position 0-3 of the document among the open tournaments; -1 when it
    // is not among the first four or not open at all.
    virtual int GetIndexDocument(const CDocVantrel& /*document*/) const { return -1; }
    // The other open tournaments, in opening order (for the planning).
    virtual int GetNbDocuments() const { return 0; }
    virtual CDocVantrel* GetDocument(int /*n*/) const { return nullptr; }

    // The clipboard holds the box format: it names boxes of a document
    // being emptied, so it is emptied too.
    virtual void ViderPressePapiersBoite() {}
    virtual void AjouterDocumentRecent(const std::string& /*chemin*/) {}

    // The application's ranking types: the factory serving that name and
    // version (one reference for the caller) with the version the library
    // declares, or null.
    virtual IObjectFactory* ChargerType(const std::string& /*nom*/, std::uint8_t /*version*/,
                                        std::uint8_t* /*declaree*/) {
        return nullptr;
    }
    // Name and version of the first ranking-type slot; false when none.
    virtual bool GetPremierType(std::string& /*nom*/, std::uint8_t& /*version*/) const {
        return false;
    }
    // The slot that holds a factory: its name, declared version; false
    // when no slot holds it.
    virtual bool GetEmplacementType(IObjectFactory* /*types*/, std::string& /*nom*/,
                                    std::uint8_t& /*version*/) const {
        return false;
    }

    // The settings file ("vantrel.ini" where the program keeps it).
    virtual std::string GetCheminParametres() const;

    // The match duration of the document's planning style, in minutes.
    virtual int GetDureeMatch(const CDocVantrel& /*document*/) const { return 90; }

    // The tournament as plug-ins see it, and the host function table of a
    // call; without a table the ranking type's rules checks are not run.
    virtual VtrDocument GetJetonDocument(const CDocVantrel& /*document*/) { return 0; }
    virtual FonctionsHote* GetFonctionsHote() { return nullptr; }
    // The table for a call into the objects of a ranking type (its rules
    // check): the records it exchanges follow that type's library, not the
    // plug-in the program called last.
    virtual FonctionsHote* GetFonctionsHoteType(IObjectFactory* /*types*/) {
        return GetFonctionsHote();
    }
    // The document is being destroyed: plug-ins must no longer reach it.
    virtual void DocumentDetruit(const CDocVantrel& /*document*/) {}
};

// The implementation in force: the shell's, or the defaults.
IInterfaceModele& InterfaceModele();
// Null puts the defaults back.
void SetInterfaceModele(IInterfaceModele* interface);

// Installs an implementation for the life of the object (tests).
class CInterfaceModeleFixee {
public:
    explicit CInterfaceModeleFixee(IInterfaceModele& interface);
    ~CInterfaceModeleFixee();
    CInterfaceModeleFixee(const CInterfaceModeleFixee&) = delete;
    CInterfaceModeleFixee& operator=(const CInterfaceModeleFixee&) = delete;

private:
    IInterfaceModele* m_Avant;
};
