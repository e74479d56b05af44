#pragma once
// Reference counting shared by every type object and factory of a plug-in.
// The interfaces come first among the bases and carry no data, so the main
// table sits at the object's address and a second table (IEnumType) right
// after it; the count follows them.

#include <cstdint>

#include "plugin-sdk/typesobjets.h"

namespace vtrtypes {

template <class Derived, class Interface, class... Autres>
class ObjetCompte : public Interface, public Autres... {
public:
    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() override { return ++compte_; }
    std::uint32_t VTR_CALL Release() override {
        const std::uint32_t reste = --compte_;
        if (reste == 0) delete static_cast<Derived*>(this);
        return reste;
    }

    Interface* interfacePrincipale() { return this; }

protected:
    ObjetCompte() = default;
    ~ObjetCompte() = default;
    ObjetCompte(const ObjetCompte&) = delete;
    ObjetCompte& operator=(const ObjetCompte&) = delete;

private:
    std::uint32_t compte_ = 1; // CreerObjet hands the object out with one reference
};

} // namespace vtrtypes
