#pragma once

#include "engine/BoundCallback.h"
#include "engine/events/IEventInfo.h"

// A listener of the event bus: called with the announcing object and the
// event's record (null for events without one).
//   bus.SubscribeToEvent(EventsIDs::GAME_ENDED, EventCallback::Bind<&Match::OnGameEnded>(this));
//   bus.UnsubscribeToEvent(EventsIDs::GAME_ENDED, EventCallback::Bind<&Match::OnGameEnded>(this));
// with `void Match::OnGameEnded(const void* sender, const IEventInfo* info)`.
using EventCallback = BoundCallback<const void*, const IEventInfo*>;
