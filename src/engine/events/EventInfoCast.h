#pragma once

#include <typeinfo>

#include "engine/events/IEventInfo.h"

// The record as a T, or null when it is none: what dynamic_cast<const T*> answers. A
// record is nearly always exactly the type its listener expects, and that case costs one
// comparison of type identities; anything else goes through dynamic_cast. Listeners of
// every played card use it.
template <class T>
const T* EventInfoCast(const IEventInfo* info) {
    if (info != nullptr && &typeid(*info) == &typeid(T))
        return static_cast<const T*>(info);
    return dynamic_cast<const T*>(info);
}
