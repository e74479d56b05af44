#pragma once
// The tools extension's module state: what binding to the host found (the
// tournament, the host's capabilities, where the settings, help and
// self-updater are), shared by every command of the library. Each command
// binds again first; nothing else is kept between commands.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugin-sdk/fonctionshote.h"
#include "plugin-sdk/records.h"
#include "plugin-sdk/ressources.h"

namespace vtr::toolbox {

constexpr std::uint32_t kHote0997 = 0x00090907;
constexpr std::uint32_t kHote0998 = 0x00090908;
constexpr std::uint32_t kHote0999 = 0x00090909;

struct Module {
    std::string cheminIni;  // "vantrel.ini" beside the library
    std::string section;    // "VtrToolbox32"
    std::string cheminAide; // the help folder beside the library
    std::string cheminMaj;  // the self-updater beside the library
    DllTournoi tournoi{};   // as the host gave it at the last binding
    bool v0997 = false;     // long player records, licence and rankings
    bool v0998 = false;     // cheque and cash amounts
    bool v0999 = false;     // the extra menu items, identities in the planning
};

// The state of this copy of the library.
Module& Etat();

// Binds to the host for a command: paths, tournament, capabilities,
// settings; writes "url" and "version" when the library's version changed.
void LierHote(VtrDocument doc, FonctionsHote* hote);

// Settings of the library's own section.
std::string LireReglage(std::string_view cle, std::string_view defaut = {});
int LireReglageEntier(std::string_view cle, int defaut);
bool EcrireReglage(std::string_view cle, std::string_view valeur);
// The main program's planning print settings ("ImprimePln") in the same file.
int LireReglagePlanning(std::string_view cle, int defaut);

// The library's own texts, Windows-1252; empty for an unknown number.
std::string ChargerChaine(std::uint32_t numero);

// Two lines in the messages window: the caption (a string number) alone,
// then the text with a reference that points at nothing in particular.
void AfficherMessage(VtrDocument doc, FonctionsHote* hote, std::string_view texte,
                     std::uint32_t legende);

// The court names of the tournament (at most the first 16), read through
// the host.
std::vector<std::string> LireCourts(VtrDocument doc, FonctionsHote* hote);
// False when two courts share a name (case ignored); each such pair is
// reported under the caption.
bool VerifierCourtsUniques(VtrDocument doc, FonctionsHote* hote, std::uint32_t legende);

// The model with its first "%s" (or "%d") replaced by the value.
std::string Formater(std::string_view modele, std::string_view valeur);

// "h:m" as minutes of the day; 32767 for an empty text.
int ConvertirHeure(std::string_view texte);
// "a.b.c.d" as a*1000 + b*100 + c*10 + d; 0 unless the text holds four numbers.
int ConvertirVersion(std::string_view texte);

// The version of the library as its version note declares it ("1.12.0.0").
std::string VersionBibliotheque();

// Other files of the library add their texts at load time through a static
// object of this type; numbers must not repeat across the library.
struct ChainesSupplementaires {
    ChainesSupplementaires(const VtrRessource* table, std::uint32_t nombre);
};

} // namespace vtr::toolbox
