// The settings screens' volume sliders, vibration switch and link buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioPackage.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/AppHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/haptics/HapticsPackage.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiObject.h"
#include "services/HapticsManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/localization/LanguageSelector.h"
#include "services/localization/ZellUILocalization.h"
#include "services/settings/SettingsMenu_MusicVolume.h"
#include "services/settings/SettingsMenu_Outlinks.h"
#include "services/settings/SettingsMenu_SFXVolume.h"
#include "services/settings/SettingsMenu_Vibration.h"
#include "support/SceneTest.h"

using platform::AudioPackage;
using platform::GameObject;

namespace {

// Show, Hide and the constructor each advance the application by one such frame, a sixtieth of a
// second.
constexpr float kFrame = 1.0f / 60.0f;

// A hidden settings panel under a canvas, the sound manager started, nothing stored.
class SettingsMenuTest : public testsupport::SceneTest {
protected:
    // Base class and member initialisers run before this body, so the application, the audio scope
    // and the panel already exist here. The preferences and the audio package are emptied and the
    // sound names registered before the manager is added and gets its first frame. The panel is
    // switched off first, so what the derived fixtures put on it starts out hidden, and clearing
    // the requests drops whatever start-up recorded.
    SettingsMenuTest() {
        platform::PlayerPrefs::DeleteAll();
        AudioPackage::Reset();
        SoundNames::RegisterWithAudioPackage();
        scene.CreateGameObject("Sound").AddComponent<SoundManager>();
        panel.SetActive(false);
        app.Tick(kFrame);
        audio.ClearRequests();
    }
    // This body runs before the members go, so the package is reset while the recording backend is
    // still in place, and neither volumes nor preferences carry over to the next test.
    ~SettingsMenuTest() override {
        AudioPackage::Reset();
        platform::PlayerPrefs::DeleteAll();
    }

    // The frame after the activation lets components on the panel react before a test reads them.
    void Show() {
        panel.SetActive(true);
        app.Tick(kFrame);
    }
    void Hide() {
        panel.SetActive(false);
        app.Tick(kFrame);
    }

    platform::NullAudioBackend audio;
    // Declared after the backend it refers to, so it is destroyed first and the backend outlives
    // it.
    AudioPackage::BackendScope audioScope{audio};
    GameObject& panel = platform::CreateUiObject(scene.CreateGameObject("Canvas"), "Settings");
};

// The name becomes the last part of the test's name, and the flag picks which component and which
// stored volume the shared test bodies work on.
struct VolumeCase {
    const char* name;
    bool music;
};

class SettingsMenuVolumeTest : public SettingsMenuTest,
                               public testing::WithParamInterface<VolumeCase> {
protected:
    SettingsMenuVolumeTest() {
        GameObject& row = platform::CreateUiObject(panel, "Volume");
        slider = &row.AddComponent<platform::Slider>();
        // The cast gives both arms of the conditional a common base type; two different derived
        // types would not compile.
        SettingsMenuVolume& volume =
            GetParam().music
                ? static_cast<SettingsMenuVolume&>(row.AddComponent<SettingsMenu_MusicVolume>())
                : row.AddComponent<SettingsMenu_SFXVolume>();
        // The slider is handed over while the panel is still hidden, before a test first shows it.
        volume.SetSlider(*slider);
    }

    // Straight into the audio package, as the tournament's volumes or an old version of
    // the game may have left it.
    static void Store(float volume) {
        if (GetParam().music)
            AudioPackage::SetMusicVolume(volume);
        else
            AudioPackage::SetEffectsVolume(volume);
    }
    // An empty optional never equals a number, so comparing the result with a float also fails
    // when no volume is there.
    static std::optional<float> Stored() {
        return GetParam().music ? AudioPackage::MusicVolume() : AudioPackage::EffectsVolume();
    }

    platform::Slider* slider = nullptr;
};

TEST_P(SettingsMenuVolumeTest, ShowingShowsTheStoredVolumeAndStoresNothing) {
    // Outside what the setter keeps: storing it again would change it.
    Store(1.0f);
    Show();
    // The slider is compared with a small tolerance, the stored value exactly, so even a slight
    // change from writing it back would be noticed.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(Stored(), 1.0f);
    // A change made elsewhere (the tournament's volumes) shows the next time.
    Hide();
    // Written while the panel is hidden, so the slider can reach 0.7 only by reading the volume
    // again when shown.
    Store(0.7f);
    Show();
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    EXPECT_EQ(Stored(), 0.7f);
}

TEST_P(SettingsMenuVolumeTest, MovingTheSliderStoresTheClampedVolume) {
    // Differs from the first expected result, 0.25, so that check cannot pass on the value already
    // there.
    Store(0.4f);
    Show();
    // A position inside the range is stored as it is: 0.25 stays 0.25. The slider's two ends, 0
    // and 1, are stored as the sound manager's limits.
    const struct {
        float moved;
        float stored;
    } moves[] = {
        {0.25f, 0.25f}, {0.0f, SoundManager::kMinVolume}, {1.0f, SoundManager::kMaxVolume}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.moved);
        slider->SetValue(move.moved);
        EXPECT_EQ(Stored(), move.stored);
    }
}

// The same tests run once for each volume, with names ending in Music and SFX.
INSTANTIATE_TEST_SUITE_P(Volumes, SettingsMenuVolumeTest,
                         testing::Values(VolumeCase{"Music", true}, VolumeCase{"SFX", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsMenuVibrationTest : public SettingsMenuTest {
protected:
    // No haptics manager is made here: the tests start one themselves, so that one of them can
    // replace it halfway.
    SettingsMenuVibrationTest() {
        GameObject& row = platform::CreateUiObject(panel, "Vibration");
        toggle = &row.AddComponent<platform::Toggle>();
        row.AddComponent<SettingsMenu_Vibration>().SetToggle(*toggle);
    }

    // Ticks once so that the manager has had a frame before the test uses it. The reference is
    // good until its game object is destroyed.
    HapticsManager& StartHaptics() {
        auto& haptics = scene.CreateGameObject("Haptics").AddComponent<HapticsManager>();
        app.Tick(kFrame);
        return haptics;
    }

    platform::NullHapticsBackend backend;
    // Declared after the backend so that it is destroyed before it.
    platform::HapticsPackage::BackendScope hapticsScope{backend};
    platform::Toggle* toggle = nullptr;
};

TEST_F(SettingsMenuVibrationTest, FlippingTurnsHapticsOffAndTheNextShowingSaysSo) {
    HapticsManager& haptics = StartHaptics();
    Show();
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);
    EXPECT_FALSE(haptics.HapticsEnabled());
    Hide();
    // Changed on the manager while the panel is hidden. The toggle was left off, so it reads on
    // below only if showing the panel takes the state from the manager.
    haptics.OnVibrateOptionChanged(true);
    Show();
    EXPECT_TRUE(toggle->isOn());
}

// The switch is not stored: a new launch's manager starts with haptics on.
TEST_F(SettingsMenuVibrationTest, ShownOnAfterARestart) {
    HapticsManager& before = StartHaptics();
    Show();
    toggle->SetIsOn(false);
    Hide();
    // The reference to the old manager must not be used from here on. A frame passes before its
    // successor is created.
    platform::Destroy(before.gameObject());
    app.Tick(kFrame);
    StartHaptics();
    Show();
    // The switch was left off before the restart, so this shows that the panel took the new
    // manager's state.
    EXPECT_TRUE(toggle->isOn());
}

class SettingsMenuOutlinksTest : public SettingsMenuTest {
protected:
    SettingsMenuOutlinksTest() {
        // Records each address instead of opening a page, copying it into a string because a view
        // need not outlast the call. The callback holds this fixture's pointer, so the destructor
        // has to replace it.
        platform::AppHost::Install({[this](std::string_view url) {
                                        opened.emplace_back(url);
                                        return false;
                                    },
                                    {}});
        // The localization is a shared instance and one of the tests switches it to German, hence
        // a restart both before and after each test.
        ZellUILocalization::Restart();
    }
    ~SettingsMenuOutlinksTest() override {
        platform::AppHost::Install({});
        ZellUILocalization::Restart();
    }

    // Presses one button and says what it did: the page opened (or nothing) and whether
    // both button sounds played.
    std::string Press(void (SettingsMenu_Outlinks::*button)()) {
        // Both records are emptied so that the result speaks of this press alone.
        opened.clear();
        audio.ClearRequests();
        (links.*button)();
        // Comparing whole lists fixes the order as well: the tone first, then the fly-up, and no
        // further sound.
        const std::vector<std::string> sounds{std::string(SoundNames::UI_BUTTON_TONE),
                                              std::string(SoundNames::UI_DIALOG_FLY_UP)};
        EXPECT_EQ(audio.PlayedGroups(), sounds);
        return opened.empty() ? "nothing" : opened.front();
    }

    std::vector<std::string> opened;
    // Sits on the hidden panel; these tests call its button methods directly and never show it.
    SettingsMenu_Outlinks& links = panel.AddComponent<SettingsMenu_Outlinks>();
};

TEST_F(SettingsMenuOutlinksTest, WithoutASelectorThePagesAreTheEnglishOnes) {
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedTOS),
              LanguageSelector::kTermsOfServicePage);
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedPrivacy),
              LanguageSelector::kPrivacyPolicyPage);
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedLicense), LanguageSelector::kLicensesPage);
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedCustomerService),
              SettingsMenu_Outlinks::kMakersHomePage);
    // The address is read at the press: the same button opened the default page just before.
    links.customerServiceURL = "https://support.example.com/";
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedCustomerService),
              "https://support.example.com/");
}

TEST_F(SettingsMenuOutlinksTest, PagesFollowTheCurrentLanguage) {
    // Added after the links component and given no frame before the presses, so the component has
    // to find it later than its own creation. The texts below are mere markers to compare, not
    // addresses.
    auto& selector = scene.CreateGameObject("Language").AddComponent<LanguageSelector>();
    selector.tosURLde = "tos de";
    selector.privacyURLde = "privacy de";
    selector.licenseURLde = "license de";
    ZellUILocalization::Instance().SetCurrentLanguage("de-DE");
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedTOS), "tos de");
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedPrivacy), "privacy de");
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestedLicense), "license de");
}

// Each how-to-play button opens its own pages; with none handed in it only sounds.
TEST_F(SettingsMenuOutlinksTest, HowToPlayButtonsSoundAndOpenTheirPages) {
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestsHowTo), "nothing");
    // The first callback belongs to UserRequestsHowTo, the second to UserRequestsHowToVNH. Both
    // write to the list the host callback uses, so Press reports them the same way.
    links.SetHowToPlayPages({[this] { opened.push_back("how to play"); },
                             [this] { opened.push_back("how to play, the game's own"); }});
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestsHowTo), "how to play");
    EXPECT_EQ(Press(&SettingsMenu_Outlinks::UserRequestsHowToVNH), "how to play, the game's own");
}

}  // namespace
