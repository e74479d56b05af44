#pragma once
// The byte stream a tournament is read from or written to: the tournament
// file, the recovery copy, undo snapshots and clipboard data. Errors are
// CArchiveException inside the model, caught where a document is opened or
// saved.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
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
    CArchive() = default;
    virtual ~CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    virtual bool IsLoading() const = 0;
    bool IsStoring() const { return !IsLoading(); }

    // Reads up to n bytes; returns how many were read (fewer at the end).
    virtual std::size_t Read(void* buffer, std::size_t n) = 0;
    virtual void Write(const void* buffer, std::size_t n) = 0;

    // Exactly n bytes, or an end-of-file archive error.
    void ReadExact(void* buffer, std::size_t n) {
        if (Prendre(buffer, n)) return;
        ReadExactLent(buffer, n);
    }
    // Up to n bytes, as Read.
    std::size_t ReadAuPlus(void* buffer, std::size_t n) {
        return Prendre(buffer, n) ? n : Read(buffer, n);
    }

protected:
    // Bytes that can be taken without a call of Read: an image in memory
    // lends what it has left, and its Read takes from there too.
    struct Fenetre {
        const std::uint8_t* debut = nullptr;
        const std::uint8_t* fin = nullptr;
    };
    Fenetre m_fenetre;
    // An archive over another reads that one's window, so that small reads
    // through both cost no call.
    void PartagerFenetre(CArchive& interieur) { m_pFenetre = interieur.m_pFenetre; }
    Fenetre& GetFenetre() { return *m_pFenetre; }

private:
    bool Prendre(void* buffer, std::size_t n) {
        Fenetre& f = *m_pFenetre;
        if (n > static_cast<std::size_t>(f.fin - f.debut)) return false;
        if (n) {
            std::memcpy(buffer, f.debut, n);
            f.debut += n;
        }
        return true;
    }
    void ReadExactLent(void* buffer, std::size_t n);

    Fenetre* m_pFenetre = &m_fenetre;
};

// An archive over bytes in memory: reads a given image (its own copy, or
// bytes the caller keeps alive meanwhile), or collects what is written.
class CArchiveMemoire : public CArchive {
public:
    CArchiveMemoire();                                  // storing
    explicit CArchiveMemoire(std::vector<std::uint8_t> image); // loading
    explicit CArchiveMemoire(std::span<const std::uint8_t> image); // loading, not copied

    bool IsLoading() const override { return m_loading; }
    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;

    const std::vector<std::uint8_t>& Octets() const { return m_octets; }
    std::size_t Position() const { return m_loading ? m_taille - Restant() : 0; }
    std::size_t Restant() const {
        return static_cast<std::size_t>(m_fenetre.fin - m_fenetre.debut);
    }

private:
    bool m_loading;
    std::vector<std::uint8_t> m_octets;
    std::size_t m_taille = 0;
};
