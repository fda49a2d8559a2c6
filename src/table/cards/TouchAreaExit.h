#pragma once

// Tells a finger that left the fan's cards from one that slid onto the next card: it has
// left only once it has been outside every card for an entire frame.
class TouchAreaExit {
public:
    // The finger left a card.
    void StartExit() { _abandonedCardsAreaStart = true; }
    // Once a frame, after the frame's check of HasAbandonedArea.
    void Update() {
        if (_abandonedCardsAreaStart)
            _hasAbandonedCardForAnEntireFrame = true;
    }
    void Clear() {
        _abandonedCardsAreaStart = false;
        _hasAbandonedCardForAnEntireFrame = false;
    }
    bool HasAbandonedArea() const { return _hasAbandonedCardForAnEntireFrame; }

private:
    bool _abandonedCardsAreaStart = false;
    bool _hasAbandonedCardForAnEntireFrame = false;
};
