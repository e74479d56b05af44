#pragma once
// The lines of a player text file: written from a player record, read
// back into one, in any of the three layouts.

#include <string>
#include <string_view>
#include <vector>

#include "filters/tab/colonnestab.h"
#include "plugin-sdk/recordsjoueur.h"

namespace vtr::filtretab {

struct OptionsHote {
    bool v990 = true; // the comment
    bool v996 = true; // nationality and the two flags
};

// The kind names of the columns (tab and delimited layouts), without the
// line end.
std::string LigneEntete(const Disposition& d);
std::string LigneJoueur(const Disposition& d, const DllJoueur& j, const OptionsHote& o);

// The file's text as the filter reads it: UTF-8 files (a mark, or valid
// UTF-8 with other than ASCII) are turned into Windows-1252 and NUL bytes
// are dropped.
std::string PreparerTexte(std::string octets);
// Lines end at CR, LF or both; a last line without an end counts; empty
// lines are skipped.
std::vector<std::string_view> DecouperLignes(std::string_view texte);
// The dialog's sample: the first 256 bytes cut after the third carriage
// return, at most 255 characters.
std::string Echantillon(std::string_view texte);

// Fills a cleared record from one line.
void LireLigne(const Disposition& d, std::string_view ligne, const OptionsHote& o, DllJoueur& j);

} // namespace vtr::filtretab
