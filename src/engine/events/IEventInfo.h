#pragma once

// Marker base of every record carried by the event bus. Listeners downcast
// (dynamic_cast, or EventInfoCast where it is hot) to the record they expect and ignore
// anything else.
class IEventInfo {
public:
    virtual ~IEventInfo() = default;

protected:
    IEventInfo() = default;
    IEventInfo(const IEventInfo&) = default;
    IEventInfo& operator=(const IEventInfo&) = default;
};
