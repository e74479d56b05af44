#pragma once
// The texts of the print dialog (222) and of the preview's bar (30721) by
// control id, from the dialog resources.

#include <QString>
#include <cstdint>

namespace vtr {

constexpr std::uint32_t DLG_IMPRIMER = 222;
constexpr std::uint32_t IDC_LISTE_IMPRESSION = 1101;
constexpr std::uint32_t IDC_MODE_TOUT = 1097;
constexpr std::uint32_t IDC_MODE_SELECTION = 1096;
constexpr std::uint32_t IDC_MODE_VIERGE = 1086;
constexpr std::uint32_t IDC_OPTIONS = 3094;
constexpr std::uint32_t IDC_AIDE = 57670;
constexpr std::uint32_t IDC_PORTRAIT = 1088;
constexpr std::uint32_t IDC_PAYSAGE = 1087;
constexpr std::uint32_t IDC_OK = 1;
constexpr std::uint32_t IDC_ANNULER = 2;
// The preview window's Print button.
constexpr std::uint32_t DLG_APERCU = 30721;
constexpr std::uint32_t ID_APERCU_IMPRIMER = 0xE304;
constexpr std::uint32_t ID_APERCU_SUIVANTE = 0xE301;
constexpr std::uint32_t ID_APERCU_PRECEDENTE = 0xE302;
constexpr std::uint32_t ID_APERCU_FERMER = 0xE307;

QString TexteImpressionUi(std::uint32_t dialogue, std::uint32_t controle);
// A string of the program's table (Windows-1252 made Qt's).
QString ChaineImpressionUi(std::uint32_t id);

} // namespace vtr
