#pragma once
// The sample tournament that a ranking-type plug-in carries (resource
// "VTR" 54), which the options dialog paints to preview the draw and
// planning styles: invented players, one event with a qualifying draw and
// the final draw it feeds, one court. Everything in it is fixed, so that
// the same type gives the same bytes at every build.

#include <string_view>

class CDocVantrel;

// Fills an empty document bound to the plug-in's types, with the rankings
// and scores written as that type (named as in its tournament files) writes
// them. Throws for a type it has no texts for, and for a text the types do
// not read back as written.
void ConstruireTournoiExemple(CDocVantrel& doc, std::string_view type);
