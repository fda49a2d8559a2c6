/*
 * Routes text requests to containers through a map from style to container. Containers fill the
 * map as they wake and withdraw from it as they are destroyed; the public request forms funnel
 * into one lookup, which hands over to the container found. The instance itself is claimed on
 * waking and released on destruction.
 */
#include "table/flyouts/TextFlyoutManager.h"

#include <map>

#include "services/ManagerInstance.h"
#include "table/flyouts/TextFlyoutContainer.h"

namespace {

using Registry = ManagerInstance<TextFlyoutManager>;

}  // namespace

TextFlyoutManager* TextFlyoutManager::Instance() {
    return Registry::Get();
}

void TextFlyoutManager::RequestTextFlyout(std::string_view msg) {
    Request(baseStyle, msg, std::nullopt, std::nullopt, std::nullopt);
}

void TextFlyoutManager::RequestTextFlyout(std::string_view style, std::string_view msg,
                                          std::optional<platform::Vector3> initialPosition,
                                          std::optional<platform::Vector3> finalPosition) {
    Request(style, msg, std::nullopt, initialPosition, finalPosition);
}

void TextFlyoutManager::RequestTextFlyout(std::string_view style, std::string_view msg,
                                          std::string_view msg2,
                                          std::optional<platform::Vector3> initialPosition,
                                          std::optional<platform::Vector3> finalPosition) {
    Request(style, msg, msg2, initialPosition, finalPosition);
}

// If A and then B offer "base", B serves it; once B withdraws, the style has no container, as A is
// not put back.
void TextFlyoutManager::RegisterContainer(TextFlyoutContainer& container) {
    for (const auto& flyoutTemplate : container.supportedFlyoutTemplates) {
        if (flyoutTemplate)
            _styleToContainerMap[flyoutTemplate->styleName] = &container;
    }
}

void TextFlyoutManager::UnregisterContainer(const TextFlyoutContainer& container) {
    // Only the styles it still holds: a later container may have taken the others over.
    std::erase_if(_styleToContainerMap,
                  [&](const auto& entry) { return entry.second.Get() == &container; });
}

void TextFlyoutManager::Awake() {
    Registry::Claim(*this, {"TextFlyoutManager recreation attempt - Destroying New"});
}

void TextFlyoutManager::OnDestroy() {
    Registry::Release(*this);
}

void TextFlyoutManager::Request(std::string_view style, std::string_view msg,
                                std::optional<std::string_view> msg2,
                                std::optional<platform::Vector3> initialPosition,
                                std::optional<platform::Vector3> finalPosition) {
    // The map's transparent comparison looks the view up without building a string.
    const auto entry = _styleToContainerMap.find(style);
    if (entry == _styleToContainerMap.end())
        return;
    // Dereferenced without a null check, so a container must withdraw before it goes away. The
    // second text moves to the last argument here.
    entry->second->RequestTextFlyout(style, msg, initialPosition, finalPosition, msg2);
}
