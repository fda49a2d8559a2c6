#include "platform/ui/DrawListDiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/NamedCase.h"

namespace {

using platform::DrawList;
using platform::DrawListDiff;
using platform::DrawSprite;
using platform::DrawText;

constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Items in short notation: "a" is a sprite named a at x 0; "a@5" the same sprite at x 5;
// "'a" a text reading a.
platform::DrawItem Item(const std::string& notation) {
    if (notation.front() == '\'')
        return DrawText{notation.substr(1), {0.0f, 0.0f, 10.0f, 10.0f}, 12.0f, kWhite};
    const auto at = notation.find('@');
    const float x = at == std::string::npos ? 0.0f : std::stof(notation.substr(at + 1));
    DrawSprite sprite{notation.substr(0, at), {}, kWhite};
    sprite.corners = {{{x, 10}, {x, 0}, {x + 10, 0}, {x + 10, 10}}};
    return sprite;
}

DrawList ListOf(const std::vector<std::string>& items) {
    DrawList list{100, 100, {}};
    for (const std::string& item : items)
        list.items.push_back(Item(item));
    return list;
}

struct DiffCase {
    std::string name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    // One letter per item: k kept, c changed.
    std::string keptBefore;
    std::string keptAfter;
};

std::string Flags(const std::vector<bool>& kept) {
    std::string flags;
    for (const bool flag : kept)
        flags += flag ? 'k' : 'c';
    return flags;
}

using testsupport::PrintTo;

class DrawListDiffCases : public testing::TestWithParam<DiffCase> {};

TEST_P(DrawListDiffCases, KeepsTheLongestRunOfEqualItemsInOrder) {
    const DiffCase& row = GetParam();
    const DrawListDiff diff = DrawListDiff::Between(ListOf(row.before), ListOf(row.after));
    EXPECT_EQ(Flags(diff.keptBefore), row.keptBefore);
    EXPECT_EQ(Flags(diff.keptAfter), row.keptAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DrawListDiffCases,
    testing::Values(
        DiffCase{"SameListsKeepEverything", {"a", "b", "'c"}, {"a", "b", "'c"}, "kkk", "kkk"},
        DiffCase{"MovedItemIsChangedInBoth", {"a", "b", "c"}, {"a", "b@5", "c"}, "kck", "kck"},
        DiffCase{"NewItemInTheMiddle", {"a", "c"}, {"a", "b", "c"}, "kk", "kck"},
        DiffCase{"ItemGone", {"a", "b", "c"}, {"a", "c"}, "kck", "kk"},
        // A card raised to the top of the pile is drawn later: it changed, the others stay.
        DiffCase{
            "ItemBroughtToTheFront", {"a", "b", "c", "d"}, {"a", "c", "d", "b"}, "kckk", "kkkc"},
        DiffCase{"TextChanged", {"a", "'1:59"}, {"a", "'1:58"}, "kc", "kc"},
        // A text and a sprite of the same name are not the same item.
        DiffCase{"SpriteIsNotATextOfItsName", {"a"}, {"'a"}, "c", "c"},
        DiffCase{"EmptyBefore", {}, {"a", "b"}, "", "cc"},
        DiffCase{"ChangesAtBothEnds", {"x", "a", "b", "y"}, {"a", "b"}, "ckkc", "kk"}),
    [](const testing::TestParamInfo<DiffCase>& info) { return info.param.name; });

// Past the limit the middle counts as changed even where items are equal: the frame is
// drawn whole rather than compared for long.
TEST(DrawListDiff, ListsTooLongToCompareCountAsChangedBetweenTheirEqualEnds) {
    std::vector<std::string> before{"start"};
    std::vector<std::string> after{"start", "b"};
    for (int i = 0; i < 1100; ++i)
        before.push_back("a" + std::to_string(i));
    for (int i = 0; i < 1099; ++i)
        after.push_back("a" + std::to_string(i));
    after.push_back("c");
    const DrawListDiff diff = DrawListDiff::Between(ListOf(before), ListOf(after));
    EXPECT_EQ(std::count(diff.keptBefore.begin(), diff.keptBefore.end(), true), 1);
    EXPECT_EQ(std::count(diff.keptAfter.begin(), diff.keptAfter.end(), true), 1);
}

}  // namespace
