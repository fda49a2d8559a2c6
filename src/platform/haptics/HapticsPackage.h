#pragma once

#include "platform/haptics/HapticPattern.h"
#include "platform/haptics/HapticsBackend.h"

namespace platform {

// The game's haptics package: plays a pattern on the current backend, a built-in
// one that feels nothing until the app sets a real one or a test a NullHapticsBackend.
// Process-wide state, main thread only.
class HapticsPackage {
public:
    // Makes a backend current for the length of the scope, then puts the previous back.
    class BackendScope {
    public:
        explicit BackendScope(HapticsBackend& backend);
        ~BackendScope();
        BackendScope(const BackendScope&) = delete;
        BackendScope& operator=(const BackendScope&) = delete;

    private:
        HapticsBackend* _previous;
    };

    static void Trigger(HapticPattern pattern);

    static HapticsBackend& Backend();
    // Null puts the built-in backend back.
    static void SetBackend(HapticsBackend* backend);
};

}  // namespace platform
