#pragma once
// A ranking-type library loaded as the host loads it, with no settings file
// (the built-in tables only), for the benchmarks that go through one. A
// benchmark cannot go on without it: any failure aborts.

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

#include "plugin-sdk/typesobjets.h"

// The library's factory; the library stays loaded to the end.
inline IObjectFactory* ChargerFabrique(const char* chemin) {
    setenv("VTR_TYPES_PARAM", "/nonexistent/vtrParam.ini", 1);
    void* h = dlopen(chemin, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::abort();
    }
    auto get = reinterpret_cast<PFN_GetObjectFactory>(dlsym(h, kGetObjectFactoryName));
    IObjectFactory* r = nullptr;
    if (!get || get(&r) != VTR_S_OK) std::abort();
    return r;
}
