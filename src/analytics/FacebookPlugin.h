#pragma once

// The wrapper of the social SDK, which the launch creates. No such SDK exists on this
// platform: it says so in the log and does nothing else.
class FacebookPlugin {
public:
    FacebookPlugin();
};
