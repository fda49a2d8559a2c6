/*
 * Keeps text flyout requests as owned values, so a test can look at them after the calls are over.
 * Both overloads end in the same list, the shorter one passing an empty second message, and Texts
 * flattens that list for comparisons that need neither positions nor times.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Vector3.h"
#include "rules/ITextFlyouts.h"

// Flyouts as requested, with the real time of each request.
class RecordingTextFlyouts : public ITextFlyouts {
public:
    struct Flyout {
        std::string style;
        std::string msg;
        std::string msg2;
        std::optional<platform::Vector3> from;
        std::optional<platform::Vector3> to;
        float time = 0.0f;
    };

    void RequestTextFlyout(std::string_view style, std::string_view msg,
                           std::optional<platform::Vector3> initialPosition,
                           std::optional<platform::Vector3> finalPosition) override {
        RequestTextFlyout(style, msg, "", initialPosition, finalPosition);
    }

    void RequestTextFlyout(std::string_view style, std::string_view msg, std::string_view msg2,
                           std::optional<platform::Vector3> initialPosition,
                           std::optional<platform::Vector3> finalPosition) override {
        // The views may point at text that ends with the call, so they are copied into strings.
        flyouts.push_back({std::string(style), std::string(msg), std::string(msg2), initialPosition,
                           finalPosition, platform::Time::realtimeSinceStartup()});
    }

    // "style msg [msg2]" of every flyout, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // An empty second message adds no trailing space: style "gold" with message "+5" gives
        // "gold +5".
        for (const Flyout& flyout : flyouts)
            texts.push_back(flyout.style + " " + flyout.msg +
                            (flyout.msg2.empty() ? "" : " " + flyout.msg2));
        return texts;
    }

    std::vector<Flyout> flyouts;
};
