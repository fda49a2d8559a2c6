/*
 * Checks that labels bound to a translation file and an id show the current language and follow a
 * switch. Tests place a Text and a LocalizedText on objects under one UI root, switch the shared
 * ZellUILocalization instance, and read the Text back. Enabled labels refresh during the switch
 * and log one line each; hidden or disabled ones catch up when they return. The last test goes
 * through ScreenTexts, which attaches the LocalizedText to a plain Text by itself.
 */
#include "services/localization/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalizationAssets.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "services/ScreenTexts.h"
#include "services/localization/ZellUILocalization.h"

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;

namespace {

class LocalizedTextTest : public testing::Test {
protected:
    LocalizedTextTest() {
        // Both menu ids exist in both languages, while the screen text file knows only "Resume".
        // That leaves "nope" and "Fold" for the tests of ids without a translation.
        assets.WriteLanguages("en-US;de-DE");
        assets.WriteTexts("en-US", "Menu",
                          "<Translation Id=\"quit\">Quit</Translation>\n"
                          "<Translation Id=\"stay\">Stay</Translation>\n");
        assets.WriteTexts("de-DE", "Menu",
                          "<Translation Id=\"quit\">Beenden</Translation>\n"
                          "<Translation Id=\"stay\">Bleiben</Translation>\n");
        assets.WriteTexts("en-US", ScreenTexts::kFile,
                          "<Translation Id=\"Resume\">Resume</Translation>\n");
        assets.WriteTexts("de-DE", ScreenTexts::kFile,
                          "<Translation Id=\"Resume\">Weiter</Translation>\n");
    }

    // A label on an object of its own, showing `id` of the file "Menu".
    LocalizedText& Label(const char* id) {
        // The object is active from the start, so the label gets its file and id through
        // SetLocalizedText() rather than by waking with its fields filled in.
        GameObject& object = platform::CreateUiObject(root, id);
        object.AddComponent<platform::Text>();
        auto& localized = object.AddComponent<LocalizedText>();
        localized.SetLocalizedText("Menu", id);
        return localized;
    }
    // A label whose fields are set before it wakes, as a scene sets them.
    LocalizedText& SleepingLabel(const char* file, const char* id, const char* sceneText) {
        GameObject& object = platform::CreateUiObject(root, "sleeping");
        // Must come before the component is added: on an active object the label would wake at
        // once, with its file and id still empty.
        object.SetActive(false);
        object.AddComponent<platform::Text>().SetText(sceneText);
        auto& localized = object.AddComponent<LocalizedText>();
        localized.customXML = file;
        localized.uniqueId = id;
        return localized;
    }
    // Reads the Text component, which is what the player sees, and not the label's own record of
    // its text.
    static std::string Shown(const LocalizedText& label) {
        return label.gameObject().GetComponent<platform::Text>()->text();
    }
    static void SwitchTo(const char* language) {
        ZellUILocalization::Instance().SetCurrentLanguage(language);
    }

    // Outlives the application, whose labels unregister as it shuts down.
    LocalizationAssets assets;
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Test");
    GameObject& root = platform::CreateUiRoot(scene, "Canvas");
};

TEST_F(LocalizedTextTest, LabelShowsItsTextWhenItWakes) {
    SwitchTo("de-DE");
    LocalizedText& label = SleepingLabel("Menu", "quit", "scene text");
    // German is already current, but a label that has not woken leaves the scene's text alone.
    EXPECT_EQ(Shown(label), "scene text");
    label.gameObject().SetActive(true);
    EXPECT_EQ(Shown(label), "Beenden");
    EXPECT_EQ(label.localizedText(), "Beenden");
}

TEST_F(LocalizedTextTest, LabelWithoutFileOrIdOrNotLocalizableKeepsTheScenesText) {
    LocalizedText& noFile = SleepingLabel("", "quit", "no file");
    LocalizedText& noId = SleepingLabel("Menu", "", "no id");
    // File and id are both valid here, so only the notLocalizable flag can keep the text "fixed".
    LocalizedText& fixed = SleepingLabel("Menu", "quit", "fixed");
    fixed.notLocalizable = true;
    for (LocalizedText* label : {&noFile, &noId, &fixed})
        label->gameObject().SetActive(true);
    // Setting the binding by hand with one part empty must not touch the text either, even though
    // these labels are now awake.
    noFile.SetLocalizedText("", "quit");
    noId.SetLocalizedText("Menu", "");
    EXPECT_EQ(Shown(noFile), "no file");
    EXPECT_EQ(Shown(noId), "no id");
    EXPECT_EQ(Shown(fixed), "fixed");
    EXPECT_EQ(noFile.GetLocaleXML(), "");
    EXPECT_EQ(noId.GetUniqueId(), "");
}

TEST_F(LocalizedTextTest, SwitchRefreshesEveryEnabledLabelOnce) {
    LocalizedText& quit = Label("quit");
    LocalizedText& stay = Label("stay");
    // Shares its id with the first label, so the three log lines below show that refreshing goes
    // by label and not by id.
    LocalizedText& again = Label("quit");
    EXPECT_EQ(Shown(quit), "Quit");
    LogCapture capture;
    SwitchTo("de-DE");
    EXPECT_EQ(Shown(quit), "Beenden");
    EXPECT_EQ(Shown(stay), "Bleiben");
    EXPECT_EQ(Shown(again), "Beenden");
    EXPECT_EQ(capture.AllTexts(), std::vector<std::string>(3, "Refresh Language"));
}

TEST_F(LocalizedTextTest, LabelHiddenDuringTheSwitchCatchesUpWhenShown) {
    LocalizedText& hiddenObject = Label("quit");
    LocalizedText& disabled = Label("stay");
    // The two ways a label can miss a switch: its whole object is inactive, or just the component
    // is disabled. Each keeps its English text until it is turned on again.
    hiddenObject.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    SwitchTo("de-DE");
    EXPECT_EQ(Shown(hiddenObject), "Quit");
    EXPECT_EQ(Shown(disabled), "Stay");
    hiddenObject.gameObject().SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_EQ(Shown(hiddenObject), "Beenden");
    EXPECT_EQ(Shown(disabled), "Bleiben");
}

TEST_F(LocalizedTextTest, LabelRetextedByOtherCodeKeepsItsTextOnASwitch) {
    LocalizedText& label = Label("quit");
    // Writes to the Text directly, past the LocalizedText. The later switch must not put "Beenden"
    // over a text that the label did not set.
    label.gameObject().GetComponent<platform::Text>()->SetText("PASS RIGHT");
    SwitchTo("de-DE");
    EXPECT_EQ(Shown(label), "PASS RIGHT");
}

TEST_F(LocalizedTextTest, DestroyedLabelsAreLeftOutOfTheSwitch) {
    LocalizedText& gone = Label("quit");
    LocalizedText& kept = Label("stay");
    platform::Destroy(gone.gameObject());
    // Gives the destruction a frame to complete before the switch. The single refresh line then
    // belongs to the label that was kept.
    app.Tick(0.02f);
    LogCapture capture;
    SwitchTo("de-DE");
    EXPECT_EQ(Shown(kept), "Bleiben");
    EXPECT_EQ(capture.AllTexts(), std::vector<std::string>{"Refresh Language"});
}

TEST_F(LocalizedTextTest, IdInNoLanguageShowsTheMissingMarker) {
    LogCapture capture;
    // The marker is the default text of the lookup, put together from file and id. English is the
    // current language here, so the warning names no second language that was tried.
    EXPECT_EQ(Shown(Label("nope")), "!MISSING Menu.nope!");
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>{
                  "Missing en-US localization for Menu.nope , using the default text"});
}

TEST_F(LocalizedTextTest, ScreenTextsLabelFollowsTheLanguageAndFallsBackToItsEnglish) {
    GameObject& object = platform::CreateUiObject(root, "Resume");
    platform::Text& resume = object.AddComponent<platform::Text>();
    ScreenTexts::Show(resume, "Resume");
    platform::Text& unknown = platform::CreateUiObject(root, "Fold").AddComponent<platform::Text>();
    // "Fold" is in neither language's file, so the id itself serves as the text, before and after
    // the switch.
    ScreenTexts::Show(unknown, "Fold");
    EXPECT_EQ(resume.text(), "Resume");
    SwitchTo("de-DE");
    EXPECT_EQ(resume.text(), "Weiter");
    EXPECT_EQ(unknown.text(), "Fold");
    EXPECT_EQ(ScreenTexts::Get("Resume"), "Weiter");
    // Showing another id on the same Text rebinds the LocalizedText it already has. A second one
    // would leave two components writing to one Text.
    ScreenTexts::Show(resume, "Fold");
    EXPECT_EQ(object.GetComponents<LocalizedText>().size(), 1u);
    EXPECT_EQ(resume.text(), "Fold");
}

}  // namespace
