#pragma once
// The byte stream a tournament is read from or written to: the tournament
// file, the recovery copy, undo snapshots and clipboard data. Errors are
// CArchiveException inside the model, caught where a document is opened or
// saved.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        generic = 1,
        badIndex,
        badClass,
        badSchema,
        endOfFile,
        writeFailed,
    };
    CArchiveException(Cause cause, const std::string& what)
        : std::runtime_error(what), m_cause(cause) {}
    Cause m_cause;
};

class CArchive {
public:
    virtual ~CArchive() = default;

    virtual bool IsLoading() const = 0;
    bool IsStoring() const { return !IsLoading(); }

    // Reads up to n bytes; returns how many were read (fewer at the end).
    virtual std::size_t Read(void* buffer, std::size_t n) = 0;
    virtual void Write(const void* buffer, std::size_t n) = 0;

    // Exactly n bytes, or an end-of-file archive error.
    void ReadExact(void* buffer, std::size_t n);
};

// An archive over bytes in memory: reads a given image, or collects what is
// written.
class CArchiveMemoire : public CArchive {
public:
    CArchiveMemoire();                                  // storing
    explicit CArchiveMemoire(std::vector<std::uint8_t> image); // loading

    bool IsLoading() const override { return m_loading; }
    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;

    const std::vector<std::uint8_t>& Octets() const { return m_octets; }
    std::size_t Position() const { return m_position; }
    std::size_t Restant() const { return m_octets.size() - m_position; }

private:
    bool m_loading;
    std::vector<std::uint8_t> m_octets;
    std::size_t m_position = 0;
};
