// hearts: the game in a window, or headless with a fixed frame step and a screenshot.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/hearts/BuildSwitches.h"
#include "app/hearts/HeartsApp.h"
#include "app/hearts/HeartsArguments.h"

int main(int argc, char** argv) {
    BuildSwitches::Apply();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto arguments = HeartsArguments::Parse(args, error);
    if (!arguments) {
        std::cerr << "hearts: " << error << '\n' << HeartsArguments::Usage() << '\n';
        return 2;
    }
    if (arguments->showHelp) {
        std::cout << HeartsArguments::Usage() << '\n';
        return 0;
    }
    HeartsApp app(*arguments);
    return app.Run();
}
