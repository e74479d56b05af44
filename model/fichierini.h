#pragma once
// The settings store of the program and its plug-ins: keys of one section
// of "vantrel.ini" at a time, with pens, fonts, colours, masks and pairs of
// measures packed as hexadecimal text. Measures are kept in the file in
// tenths of a millimetre and handed out in the units of the surface chosen
// with SetSection (none: as they stand).
//
// Reads never fail: a missing key, an empty packed value or a value out of
// its range gives the default. Every read sees the file as it is now, and
// every write goes straight to it, so several stores share one file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/police.h"
#include "model/stylo.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "plugin-sdk/metriques.h"

class CFichierIni {
public:
    // Ranges of what is read; beyond them the default applies. Measures are
    // in tenths of a millimetre, font sizes in points.
    static constexpr int kLargeurStyloMax = 1000;
    static constexpr int kPointsMax = 1000;
    static constexpr int kGraisseMax = 1000;
    static constexpr int kMesureMax = 100000;
    // The longest text GetChaine hands out.
    static constexpr std::size_t kChaineMax = 4095;

    explicit CFichierIni(std::string chemin = vtr::settingsFile(), std::string_view section = {},
                         const VtrMetriques* metriques = nullptr);

    // The section (copied) and the surface (kept by pointer; the caller
    // keeps it alive while it uses the store) of the reads and writes that
    // follow.
    void SetSection(std::string_view section, const VtrMetriques* metriques = nullptr);

    const std::string& GetChemin() const { return m_Fichier.path(); }
    const std::string& GetSection() const { return m_Section; }
    const VtrMetriques* GetMetriques() const { return m_Metriques; }

    // Copies the value (or the default when the key is absent), cut to fit
    // with its terminating zero; true when the copied text is not empty.
    bool LireChaine(std::string_view cle, char* tampon, std::size_t taille,
                    std::string_view defaut = {}) const;
    // The value, or the default when it is empty.
    std::string GetChaine(std::string_view cle, std::string_view defaut = {}) const;
    int LireEntier(std::string_view cle, int defaut) const;
    // Reads back what EcrireEntierCourt and EcrireOctet write (65535 is -1).
    bool LireEntierCourt(std::string_view cle, std::int16_t& valeur, std::int16_t defaut) const;
    bool LireOctet(std::string_view cle, std::uint8_t& valeur, std::uint8_t defaut) const;
    bool LireHexa(std::string_view cle, std::uint32_t& valeur, std::uint32_t defaut) const;
    // Width converted to the surface's X units. Fields missing from a value
    // that is not empty are 0.
    bool LireStylo(std::string_view cle, CStylo& stylo, int style, int largeur,
                   std::uint32_t couleur) const;
    // Height from the points and the surface's vertical resolution; from
    // the defaults, italic and character set are 0.
    bool LirePolice(std::string_view cle, CPolice& police, int points, int graisse, int famille,
                    std::string_view nom) const;
    bool LirePaire(std::string_view cle, int& x, int& y, int defautX, int defautY) const;

    // Each write is true when the file was written. A null text deletes
    // the key.
    bool EcrireChaine(std::string_view cle, const char* texte);
    bool EcrireChaine(std::string_view cle, std::string_view texte);
    bool EcrireEntierCourt(std::string_view cle, std::int16_t valeur);
    bool EcrireOctet(std::string_view cle, std::uint8_t valeur);
    bool EcrireHexa(std::string_view cle, std::uint32_t valeur);
    bool EcrireCouleur(std::string_view cle, std::uint32_t couleur);
    // A pen or font that cannot be described within the ranges above is
    // removed from the section (its default applies again) and the result
    // is false.
    bool EcrireStylo(std::string_view cle, const CStylo& stylo);
    bool EcrirePolice(std::string_view cle, const CPolice& police);
    bool EcrirePaire(std::string_view cle, int x, int y);

private:
    // The value when the key holds a non-empty one.
    bool valeurPackee(std::string_view cle, std::string& valeur) const;
    bool ecrire(std::string_view cle, std::string_view valeur);
    bool effacer(std::string_view cle);

    vtr::IniFile m_Fichier;
    std::string m_Section;
    const VtrMetriques* m_Metriques = nullptr;
};
