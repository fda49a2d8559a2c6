#pragma once

// The backends the manager can send to: the game's own event file, and the collector
// over HTTP that takes the hosted analytics service's place on this platform.
enum class AnalyticsBackendType { EngineAnalytics = 0, Firebase = 1 };
