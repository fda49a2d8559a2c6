/*
 * Keeps an environment variable at a chosen value for the lifetime of one object. Objects for the
 * same name can be nested, as each puts back what it found when it was made.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or unsets, with nullptr) an environment variable and restores it on exit.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied before the change, since a later setenv or unsetenv may
        // invalidate the pointer from getenv.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironmentVariable() {
        if (_old)
            setenv(_name.c_str(), _old->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};
