#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace platform {
class Image;
class Text;
class VideoPlayer;
}  // namespace platform

// A banner on screen. Its layout (a template the menu supplies, or a built-in one) sets
// the parts it has; the builder fills them from the campaign. Show and Hide move it in
// and out; a click on its button reports a tap to the cross-promotion manager.
class xPromoCampaign : public platform::Component {
public:
    struct Parts {
        platform::Image* gameScreenshot = nullptr;
        // Shows the video's pictures.
        platform::Image* video = nullptr;
        platform::Image* gameLogo = nullptr;
        platform::Image* buttonImage = nullptr;
        platform::Image* backgroundImage = nullptr;
        platform::Text* buttonText = nullptr;
    };

    // A built-in layout's own clip in the assets folder; empty for none.
    std::string videoClipName;

    void SetParts(const Parts& parts);
    platform::Image* gameScreenshot() const { return _gameScreenshot.Get(); }
    platform::Image* video() const { return _video.Get(); }
    platform::Image* gameLogo() const { return _gameLogo.Get(); }
    platform::Image* buttonImage() const { return _buttonImage.Get(); }
    platform::Image* backgroundImage() const { return _backgroundImage.Get(); }
    platform::Text* buttonText() const { return _buttonText.Get(); }

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }
    void ButtonClick();

private:
    platform::ObjectRef<platform::Image> _gameScreenshot;
    platform::ObjectRef<platform::Image> _video;
    platform::ObjectRef<platform::Image> _gameLogo;
    platform::ObjectRef<platform::Image> _buttonImage;
    platform::ObjectRef<platform::Image> _backgroundImage;
    platform::ObjectRef<platform::Text> _buttonText;
    bool _shown = false;
};
