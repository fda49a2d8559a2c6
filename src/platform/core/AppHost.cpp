/*
 * Passes requests to open a page or quit to the installed handlers, or logs them when that handler
 * is empty. Each handler is checked separately, so one may be installed without the other.
 */
#include "platform/core/AppHost.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Made on first use, so Install can be called during static initialisation.
AppHost::Handlers& Current() {
    static AppHost::Handlers handlers;
    return handlers;
}

}  // namespace

bool AppHost::OpenURL(std::string_view url) {
    if (!Current().openUrl) {
        Log::Warning("No browser to open " + std::string(url));
        return false;
    }
    return Current().openUrl(url);
}

void AppHost::Quit() {
    if (!Current().quit) {
        Log::Info("Quit requested, with nothing to quit");
        return;
    }
    Current().quit();
}

void AppHost::Install(Handlers handlers) {
    Current() = std::move(handlers);
}

}  // namespace platform
