#pragma once
// What the plug-in host needs of a tournament around a plug-in call: its
// token, its messages window, its working copy and its display model. The
// document implements it.

#include <string>
#include <string_view>

#include "plugin-sdk/typesobjets.h"

namespace vtr {

class IDocumentHote {
public:
    virtual ~IDocumentHote() = default;

    // The token plug-ins receive for this tournament.
    virtual VtrDocument GetJeton() = 0;

    // A line of the messages window that refers to nothing.
    virtual void AjouterLigne(std::string_view texte) = 0;
    // Closes the messages window (its lines go) and names the next one.
    virtual void FermerMessages() = 0;
    virtual void SetTitreMessages(std::string_view titre) = 0;

    // The display model a plug-in's player records may have attached goes.
    virtual void AbandonnerModeleAffichage() = 0;

    // The working copy a plug-in or an import filled.
    virtual bool ACopie() const = 0;
    virtual int GetNbJoueursCopie() const = 0;
    // Commits it as one undoable step of that label, or discards it; the
    // answer is the commit's.
    virtual bool ValiderCopie(bool valider, std::string_view libelle) = 0;

    // Reads a tournament file into a new working copy of players.
    enum class Lecture { NonOuvert, Illisible, Lu };
    virtual Lecture LireTournoiDansCopie(const std::string& chemin) = 0;
};

} // namespace vtr
