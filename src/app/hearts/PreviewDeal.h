#pragma once

#include <cstdint>
#include <vector>

#include "cards/CardList.h"
#include "cards/CardStore.h"

// One seeded deal for the table preview: a full deck shuffled through the local
// tournament service and dealt to four seats in blocks, the human's seat first; each
// hand sorted as the table shows it. Owns its cards.
class PreviewDeal {
public:
    static constexpr int kSeats = 4;

    explicit PreviewDeal(std::uint32_t seed);
    PreviewDeal(const PreviewDeal&) = delete;
    PreviewDeal& operator=(const PreviewDeal&) = delete;

    const CardList& Hand(int seat) const { return _hands.at(seat); }

private:
    CardStore _store;
    std::vector<CardList> _hands;
};
