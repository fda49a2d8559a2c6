/*
 * Attaches a manager to the root registered at the time of the call; without one, its object stays
 * where it is.
 */
#include "services/Manager.h"

#include <typeinfo>

#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"

void Manager::MoveUnderManagersGO() {
    platform::GameObject* root = RootObject();
    // A manager on the root object itself cannot become its own child.
    if (root != nullptr && root != &gameObject())
        transform().SetParent(&root->transform());
    Utility::ConditionalDebugLog(DEBUGLOG_MANAGER_CREATION,
                                 platform::TypeName(typeid(*this)) + " instance awake");
}
