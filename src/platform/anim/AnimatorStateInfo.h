#pragma once

#include <string>
#include <string_view>

namespace platform {

// What an animator tells about a state it has left.
struct AnimatorStateInfo {
    std::string name;
    // The state's motion had run to its end.
    bool completed = false;

    bool IsName(std::string_view state) const { return name == state; }
};

}  // namespace platform
