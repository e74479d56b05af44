#pragma once
// What every call into the print pack starts from: the tournament record,
// the settings file and section, the fee key, and what the host can do.
// Filled at the start of each Print call and of each menu command.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/inifile.h"
#include "plugin-sdk/fonctionshote.h"

namespace vtr::printpack {

// Host interface versions the sheets test.
constexpr std::uint32_t kHote0905 = 0x00090905;
constexpr std::uint32_t kHote0906 = 0x00090906;
constexpr std::uint32_t kHote0907 = 0x00090907;
constexpr std::uint32_t kHote0908 = 0x00090908;

// The message titles of AfficherInformation.
constexpr int kTitrePalmares = 126;
constexpr int kTitreBilan = 127;
constexpr int kTitreConvocation = 128;
constexpr int kTitrePointage = 129;

struct Contexte {
    VtrDocument doc = 0;
    FonctionsHote* hote = nullptr;
    VtrFenetre* fenetre = nullptr;
    DllTournoi tournoi{};
    std::uint32_t version = 0; // 0 for a table shorter than 32 bytes
    bool ancienHote = false;   // before 0x00090906
    std::string fichierIni;
    std::string section;
    std::string cleEngagements;

    bool AuMoins(std::uint32_t v) const { return version >= v; }
    // The tournament's ranking type as the record names it.
    std::string Type() const;
    // True for the French tennis sheets: an old host, or type "FFT".
    bool IsFFT() const;
    // Phones are grouped in pairs and amounts carry the euro sign for the
    // French federations' types ("FF...") and on old hosts.
    bool IsTypeFF() const;

    vtr::IniFile Ini() const { return vtr::IniFile(fichierIni); }
    // Integer settings of the section: a 16-bit signed value.
    int LireEntier(std::string_view cle, int defaut) const;
    void EcrireEntier(std::string_view cle, int valeur) const;
    std::string LireTexte(std::string_view cle, std::string_view defaut = {}) const;
    void EcrireTexte(std::string_view cle, std::string_view valeur) const;
};

// Reads the tournament (the host's answer is not checked: a refusal leaves
// it zeroed), the settings place and the fee key.
Contexte PreparerContexte(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote);

// "T" + start date + "-" + end date, slashes removed; "00000000" for a
// missing date.
std::string GetCleEngagements(const DllTournoi& tournoi);

// A message to the referee: a title line then the text line with the
// neutral reference, through the messages window.
void AfficherInformation(const Contexte& c, std::string_view texte, int titre);
// The same with a second text line.
void AfficherInformation(const Contexte& c, std::string_view texte, std::string_view suite,
                         int titre);
// The neutral reference of those lines.
DllSelection ReferenceNeutre();

} // namespace vtr::printpack
