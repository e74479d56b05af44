#pragma once
// The self-updater's start: one instance at a time, then the updater's
// dialog for "-v <0|1> -d <folder>", or the about dialog for any other
// command line.
#include <string>
#include <vector>

class CApplicationMajAuto {
public:
    // Runs until the dialog ends (in the running QApplication); returns the
    // program's exit status.
    int InitInstance(const std::vector<std::string>& arguments);
};
