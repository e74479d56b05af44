#pragma once
// The factory every ranking-type library hands out, built over a
// description of the library: its type name, the highest type version it
// reads and the type ids it serves with their constructors.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugin-sdk/typesobjets.h"

namespace vtr {
class IniFile;
}

namespace vtrtypes {

class TableCategories;
struct Bibliotheque;

// What a constructor of a type object may use: the library, and the
// category table and the library's own settings read by the factory that
// creates the object.
struct ContexteObjets {
    Bibliotheque& bibliotheque;
    const std::shared_ptr<const TableCategories>& categories;
    // What the library's reader made of the settings file; null without one.
    const std::shared_ptr<const void>& parametres;
};

// Reads a library's own settings from its settings file (null when there is
// no file to read). May throw only when memory runs out.
using LecteurParametres = std::shared_ptr<const void> (*)(const vtr::IniFile* ini);

// Answers the new object's main interface pointer, or null when memory runs out.
using Createur = void* (*)(const ContexteObjets&);

struct Service {
    std::uint16_t id;
    Createur creer;
};

// One per library.
struct Bibliotheque {
    const char* nomType;     // "FFT": names the category section
    std::uint8_t versionMax; // highest type version read
    const Service* services;
    std::size_t nombreServices;
    // The type version of the last successful SetVersion. It is one value
    // for the library: the host keeps one factory per library and calls
    // SetVersion before each tournament file it reads.
    std::uint8_t version;
    // The category flag bits the library keeps.
    std::uint8_t drapeauxCategories = 3;
    // Settings beyond the categories that every new factory reads; null for none.
    LecteurParametres lireParametres = nullptr;
};

// The body of GetObjectFactory: 0 with a factory holding one reference,
// 2 with null when it cannot be built.
VTR_RESULT creerFabrique(Bibliotheque& bibliotheque, IObjectFactory** out) noexcept;

} // namespace vtrtypes
