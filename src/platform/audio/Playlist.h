#pragma once

#include <string>
#include <vector>

namespace platform {

// A named list of music clips, played in order by a PlaylistController.
struct Playlist {
    std::string name;
    std::vector<std::string> clips;
};

}  // namespace platform
