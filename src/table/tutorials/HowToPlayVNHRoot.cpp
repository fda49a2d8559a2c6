/*
 * Adds a close button to the page flow, ending it through UserRequestsExit.
 */
#include "table/tutorials/HowToPlayVNHRoot.h"

#include "platform/ui/Button.h"

void HowToPlayVNHRoot::Start() {
    HowToPlayRoot::Start();
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener([this] { UserRequestsExit(); });
}
