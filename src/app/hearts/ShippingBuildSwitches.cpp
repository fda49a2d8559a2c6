#include "app/hearts/BuildSwitches.h"

// A shipping build keeps GlobalSettings' shipping values.
namespace BuildSwitches {

void Apply() {}

bool IsDeveloperBuild() {
    return false;
}

}  // namespace BuildSwitches
