/*
 * Plays the archive from a vector in memory: a call against the direction is noted and counted but
 * moves no bytes.
 */
#include "tests/conformance/archivetest.h"

#include <algorithm>
#include <cstring>

std::uint32_t ArchiveTest::Read(void* buffer, std::uint32_t length) {
    reads_.push_back(length);
    if (!loading_) {
        ++wrongWay_;
        return 0;
    }
    // Near the end a read comes up short: 4 bytes asked with 3 left gives 3.
    const std::size_t n = std::min<std::size_t>(length, bytes_.size() - position_);
    if (n) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return static_cast<std::uint32_t>(n);
}

void ArchiveTest::Write(const void* buffer, std::uint32_t length) {
    writes_.push_back(length);
    if (loading_) {
        ++wrongWay_;
        return;
    }
    const auto* p = static_cast<const unsigned char*>(buffer);
    bytes_.insert(bytes_.end(), p, p + length);
}
