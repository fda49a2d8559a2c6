/*
 * Picks one rumble device at construction and sends each pattern to it. Game controllers are tried
 * first and plain haptic devices only if none of those can rumble; a device that fails its test is
 * closed before the search moves on. Device hides which of the two kinds was found and owns its
 * handle, which it must close before the subsystems are shut down.
 */
#include "platform/sdl/SdlHapticsBackend.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/haptics/HapticRumble.h"

namespace platform {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

}  // namespace

// A controller's rumble motors or a haptic device's rumble effect.
class SdlHapticsBackend::Device {
public:
    // Takes over an opened handle. Exactly one of the two pointers is set, and Rumble chooses its
    // SDL call by it.
    explicit Device(SDL_GameController* controller) : _controller(controller) {}
    explicit Device(SDL_Haptic* haptic) : _haptic(haptic) {}
    ~Device() {
        // SDL_Quit has already closed and freed every device when it ran first.
        if (SDL_WasInit(kSubsystems) != kSubsystems)
            return;
        if (_controller != nullptr)
            SDL_GameControllerClose(_controller);
        if (_haptic != nullptr)
            SDL_HapticClose(_haptic);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Rumble(const HapticRumble& rumble) {
        const auto length = static_cast<Uint32>(rumble.milliseconds);
        if (_controller != nullptr) {
            // Maps strength 0 to 1 onto the motor's 16-bit range, so 0.5 gives 32768. Both motors
            // get the same value.
            const auto motor = static_cast<Uint16>(std::lround(rumble.strength * 0xFFFF));
            SDL_GameControllerRumble(_controller, motor, motor, length);
        } else {
            SDL_HapticRumblePlay(_haptic, rumble.strength, length);
        }
    }

private:
    SDL_GameController* _controller = nullptr;
    SDL_Haptic* _haptic = nullptr;
};

SdlHapticsBackend::SdlHapticsBackend() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Info(std::string("SdlHaptics :: no haptics (") + SDL_GetError() + ")");
        return;
    }
    // Set only after a successful start, so the destructor does not quit subsystems this object
    // never started.
    _subsystemsUp = true;
    for (int index = 0; index < SDL_NumJoysticks() && _device == nullptr; ++index) {
        if (!SDL_IsGameController(index))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        if (controller == nullptr)
            continue;
        if (SDL_GameControllerHasRumble(controller) != SDL_TRUE) {
            SDL_GameControllerClose(controller);
            continue;
        }
        const char* name = SDL_GameControllerName(controller);
        _deviceName = name != nullptr ? name : "game controller";
        _device = std::make_unique<Device>(controller);
    }
    for (int index = 0; index < SDL_NumHaptics() && _device == nullptr; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic == nullptr)
            continue;
        // SDL requires the rumble effect to be initialised before SDL_HapticRumblePlay, so a
        // device that fails this step is passed over too.
        if (SDL_HapticRumbleSupported(haptic) != SDL_TRUE || SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            continue;
        }
        const char* name = SDL_HapticName(index);
        _deviceName = name != nullptr ? name : "haptic device";
        _device = std::make_unique<Device>(haptic);
    }
    Log::Info(_device != nullptr ? "SdlHaptics :: rumble on " + _deviceName
                                 : std::string("SdlHaptics :: no rumble device"));
}

SdlHapticsBackend::~SdlHapticsBackend() {
    // Has to come before the subsystems quit, because ~Device skips closing its handle once they
    // are down.
    _device.reset();
    if (_subsystemsUp)
        SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticsBackend::Trigger(HapticPattern pattern) {
    if (_device != nullptr)
        _device->Rumble(HapticRumble::For(pattern));
}

}  // namespace platform
