/*
 * Runs the hearts program from opening the window to the exit code. Start builds the drawing
 * objects, paints the art, hooks drawing into the application's Render phase and then begins the
 * match. Each Step polls the window, repaints art that no longer fits, passes on focus changes,
 * ticks the application and lets the match act on the finished frame. Run repeats Step, paced by
 * the clock in a window or by a fixed step when headless. The sprite registry is shared by the
 * painted art, the loaded pictures, the renderer and the video screen.
 */
#include "app/hearts/HeartsApp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/hearts/CardArt.h"
#include "app/hearts/EffectArt.h"
#include "app/hearts/MedalArt.h"
#include "app/hearts/SeatArt.h"
#include "app/hearts/TutorialArt.h"
#include "app/scenes/MedalSprites.h"
#include "app/scenes/TableLayout.h"
#include "debug/DebugMenuTop.h"
#include "debug/DebugMenuView.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/ImGuiOverlay.h"
#include "platform/sdl/InstallSdlAudioAndHaptics.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlAppHost.h"
#include "platform/sdl/SdlClock.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlVideoScreen.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SvgSprites.h"
#include "platform/sdl/TextCache.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/EventSystem.h"
#include "services/GlobalSettings.h"
#include "services/SoundLibrary.h"
#include "services/SoundNames.h"
#include "services/settings/CardFaceSettings.h"

namespace {

// Around the table, and in the letterbox bars.
constexpr platform::Color kBackground{0.02f, 0.10f, 0.06f, 1.0f};

// Rounds to the nearest pixel, with a floor of 1 so that a tiny window still gets a picture to
// paint.
int PixelsFor(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

HeartsApp::HeartsApp(HeartsArguments arguments) : _arguments(std::move(arguments)) {}

HeartsApp::~HeartsApp() {
    // Start can fail before there is an application, and then audio was never installed. Audio is
    // shut down while the application it was installed on still exists.
    if (_application != nullptr)
        platform::ShutdownSdlAudioAndHaptics();
    _application.reset();
}

bool HeartsApp::Start() {
    _window = platform::SdlWindow::Open(
        {"Hearts", _arguments.width, _arguments.height, _arguments.headless});
    if (_window == nullptr)
        return false;
    _texts = std::make_unique<platform::TextCache>(_window->renderer());
    _painter = std::make_unique<platform::Painter>(_window->renderer(), *_texts);
    _renderer = std::make_unique<platform::DrawListRenderer>(*_window, _sprites, *_texts);
    _renderer->SetBackground(kBackground);
    _input = std::make_unique<platform::SdlInput>(*_window);
    // Has to exist before the art is painted, because PaintArtForScreen ends by refreshing it.
    _svgSprites = std::make_unique<platform::SvgSprites>(_window->renderer(), _sprites);
    platform::SpriteFiles::Install(_svgSprites.get());
    if (!PaintArtForScreen())
        return false;
    // Comes before the frame hooks are added: whether _overlay is set decides if the menu gets
    // one.
    if (GlobalSettings::ALLOW_DEBUG_OPTIONS)
        OpenDebugOverlay();

    _application = std::make_unique<platform::Application>();
    // Sound is a bonus: without a device the game runs silent.
    SoundNames::RegisterWithAudioPackage();
    platform::InstallSdlAudioAndHaptics(*_application, SoundLibrary::Clips());
    // The menu's frame runs headless too: its changes are the run's, drawn or not.
    if (_overlay != nullptr)
        _application->AddFrameHook(platform::FramePhase::Render,
                                   [this] { _overlay->BuildFrame(); });
    // Headless runs draw only the screenshot: the frames in between show nobody anything.
    if (!_arguments.headless || _drawHeadlessFrames) {
        // _drawHeadlessFrames is read just this once, so setting it after Start changes nothing.
        // Without this hook _drewLastFrame stays false.
        _application->AddFrameHook(platform::FramePhase::Render, [this] {
            _drewLastFrame = _renderer->Render(platform::BuildDrawList());
        });
    }
    // Links open in the desktop's browser; the pre-lobby menu's back key quits as the
    // window's close button does.
    platform::InstallSdlAppHost();
    _videoScreen = std::make_unique<platform::SdlVideoScreen>(_window->renderer(), _sprites);
    platform::VideoScreen::Install(_videoScreen.get());
    _match = std::make_unique<AppMatchRun>(_arguments);
    return _match->Begin();
}

void HeartsApp::OpenDebugOverlay() {
    _overlay = std::make_unique<platform::ImGuiOverlay>(
        *_window,
        platform::ImGuiOverlay::Content{DebugMenuTop::IsMenuShown,
                                        [] {
                                            if (DebugMenuTop* menu = DebugMenuTop::instance)
                                                DebugMenuView::Draw(*menu);
                                        },
                                        DebugMenuTop::ToggleMenu});
    _renderer->SetOverlay(_overlay.get());
    // The filter sees events inside SdlInput, and its return value tells whether the menu took the
    // event. It holds a plain pointer; the overlay remains owned by this class.
    _input->SetEventFilter(
        [overlay = _overlay.get()](const SDL_Event& event) { return overlay->TakeEvent(event); });
}

bool HeartsApp::PaintArtForScreen() {
    const float scale = platform::CameraView::ForScreen().scale;
    const int pixelWidth = PixelsFor(TableLayout::kCardSize.x, scale);
    const CardFaceOptions faces = CardFaceSettings::Current();
    // The card width stands for the screen's scale, so the other art is repainted only when the
    // card's rounded width or the face options change.
    if (pixelWidth == _artPixelWidth && faces == _artFaces)
        return true;
    const int expected = CardArt::kSpriteCount;
    // One medal picture for each place and one more.
    const int medals = static_cast<int>(MedalSprites::kPlaces.size()) + 1;
    // The first count that falls short ends the chain, and the art after it is not painted.
    if (CardArt::PaintAll(*_painter, _sprites, pixelWidth, faces) != expected ||
        MedalArt::PaintAll(*_painter, _sprites, PixelsFor(MedalSprites::kShownSize, scale)) !=
            medals ||
        SeatArt::PaintAll(*_painter, _sprites, PixelsFor(TableLayout::kSeatArtSize, scale)) !=
            SeatArt::kSpriteCount ||
        EffectArt::PaintAll(*_painter, _sprites, PixelsFor(EffectArt::kShownSize, scale)) !=
            EffectArt::kSpriteCount ||
        TutorialArt::PaintAll(*_painter, _sprites, PixelsFor(TutorialArt::kShownWidth, scale),
                              PixelsFor(TutorialArt::kArrowShownWidth, scale)) !=
            TutorialArt::kSpriteCount) {
        platform::Log::Error("The card art could not be drawn");
        return false;
    }
    // The locations' and characters' pictures loaded so far.
    _svgSprites->Refresh();
    // Noted only after everything was painted: after a failure the old values stay, so a size or
    // option that still differs is tried again at the next call.
    _artPixelWidth = pixelWidth;
    _artFaces = faces;
    return true;
}

bool HeartsApp::Step(float dt) {
    platform::EventSystem& events = platform::EventSystem::Current();
    const platform::WindowEvents window = _input->Poll(events.input());
    if (window.quit)
        _quit = true;
    if (window.texturesLost) {
        _texts->Clear();
        // PixelsFor gives at least 1, so a width of 0 matches no screen and makes the next
        // PaintArtForScreen paint everything again.
        _artPixelWidth = 0;
    }
    // A settings screen changed how the faces look.
    if (window.redraw || CardFaceSettings::Current() != _artFaces) {
        // May return at once when size and options are unchanged; the renderer is invalidated all
        // the same, as a redraw was asked for.
        PaintArtForScreen();
        _renderer->Invalidate();
    }
    // Leaving the window stands for a phone's app losing focus or going to the background.
    if (window.focus)
        _application->SendApplicationFocus(*window.focus);
    // Like the focus, this is empty when nothing changed in this poll, and otherwise holds the new
    // state. Both are sent before the tick, so the frame already runs with them.
    if (window.background)
        _application->SendApplicationPause(*window.background);
    _application->Tick(dt);
    // The back key is the managers': it reaches the match's responders.
    _match->AfterFrame();
    return !_quit;
}

bool HeartsApp::Screenshot(const std::string& path) {
    // Render can decide that nothing needs drawing, so Redraw follows to put the current picture
    // in place before it is read back.
    _renderer->Render(platform::BuildDrawList());
    _renderer->Redraw();
    return _window->Screenshot(path);
}

int HeartsApp::Run() {
    if (!Start())
        return 1;
    int status = _arguments.headless ? RunHeadless() : RunWindowed();
    // A report that could not be written fails the run even when the frames and the screenshot
    // went well.
    if (_match->ReportFailed())
        status = 1;
    // Stored preferences (the volumes among them) reach the disk only here.
    platform::PlayerPrefs::Save();
    return status;
}

bool HeartsApp::autoplayFinished() const {
    return _match->AutoplayFinished();
}

int HeartsApp::RunHeadless() {
    // Checked before each step, so a finished match gets no further frame. With the defaults, 120
    // frames of 1/60 second make two seconds of game time, however long they take to compute.
    for (int frame = 0; frame < _arguments.frames && !autoplayFinished(); ++frame) {
        if (!Step(_arguments.dt))
            break;
    }
    if (_arguments.screenshot.empty())
        return 0;
    return Screenshot(_arguments.screenshot) ? 0 : 1;
}

int HeartsApp::RunWindowed() {
    platform::FramePacer pacer;
    while (Step(pacer.BeginFrame(platform::SdlClock::Now()))) {
        // The pacer learns whether this frame drew and whether tweens still run before it is asked
        // how long to wait. Running tweens count as activity even if the frame itself drew
        // nothing.
        pacer.EndFrame(_drewLastFrame, platform::Tweens::PlayingCount() > 0);
        const double wait = pacer.WaitSeconds(platform::SdlClock::Now());
        // A still table waits for the player, not for the next frame.
        if (pacer.idle())
            _input->WaitForEvent(wait);
        else
            platform::SdlClock::Sleep(wait);
    }
    return 0;
}
