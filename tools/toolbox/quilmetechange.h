#pragma once
// Sending a day's planning to the companion program and taking its file
// back, over the host functions. Every change is made in the document's
// working copy and committed as an undoable step; a transfer that stops
// halfway discards what it had not committed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plugin-sdk/fonctionshote.h"
#include "tools/toolbox/quilmetecrivain.h"

namespace vtr::quilmet {

// The targets of the dialog, by their button; kAnnuler when refused.
inline constexpr int kCibleDisque = 1021;
inline constexpr int kCibleFichier = 1022;
inline constexpr int kCibleMachine = 1025;
inline constexpr int kAnnuler = 2;

enum class Sens { Envoi, Reception };

struct ContexteQuilmet {
    VtrDocument doc = 0;
    FonctionsHote* hote = nullptr;
    CapacitesQuilmet capacites;
    // The library's FileVersion ("1.12.0.0").
    std::string version;
    // The settings file and the library's section in it.
    std::string ini;
    std::string section;
    // The target dialog: proposes the default file, answers the button
    // and sets the path.
    std::function<int(Sens sens, const std::string& defaut, std::string& chemin)> choisirCible;
    // A question with Oui and Non under a caption; true for Oui.
    std::function<bool(const std::string& question, const std::string& legende)> demander;
};

// The outcome of a transfer: the number of the text reported last (27 or
// 68 when it went well), 0 when the referee cancelled the dialog or a
// question, or stopped on a duplicate court.
int EnvoyerPlanning(ContexteQuilmet& c);
int RecevoirPlanning(ContexteQuilmet& c);

// Enabled on the planning view when the tournament has a court and the
// selected day a planned match.
bool IsEchangePossible(VtrDocument doc, FonctionsHote* hote);

// Reports each pair of courts of the same name (letter case aside) under
// the caption; false when there is one.
bool VerifierCourtsUniques(const ContexteQuilmet& c, std::uint32_t legende);

// The caption as the messages window's title, then the text as a line
// that refers to nothing in particular.
void AfficherMessageQuilmet(const ContexteQuilmet& c, std::string_view texte,
                            std::uint32_t legende);

// The current text, a line break and the added one, unless one of the two
// holds the other already (then the longer); cut to maximum - 1 characters.
std::string FusionnerTexte(std::string_view courant, std::string_view ajoute, std::size_t maximum);

// The proposed file: the "pqmDir" folder (the current folder when unset),
// the prefix, a blank and the long date with "_" for "/", then ".pqm".
std::string GetFichierPlanning(const ContexteQuilmet& c, std::string_view date,
                               std::string_view prefixe);
// The folder where this machine's programs exchange planning files (made
// when missing, for this user only), with its trailing "/".
std::string GetDossierTemp();
// The folder of the file and the one above it (a drive's "Quilmet" and
// "Quilmet/Planning"); false when one cannot be made.
bool CreerDossiers(const std::string& chemin);

// Minutes of "h:m", 32767 for an empty text.
int ConvertirHeure(std::string_view texte);
// Whether a file of that version can be read by this library's version:
// the four numbers compared in order; a text without four numbers cannot.
bool VersionCompatible(std::string_view bibliotheque, std::string_view fichier);

} // namespace vtr::quilmet
