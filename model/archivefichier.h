#pragma once
// A tournament file read as an archive, in buffered pieces, so that what a
// damaged file claims never decides how much is held at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/archive.h"
#include "platform/uniquefd.h"

class CArchiveFichier : public CArchive {
public:
    CArchiveFichier() = default;

    // Opens a regular file for reading; false with a message otherwise.
    bool Ouvrir(const std::string& chemin, std::string* erreur = nullptr);

    bool IsLoading() const override { return true; }
    // A read error of the system is an archive error.
    std::size_t Read(void* buffer, std::size_t n) override;
    void Write(const void* buffer, std::size_t n) override;

private:
    bool Remplir();

    vtr::UniqueFd m_fd;
    std::string m_chemin;
    // The window of the archive lies within it.
    std::vector<std::uint8_t> m_tampon;
};
