#include "platform/sharedlibrary.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <utility>

namespace vtr {

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      error_(std::exchange(other.error_, Error::None)), message_(std::move(other.message_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::exchange(other.error_, Error::None);
        message_ = std::move(other.message_);
    }
    return *this;
}

bool SharedLibrary::fail(Error e, const std::string& why) {
    error_ = e;
    message_ = path_ + " : " + why;
    return false;
}

bool SharedLibrary::open(const std::string& path) {
    close();
    path_ = path;
    error_ = Error::None;
    message_.clear();
    if (path.empty() || path.front() != '/')
        return fail(Error::RelativePath, "chemin relatif refus\xE9");
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return fail(Error::Missing, "fichier absent");
        return fail(Error::NotLoadable,
                    std::string("fichier inaccessible (") + std::strerror(errno) + ")");
    }
    if (!S_ISREG(st.st_mode)) return fail(Error::NotLoadable, "n'est pas un fichier ordinaire");
    ::dlerror();
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        return fail(Error::NotLoadable,
                    std::string("chargement impossible (") + (why ? why : "raison inconnue") + ")");
    }
    return true;
}

void SharedLibrary::close() noexcept {
    if (handle_) ::dlclose(handle_);
    handle_ = nullptr;
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) {
        fail(Error::NotOpen,
             std::string("biblioth\xE8que non charg\351e, ") + name + " introuvable");
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) {
        fail(Error::MissingSymbol, std::string("point d'entr\351e ") + name + " absent");
        return nullptr;
    }
    error_ = Error::None;
    message_.clear();
    return address;
}

} // namespace vtr
