#include "model/archive.h"

#include <algorithm>
#include <cstring>

void CArchive::ReadExact(void* buffer, std::size_t n) {
    if (Read(buffer, n) != n)
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

CArchiveMemoire::CArchiveMemoire() : m_loading(false) {}

CArchiveMemoire::CArchiveMemoire(std::vector<std::uint8_t> image)
    : m_loading(true), m_octets(std::move(image)) {}

std::size_t CArchiveMemoire::Read(void* buffer, std::size_t n) {
    if (!m_loading) throw CArchiveException(CArchiveException::generic, "read from a storing archive");
    const std::size_t k = std::min(n, Restant());
    if (k) std::memcpy(buffer, m_octets.data() + m_position, k);
    m_position += k;
    return k;
}

void CArchiveMemoire::Write(const void* buffer, std::size_t n) {
    if (m_loading) throw CArchiveException(CArchiveException::generic, "write to a loading archive");
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    m_octets.insert(m_octets.end(), p, p + n);
}
