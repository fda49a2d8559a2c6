#pragma once

namespace platform {
class GameObject;
}

class xPromoCampaign;

// The cross-promotion on a menu: the root under which banners appear (with the package's
// manager, download manager, video player and first-banner trigger) and the game's
// controller, across the bottom of the canvas.
namespace PromoBanner {

void Add(platform::GameObject& canvas);
// The basic banner: background, screenshot with the video over it, logo and a button.
xPromoCampaign& BuildBasicLayout(platform::GameObject& parent);

}  // namespace PromoBanner
