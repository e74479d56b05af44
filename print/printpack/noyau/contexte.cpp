/*
 * Collects the host's and the settings file's answers in one Contexte and sends messages to the
 * host. PreparerContexte has to run before the other methods, since the host tests rely on the
 * version and the settings on the file and section it fills in. Each settings call opens the file
 * anew through Ini, so a value just written is seen by the next read.
 */
#include "print/printpack/noyau/contexte.h"

#include <charconv>

#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/printpack/noyau/textes.h"

namespace vtr::printpack {

using vtr::extension::Texte;

std::string Contexte::Type() const {
    return std::string(Texte(tournoi.type));
}

bool Contexte::IsFFT() const { return !AuMoins(kHote0906) || Type() == "FFT"; }

bool Contexte::IsTypeFF() const {
    const std::string t = Type();
    return !AuMoins(kHote0906) || (t.size() >= 2 && t[0] == 'F' && t[1] == 'F');
}

int Contexte::LireEntier(std::string_view cle, int defaut) const {
    const int v = Ini().getInt(section, cle, defaut);
    // Keeps the low 16 bits and reads them as signed: 65535 comes back as -1. Callers that hold
    // flags in bit 15 must mask the result with 0xFFFF.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}

void Contexte::EcrireEntier(std::string_view cle, int valeur) const {
    Ini().setString(section, cle, std::to_string(valeur));
}

std::string Contexte::LireTexte(std::string_view cle, std::string_view defaut) const {
    return Ini().getString(section, cle, defaut);
}

void Contexte::EcrireTexte(std::string_view cle, std::string_view valeur) const {
    Ini().setString(section, cle, valeur);
}

std::string GetCleEngagements(const DllTournoi& tournoi) {
    auto sansBarres = [](std::string_view d) {
        std::string out;
        for (char c : d)
            if (c != '/') out += c;
        // A missing date still gives eight characters, so the key keeps its shape.
        return out.empty() ? std::string("00000000") : out;
    };
    return "T" + sansBarres(Texte(tournoi.debut)) + "-" + sansBarres(Texte(tournoi.fin));
}

Contexte PreparerContexte(VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    Contexte c;
    c.doc = doc;
    c.hote = hote;
    c.fenetre = fenetre;
    c.version = vtr::extension::VersionHote(hote);
    c.ancienHote = c.version < kHote0906;
    // Must come before GetCleEngagements, which builds the key from the dates read here.
    vtr::extension::LireTournoi(doc, hote, c.tournoi);
    c.fichierIni = vtr::extension::FichierReglages();
    c.section = vtr::extension::NomModule();
    if (c.section.empty()) c.section = "VtrPrintPack";
    c.cleEngagements = GetCleEngagements(c.tournoi);
    return c;
}

DllSelection ReferenceNeutre() {
    DllSelection ref{};
    ref.taille = kTailleDllSelection;
    ref.vues = 1;
    // Days and events count from 0, so "none" has to be -1; a zeroed structure would point at the
    // first of each.
    ref.joueur = ref.jour = ref.epreuve = ref.tableau = -1;
    ref.boite = 1;
    return ref;
}

void AfficherInformation(const Contexte& c, std::string_view texte, int titre) {
    vtr::extension::EnvoyerMessage(c.doc, c.hote, printpack::Texte(titre), nullptr);
    const DllSelection ref = ReferenceNeutre();
    vtr::extension::EnvoyerMessage(c.doc, c.hote, texte, &ref);
}

void AfficherInformation(const Contexte& c, std::string_view texte, std::string_view suite,
                         int titre) {
    AfficherInformation(c, texte, titre);
    const DllSelection ref = ReferenceNeutre();
    vtr::extension::EnvoyerMessage(c.doc, c.hote, suite, &ref);
}

} // namespace vtr::printpack
