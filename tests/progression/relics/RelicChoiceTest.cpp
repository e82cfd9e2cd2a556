/*
 * Checks which set of relic ids each dimension passage offers, and that taking one of them gives
 * the save file a relic object of its own. The catalogue is rebuilt before the test, since both
 * the offered sets and the taken relic come from it.
 */
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "progression/ProgressionFixture.h"
#include "progression/relics/RelicChoice.h"

namespace brim::test {
namespace {

class RelicChoiceTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Relic::CreateRelics();
    }
};

TEST_F(RelicChoiceTest, EachPassageOffersItsSetAndATakenRelicIsTheFilesOwnCopy) {
    const struct {
        int dimension;
        bool secondSet;
    } passages[] = {{1, false}, {5, false}, {6, true}, {10, true}};
    for (const auto& passage : passages) {
        const auto offered = RelicSetLeaving(passage.dimension);
        const auto expected = passage.secondSet ? Relic::group2RelicIds() : Relic::group1RelicIds();
        ASSERT_FALSE(offered.empty()) << passage.dimension;
        // Comparing data pointers asks for the very same id list, not merely one with equal
        // contents.
        EXPECT_EQ(offered.data(), expected.data()) << passage.dimension;
    }
    SaveFile file;
    const std::string_view first = RelicSetLeaving(1).front();
    TakeRelic(file, first);
    ASSERT_TRUE(file.HasRelic(first));
    ASSERT_EQ(file.GetRelics().size(), 1u);
    // Levelling changes a relic in place, so sharing the catalogue's object would let one file's
    // progress reach the row that others are copied from.
    EXPECT_NE(file.GetRelics().front(), &Relic::GetRelic(first)) << "the file keeps a copy, not the catalogue's";
}

}  // namespace
}  // namespace brim::test
