#pragma once
// A ranking type of invented values that checks its callers: every call
// scribbles over the one text buffer (a kept text pointer reads garbage),
// short archive reads leave the object empty, and live objects are counted.
// Built as a static library for tests in-process and as "VtrTypesTest.so".

#include <cstdint>

#include "plugin-sdk/ressources.h"
#include "plugin-sdk/typesobjets.h"

namespace typetest {

// The highest type version served ("TEST|1").
constexpr std::uint8_t kVersion = 1;

VTR_RESULT CreerFabrique(IObjectFactory** out) noexcept;
// Objects and factories alive.
std::int32_t ObjetsVivants() noexcept;
// "Interface::Operation" of the last call into any object.
const char* DernierAppel() noexcept;
// Archives seen to misbehave: a Read that gave fewer bytes than asked,
// IsLoading equal to IsStoring.
std::int32_t FautesArchive() noexcept;
// The version given to the last accepted SetVersion.
std::uint8_t VersionCourante() noexcept;
const void* Ressource(const char* type, std::uint32_t id, std::uint32_t* size) noexcept;

// The test type's own resources.
constexpr std::uint32_t kChaineLicence = 2001;
constexpr std::uint32_t kChaineScore = 2008;
constexpr std::uint32_t kExemple = 54; // type "VTR": a small binary file

} // namespace typetest
