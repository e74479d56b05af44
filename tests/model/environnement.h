#pragma once
// Pins an environment variable (the time zone, the locale) for one test and
// puts the previous value back.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class VariableFixee {
public:
    VariableFixee(const char* nom, const char* valeur) : nom_(nom) {
        if (const char* v = std::getenv(nom)) ancienne_ = v;
        setenv(nom, valeur, 1);
        tzset();
    }
    ~VariableFixee() {
        if (ancienne_)
            setenv(nom_.c_str(), ancienne_->c_str(), 1);
        else
            unsetenv(nom_.c_str());
        tzset();
    }
    VariableFixee(const VariableFixee&) = delete;
    VariableFixee& operator=(const VariableFixee&) = delete;

private:
    std::string nom_;
    std::optional<std::string> ancienne_;
};
