#pragma once
// A file descriptor closed when its owner goes.

#include <unistd.h>

#include <utility>

namespace vtr {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    // Closes now; false when close reported an error (data may be lost).
    bool reset() {
        if (fd_ < 0) return true;
        const int r = ::close(std::exchange(fd_, -1));
        return r == 0;
    }

private:
    int fd_ = -1;
};

} // namespace vtr
