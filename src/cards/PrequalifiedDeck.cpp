/*
 * Holds a stored deck order as raw card bytes, recolours it in place and writes it to disk. The
 * three exchanges all go through SwapSuits, which changes suits but leaves ranks and positions
 * alone; both writers send the same bytes and report failure through ReportWrite.
 */
#include "cards/PrequalifiedDeck.h"

#include <fstream>
#include <string>
#include <string_view>

#include "cards/SolitaireDefines.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {

// The view borrows the vector's memory, so it must not outlive the vector or a change of its size.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool ReportWrite(bool written, const std::filesystem::path& fileName) {
    if (!written)
        platform::Log::Error("PrequalifiedDeck: could not write the deck order to '" +
                             fileName.string() + "'");
    return written;
}

}  // namespace

PrequalifiedDeck::PrequalifiedDeck(std::vector<std::uint8_t> order)
    : prequalifiedDeckOrder(std::move(order)) {}

void PrequalifiedDeck::SuitExchange_RedBlack() {
    SwapSuits(Suit::Clubs, Suit::Hearts);
    SwapSuits(Suit::Spades, Suit::Diamonds);
}

void PrequalifiedDeck::SuitExchange_Red() {
    SwapSuits(Suit::Diamonds, Suit::Hearts);
}

void PrequalifiedDeck::SuitExchange_Black() {
    SwapSuits(Suit::Clubs, Suit::Spades);
}

void PrequalifiedDeck::SwapSuits(Suit x, Suit y) {
    if (x == y)
        return;
    // Suit and rank are both read before the byte is written, and the else keeps a card just moved
    // to y from being moved back to x in the same pass.
    for (std::uint8_t& byte : prequalifiedDeckOrder) {
        const Suit suit = SolitaireDefines::SuitFromCardIndex(byte);
        const Rank rank = SolitaireDefines::RankFromCardIndex(byte);
        if (suit == x)
            byte = static_cast<std::uint8_t>(SolitaireDefines::CardIndexFromSuitAndRank(y, rank));
        else if (suit == y)
            byte = static_cast<std::uint8_t>(SolitaireDefines::CardIndexFromSuitAndRank(x, rank));
    }
}

bool PrequalifiedDeck::WriteOut_New(const std::filesystem::path& fileName) const {
    return ReportWrite(platform::Files::WriteAtomically(fileName, AsText(prequalifiedDeckOrder)),
                       fileName);
}

bool PrequalifiedDeck::WriteOut_Append(const std::filesystem::path& fileName) const {
    // Binary mode matters because card index 10 is also the newline byte, which text mode may
    // expand on some platforms.
    std::ofstream file(fileName, std::ios::binary | std::ios::app);
    const std::string_view bytes = AsText(prequalifiedDeckOrder);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out first, so that a failed write shows in good(); a failed open shows
    // there too.
    file.flush();
    return ReportWrite(file.good(), fileName);
}
