#pragma once
// The Swiss and table-tennis libraries under test, each loaded once for the
// whole program as the host keeps them.

#include <string>

#include "tests/types_fr/outils.h"

namespace testautres {

using testtypes::Plugin;
using testtypes::Ref;

Plugin& ch();
Plugin& ttFr(); // FFTT
Plugin& ttBe(); // FRBTT
Plugin& ttWb(); // FROTTBF
Plugin& ttR();  // ERT

struct TypeTt {
    const char* nom; // the declared type name
    Plugin& (*plugin)();
};
inline const TypeTt kTypesTt[] = {{"FFTT", ttFr}, {"FRBTT", ttBe}, {"FROTTBF", ttWb}, {"ERT", ttR}};

// The text of a returned pointer, "(null)" for none, so that tables compare
// both.
inline std::string texte(const char* t) {
    return t ? std::string(t) : std::string("(null)");
}

} // namespace testautres
