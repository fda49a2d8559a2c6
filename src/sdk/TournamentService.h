#pragma once

class ITournamentService;

// The process-wide tournament service. Not owned here: the app (or a test)
// keeps the service alive while it is current.
class TournamentService {
public:
    // The current service. With none set, logs an error and throws
    // std::logic_error: drawing before the app or test installed a service is a bug.
    static ITournamentService& Current();
    static bool HasCurrent();
    // Null clears it.
    static void SetCurrent(ITournamentService* service);
};
