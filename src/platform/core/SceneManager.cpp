/*
 * Keeps the scenes of the running application and carries out queued loads. LoadSceneAsync adds an
 * empty scene and a request; Step later takes requests from the front and Activate fills the scene
 * through its builder. A scene is therefore in _scenes from the request on, and its _isLoaded flag
 * tells whether it has been built. Requests hold plain pointers into _scenes, so a scene must not
 * be removed while its request is queued.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Progress shown by a load that has reached the front of the queue but is not yet activated.
constexpr float kLoadedAwaitingActivation = 0.9f;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return *Application::Current()._sceneManager;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Current()._builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Current()._builders.contains(name);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    SceneManager& self = Current();
    auto operation = std::make_shared<AsyncOperation>();
    if (!self._builders.contains(name)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because no scene of that name is registered");
        operation->_isDone = true;
        return operation;
    }
    // The scene's address stays valid when _scenes grows, because the vector holds unique_ptrs.
    self._requests.push_back({&self.AddScene(std::string(name)), mode, operation});
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    Scene& scene = Current().AddScene(std::move(name));
    scene._isLoaded = true;
    return scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Current()._scenes) {
        if (scene->name() == name)
            return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Current()._scenes)
        scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object._parent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + object.name() +
                     "' has a parent");
        return;
    }
    SceneManager& self = Current();
    if (!self._persistentScene) {
        self._persistentScene.reset(new Scene("DontDestroyOnLoad"));
        self._persistentScene->_isLoaded = true;
    }
    Scene& persistent = *self._persistentScene;
    // A repeated call for the same object changes nothing.
    if (&object.scene() == &persistent)
        return;
    persistent._roots.push_back(object.TakeFromSiblings());
    object.MoveToScene(persistent);
}

void SceneManager::Step() {
    while (!_requests.empty()) {
        // A held load returns from here and keeps its place at the front, so Step meets it again
        // on its next call. A request added by a builder is picked up by this same loop.
        LoadRequest& next = _requests.front();
        if (!next.loadedOneFrame) {
            next.loadedOneFrame = true;
            next.operation->_progress = kLoadedAwaitingActivation;
        }
        if (!next.operation->_allowSceneActivation)
            return;
        // Building may request more loads: take this one off the queue first.
        const LoadRequest request = next;
        _requests.pop_front();
        Activate(request);
    }
}

void SceneManager::Activate(const LoadRequest& request) {
    if (request.mode == LoadSceneMode::Single) {
        // Scenes still waiting in the queue are already in _scenes and must survive. With A open
        // and B (Single) then C (Additive) requested, activating B unloads A but keeps C, whose
        // request still points to it.
        const auto isPending = [this](const Scene* scene) {
            return std::any_of(_requests.begin(), _requests.end(),
                               [scene](const LoadRequest& other) { return other.scene == scene; });
        };
        // Collected first, since Unload erases from _scenes and would break a loop running over
        // it.
        std::vector<Scene*> replaced;
        for (const auto& scene : _scenes) {
            if (scene.get() != request.scene && !isPending(scene.get()))
                replaced.push_back(scene.get());
        }
        for (Scene* scene : replaced)
            Unload(*scene);
    }
    // A copy: the builder may register scenes itself.
    const SceneBuilder builder = _builders.find(request.scene->name())->second;
    {
        // The batch closes before the operation is marked done, so it spans both the building and
        // the loaded flag.
        Application::AwakeBatch batch;
        builder(*request.scene);
        request.scene->_isLoaded = true;
    }
    request.operation->_progress = 1.0f;
    request.operation->_isDone = true;
}

// The objects go while the scene is still listed, so their callbacks can still find it by name;
// erasing the entry then deletes the scene, and the reference is dead.
void SceneManager::Unload(Scene& scene) {
    scene.DestroyAllObjects();
    std::erase_if(_scenes, [&scene](const auto& open) { return open.get() == &scene; });
}

void SceneManager::UnloadAll() {
    // The requests go first, as they point to scenes deleted below.
    _requests.clear();
    while (!_scenes.empty())
        Unload(*_scenes.front());
    if (_persistentScene) {
        _persistentScene->DestroyAllObjects();
        _persistentScene.reset();
    }
}

Scene& SceneManager::AddScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
    return *_scenes.back();
}

}  // namespace platform
