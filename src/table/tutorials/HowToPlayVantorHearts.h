#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

// Puts the match's score values into the pages' texts: each FTUEVariableText under
// `scrollContent` shows the rule of its moment, from the match's rules when a match is on,
// else the defaults.
class HowToPlayVantorHearts : public platform::Component {
public:
    void SetScrollContent(platform::GameObject& content) { scrollContent = &content; }

protected:
    void Start() override;

private:
    platform::ObjectRef<platform::GameObject> scrollContent;
};
