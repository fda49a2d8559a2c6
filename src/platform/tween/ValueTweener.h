#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Color.h"
#include "platform/tween/Tweener.h"

namespace platform {

// Tweens one value through a getter and a setter, from the value the getter gives when
// the delay runs out to `end`. T is float, a vector type with + - and * by a float, or
// Color (per channel).
template <class T>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    static T Interpolate(T from, T to, float t) {
        if constexpr (std::is_same_v<T, Color>) {
            using Channel = ValueTweener<float>;
            return {Channel::Interpolate(from.r, to.r, t), Channel::Interpolate(from.g, to.g, t),
                    Channel::Interpolate(from.b, to.b, t), Channel::Interpolate(from.a, to.a, t)};
        } else {
            return from + (to - from) * t;
        }
    }

protected:
    // Where the tween goes from a start value; rotations adjust it.
    virtual T EndFrom(T) const { return _end; }

    void Begin() override {
        _from = _getter();
        _to = EndFrom(_from);
    }

    void Render(float progress, bool) override {
        if (progress >= 1.0f) {
            _setter(_to);
            return;
        }
        _setter(Interpolate(_from, _to, EaseValue(ease, progress)));
    }

    T end() const { return _end; }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _from{};
    T _to{};
};

}  // namespace platform
