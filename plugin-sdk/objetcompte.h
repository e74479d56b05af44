#pragma once
// What every ranking-type library does the same way: reference counting,
// QueryInterface that offers nothing, creation that never throws, and the
// exported entry point. Header only; each shared library gets its own copy,
// with its own count of live objects.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "plugin-sdk/typesobjets.h"

// Objects and factories of this library still alive; tests check it falls
// back to zero.
inline std::int32_t& VtrObjetsVivants() noexcept {
    static std::int32_t vivants = 0;
    return vivants;
}

// Memory of the objects of this library. A tournament makes and drops type
// objects by the ten thousand (two per box): the blocks of dead objects are
// kept by size for the next ones, and all handed back once no object of the
// library is alive (so that nothing is held when the library is unloaded).
namespace vtr_reserve {

struct Bloc {
    Bloc* suivant;
};
inline constexpr std::size_t kPas = 16;
inline constexpr std::size_t kClasses = 32; // blocks up to 512 bytes

struct Reserve {
    std::atomic_flag verrou = ATOMIC_FLAG_INIT;
    Bloc* libres[kClasses] = {};
};

inline Reserve& reserve() noexcept {
    static Reserve r;
    return r;
}

class Verrou {
public:
    explicit Verrou(Reserve& r) noexcept : r_(r) {
        while (r_.verrou.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Verrou() { r_.verrou.clear(std::memory_order_release); }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

private:
    Reserve& r_;
};

inline void* prendre(std::size_t n) noexcept {
    const std::size_t c = (n + kPas - 1) / kPas;
    if (c == 0 || c > kClasses) return ::operator new(n, std::nothrow);
    Reserve& r = reserve();
    {
        const Verrou v(r);
        if (Bloc* b = r.libres[c - 1]) {
            r.libres[c - 1] = b->suivant;
            return b;
        }
    }
    return ::operator new(c * kPas, std::nothrow);
}

inline void rendre(void* p, std::size_t n, bool dernier) noexcept {
    if (!p) return;
    const std::size_t c = (n + kPas - 1) / kPas;
    if (c == 0 || c > kClasses) {
        ::operator delete(p);
        return;
    }
    Reserve& r = reserve();
    Bloc* liberer = nullptr;
    {
        const Verrou v(r);
        auto* b = static_cast<Bloc*>(p);
        b->suivant = r.libres[c - 1];
        r.libres[c - 1] = b;
        if (dernier) {
            // Every list chained into one, freed outside the lock.
            for (Bloc*& tete : r.libres)
                while (Bloc* x = tete) {
                    tete = x->suivant;
                    x->suivant = liberer;
                    liberer = x;
                }
        }
    }
    while (liberer) {
        Bloc* x = liberer;
        liberer = x->suivant;
        ::operator delete(x);
    }
}

} // namespace vtr_reserve

// Base of a type object or factory: Derive (final) implements Interface and
// any further tables (IEnumType), which follow the first in that order.
// Created with one reference; the last Release deletes it.
template <class Derive, class Interface, class... Autres>
class VtrObjetCompte : public Interface, public Autres... {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) noexcept override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() noexcept override { return ++references_; }
    std::uint32_t VTR_CALL Release() noexcept override {
        static_assert(std::is_final_v<Derive>, "deleted through its own type only");
        const std::uint32_t reste = --references_;
        if (reste == 0) delete static_cast<Derive*>(this);
        return reste;
    }

    // The pointer handed to callers: the address of the first table.
    Interface* Principal() noexcept { return this; }

    static void* operator new(std::size_t n) {
        if (void* p = vtr_reserve::prendre(n)) return p;
        throw std::bad_alloc();
    }
    static void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
        return vtr_reserve::prendre(n);
    }
    static void operator delete(void* p, std::size_t n) noexcept {
        vtr_reserve::rendre(p, n, VtrObjetsVivants() == 0);
    }
    static void operator delete(void* p, const std::nothrow_t&) noexcept {
        vtr_reserve::rendre(p, sizeof(Derive), VtrObjetsVivants() == 0);
    }

protected:
    VtrObjetCompte() noexcept { ++VtrObjetsVivants(); }
    ~VtrObjetCompte() { --VtrObjetsVivants(); }
    VtrObjetCompte(const VtrObjetCompte&) = delete;
    VtrObjetCompte& operator=(const VtrObjetCompte&) = delete;

private:
    std::uint32_t references_ = 1;
};

// Creates a T with one reference and stores its main interface pointer in
// *out: 0, or 2 with null when memory runs out or the constructor throws.
template <class T, class... Args> VTR_RESULT VtrCreerObjet(void** out, Args&&... args) noexcept {
    if (!out) return VTR_E_OUTOFMEMORY;
    *out = nullptr;
    T* objet = nullptr;
    try {
        objet = new (std::nothrow) T(std::forward<Args>(args)...);
    } catch (...) {
        objet = nullptr;
    }
    if (!objet) return VTR_E_OUTOFMEMORY;
    *out = objet->Principal();
    return VTR_S_OK;
}

// Defines the exported GetObjectFactory over a function
// VTR_RESULT creer(IObjectFactory** out) noexcept of the library.
#define VTR_DEFINE_GET_OBJECT_FACTORY(creer)                                                       \
    VTR_EXPORT VTR_RESULT VTR_CALL GetObjectFactory(IObjectFactory** out) noexcept {               \
        if (!out) return VTR_E_OUTOFMEMORY;                                                        \
        *out = nullptr;                                                                            \
        return creer(out);                                                                         \
    }

// Optional export for tests: the live-object count of the library, so that
// a suite run against the built library can check nothing leaks.
using PFN_VtrObjetsVivants = std::int32_t(VTR_CALL*)();
constexpr const char* kVtrObjetsVivantsName = "VtrObjetsVivantsTest";
#define VTR_DEFINE_OBJETS_VIVANTS_TEST()                                                           \
    VTR_EXPORT std::int32_t VTR_CALL VtrObjetsVivantsTest() noexcept {                             \
        return VtrObjetsVivants();                                                                 \
    }
