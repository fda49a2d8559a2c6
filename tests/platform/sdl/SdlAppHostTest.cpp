#include "platform/sdl/SdlAppHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/AppHost.h"
#include "support/HeadlessWindow.h"

namespace {

using SdlAppHostTest = HeadlessWindow;

// The frame loop sees the quit as it sees the window's close button.
TEST_F(SdlAppHostTest, QuitPostsSdlsQuitEvent) {
    platform::InstallSdlAppHost();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    platform::AppHost::Quit();
    SDL_Event event{};
    bool quit = false;
    while (SDL_PollEvent(&event) != 0)
        quit = quit || event.type == SDL_QUIT;
    EXPECT_TRUE(quit);
    platform::AppHost::Install({});
}

}  // namespace
