#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Manager.h"
#include "services/UtilityLogging.h"

// Answers true when it handled the back key.
using AndroidBackResponderDelegate = std::function<bool()>;

// Turns the back key (Escape on the desktop) into a call on a stack of named responders.
// Each frame the key went down, while handling runs and input is not blocked:
// - responders are called from the top down until one answers true;
// - screens push a responder when they open and pop it, by the same id, when they close;
// - a pop that does not match the top stops handling until ResetHandler().
class AndroidBackManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_BACK_MANAGER{false, "Android Back Manager"};

    // The registered manager, or null until it has started (callers check).
    static AndroidBackManager* Instance();

    void PushResponder(std::string_view id, AndroidBackResponderDelegate responder);
    void PopResponder(std::string_view id);
    void StopHandler();
    // Empties the stack and turns handling back on.
    void ResetHandler();

    bool handlerRunning() const { return _handlerRunning; }
    // The responders' ids, top first.
    const std::vector<std::string>& handlerIDStack() const { return _handlerIDStack; }

protected:
    void Awake() override;
    void Start() override;
    // Runs after the Input phase, so this frame's back key is known.
    void Update() override;
    void OnDestroy() override;

private:
    void HandleBack();

    // Top first, parallel to _handlerIDStack.
    std::vector<AndroidBackResponderDelegate> _handlerStack;
    std::vector<std::string> _handlerIDStack;
    bool _handlerRunning = false;
};
