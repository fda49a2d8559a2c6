/*
 * Offers a back key press to the open screens, newest first, until one takes it. Update polls the
 * key and calls HandleBack, which drops the press while input is blocked or a fade runs, and
 * otherwise walks the responders. PushResponder and PopResponder keep two parallel vectors with
 * the top at index 0. A wrong pop clears the running flag, which Update checks, and ResetHandler
 * sets it again.
 */
#include "services/AndroidBackManager.h"

#include "platform/ui/EventSystem.h"
#include "services/FullscreenFadeManager.h"
#include "services/InputBlockManager.h"
#include "services/ManagerInstance.h"

namespace {

using Registry = ManagerInstance<AndroidBackManager>;

const Utility::ConditionalDebug& Debug() {
    return AndroidBackManager::DEBUG_BACK_MANAGER;
}

}  // namespace

AndroidBackManager* AndroidBackManager::Instance() {
    return Registry::Get();
}

void AndroidBackManager::Awake() {
    _handlerRunning = true;
    // Made now, so its input step already runs in the first frame this manager updates.
    platform::EventSystem::Current();
}

void AndroidBackManager::Start() {
    Registry::Claim(*this, {"AndroidBackManager recreation attempt", false});
}

void AndroidBackManager::OnDestroy() {
    Registry::Release(*this);
}

void AndroidBackManager::Update() {
    if (_handlerRunning && platform::EventSystem::Current().backKeyWentDown())
        HandleBack();
}

void AndroidBackManager::HandleBack() {
    const bool blocked = InputBlockManager::IsBlockActive();
    Utility::ConditionalDebugLog(Debug(), [&] {
        std::string line = "Android Back requested... (running:";
        line += Utility::BoolText(_handlerRunning);
        line += "), (blocked:";
        line += Utility::BoolText(blocked);
        line += ")";
        return line;
    });
    // A press during a fade would act on a screen that is on its way in or out.
    const FullscreenFadeManager* fades = FullscreenFadeManager::Instance();
    if (blocked || (fades != nullptr && fades->IsFading()))
        return;
    // Copies: a responder usually closes its screen, which pops it from the stacks.
    const std::vector<AndroidBackResponderDelegate> responders = _handlerStack;
    const std::vector<std::string> ids = _handlerIDStack;
    // The walk uses the copies throughout, so a responder popped by an earlier one that answered
    // false is still called. An empty delegate is passed over.
    for (std::size_t i = 0; i < responders.size(); ++i) {
        Utility::ConditionalDebugLog(Debug(), [&] { return "  try handler : " + ids[i]; });
        if (responders[i] && responders[i]())
            return;
    }
}

void AndroidBackManager::PushResponder(std::string_view id,
                                       AndroidBackResponderDelegate responder) {
    Utility::ConditionalDebugLog(Debug(), [&] { return "PushResponder : " + std::string(id); });
    // Front inserts keep index 0 the top, and both vectors must change together because HandleBack
    // pairs them by index.
    _handlerStack.insert(_handlerStack.begin(), std::move(responder));
    _handlerIDStack.insert(_handlerIDStack.begin(), std::string(id));
}

void AndroidBackManager::PopResponder(std::string_view id) {
    Utility::ConditionalDebugLog(Debug(), [&] { return "PopResponder : " + std::string(id); });
    if (_handlerIDStack.empty()) {
        StopHandler();
        Utility::DebugWarning("PopResponder violated stack");
        return;
    }
    // Screens must pop in reverse order of pushing. With "b" pushed over "a", popping "a" removes
    // nothing and stops handling.
    if (_handlerIDStack.front() != id) {
        Utility::DebugWarning("PopResponder violated nesting order");
        StopHandler();
        return;
    }
    _handlerStack.erase(_handlerStack.begin());
    _handlerIDStack.erase(_handlerIDStack.begin());
    Utility::ConditionalDebugLog(Debug(), [&] {
        return "PopResponder --> new top : " +
               (_handlerIDStack.empty() ? std::string("(empty)") : _handlerIDStack.front());
    });
}

// Leaves the stacks as they are; pushes and matching pops go on working while handling is stopped.
void AndroidBackManager::StopHandler() {
    Utility::ConditionalDebugLog(Debug(), "StopHandler");
    _handlerRunning = false;
}

void AndroidBackManager::ResetHandler() {
    Utility::ConditionalDebugLog(Debug(), "ResetHandler");
    _handlerStack.clear();
    _handlerIDStack.clear();
    _handlerRunning = true;
}
