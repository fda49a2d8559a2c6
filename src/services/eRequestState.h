#pragma once

// Whether a modal was last asked to show or to hide.
enum class eRequestState {
    eActivate = 0,
    eDeactivate = 1,
};
