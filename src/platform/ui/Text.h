#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// A UTF-8 label drawn inside the object's rectangle (wrapped at its width by the
// renderer). The font size is in canvas units and grows with the object's scale; the
// suit glyphs are written "\u2660" "\u2665" "\u2666" "\u2663".
class Text : public Graphic {
public:
    static constexpr float kDefaultFontSize = 36.0f;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

private:
    std::string _text;
    float _fontSize = kDefaultFontSize;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _bold = false;
};

}  // namespace platform
