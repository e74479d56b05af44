#pragma once
// The ranking-type library under test, named by the environment variable
// VTR_TYPE_LIB (a full path), loaded once for the whole program.

#include <set>
#include <string>

#include "platform/sharedlibrary.h"
#include "platform/versionnote.h"
#include "plugin-sdk/objetcompte.h"
#include "plugin-sdk/ressources.h"
#include "plugin-sdk/typesobjets.h"

struct TypeSousTest {
    std::string chemin;
    std::string erreur; // why the library cannot be tested; empty when it can
    vtr::VersionNoteRead note;
    vtr::SharedLibrary lib;
    std::string nom;  // the declared type name
    int version = -1; // the declared highest type version
    PFN_GetObjectFactory obtenir = nullptr;
    PFN_VtrObjetsVivants vivants = nullptr; // optional
    PFN_VtrRessource ressource = nullptr;
    const void* base = nullptr; // load address of the library

    // The ids it must serve and those it may serve; every other is refused.
    std::set<std::uint16_t> servis;
    std::set<std::uint16_t> facultatifs;
    // Enumerable ids whose Atteindre designates no value: it answers null
    // and leaves the object as it is.
    std::set<std::uint16_t> sansAtteindre;
};

TypeSousTest& Type();
