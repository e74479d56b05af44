#pragma once
// The regional league of a player: a number into a fixed table of names.

#include <cstdint>

#include "plugin-sdk/objetcompte.h"
#include "types/common/fabrique.h"

namespace vtrtypes {

struct TableLigues {
    const char* const* noms; // league n is noms[n - 1]
    std::int32_t nombre;
};

// The 36 leagues of the French federation.
extern const TableLigues kLiguesFft;

class Ligue final : public VtrObjetCompte<Ligue, ILigue, IEnumType> {
public:
    explicit Ligue(const TableLigues& table) : table_(table) {}
    static void* creer(const TableLigues& table);

    ILigue* VTR_CALL SetNumero(std::int16_t number) override;
    ILigue* VTR_CALL Copier(ILigue* other) override;
    ILigue* VTR_CALL Effacer() override;
    const char* VTR_CALL GetNom() override;
    VTR_BOOL VTR_CALL IsVide() override;
    std::int32_t VTR_CALL GetNumero() override;

    void* VTR_CALL Premier() override;
    void* VTR_CALL Suivant() override;
    void* VTR_CALL Atteindre(std::int16_t n) override;

private:
    const TableLigues& table_;
    std::int32_t numero_ = 0;
};

} // namespace vtrtypes
