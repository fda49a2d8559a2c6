/*
 * Runs a template's builder inside an AwakeBatch that lives until the builder returns.
 */
#include "platform/core/ObjectTemplate.h"

#include "platform/core/Application.h"

namespace platform {

GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent) {
    Application::AwakeBatch batch;
    return objectTemplate(parent);
}

}  // namespace platform
