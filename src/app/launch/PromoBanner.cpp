/*
 * Builds the objects for cross-promotion banners in code. Add puts a root with the promotion
 * components on a canvas and gives the manager BuildBasicLayout as its layout function. Each call
 * of that function makes one banner under the given parent, hands the banner's parts to a new
 * campaign and returns the campaign hidden.
 */
#include "app/launch/PromoBanner.h"

#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "platform/video/VideoPlayer.h"
#include "xpromo/xPromoCampaign.h"
#include "xpromo/xPromoController.h"
#include "xpromo/xPromoDownloadManager.h"
#include "xpromo/xPromoManager.h"
#include "xpromo/xPromoRoot.h"

using platform::GameObject;
using platform::Vector2;

namespace {

namespace BannerLayout {
// Below the menu's lowest button.
constexpr Vector2 kBottom{0.5f, 0.0f};
// The centre of the banner, measured from the bottom centre of its parent: with a height of 360 it
// reaches from 30 to 390 above the edge.
constexpr Vector2 kPosition{0.0f, 210.0f};
constexpr Vector2 kSize{1040.0f, 360.0f};
// The parts are placed from the banner's centre, whose half width is 520. Across, the picture
// takes -500 to -180, the logo -130 to 170 and the button 195 to 495, so a change to one size or
// position has to keep these gaps.
constexpr Vector2 kPicturePosition{-340.0f, 0.0f};
constexpr Vector2 kPictureSize{320.0f, 320.0f};
constexpr Vector2 kLogoPosition{20.0f, 40.0f};
constexpr Vector2 kLogoSize{300.0f, 220.0f};
constexpr Vector2 kButtonPosition{345.0f, -70.0f};
constexpr Vector2 kButtonSize{300.0f, 140.0f};
constexpr platform::Color kBase{0.08f, 0.08f, 0.10f, 0.92f};
}  // namespace BannerLayout

using namespace BannerLayout;

platform::Image& AddPicture(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = platform::CreateUiObject(parent, std::move(name));
    SceneUi::Place(object, SceneUi::kCentre, position, size);
    return object.AddComponent<platform::Image>();
}

}  // namespace

namespace PromoBanner {

void Add(GameObject& canvas) {
    GameObject& root = platform::CreateUiObject(canvas, "xPromo");
    SceneUi::Stretch(root);
    root.AddComponent<xPromoDownloadManager>();
    root.AddComponent<platform::VideoPlayer>();
    // The layout function is set before the root and the controller are added, so neither can meet
    // a manager without one.
    root.AddComponent<xPromoManager>().basicLayout = BuildBasicLayout;
    root.AddComponent<xPromoRoot>();
    root.AddComponent<xPromoController>();
}

xPromoCampaign& BuildBasicLayout(GameObject& parent) {
    platform::Image& base = SceneUi::AddPanel(parent, "Banner", kBase, true);
    GameObject& banner = base.gameObject();
    SceneUi::Place(banner, kBottom, kPosition, kSize);
    auto& campaign = banner.AddComponent<xPromoCampaign>();

    // The order of creation decides what covers what: the background comes first, and the video
    // comes after the screenshot because both have the same place and size.
    platform::Image& background = SceneUi::AddPanel(banner, "Background", platform::Color{});
    SceneUi::Stretch(background.gameObject());
    platform::Image& screenshot = AddPicture(banner, "Screenshot", kPicturePosition, kPictureSize);
    platform::Image& video = AddPicture(banner, "Video", kPicturePosition, kPictureSize);
    platform::Image& logo = AddPicture(banner, "Logo", kLogoPosition, kLogoSize);
    // The handler refers to the campaign directly; that component sits on the button's own parent,
    // so the two belong to the same tree of objects.
    platform::Button& button = SceneUi::AddButton(banner, "Button", "", SceneUi::kButton,
                                                  [&campaign] { campaign.ButtonClick(); });
    SceneUi::Place(button.gameObject(), SceneUi::kCentre, kButtonPosition, kButtonSize);

    // The button keeps its own colour: its image would hide the whole button (and its
    // label) for a campaign without a button picture.
    campaign.SetParts({&screenshot, &video, &logo, nullptr, &background,
                       button.gameObject().GetComponentInChildren<platform::Text>()});
    campaign.Hide();
    return campaign;
}

}  // namespace PromoBanner
