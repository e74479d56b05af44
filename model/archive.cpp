/*
 * Reads by moving the start of a window over the image, or collects written bytes in a vector. The
 * inline readers of CArchive take from that same window and call Read only when it holds too
 * little.
 */
#include "model/archive.h"

#include <algorithm>
#include <cstring>

// With 3 bytes left and 4 asked, the 3 are copied and consumed before the error is thrown.
void CArchive::ReadExactLent(void* buffer, std::size_t n) {
    if (Read(buffer, n) != n)
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

CArchiveMemoire::CArchiveMemoire() : m_loading(false) {}

// The size is taken from the member, because the parameter has been moved from by then.
CArchiveMemoire::CArchiveMemoire(std::vector<std::uint8_t> image)
    : m_loading(true), m_octets(std::move(image)), m_taille(m_octets.size()) {
    m_fenetre = {m_octets.data(), m_octets.data() + m_octets.size()};
}

CArchiveMemoire::CArchiveMemoire(std::span<const std::uint8_t> image)
    : m_loading(true), m_taille(image.size()) {
    m_fenetre = {image.data(), image.data() + image.size()};
}

std::size_t CArchiveMemoire::Read(void* buffer, std::size_t n) {
    if (!m_loading) throw CArchiveException(CArchiveException::generic, "read from a storing archive");
    const std::size_t k = std::min(n, Restant());
    // An empty image may have a null start, which memcpy must not be given.
    if (k) std::memcpy(buffer, m_fenetre.debut, k);
    m_fenetre.debut += k;
    return k;
}

void CArchiveMemoire::Write(const void* buffer, std::size_t n) {
    if (m_loading) throw CArchiveException(CArchiveException::generic, "write to a loading archive");
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    m_octets.insert(m_octets.end(), p, p + n);
}
