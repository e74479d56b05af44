#pragma once
// The tournament archive as ranking-type objects see it. Nothing may throw
// into a plug-in, so failures are recorded here and raised by the caller
// once the plug-in has returned (see Verifier()).

#include "model/archive.h"
#include "plugin-sdk/typesobjets.h"

class CArchiveAdaptateur final : public IArchive {
public:
    explicit CArchiveAdaptateur(CArchive& archive) : m_archive(archive) {}

    VTR_RESULT VTR_CALL QueryInterface(const void* iid, void** out) override;
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 0; }
    std::uint32_t VTR_CALL Read(void* buffer, std::uint32_t length) override;
    void VTR_CALL Write(const void* buffer, std::uint32_t length) override;
    VTR_BOOL VTR_CALL IsLoading() override { return m_archive.IsLoading() ? 1 : 0; }
    VTR_BOOL VTR_CALL IsStoring() override { return m_archive.IsStoring() ? 1 : 0; }

    // Raises the archive error of a short read or failed write, if any.
    void Verifier() const;

private:
    CArchive& m_archive;
    bool m_court = false;
    bool m_echecEcriture = false;
};
