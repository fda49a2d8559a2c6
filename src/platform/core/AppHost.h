#pragma once

#include <functional>
#include <string_view>

namespace platform {

// What the system around the game does for it: open a web page in the browser, end the
// program. The window's backend installs the real handlers; without them (tests, the
// simulator) a page is not opened and a quit is only logged.
class AppHost {
public:
    struct Handlers {
        // Answers whether the page opened.
        std::function<bool(std::string_view url)> openUrl;
        std::function<void()> quit;
    };

    // False when the page could not be opened; the handler logs why.
    static bool OpenURL(std::string_view url);
    // Asks the program to end after this frame.
    static void Quit();

    // Empty handlers put the defaults back.
    static void Install(Handlers handlers);
};

}  // namespace platform
