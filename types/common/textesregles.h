/*
 * Gives seven rule-check messages one wording for two uses: the constants serve code that reports
 * a fault, and the macro lists the same constants by number for a string table. VTR_CHAINE is not
 * defined here, so it must exist wherever the macro is expanded.
 */
#pragma once
// The lines of the French rules check, strings of both French tennis
// libraries (Windows-1252).

namespace vtrtypes {

// A hex escape takes in every hex digit that follows it, so a letter from a to f right after one
// needs the literal split there.
inline constexpr char kTexteFinalConsolante[] =
    "Tableau Final (bonus) interdit pour une \xE9preuve de consolation";
inline constexpr char kTexteQualifiesPoule[] = "Plus d'un Qualifi\xE9 entrant dans la poule";
inline constexpr char kTexteQualifiesSeRencontrent[] = "Deux qualifi\xE9s entrants se rencontrent";
inline constexpr char kTexteTeteManquante[] = "T\xEAte de s\xE9rie manquante dans le tableau final";
// Two levels apart is the trigger: entries of one ranking at levels 4 and 3 pass, at 4 and 2 they
// do not.
inline constexpr char kTexteProgression[] =
    "Progression invalide, classements identiques sur plus de deux tours";
inline constexpr char kTexteMemeJour[] =
    "Deux matches le m\xEAme jour dans la poule pour le joueur";
inline constexpr char kTexteClassementFemme[] =
    "Classement d'une femme invalide (pas entre N1 et N35)";

} // namespace vtrtypes

// Their entries in a library's string table.
#define VTR_CHAINES_REGLES                                                                         \
    VTR_CHAINE(2010, vtrtypes::kTexteFinalConsolante),                                             \
        VTR_CHAINE(2044, vtrtypes::kTexteQualifiesPoule),                                          \
        VTR_CHAINE(2045, vtrtypes::kTexteQualifiesSeRencontrent),                                  \
        VTR_CHAINE(2050, vtrtypes::kTexteTeteManquante),                                           \
        VTR_CHAINE(2109, vtrtypes::kTexteProgression), VTR_CHAINE(2111, vtrtypes::kTexteMemeJour), \
        VTR_CHAINE(2114, vtrtypes::kTexteClassementFemme)
