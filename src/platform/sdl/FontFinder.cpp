#include "platform/sdl/FontFinder.h"

#include <cstdio>
#include <filesystem>

namespace platform {

namespace {

std::string AskFontconfig(bool bold) {
    const char* command = bold ? "fc-match -f '%{file}' 'DejaVu Sans:bold' 2>/dev/null"
                               : "fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null";
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr)
        return {};
    std::string path;
    char buffer[512];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        path.append(buffer, read);
    pclose(pipe);
    return path;
}

}  // namespace

std::string FontFinder::DejaVuSans(bool bold) {
    std::error_code ignored;
    // fontconfig substitutes another family when DejaVu is missing; that one may lack
    // the suit glyphs, so only a DejaVu file is taken.
    const std::string matched = AskFontconfig(bold);
    if (matched.find("DejaVuSans") != std::string::npos &&
        std::filesystem::is_regular_file(matched, ignored))
        return matched;
    const std::string debian = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                    : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (std::filesystem::is_regular_file(debian, ignored))
        return debian;
    return {};
}

}  // namespace platform
