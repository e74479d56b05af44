#pragma once
// A plug-in library loaded with dlopen, closed when the object goes. Only
// absolute paths are opened, so that the search path of the dynamic loader
// never decides which file is run. Every failure keeps a kind and a message
// naming the file.

#include <string>

namespace vtr {

class SharedLibrary {
public:
    enum class Error {
        None,
        RelativePath,  // the path is not absolute
        Missing,       // no such file
        NotLoadable,   // not a library of this machine, or a dependency or symbol unresolved
        MissingSymbol, // loaded, but without the entry point asked for
        NotOpen,       // a symbol asked of a closed library
    };

    SharedLibrary() = default;
    // Opens at once; see open().
    explicit SharedLibrary(const std::string& path) { open(path); }
    ~SharedLibrary() { close(); }
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads with every symbol resolved now and none made global; closes the
    // library held before. False on failure (see error() and message()).
    bool open(const std::string& path);
    void close() noexcept;
    bool isOpen() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }

    // The address of an exported symbol, or null (error MissingSymbol).
    void* symbol(const char* name);
    template <class F> F function(const char* name) { return reinterpret_cast<F>(symbol(name)); }

    Error error() const { return error_; }
    // The path and the reason of the last failure; empty after a success.
    const std::string& message() const { return message_; }

private:
    bool fail(Error e, const std::string& why);

    void* handle_ = nullptr;
    std::string path_;
    Error error_ = Error::None;
    std::string message_;
};

} // namespace vtr
