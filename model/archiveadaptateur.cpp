/*
 * Lets a plug-in use an archive through calls that let no exception out. Failures are kept in two
 * flags, which Verifier turns into archive errors once control is back in the model.
 */
#include "model/archiveadaptateur.h"

VTR_RESULT VTR_CALL CArchiveAdaptateur::QueryInterface(const void*, void** out) {
    if (out) *out = nullptr;
    return VTR_E_NOINTERFACE;
}

std::uint32_t VTR_CALL CArchiveAdaptateur::Read(void* buffer, std::uint32_t length) {
    std::size_t n = 0;
    try {
        n = m_archive.ReadAuPlus(buffer, length);
    } catch (...) {
        // Whatever was copied before the throw counts as nothing, and the whole buffer is zeroed
        // below.
        n = 0;
    }
    if (n < length) {
        // The plug-in may not look at the result: leave it no stale bytes.
        auto* p = static_cast<unsigned char*>(buffer);
        for (std::size_t i = n; i < length; ++i) p[i] = 0;
        m_court = true;
    }
    return static_cast<std::uint32_t>(n);
}

void VTR_CALL CArchiveAdaptateur::Write(const void* buffer, std::uint32_t length) {
    try {
        m_archive.Write(buffer, length);
    } catch (...) {
        m_echecEcriture = true;
    }
}

// To be called after the plug-in's calls, or their failures go unnoticed. A short read is reported
// ahead of a failed write, and the flags stay set.
void CArchiveAdaptateur::Verifier() const {
    if (m_court)
        throw CArchiveException(CArchiveException::endOfFile,
                                "unexpected end of file in a ranking-type value");
    if (m_echecEcriture)
        throw CArchiveException(CArchiveException::writeFailed,
                                "a ranking-type value could not be written");
}
