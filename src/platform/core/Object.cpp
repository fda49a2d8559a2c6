/*
 * Gives each object a shared life flag that can outlast it, and turns repeated Destroy calls into
 * one queued request.
 */
#include "platform/core/Object.h"

#include "platform/core/Application.h"

namespace platform {

Object::Object() : _life(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    _life->destroyed = true;
}

void Destroy(Object* object) {
    if (object == nullptr || object->_destroyRequested || object->_life->destroyed)
        return;
    object->_destroyRequested = true;
    Application::Current().QueueDestroy(*object);
}

}  // namespace platform
