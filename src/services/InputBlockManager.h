#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"
#include "services/Utility_Timers.h"

// Keeps the player's touches off the game during transitions: while any block holds, a
// full-screen touch catcher is up. A block is a named count (AddInputBlock and
// RemoveInputBlock in pairs), a wall-clock span or a span of frame time. The catcher
// changes only in the frame update, so a block added during a frame takes effect from
// the next update.
class InputBlockManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_INPUTBLOCKMANAGER{true, "InputBlockManager"};

    // Set by the scene before the manager wakes: a full-screen object whose image is a
    // raycast target.
    platform::ObjectRef<platform::GameObject> blockingObject;

    // The registered manager, or null (callers check).
    static InputBlockManager* Instance();
    // The touch catcher is up; false without a manager.
    static bool IsBlockActive();

    void AddInputBlock(std::string_view key);
    // A key that is not held is logged and ignored.
    void RemoveInputBlock(std::string_view key);
    void RemoveAllInputBlocks();
    // Blocks until now + span of wall-clock time, unless a later end is set already.
    void BlockForRealWorldTime(float seconds);
    void BlockForRealWorldTime(Utility_Timers::TimeSpan span);
    // Blocks for that much frame time, unless more remains already.
    void BlockForInGameTime(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::map<std::string, int, std::less<>> _activeBlocks;
    // The zero date-time means none.
    Utility_Timers::DateTime _blockUntilThisRealWorldTime{};
    float _blockUntilThisInGameTime = 0.0f;
};
