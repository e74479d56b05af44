#pragma once
// The sample tournament that a ranking-type plug-in carries (resource
// "VTR" 54), which the options dialog paints to preview the draw and
// planning styles: invented players, one event with a qualifying draw and
// the final draw it feeds, one court. Everything in it is fixed, so that
// the same type gives the same bytes at every build.

class CDocVantrel;

// Fills an empty document bound to the plug-in's types.
void ConstruireTournoiExemple(CDocVantrel& doc);
