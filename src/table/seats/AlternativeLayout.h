#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "table/seats/TransformInfo.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

// A second arrangement of a container's children: applying it gives each child the
// rectangle of the alternative container's child of the same name (a child with none
// there is hidden); reverting puts every child back where it was and shows it.
class AlternativeLayout : public platform::Component {
public:
    // Set by the table scene before the layout is applied.
    void SetContainers(platform::RectTransform& originalContainer,
                       platform::RectTransform& alternativeLayoutContainer);

    // Once until reverted.
    void Apply();
    // Only once applied.
    void Revert();
    bool alternativeLayoutApplied() const { return _alternativeLayoutApplied; }

private:
    platform::ObjectRef<platform::GameObject> _originalContainer;
    platform::ObjectRef<platform::GameObject> _alternativeLayoutContainer;
    std::map<std::string, TransformInfo> _originalTransforms;
    bool _alternativeLayoutApplied = false;
};
