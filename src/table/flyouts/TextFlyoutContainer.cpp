/*
 * Turns a text request into a running flyout: the style picks a template, the template's builder
 * makes a fresh copy under this container, and the copy is placed, numbered and started. The
 * templates stay in a holder parked outside the view, while the copies sit directly under the
 * container and so can be seen. Waking parks the holder, then registers with the manager, then
 * activates the templates; destruction withdraws the registration.
 */
#include "table/flyouts/TextFlyoutContainer.h"

#include <cstdio>
#include <string>

#include "platform/core/ObjectTemplate.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "services/UtilityLogging.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TwoTextFlyout.h"

using platform::Vector3;

namespace {

// Far outside any parent's rectangle: the templates stay live but are never seen.
constexpr platform::Vector2 kOffscreenAnchorMin{-100.0f, -100.0f};
// One unit from the minimum on both axes, so the holder keeps its parent's size: in a 1080-wide
// parent it spans x from -108000 to -106920.
constexpr platform::Vector2 kOffscreenAnchorMax{-99.0f, -99.0f};

std::string PositionText(Vector3 position) {
    char text[96];
    // Very large coordinates are cut off at 95 characters rather than written past the buffer.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", position.x, position.y, position.z);
    return text;
}

void LogPosition(std::string_view what, Vector3 position) {
    // Formatting happens inside the lambda, so it costs nothing unless the logger calls it.
    Utility::ConditionalDebugLog(TextFlyoutManager::DEBUG_TEXTFLYOUT,
                                 [&] { return std::string(what) + PositionText(position); });
}

}  // namespace

void TextFlyoutContainer::RequestTextFlyout(std::string_view style, std::string_view msg,
                                            std::optional<Vector3> initialPosition,
                                            std::optional<Vector3> finalPosition,
                                            std::optional<std::string_view> msg2) {
    const FlyoutObject* flyoutTemplate = FindTemplate(style);
    if (flyoutTemplate == nullptr)
        return;
    LogPosition("creating new text flyout : template pos ", flyoutTemplate->transform().position());
    LogPosition("creating new text flyout : flyout container pos ", transform().position());
    // A template built by hand, not by a builder, cannot be copied.
    if (!flyoutTemplate->objectTemplate) {
        Utility::DebugWarning("text flyout template of style " + std::string(style) +
                              " has no object template to copy");
        return;
    }
    platform::GameObject& copy =
        platform::Instantiate(flyoutTemplate->objectTemplate, gameObject());
    LogPosition("creating new text flyout : creation pos ", copy.transform().position());
    if (initialPosition) {
        // Only x and y come from the caller: a copy at depth 5 asked to start at (1, 2, 9) lands
        // at (1, 2, 5).
        const float depth = copy.transform().position().z;
        copy.transform().SetPosition({initialPosition->x, initialPosition->y, depth});
        LogPosition("moving text flyout : initial pos ", copy.transform().position());
    }
    // Counted only once a copy exists, so refused requests leave no gaps in the names.
    ++flyoutcount;
    copy.SetName("OneTextFlyout " + std::to_string(flyoutcount));

    if (msg2) {
        if (auto* twoTexts = copy.GetComponent<TwoTextFlyout>()) {
            twoTexts->StartFlyout(msg, *msg2, finalPosition);
            // Leaves here so that the copy is not started a second time below.
            return;
        }
        Utility::DebugWarning("text flyout style " + std::string(style) +
                              " has one text : second text dropped");
    }
    if (auto* flyout = copy.GetComponent<FlyoutObject>())
        flyout->StartFlyout(msg, finalPosition);
}

void TextFlyoutContainer::Awake() {
    // Parked before the templates are activated below, so that none shows on screen first.
    OffscreenTemplateHolder();
    if (TextFlyoutManager* manager = TextFlyoutManager::Instance())
        manager->RegisterContainer(*this);
    for (const auto& flyoutTemplate : supportedFlyoutTemplates) {
        if (flyoutTemplate)
            flyoutTemplate->gameObject().SetActive(true);
    }
}

void TextFlyoutContainer::OnDestroy() {
    if (TextFlyoutManager* manager = TextFlyoutManager::Instance())
        manager->UnregisterContainer(*this);
}

FlyoutObject* TextFlyoutContainer::FindTemplate(std::string_view style) const {
    for (const auto& flyoutTemplate : supportedFlyoutTemplates) {
        if (flyoutTemplate && flyoutTemplate->styleName == style)
            return flyoutTemplate.Get();
    }
    return nullptr;
}

void TextFlyoutContainer::OffscreenTemplateHolder() {
    if (!supportedFlyoutTemplateHolder)
        return;
    platform::RectTransform& holder = platform::RectTransform::Of(*supportedFlyoutTemplateHolder);
    holder.SetAnchorMin(kOffscreenAnchorMin);
    holder.SetAnchorMax(kOffscreenAnchorMax);
    const Vector3 local = holder.localPosition();
    holder.SetLocalPosition({local.x, local.y, 0.0f});
    // A zero offset leaves the anchors alone to decide where the holder lies.
    holder.SetAnchoredPosition({0.0f, 0.0f});
    LogPosition("offscreening supportedFlyoutTemplateHolder : template pos ", holder.position());
}
