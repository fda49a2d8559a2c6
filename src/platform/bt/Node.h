#pragma once

#include <string>
#include <vector>

#include "platform/bt/PooledObject.h"
#include "platform/bt/Status.h"

namespace platform::bt {

class Blackboard;

// One node of a behaviour tree. A node that answered Running is ticked again on the
// next tick of its tree and carries on where it stopped.
class Node : public PooledObject {
public:
    virtual ~Node() = default;

    virtual Status Tick(Blackboard& blackboard) = 0;
    // The node's line in a printed tree ("Sequence", "Action Patrol: ...").
    virtual std::string Label() const = 0;
    virtual std::vector<const Node*> Children() const { return {}; }
    // Back to the state the node was built in, for its tree to be handed out again
    // (TreeTemplate keeps finished trees); a node without state has nothing to do.
    virtual void Renew() {}
};

}  // namespace platform::bt
