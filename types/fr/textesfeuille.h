/*
 * Pairs the messages and column titles of the results sheets with their string ids. The constants
 * hold the text, and the list macro at the end binds each one to a number for a resource table to
 * expand. Accented letters are written as single-byte hex escapes, so the bytes do not depend on
 * the encoding of the source.
 */
#pragma once
// The texts of the federation's results sheets (Windows-1252), strings of
// VtrTypesFr32.

namespace vtrtypes {

inline constexpr char kTexteVainqueurAbsent[] = "Le vainqueur n'est pas un des deux adversaires";
inline constexpr char kTexteLigueManquante[] = "Nom de Ligue manquant";
// A hex escape takes in every hex digit that follows it. Here "r" ends \xE9; a letter from a to f
// would need the literal split in two.
inline constexpr char kTexteHomologation[] = "Num\xE9ro d'homologation invalide";
inline constexpr char kTexteFinManquante[] = "Date de fin de l'\xE9preuve manquante";
inline constexpr char kTexteClubManquant[] = "Nom du Club manquant";
inline constexpr char kTexteJugeManquant[] = "Nom du Juge-arbitre manquant";
inline constexpr char kTextePlusDeMemoire[] = "Plus de m\xE9moire !";
inline constexpr char kTexteBonusDouble[] = "Bonus en double (deux tableaux finals)";
// The line feed breaks the title over two lines and counts as one character of its length.
inline constexpr char kTitreNumero[] = "Num\xE9ro\nd'ordre";
inline constexpr char kTitreNom[] = "NOM";
inline constexpr char kTitrePrenom[] = "Pr\xE9nom";
inline constexpr char kTitreLicence[] = "N\xB0 de Licence";
inline constexpr char kTitreClassement[] = "Class.";
inline constexpr char kTitreFormat[] = "Format\nde match";
inline constexpr char kTitreVainqueurs[] = "N\xB0 d'ordre des vainqueurs";
inline constexpr char kTitreWo[] = "wo";
inline constexpr char kTitreBattus[] = "Num\xE9ros des joueurs battus et requalifi\xE9s :";
inline constexpr char kTitreErreurs[] = "Message d'erreurs - ";

} // namespace vtrtypes

// VTR_CHAINE must be defined where this list is expanded, not where it is declared. The names are
// fully qualified, so the expansion does not depend on a using directive. The last entry has
// neither comma nor backslash: to add one after it, give it both.
#define VTR_CHAINES_FEUILLE                                                                        \
    VTR_CHAINE(2019, vtrtypes::kTexteVainqueurAbsent),                                             \
        VTR_CHAINE(2052, vtrtypes::kTexteLigueManquante),                                          \
        VTR_CHAINE(2053, vtrtypes::kTexteHomologation),                                            \
        VTR_CHAINE(2054, vtrtypes::kTexteFinManquante),                                            \
        VTR_CHAINE(2055, vtrtypes::kTexteClubManquant),                                            \
        VTR_CHAINE(2056, vtrtypes::kTexteJugeManquant),                                            \
        VTR_CHAINE(2063, vtrtypes::kTextePlusDeMemoire),                                           \
        VTR_CHAINE(2088, vtrtypes::kTexteBonusDouble), VTR_CHAINE(5055, vtrtypes::kTitreNumero),   \
        VTR_CHAINE(5056, vtrtypes::kTitreNom), VTR_CHAINE(5057, vtrtypes::kTitrePrenom),           \
        VTR_CHAINE(5058, vtrtypes::kTitreLicence), VTR_CHAINE(5059, vtrtypes::kTitreClassement),   \
        VTR_CHAINE(5060, vtrtypes::kTitreFormat), VTR_CHAINE(5061, vtrtypes::kTitreVainqueurs),    \
        VTR_CHAINE(5062, vtrtypes::kTitreWo), VTR_CHAINE(5063, vtrtypes::kTitreBattus),            \
        VTR_CHAINE(5143, vtrtypes::kTitreErreurs)
