#include "ai/HeartsAITasks.h"

void RegisterHeartsAITasks(platform::bt::TaskRegistry& registry) {
    (void)registry;
}

const platform::bt::TaskRegistry& HeartsAITaskRegistry() {
    static const platform::bt::TaskRegistry registry = [] {
        platform::bt::TaskRegistry built;
        RegisterHeartsAITasks(built);
        return built;
    }();
    return registry;
}
