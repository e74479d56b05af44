#pragma once
// The pack's dialogs (tournament sheets' options 106, score sheet options
// 107, summons options 108, entry fees 121) and its help, owned by the
// window the host hands over.

#include "print/printpack/noyau/feuille.h"

class QWidget;

namespace vtr::printpack {

class DialoguesPack : public IDialogues {
public:
    static DialoguesPack& Instance();
    bool OptionsTournoi(const Contexte& c) override;
    bool OptionsPointage(const Contexte& c) override;
    bool OptionsConvocation(const Contexte& c) override;
    bool Engagements(const Contexte& c) override;
    void Aide(const Contexte& c, int contexte) override;
};

// The dialogs themselves, for the library and its tests: each reads the
// settings when built and writes them on accept().
QWidget* Parent(const Contexte& c);

} // namespace vtr::printpack
