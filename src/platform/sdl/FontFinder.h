#pragma once

#include <string>

namespace platform {

// Where DejaVu Sans lives: fontconfig's answer when it is a DejaVu file, else the
// Debian path of fonts-dejavu-core. Empty when neither exists.
class FontFinder {
public:
    static std::string DejaVuSans(bool bold);
};

}  // namespace platform
