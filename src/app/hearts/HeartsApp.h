#pragma once

#include <memory>
#include <string>

#include "app/hearts/AppMatchRun.h"
#include "app/hearts/HeartsArguments.h"
#include "platform/sdl/SpriteRegistry.h"
#include "services/settings/CardFaceOptions.h"

namespace platform {
class Application;
class DrawListRenderer;
class ImGuiOverlay;
class Painter;
class SdlInput;
class SdlVideoScreen;
class SdlWindow;
class SvgSprites;
class TextCache;
}  // namespace platform

// The hearts program: the window (hidden when headless), the card and medal art and the
// pictures loaded from the assets, drawing the interface and feeding it the pointer, the
// splash clip's pictures, and the frame loop around the launch or the match at the table
// (AppMatchRun). In builds with debug options
// the debug menu is drawn over it all (F1 shows and leaves it).
class HeartsApp {
public:
    explicit HeartsApp(HeartsArguments arguments);
    ~HeartsApp();
    HeartsApp(const HeartsApp&) = delete;
    HeartsApp& operator=(const HeartsApp&) = delete;

    // Before Start: headless frames are drawn as the window's are, so a benchmark can
    // time them.
    void DrawHeadlessFrames() { _drawHeadlessFrames = true; }
    // Opens the window, draws the art and starts the launch or the match. False, with an
    // error logged, when there is no window, no art or no match.
    bool Start();
    // One frame of `dt` seconds (after a successful Start): events in, the frame loop, a
    // drawing when the picture changed. False once the window was closed.
    bool Step(float dt);
    // The whole run: paced frames until the player quits, or the headless frames and
    // the screenshot. The process's exit code.
    int Run();
    // The current picture as a PNG.
    bool Screenshot(const std::string& path);
    // The last Step drew a frame.
    bool drewLastFrame() const { return _drewLastFrame; }
    // The autoplayed match has ended (and its report, if asked for, is written).
    bool autoplayFinished() const;

private:
    // Paints the card and medal art at the size they are shown at, when that or the card
    // face options changed (or the art was lost), and draws the loaded pictures again.
    bool PaintArtForScreen();
    // The debug menu's layer over the game, and its first go at every event.
    void OpenDebugOverlay();
    int RunWindowed();
    int RunHeadless();

    HeartsArguments _arguments;
    std::unique_ptr<platform::SdlWindow> _window;
    std::unique_ptr<platform::TextCache> _texts;
    platform::SpriteRegistry _sprites;
    std::unique_ptr<platform::Painter> _painter;
    std::unique_ptr<platform::DrawListRenderer> _renderer;
    std::unique_ptr<platform::SvgSprites> _svgSprites;
    std::unique_ptr<platform::SdlInput> _input;
    // The debug menu's layer, in builds with debug options.
    std::unique_ptr<platform::ImGuiOverlay> _overlay;
    std::unique_ptr<platform::SdlVideoScreen> _videoScreen;
    // Its tournament service outlives the scenes that ask it for the match's rules.
    std::unique_ptr<AppMatchRun> _match;
    // Last, so the scenes go before what draws them.
    std::unique_ptr<platform::Application> _application;
    int _artPixelWidth = 0;
    CardFaceOptions _artFaces;
    bool _quit = false;
    bool _drewLastFrame = false;
    bool _drawHeadlessFrames = false;
};
