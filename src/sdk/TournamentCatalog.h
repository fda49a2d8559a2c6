#pragma once

#include <string_view>
#include <vector>

#include "sdk/Tournament.h"

// The tournaments the local service offers, read from "tournaments.json" in the
// assets: a list of objects with "name", "matchType", "cash" and an optional
// "parameters" object of text values.
//
// Loading never throws. A file that is missing, not JSON or not a list gives an
// empty catalog; an entry with a missing or mistyped field, an unknown field or a
// name used before is skipped. Each problem is one log line naming the file and
// the entry's index.
class TournamentCatalog {
public:
    static constexpr std::string_view kResourceName = "tournaments.json";

    // The shipped catalog.
    static TournamentCatalog Load();
    // A catalog from the text of such a file; sourceName names it in log lines.
    static TournamentCatalog Parse(std::string_view text,
                                   std::string_view sourceName = kResourceName);

    // In file order.
    const std::vector<Tournament>& Tournaments() const { return _tournaments; }
    // The tournament of that name, or null.
    const Tournament* Find(std::string_view name) const;

private:
    std::vector<Tournament> _tournaments;
};
