#pragma once
// The About box (dialog 100): the program's name and its product version.

#include <QDialog>
#include <string>

namespace vtr {

class CDlgAPropos : public QDialog {
public:
    // programme: the program's file, whose version note gives the version.
    explicit CDlgAPropos(const std::string& programme, QWidget* parent = nullptr);
};

// "1.0.0.0 (64 bits)" from the program's note; empty without one.
std::string TexteVersion(const std::string& programme);

} // namespace vtr
