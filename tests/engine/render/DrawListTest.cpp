#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace brim::test {
namespace {

struct Entry {
    int layer, order;
    float z;
    int tag;  // the quad's x, to find it after sorting
};

std::vector<int> SortedTags(const std::vector<Entry>& inEntries) {
    DrawList list;
    for (const Entry& e : inEntries) {
        DrawState state{.sortingLayer = e.layer, .order = e.order, .z = e.z};
        // Alternate textures so that no two neighbours merge into one item.
        state.texture = reinterpret_cast<const Texture*>(static_cast<std::uintptr_t>(8 + 8 * (e.tag % 2)));
        const float x = static_cast<float>(e.tag);
        list.AddQuad(state, RectQuad({x, 0, x + 1, 1}, {0, 0, 1, 1}, Color::White()));
    }
    list.Sort();
    std::vector<int> tags;
    for (std::uint32_t index : list.SortedItems()) {
        tags.push_back(static_cast<int>(list.Vertices()[list.Items()[index].firstVertex].x));
    }
    return tags;
}

TEST(DrawList, SortsByLayerThenOrderThenDistanceAndKeepsSubmissionOrderOtherwise) {
    // Many equal keys: a sort that is not stable would shuffle them.
    std::vector<Entry> ties;
    for (int i = 0; i < 200; ++i) ties.push_back({0, i % 3, 0.f, i});
    std::vector<int> expected;
    for (int order = 0; order < 3; ++order) {
        for (int i = 0; i < 200; ++i) {
            if (i % 3 == order) expected.push_back(i);
        }
    }
    EXPECT_EQ(SortedTags(ties), expected);

    // A later sorting layer covers any order of an earlier one; at equal orders the farther quad goes first.
    EXPECT_EQ(SortedTags({{1, -50, 0.f, 0}, {0, 400, 0.f, 1}, {0, 401, 0.f, 2}, {0, 401, 1.f, 3}}),
              (std::vector<int>{1, 3, 2, 0}));
    // An effect at 401 stands between menus at 400 and 410, whatever kind of drawable added it.
    EXPECT_EQ(SortedTags({{0, 410, 0.f, 0}, {0, 401, 0.f, 1}, {0, 400, 0.f, 2}}), (std::vector<int>{2, 1, 0}));
}

TEST(DrawList, NeighbouringQuadsOfOneStateShareAnItem) {
    DrawList list;
    DrawState state{.order = 5};
    for (int i = 0; i < 10; ++i) list.AddQuad(state, RectQuad({0, 0, 1, 1}, {0, 0, 1, 1}, Color::White()));
    DrawState other = state;
    other.order = 6;
    list.AddQuad(other, RectQuad({0, 0, 1, 1}, {0, 0, 1, 1}, Color::White()));
    list.AddQuad(state, RectQuad({0, 0, 1, 1}, {0, 0, 1, 1}, Color::White()));
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].vertexCount, 40u);
    EXPECT_EQ(list.QuadCount(), 12u);
}

TEST(DrawList, BatchesOnlyQuadsThatDrawAlike) {
    PropertyBlock red, alsoRed, blue;
    red.SetColor("_Tint", {1, 0, 0, 1});
    alsoRed.SetColor("_Tint", {1, 0, 0, 1});
    blue.SetColor("_Tint", {0, 0, 1, 1});
    PropertyBlock empty;
    const DrawState plain{};
    auto with = [](auto inChange) {
        DrawState s{};
        inChange(s);
        return s;
    };
    EXPECT_TRUE(CanBatch(plain, with([](DrawState& s) { s.order = 7; })));  // order only sorts
    EXPECT_TRUE(CanBatch(plain, with([&](DrawState& s) { s.values = &empty; })));
    EXPECT_TRUE(
        CanBatch(with([&](DrawState& s) { s.values = &red; }), with([&](DrawState& s) { s.values = &alsoRed; })));
    EXPECT_FALSE(CanBatch(with([&](DrawState& s) { s.values = &red; }), with([&](DrawState& s) { s.values = &blue; })));
    EXPECT_FALSE(CanBatch(plain, with([&](DrawState& s) { s.values = &red; })));
    EXPECT_FALSE(CanBatch(plain, with([](DrawState& s) { s.clipped = true; })));
    EXPECT_FALSE(CanBatch(with([](DrawState& s) { s.clipped = true; }), with([](DrawState& s) {
                              s.clipped = true, s.clip = {0, 0, 1, 1};
                          })));
    EXPECT_FALSE(CanBatch(plain, with([](DrawState& s) { s.stencil = StencilMode::EQUAL, s.stencilRef = 1; })));
}

}  // namespace
}  // namespace brim::test
