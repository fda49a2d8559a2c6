/*
 * Gives fixed text for each status, and "?" for a value outside the enum, such as 3.
 */
#include "platform/bt/Status.h"

namespace platform::bt {

const char* StatusName(Status status) {
    switch (status) {
        case Status::Success:
            return "Success";
        case Status::Failure:
            return "Failure";
        case Status::Running:
            return "Running";
    }
    return "?";
}

}  // namespace platform::bt
