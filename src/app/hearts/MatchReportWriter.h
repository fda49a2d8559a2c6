#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/MatchRecord.h"
#include "app/MatchRecorder.h"
#include "app/SimOutput.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

class MatchController;
class MatchTimeController;
class RulesController;
class ScoreController;

// Makes the match's report line, the line hearts-sim --trace makes of the same match: the
// proof of the match. Lives on the match's object beside its controllers and records the
// bus from Awake, so it is added before the game starts.
// - Once the outro has begun, the record is completed and the line made, once: it is
//   attached to the tournament service's match, before the score is handed in, and
//   written into the file when one is given.
// - The file is created (or emptied) on Awake: a path that cannot be written fails
//   before the match is played.
// - A failure is one error line naming the file; failed() turns true for good.
class MatchReportWriter : public platform::Component {
public:
    // `drawCount` gives the tournament values the match has drawn so far.
    MatchReportWriter(std::optional<std::string> reportPath, std::uint32_t seed,
                      std::function<std::uint64_t()> drawCount);
    ~MatchReportWriter() override;

    // The file could not be created or written: the app exits with status 1.
    bool failed() const { return _failed; }
    // The line is made and attached, and in the file (flushed and closed) when one is given.
    bool written() const { return _written; }

protected:
    void Awake() override;
    // After the frame's updates and sequences, where the match ends.
    void LateUpdate() override;

private:
    void Fail(const std::string& problem);

    std::optional<std::string> _reportPath;
    std::function<std::uint64_t()> _drawCount;
    MatchRecord _record;
    std::optional<MatchRecorder> _recorder;
    std::optional<SimOutput> _output;
    platform::ObjectRef<MatchController> _match;
    platform::ObjectRef<RulesController> _rules;
    platform::ObjectRef<MatchTimeController> _clock;
    platform::ObjectRef<ScoreController> _scores;
    bool _written = false;
    bool _failed = false;
};
