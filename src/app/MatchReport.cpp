/*
 * Serialises a record, or the tricks of one hand, as compact JSON, and reads the score breakdown
 * from its controller. RecordWriter walks the record and decides which members appear; LineWriter
 * appends the tokens to a single string. Neither checks the nesting, so each Open needs its Close
 * and each element its comma from the calling code. A new RecordWriter is made for each text,
 * because handing out the result moves the buffer away.
 */
#include "app/MatchReport.h"

#include <charconv>
#include <cstdio>

#include "rules/ScoreController.h"

namespace MatchReport {

namespace {

// Pairs a JSON key with the getter that supplies its value, so a new breakdown figure needs just
// one more row in the table.
struct BreakdownEntry {
    std::string_view name;
    int (ScoreController::*value)() const;
};

// The row order is the key order of the report and the row order of the printed breakdown.
constexpr BreakdownEntry kBreakdown[] = {
    {"opponentHeartTakenScore", &ScoreController::opponentHeartTakenScore},
    {"opponentHeartTakenScoreEventCount", &ScoreController::opponentHeartTakenScoreEventCount},
    {"opponentQueenTakenScore", &ScoreController::opponentQueenTakenScore},
    {"opponentQueenTakenScoreEventCount", &ScoreController::opponentQueenTakenScoreEventCount},
    {"shootingToTheMoonScore", &ScoreController::shootingToTheMoonScore},
    {"shootingToTheMoonScoreEventCount", &ScoreController::shootingToTheMoonScoreEventCount},
    {"timeBonusScore", &ScoreController::timeBonusScore},
    {"timeBonusScoreEventCount", &ScoreController::timeBonusScoreEventCount},
    {"penaltyHeartTakenScore", &ScoreController::penaltyHeartTakenScore},
    {"penaltyHeartTakenScoreEventCount", &ScoreController::penaltyHeartTakenScoreEventCount},
    {"penaltyQueenTakenScore", &ScoreController::penaltyQueenTakenScore},
    {"penaltyQueenTakenScoreEventCount", &ScoreController::penaltyQueenTakenScoreEventCount},
    {"placeScore", &ScoreController::placeScore},
};

// Writes compact JSON (no spaces) straight into one string: a traced match has some
// four hundred cards, and building a document tree for them cost more than the match.
class LineWriter {
public:
    // Gives access to the buffer itself, so that the finished text can be moved out instead of
    // copied.
    std::string& Text() { return _text; }

    void String(std::string_view text) {
        _text += '"';
        for (const char c : text) {
            // Where char is signed, bytes from 0x80 up would be negative and pass the test for
            // control characters below. As unsigned values they are copied unchanged, which keeps
            // UTF-8 names intact.
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                _text += '\\';
                _text += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                _text += escaped;
            } else {
                _text += c;
            }
        }
        _text += '"';
    }
    void Number(long long value) { _text += std::to_string(value); }
    // The shortest text that reads back as the same float.
    void Float(float value) {
        // Large enough for the shortest form of any float. to_chars ignores the locale, so the
        // decimal sign is always a point, and it writes no closing null, so the end comes from
        // written.ptr.
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        _text.append(digits, written.ptr);
    }
    void Card(const CardNotation::CardValue& card) {
        // Card texts hold only digits and capital letters, so they go in without the escaping that
        // String does.
        _text += '"';
        _text += CardNotation::Text(card.suit, card.rank);
        _text += '"';
    }
    void Null() { _text += "null"; }
    // The key of the next member; `first` leaves out the comma.
    void Key(std::string_view key, bool first = false) {
        // The caller has to say which member is first, as the writer does not remember where an
        // object began. A wrong flag gives a missing or a stray comma.
        if (!first)
            _text += ',';
        String(key);
        _text += ':';
    }
    void Open(char bracket) { _text += bracket; }
    void Close(char bracket) { _text += bracket; }
    void Comma() { _text += ','; }

private:
    std::string _text;
};

// Holds the record by reference, so the record must outlive the writer. The private methods each
// append one complete value or member to _out, and the order of the calls is the order of the
// text.
class RecordWriter {
public:
    explicit RecordWriter(const MatchRecord& record) : _record(record) {}

    std::string Line() {
        _out.Open('{');
        _out.Key("seed", true);
        // Number takes a long long, so the full range of the unsigned 32-bit seed is written
        // without turning negative.
        _out.Number(_record.seed);
        _out.Key("players");
        _out.Open('[');
        for (std::size_t seat = 0; seat < _record.players.size(); ++seat) {
            if (seat > 0)
                _out.Comma();
            _out.String(_record.players[seat]);
        }
        _out.Close(']');
        _out.Key("score");
        _out.Number(_record.score);
        _out.Key("breakdown");
        _out.Open('{');
        for (std::size_t entry = 0; entry < _record.breakdown.size(); ++entry) {
            _out.Key(_record.breakdown[entry].first, entry == 0);
            _out.Number(_record.breakdown[entry].second);
        }
        _out.Close('}');
        _out.Key("draws");
        _out.Number(static_cast<long long>(_record.draws));
        _out.Key("end");
        _out.String(_record.end);
        _out.Key("elapsed");
        _out.Float(_record.elapsed);
        _out.Key("hands");
        _out.Open('[');
        for (std::size_t hand = 0; hand < _record.hands.size(); ++hand) {
            if (hand > 0)
                _out.Comma();
            Hand(_record.hands[hand]);
        }
        _out.Close(']');
        _out.Close('}');
        // Text() returns a reference, so without std::move the whole line would be copied.
        return std::move(_out.Text());
    }

    // A hand's finished tricks alone, as the trace writes them.
    std::string TricksText(const MatchRecord::Hand& hand) {
        Tricks(hand);
        return std::move(_out.Text());
    }

private:
    // Writes null for a seat outside the players, such as the -1 of a hand without a golden
    // opponent, so the key is still present.
    void Name(int seat) {
        if (seat < 0 || seat >= static_cast<int>(_record.players.size()))
            _out.Null();
        else
            _out.String(_record.players[static_cast<std::size_t>(seat)]);
    }

    void Cards(const MatchRecord::Cards& cards) {
        _out.Open('[');
        for (std::size_t card = 0; card < cards.size(); ++card) {
            if (card > 0)
                _out.Comma();
            _out.Card(cards[card]);
        }
        _out.Close(']');
    }

    // {name: value} over the seats.
    template <class Value, class Write>
    void BySeat(std::string_view key, const std::vector<Value>& values, Write write) {
        _out.Key(key);
        _out.Open('{');
        for (std::size_t seat = 0; seat < values.size() && seat < _record.players.size(); ++seat) {
            _out.Key(_record.players[seat], seat == 0);
            write(values[seat]);
        }
        _out.Close('}');
    }

    void Hand(const MatchRecord::Hand& hand) {
        const auto number = [this](int value) { _out.Number(value); };
        _out.Open('{');
        _out.Key("index", true);
        _out.Number(hand.index);
        _out.Key("golden");
        Name(hand.golden);
        BySeat("penalty", hand.penalty, number);
        BySeat("totals", hand.totals, number);
        // An unfinished hand leaves these three keys out altogether. In a finished hand "moon" is
        // always written, as null when nobody shot it, so a reader can tell the two cases apart.
        if (hand.finished) {
            BySeat("places", hand.places, number);
            _out.Key("moon");
            if (hand.moon)
                Name(*hand.moon);
            else
                _out.Null();
            _out.Key("scoreAfter");
            _out.Number(hand.scoreAfter);
        }
        // Depends on the record's flag and not on the lists, so a traced hand without passes still
        // has "passes":[].
        if (_record.traced)
            Trace(hand);
        _out.Close('}');
    }

    // Continues the object that Hand has opened: it adds members, each starting with a comma, and
    // no brackets around them.
    void Trace(const MatchRecord::Hand& hand) {
        BySeat("dealt", hand.dealt, [this](const MatchRecord::Cards& cards) { Cards(cards); });
        _out.Key("passes");
        _out.Open('[');
        for (std::size_t pass = 0; pass < hand.passes.size(); ++pass) {
            if (pass > 0)
                _out.Comma();
            _out.Open('{');
            _out.Key("from", true);
            Name(hand.passes[pass].from);
            _out.Key("to");
            Name(hand.passes[pass].to);
            _out.Key("cards");
            Cards(hand.passes[pass].cards);
            _out.Close('}');
        }
        _out.Close(']');
        _out.Key("tricks");
        Tricks(hand);
    }

    // Writes the bare array without a key, so it serves both the traced line and TricksText. Each
    // play is a pair of name and card in playing order, for example
    // {"plays":[["Ann","QS"],["Bob","2S"]],"winner":"Ann"}.
    void Tricks(const MatchRecord::Hand& hand) {
        _out.Open('[');
        for (std::size_t trick = 0; trick < hand.tricks.size(); ++trick) {
            if (trick > 0)
                _out.Comma();
            _out.Open('{');
            _out.Key("plays", true);
            _out.Open('[');
            const auto& plays = hand.tricks[trick].plays;
            for (std::size_t play = 0; play < plays.size(); ++play) {
                if (play > 0)
                    _out.Comma();
                _out.Open('[');
                Name(plays[play].first);
                _out.Comma();
                _out.Card(plays[play].second);
                _out.Close(']');
            }
            _out.Close(']');
            _out.Key("winner");
            Name(hand.tricks[trick].winner);
            _out.Close('}');
        }
        _out.Close(']');
    }

    const MatchRecord& _record;
    LineWriter _out;
};

}  // namespace

std::string JsonLine(const MatchRecord& record) {
    return RecordWriter(record).Line();
}

std::string TricksJson(const MatchRecord& record, const MatchRecord::Hand& hand) {
    // The record is needed as well as the hand, because the hand holds seat numbers and the names
    // are in the record.
    return RecordWriter(record).TricksText(hand);
}

std::vector<std::pair<std::string_view, int>> Breakdown(const ScoreController& scoreController) {
    std::vector<std::pair<std::string_view, int>> breakdown;
    for (const BreakdownEntry& entry : kBreakdown)
        breakdown.emplace_back(entry.name, (scoreController.*entry.value)());
    return breakdown;
}

}  // namespace MatchReport
