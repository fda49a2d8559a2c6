#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "rules/ITextFlyouts.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

class TextFlyoutContainer;

// Shows short texts by style: each style goes to the container that registered it last.
// One instance: a second one logs "TextFlyoutManager recreation attempt - Destroying New"
// and destroys its object.
class TextFlyoutManager : public Manager, public ITextFlyouts {
public:
    static inline Utility::ConditionalDebug DEBUG_TEXTFLYOUT{false, "Text Flyout"};

    static constexpr std::string_view baseStyle = "base";
    static constexpr std::string_view roundInfo = "roundInfo";
    static constexpr std::string_view outOfTime = "outOfTime";
    static constexpr std::string_view scoreIncrementRank = "scoreIncrementRank";

    // The registered manager, or null (callers check).
    static TextFlyoutManager* Instance();

    // In the base style, where its template places it.
    void RequestTextFlyout(std::string_view msg);
    // Ignored when no container supports the style.
    void RequestTextFlyout(std::string_view style, std::string_view msg,
                           std::optional<platform::Vector3> initialPosition = std::nullopt,
                           std::optional<platform::Vector3> finalPosition = std::nullopt) override;
    void RequestTextFlyout(std::string_view style, std::string_view msg, std::string_view msg2,
                           std::optional<platform::Vector3> initialPosition = std::nullopt,
                           std::optional<platform::Vector3> finalPosition = std::nullopt) override;

    // Maps every style of the container's templates to it, replacing earlier containers.
    void RegisterContainer(TextFlyoutContainer& container);
    // Drops the styles still mapped to the container.
    void UnregisterContainer(const TextFlyoutContainer& container);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Request(std::string_view style, std::string_view msg, std::optional<std::string_view> msg2,
                 std::optional<platform::Vector3> initialPosition,
                 std::optional<platform::Vector3> finalPosition);

    std::map<std::string, platform::ObjectRef<TextFlyoutContainer>, std::less<>>
        _styleToContainerMap;
};
