/*
 * Sends each trigger to one process-wide backend, or to a silent built-in one while none is set.
 * The pointer is not owned, so a backend must outlive its time as the current one.
 */
#include "platform/haptics/HapticsPackage.h"

namespace platform {

namespace {

HapticsBackend*& CurrentBackend() {
    static HapticsBackend* backend = nullptr;
    return backend;
}

// Until a backend is set: feels nothing and keeps nothing.
class SilentHapticsBackend : public HapticsBackend {
public:
    void Trigger(HapticPattern) override {}
};

HapticsBackend& BuiltInBackend() {
    static SilentHapticsBackend backend;
    return backend;
}

}  // namespace

// The previous backend is saved before the new one is set, so nested scopes restore correctly when
// they end in reverse order.
HapticsPackage::BackendScope::BackendScope(HapticsBackend& backend) : _previous(CurrentBackend()) {
    SetBackend(&backend);
}

HapticsPackage::BackendScope::~BackendScope() {
    SetBackend(_previous);
}

void HapticsPackage::Trigger(HapticPattern pattern) {
    Backend().Trigger(pattern);
}

HapticsBackend& HapticsPackage::Backend() {
    HapticsBackend* backend = CurrentBackend();
    return backend != nullptr ? *backend : BuiltInBackend();
}

void HapticsPackage::SetBackend(HapticsBackend* backend) {
    CurrentBackend() = backend;
}

}  // namespace platform
