/*
 * Writes a finished record as indented text: a heading with the players, one block for each hand,
 * then the ending, score, breakdown and draws. Print drives it and hands the deal, passes and
 * tricks of a traced record to PrintTrace. Seats become names through Name, and Padded keeps the
 * columns aligned.
 */
#include "app/MatchPrettyPrinter.h"

#include <algorithm>
#include <string>

namespace MatchPrettyPrinter {

namespace {

// Accepts any seat number: the -1 that stands for an unknown player or no golden opponent prints
// as "?". The fallback is static because a reference to it is returned.
const std::string& Name(const MatchRecord& record, int seat) {
    static const std::string kNobody = "?";
    if (seat < 0 || seat >= static_cast<int>(record.players.size()))
        return kNobody;
    return record.players[static_cast<std::size_t>(seat)];
}

std::string CardsText(const MatchRecord::Cards& cards) {
    std::string text;
    for (const CardNotation::CardValue& card : cards)
        text += (text.empty() ? "" : " ") + CardNotation::Text(card.suit, card.rank);
    return text;
}

// "1st" ... for place 0 ...
std::string PlaceText(int place) {
    // Places count from 0, so place 2 gives "3rd" and place 3 falls through to "4th".
    static const char* const kPlaces[] = {"1st", "2nd", "3rd"};
    if (place >= 0 && place < 3)
        return kPlaces[place];
    return std::to_string(place + 1) + "th";
}

// The longest name, so columns line up.
std::size_t NameWidth(const MatchRecord& record) {
    std::size_t width = 0;
    for (const std::string& name : record.players)
        width = std::max(width, name.size());
    return width;
}

std::string Padded(const std::string& text, std::size_t width) {
    // The sizes are unsigned, so the comparison is needed before subtracting: a text longer than
    // the width would otherwise ask for a huge run of spaces. Such a text is returned whole, not
    // cut.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

void PrintTrace(const MatchRecord& record, const MatchRecord::Hand& hand, std::ostream& out) {
    const std::size_t width = NameWidth(record);
    out << "  Dealt:\n";
    for (std::size_t seat = 0; seat < hand.dealt.size(); ++seat)
        out << "    " << Padded(Name(record, static_cast<int>(seat)), width) << "  "
            << CardsText(hand.dealt[seat]) << '\n';
    out << "  Passes:\n";
    for (const MatchRecord::Pass& pass : hand.passes)
        out << "    " << Padded(Name(record, pass.from), width) << " -> "
            << Padded(Name(record, pass.to), width) << "  " << CardsText(pass.cards) << '\n';
    out << "  Tricks:\n";
    for (std::size_t trick = 0; trick < hand.tricks.size(); ++trick) {
        const MatchRecord::Trick& played = hand.tricks[trick];
        // Pads one-digit numbers: index 8 prints as " 9." and index 9 as "10.", so the plays after
        // them start in the same column.
        out << "    " << (trick + 1 < 10 ? " " : "") << trick + 1 << ".";
        // Plays are printed in playing order, not seat order, so the first name on the line is the
        // player who led. The card width of 3 fits the longest text, such as "10H".
        for (const auto& [seat, card] : played.plays)
            out << "  " << Name(record, seat) << ' '
                << Padded(CardNotation::Text(card.suit, card.rank), 3);
        out << "  won by " << Name(record, played.winner) << '\n';
    }
}

}  // namespace

void Print(const MatchRecord& record, std::ostream& out) {
    const std::size_t width = NameWidth(record);
    out << "Match with seed " << record.seed << ": ";
    for (std::size_t seat = 0; seat < record.players.size(); ++seat)
        out << (seat > 0 ? ", " : "") << record.players[seat];
    out << '\n';
    for (const MatchRecord::Hand& hand : record.hands) {
        out << "\nHand " << hand.index + 1 << " (golden opponent: " << Name(record, hand.golden)
            << ")\n";
        if (record.traced)
            PrintTrace(record, hand, out);
        // A hand cut short by the end of the match has its points so far, and no places.
        out << (hand.finished ? "  Result:\n" : "  Cut short by the end of the match:\n");
        // The penalty list sets the number of rows and totals is read at the same index, so both
        // must have the same length. Places is checked separately because it stays empty for an
        // unfinished hand.
        for (std::size_t seat = 0; seat < hand.penalty.size(); ++seat) {
            out << "    " << Padded(Name(record, static_cast<int>(seat)), width) << "  "
                << hand.penalty[seat] << " points, " << hand.totals[seat] << " in the match";
            if (seat < hand.places.size())
                out << ", " << PlaceText(hand.places[seat]);
            out << '\n';
        }
        // The moon and the score after the hand still hold their defaults here, and a printed
        // score of 0 would look like a real result.
        if (!hand.finished)
            continue;
        if (hand.moon)
            out << "  " << Name(record, *hand.moon) << " shot the moon\n";
        out << "  Score after the hand: " << hand.scoreAfter << '\n';
    }
    out << "\nThe match ended: " << record.end << " after " << record.elapsed << " s of play\n";
    out << "Final score: " << record.score << "\n";
    for (const auto& [name, value] : record.breakdown)
        out << "  " << name << ": " << value << '\n';
    out << "Tournament draws: " << record.draws << '\n';
}

}  // namespace MatchPrettyPrinter
