/*
 * Checks how CameraManager registers itself as the one instance, and how a canvas and an editor
 * reference get their camera. Managers are built with a camera already set, and registration
 * happens during the next tick, so the tests compare the state before and after app.Tick. The
 * first manager to register keeps its place, while a later one only logs warnings.
 */
#include "services/screen/CameraManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "services/screen/ConnectCanvasToMainCamera.h"
#include "services/screen/InEditorCameraReference.h"
#include "support/SceneTest.h"

using platform::Camera;
using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;

namespace {

class CameraManagerTest : public testsupport::SceneTest {
protected:
    // A manager holding a camera of its own.
    CameraManager& AddManager(const std::string& name) {
        GameObject& object = scene.CreateGameObject(name);
        // The camera sits on a child object, so the main-camera tag is looked for there and not on
        // the manager's own object.
        Camera& camera = object.CreateChild(name + " camera").AddComponent<Camera>();
        CameraManager& manager = object.AddComponent<CameraManager>();
        manager.SetMainCamera(&camera);
        return manager;
    }
};

TEST_F(CameraManagerTest, FirstManagerTagsItsCameraAsTheMainOne) {
    CameraManager& manager = AddManager("first");
    EXPECT_EQ(CameraManager::Instance(), nullptr);
    app.Tick(0.02f);
    EXPECT_EQ(CameraManager::Instance(), &manager);
    EXPECT_EQ(manager.mainCamera()->gameObject().tag(), Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), manager.mainCamera());
}

TEST_F(CameraManagerTest, LaterManagerWarnsAndStaysUnregisteredAndAlive) {
    CameraManager& first = AddManager("first");
    app.Tick(0.02f);
    // Set up after the first manager has registered, so only the second one's warnings are
    // collected.
    LogCapture capture;
    CameraManager& second = AddManager("second");
    app.Tick(0.02f);

    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{"CameraManager recreation attempt"}));
    EXPECT_EQ(CameraManager::Instance(), &first);
    EXPECT_FALSE(second.IsDestroyRequested());
    EXPECT_EQ(second.mainCamera()->gameObject().tag(), "Untagged");

    capture.Clear();
    // Removing the extra manager must not clear Instance(), which still belongs to the first.
    platform::Destroy(second.gameObject());
    app.Tick(0.02f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{"destroying extra instance of CameraManager"}));
    EXPECT_EQ(CameraManager::Instance(), &first);
}

// Manager and canvas start in the same tick, with the manager added first, so its camera has to be
// available by the time the canvas connects.
TEST_F(CameraManagerTest, CanvasIsConnectedToTheManagersCameraWhenItStarts) {
    CameraManager& manager = AddManager("managers");
    GameObject& canvasObject = platform::CreateUiRoot(scene, "Canvas");
    platform::Canvas& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvasObject.AddComponent<ConnectCanvasToMainCamera>();
    EXPECT_EQ(canvas.worldCamera(), nullptr);
    app.Tick(0.02f);
    EXPECT_EQ(canvas.worldCamera(), manager.mainCamera());
}

TEST_F(CameraManagerTest, EditorReferenceFindsACameraOnFirstUseAndKeepsASetOne) {
    InEditorCameraReference& unset =
        scene.CreateGameObject("unset").AddComponent<InEditorCameraReference>();
    // With no camera in the scene the result is null, and that null is not remembered: the same
    // object finds the camera added afterwards.
    EXPECT_EQ(unset.Cam(), nullptr);
    Camera& found = scene.CreateGameObject("found").AddComponent<Camera>();
    EXPECT_EQ(unset.Cam(), &found);

    InEditorCameraReference& set =
        scene.CreateGameObject("set").AddComponent<InEditorCameraReference>();
    Camera& chosen = scene.CreateGameObject("chosen").AddComponent<Camera>();
    // Two cameras exist by now, so the check shows that the assigned one is returned and no search
    // replaces it.
    set.cam = &chosen;
    EXPECT_EQ(set.Cam(), &chosen);
}

}  // namespace
