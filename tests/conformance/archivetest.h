#pragma once
// The tournament file as a ranking-type object sees it: an IArchive over a
// byte buffer that records the length of every Read and Write.

#include <cstdint>
#include <vector>

#include "plugin-sdk/typesobjets.h"

class ArchiveTest final : public IArchive {
public:
    using Bytes = std::vector<unsigned char>;

    // Storing into an empty buffer.
    ArchiveTest() = default;
    // Loading from these bytes.
    explicit ArchiveTest(Bytes content) : loading_(true), bytes_(std::move(content)) {}

    VTR_RESULT VTR_CALL QueryInterface(const void*, void** out) override {
        if (out) *out = nullptr;
        return VTR_E_NOINTERFACE;
    }
    std::uint32_t VTR_CALL AddRef() override { return 1; }
    std::uint32_t VTR_CALL Release() override { return 0; }
    std::uint32_t VTR_CALL Read(void* buffer, std::uint32_t length) override;
    void VTR_CALL Write(const void* buffer, std::uint32_t length) override;
    VTR_BOOL VTR_CALL IsLoading() override { return loading_; }
    VTR_BOOL VTR_CALL IsStoring() override { return !loading_; }

    const Bytes& bytes() const { return bytes_; }
    std::size_t consumed() const { return position_; }
    const std::vector<std::uint32_t>& reads() const { return reads_; }
    const std::vector<std::uint32_t>& writes() const { return writes_; }
    // Calls that went against the direction of the archive.
    int wrongWay() const { return wrongWay_; }

private:
    bool loading_ = false;
    Bytes bytes_;
    std::size_t position_ = 0;
    std::vector<std::uint32_t> reads_, writes_;
    int wrongWay_ = 0;
};
