#pragma once
// Where the host's loading failures go: the active tournament's messages
// window once the main window exists (the messages window implements it).

#include <string_view>

namespace vtr {

class IMessagesHote {
public:
    virtual ~IMessagesHote() = default;
    // A line that refers to no player, event or draw.
    virtual void AjouterLigne(std::string_view texte) = 0;
};

} // namespace vtr
