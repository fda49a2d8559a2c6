/*
 * Collects requests to hold back touches and turns them into one on/off state for the touch
 * catcher once per frame. Requests only change stored state: the named counts, a wall-clock end
 * and the frame time remaining. Update combines the three, and one of them is enough to block.
 * IsBlockActive reads the catcher itself, so it reports the last update's outcome and not a
 * request made since.
 */
#include "services/InputBlockManager.h"

#include <array>
#include <charconv>
#include <chrono>

#include "platform/core/Time.h"
#include "services/ManagerInstance.h"

namespace {

using Registry = ManagerInstance<InputBlockManager>;

const Utility::ConditionalDebug& Debug() {
    return InputBlockManager::DEBUG_INPUTBLOCKMANAGER;
}

// The shortest text that reads back as the same float: "0.5", "2".
std::string SecondsText(float seconds) {
    // to_chars writes no terminating null, so the string is built from the range it filled. 32
    // characters hold the shortest form of every float.
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), seconds);
    return std::string(buffer.data(), result.ptr);
}

// "<operation> '<key>' --> <outcome>"
std::string BlockLine(std::string_view operation, std::string_view key, std::string_view outcome) {
    return std::string(operation) + " '" + std::string(key) + "' --> " + std::string(outcome);
}

}  // namespace

InputBlockManager* InputBlockManager::Instance() {
    return Registry::Get();
}

bool InputBlockManager::IsBlockActive() {
    const InputBlockManager* manager = Instance();
    return manager != nullptr && manager->blockingObject && manager->blockingObject->activeSelf();
}

void InputBlockManager::Awake() {
    // A rejected newcomer must stop here: going on would switch off its blockingObject, even if
    // the registered manager were using the same one.
    if (!Registry::Claim(*this, {"InputBlockManager recreation attempt"}))
        return;
    RemoveAllInputBlocks();
    if (blockingObject)
        blockingObject->SetActive(false);
}

void InputBlockManager::OnDestroy() {
    Registry::Release(*this);
}

void InputBlockManager::AddInputBlock(std::string_view key) {
    // try_emplace leaves an existing count alone and starts a new key at 0. Adding a key twice
    // gives 1, then 2, and it then takes two removals to lift the block.
    const auto entry = _activeBlocks.try_emplace(std::string(key), 0).first;
    ++entry->second;
    Utility::ConditionalDebugLog(
        Debug(), [&] { return BlockLine("AddInputBlock", key, std::to_string(entry->second)); });
}

void InputBlockManager::RemoveInputBlock(std::string_view key) {
    const auto entry = _activeBlocks.find(key);
    if (entry == _activeBlocks.end()) {
        Utility::ConditionalDebugLog(
            Debug(), [&] { return BlockLine("RemoveInputBlock", key, "NONE FOUND"); });
        return;
    }
    const int count = --entry->second;
    Utility::ConditionalDebugLog(
        Debug(), [&] { return BlockLine("RemoveInputBlock", key, std::to_string(count)); });
    // The entry has to go at zero, because Update tests only whether the map is empty; a key left
    // with a count of 0 would block for good.
    if (count <= 0)
        _activeBlocks.erase(entry);
}

void InputBlockManager::RemoveAllInputBlocks() {
    Utility::ConditionalDebugLog(Debug(), "RemoveAllInputBlocks");
    _activeBlocks.clear();
    _blockUntilThisRealWorldTime = {};
    _blockUntilThisInGameTime = 0.0f;
}

void InputBlockManager::BlockForRealWorldTime(float seconds) {
    BlockForRealWorldTime(std::chrono::duration_cast<Utility_Timers::TimeSpan>(
        std::chrono::duration<float>(seconds)));
}

void InputBlockManager::BlockForRealWorldTime(Utility_Timers::TimeSpan span) {
    // The line names the frame-time block, as it always has: log readers search for it.
    Utility::ConditionalDebugLog(
        Debug(), [&] { return "BlockForInGameTime : " + Utility_Timers::TimeSpanToText(span); });
    // With 5 seconds requested and another 2 requested one second later, the ends are 5 and 3
    // seconds from the start, so the first stays.
    const Utility_Timers::DateTime end = Utility_Timers::TimeNow() + span;
    if (end > _blockUntilThisRealWorldTime)
        _blockUntilThisRealWorldTime = end;
}

void InputBlockManager::BlockForInGameTime(float seconds) {
    Utility::ConditionalDebugLog(Debug(),
                                 [&] { return "BlockForInGameTime : " + SecondsText(seconds); });
    // This holds time remaining, not an end: with 0.3 left, a request for 0.2 changes nothing and
    // one for 0.5 raises it to 0.5.
    if (seconds > _blockUntilThisInGameTime)
        _blockUntilThisInGameTime = seconds;
}

void InputBlockManager::Update() {
    bool blocked = !_activeBlocks.empty();
    if (_blockUntilThisRealWorldTime != Utility_Timers::DateTime{}) {
        if (Utility_Timers::TimeNow() <= _blockUntilThisRealWorldTime)
            blocked = true;
        else
            _blockUntilThisRealWorldTime = {};
    }
    // The frame in which the block runs out is still blocked.
    if (_blockUntilThisInGameTime > 0.0f) {
        // May drop below zero, which counts as no block. A block of 0.05 with frames of 0.02
        // covers three updates (0.05, 0.03 and 0.01 on entry) and leaves -0.01.
        _blockUntilThisInGameTime -= platform::Time::deltaTime();
        blocked = true;
    }
    if (blockingObject)
        blockingObject->SetActive(blocked);
}
