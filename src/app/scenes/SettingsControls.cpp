/*
 * Builds the box of settings from the top row down. Each row gets the component that looks after
 * its setting, and that component is handed the slider or toggle built in the row. A running row
 * count serves both as the index of the next row and, at the end, as the measure of the box's
 * height. The rows hang from the box's top edge, so they can be made before that height is known.
 */
#include "app/scenes/SettingsControls.h"

#include <array>
#include <string>
#include <string_view>

#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiObject.h"
#include "services/settings/CardFaceToggle.h"
#include "services/settings/SettingsMenu_MusicVolume.h"
#include "services/settings/SettingsMenu_Outlinks.h"
#include "services/settings/SettingsMenu_SFXVolume.h"
#include "services/settings/SettingsMenu_Vibration.h"
#include "table/tutorials/HowToPlayManager.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

namespace SettingsLayout {
constexpr float kWidth = 800.0f;
// Above the first row and below the last.
constexpr float kPadding = 36.0f;
constexpr float kRowHeight = 96.0f;
// From one row's middle to the next: with rows 96 high it leaves a gap of 20.
constexpr float kRowStep = 116.0f;
constexpr float kRowWidth = 720.0f;
// The name and the track share the row without touching: 450 + 250 of its 720 units, 20 left
// between them.
constexpr float kNameWidth = 450.0f;
constexpr float kFontSize = 48.0f;
constexpr Vector2 kTrackSize{250.0f, 28.0f};
constexpr Vector2 kHandleSize{56.0f, 72.0f};
constexpr float kBoxSize = 84.0f;
constexpr float kBoxInset = 14.0f;
// Each column's middle lies this far from the box's: with buttons 350 wide the gap between them is
// 20, and their outer edges lie 360 out, level with the rows' ends.
constexpr float kLinkColumnX = 185.0f;
constexpr Vector2 kLinkSize{350.0f, 96.0f};
constexpr float kLinkFontSize = 36.0f;
// The box is dark so that the card face options' cream rows read on it.
constexpr platform::Color kBox{0.07f, 0.17f, 0.11f, 1.0f};
constexpr platform::Color kTrack{0.02f, 0.08f, 0.05f, 1.0f};
}  // namespace SettingsLayout

using namespace SettingsLayout;

// A row of the box, the `index`-th from the top, filling the row width.
GameObject& AddRow(GameObject& box, std::string name, int index) {
    GameObject& row = platform::CreateUiObject(box, std::move(name));
    // The position is that of the row's middle, below the box's top edge: -84 for row 0, -200 for
    // row 1.
    SceneUi::Place(row, {0.5f, 1.0f},
                   {0.0f, -kPadding - kRowHeight / 2.0f - kRowStep * static_cast<float>(index)},
                   {kRowWidth, kRowHeight});
    return row;
}

void AddName(GameObject& row, std::string_view english) {
    platform::Text& name = SceneUi::AddLabel(
        row, "Label", english,
        {kFontSize, CardFaceToggle::kInk, platform::TextAnchor::MiddleLeft, true});
    // The pivot is in the middle, so half the width as x puts the name's left edge on the row's
    // left edge.
    SceneUi::Place(name.gameObject(), {0.0f, 0.5f}, {kNameWidth / 2.0f, 0.0f},
                   {kNameWidth, kRowHeight});
}

platform::Slider& AddSlider(GameObject& row) {
    // The track is the only one of the three parts that catches touches, and it carries the
    // Slider.
    platform::Image& track = SceneUi::AddPanel(row, "Slider", kTrack, true);
    SceneUi::Place(track.gameObject(), {1.0f, 0.5f}, {-kTrackSize.x / 2.0f, 0.0f}, kTrackSize);
    platform::Image& fill = SceneUi::AddPanel(track.gameObject(), "Fill", SceneUi::kButton);
    SceneUi::Stretch(fill.gameObject());
    platform::Image& handle = SceneUi::AddPanel(track.gameObject(), "Handle", SceneUi::kCream);
    SceneUi::Place(handle.gameObject(), {0.0f, 0.5f}, Vector2::Zero(), kHandleSize);
    auto& slider = track.gameObject().AddComponent<platform::Slider>();
    slider.SetFillRect(&RectTransform::Of(fill.gameObject()));
    slider.SetHandleRect(&RectTransform::Of(handle.gameObject()));
    return slider;
}

// Volume can be any component whose SetSlider takes the slider, so both volume rows share this
// code.
template <class Volume>
void AddVolume(GameObject& box, std::string name, std::string_view english, int index) {
    GameObject& row = AddRow(box, std::move(name), index);
    AddName(row, english);
    row.AddComponent<Volume>().SetSlider(AddSlider(row));
}

void AddVibration(GameObject& box, int index) {
    GameObject& row = AddRow(box, "Vibration", index);
    // Clear, but it catches the taps on the whole row.
    auto& catcher = row.AddComponent<platform::Image>();
    catcher.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    AddName(row, "VIBRATION");
    platform::Image& frame = SceneUi::AddPanel(row, "Box", CardFaceToggle::kInk);
    SceneUi::Place(frame.gameObject(), {1.0f, 0.5f}, {-kBoxSize / 2.0f, 0.0f},
                   {kBoxSize, kBoxSize});
    // The field leaves 4 units of the frame showing as an outline. The fill, added after it, is
    // drawn over it: 56 units across in a box of 84.
    SceneUi::Stretch(SceneUi::AddPanel(frame.gameObject(), "Field", kTrack).gameObject(), 4.0f);
    platform::Image& fill = SceneUi::AddPanel(frame.gameObject(), "Fill", CardFaceToggle::kFill);
    SceneUi::Stretch(fill.gameObject(), kBoxInset);
    auto& toggle = row.AddComponent<platform::Toggle>();
    toggle.SetGraphic(&fill);
    row.AddComponent<SettingsMenu_Vibration>().SetToggle(toggle);
}

void AddCardFace(GameObject& box, CardFaceToggle::Option option, int index) {
    CardFaceToggle::Add(AddRow(box, "Card face option", index), option);
}

struct Link {
    const char* english;
    void (SettingsMenu_Outlinks::*press)();
};

// The order here is the order on screen, left to right and then down. A new entry needs nothing
// else changed: the rows taken and the box's height follow from the count.
constexpr std::array kLinks{
    Link{"HOW TO PLAY", &SettingsMenu_Outlinks::UserRequestsHowTo},
    Link{"TERMS OF SERVICE", &SettingsMenu_Outlinks::UserRequestedTOS},
    Link{"PRIVACY POLICY", &SettingsMenu_Outlinks::UserRequestedPrivacy},
    Link{"LICENSES", &SettingsMenu_Outlinks::UserRequestedLicense},
    Link{"CUSTOMER SERVICE", &SettingsMenu_Outlinks::UserRequestedCustomerService},
};

// Two columns of buttons, from row `firstRow` on; returns the rows they take.
int AddLinks(GameObject& box, int firstRow) {
    // The buttons' listeners keep a reference to this component, so it has to live as long as they
    // do; it sits on the box that is their parent.
    auto& outlinks = box.AddComponent<SettingsMenu_Outlinks>();
    // The manager is looked up at the moment of the call, not now, and without one the request
    // does nothing.
    outlinks.SetHowToPlayPages({[] {
                                    if (HowToPlayManager* pages = HowToPlayManager::Instance())
                                        pages->RequestHowToPlay();
                                },
                                [] {
                                    if (HowToPlayManager* pages = HowToPlayManager::Instance())
                                        pages->RequestHowToPlayVNH();
                                }});
    int index = 0;
    for (const Link& link : kLinks) {
        platform::Button& button =
            SceneUi::AddButton(box, link.english, link.english, SceneUi::kQuietButton,
                               [&outlinks, press = link.press] { (outlinks.*press)(); });
        // AddButton's label of 60 is too large for these narrower buttons. The label is found by
        // the name AddButton gives it and used unchecked, so the two names must stay the same.
        button.transform().Find("Label")->gameObject().GetComponent<platform::Text>()->SetFontSize(
            kLinkFontSize);
        // Two links share a row: with firstRow 5, links 0 and 1 go to row 5, links 2 and 3 to row
        // 6, link 4 to row 7. Even ones go left.
        const int row = firstRow + index / 2;
        const float x = index % 2 == 0 ? -kLinkColumnX : kLinkColumnX;
        SceneUi::Place(button.gameObject(), {0.5f, 1.0f},
                       {x, -kPadding - kRowHeight / 2.0f - kRowStep * static_cast<float>(row)},
                       kLinkSize);
        ++index;
    }
    // Rounded up, so an odd last link still counts as a row: five links take three.
    return (index + 1) / 2;
}

}  // namespace

namespace SettingsControls {

float Add(GameObject& parent, float top, bool withLinks) {
    platform::Image& panel = SceneUi::AddPanel(parent, "Settings", kBox, true);
    GameObject& box = panel.gameObject();
    int rows = 0;
    AddVolume<SettingsMenu_MusicVolume>(box, "Music Volume", "MUSIC", rows++);
    AddVolume<SettingsMenu_SFXVolume>(box, "Effects Volume", "SOUND EFFECTS", rows++);
    AddVibration(box, rows++);
    AddCardFace(box, CardFaceToggle::Option::FourColourDeck, rows++);
    AddCardFace(box, CardFaceToggle::Option::LargeIndex, rows++);
    if (withLinks)
        rows += AddLinks(box, rows);
    // The first row counts with its height and each later one with a step: 632 for the five
    // settings alone, 980 with the three rows of links.
    const float height = 2.0f * kPadding + kRowHeight + kRowStep * static_cast<float>(rows - 1);
    // The box is placed by its middle, so it goes down half its height to bring its top edge to
    // `top`: for 300 and a height of 632, the middle is at -16.
    SceneUi::Place(box, SceneUi::kCentre, {0.0f, top - height / 2.0f}, {kWidth, height});
    return height;
}

}  // namespace SettingsControls
