#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace testsupport {

// A running application with one empty scene, for tests of scene objects and components.
class SceneTest : public testing::Test {
protected:
    // Declared first so it outlives the application, whose teardown still writes to it.
    std::vector<std::string> journal;
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Test");
};

}  // namespace testsupport
