// The passage between dimensions: which relics the guide offers, the dimension's own relic that follows
// the choice, and the move into the next dimension, saved before the town is loaded again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Trace.h"
#include "model/relics/Relic.h"
#include "shell/modules/ModuleInterdimensionalArea.h"
#include "town/TownFixture.h"

namespace brim::test {
namespace {

// Drives the passage without its windows: the module's two openers are replaced by recorders, and
// the tests play the guide and the player by sending events and calling the stored confirmation.
class InterdimensionalAreaTest : public TownFixture {
protected:
    InterdimensionalAreaTest() {
        ModuleInterdimensionalArea::openRelicChoice = [this](std::span<const std::string_view> inIds) {
            offered.assign(inIds.begin(), inIds.end());
        };
        // The confirmation is kept instead of being called at once, so a test can look at the file
        // before and after the player accepts.
        ModuleInterdimensionalArea::openFixedRelic = [this](std::string_view inId, std::function<void()> inConfirmed) {
            fixedRelic = std::string(inId);
            confirmFixedRelic = std::move(inConfirmed);
        };
    }
    // The openers are static and hold this fixture's address, so they must be emptied before it
    // goes; a later call would otherwise reach a destroyed object.
    ~InterdimensionalAreaTest() override {
        ModuleInterdimensionalArea::openRelicChoice = nullptr;
        ModuleInterdimensionalArea::openFixedRelic = nullptr;
    }
    // The dimension is set before the module is made and its scene reported as loaded, so the
    // module never sees the file's earlier value.
    void Enter(int inDimension) {
        file->curDimension = inDimension;
        module = std::make_unique<ModuleInterdimensionalArea>(world);
        TownScenes::BuildInterdimensionalArea(world);
        module->SceneLoaded("scene_interdimensional_area");
        Steps(1);
    }
    // The dialogue's number travels as text in the event, and one step then lets the module act on
    // it.
    void Finished(int inDialogue) {
        bus.BroadcastEvent(GlobalEvent::NPC_DIALOGUE_FINISHED, nullptr, {std::to_string(inDialogue)});
        Steps(1);
    }
    // The dimension of the first file as the save data on disk holds it, read from a copy (the game's
    // own folder stays locked while it runs).
    int SavedDimension() const {
        const std::filesystem::path copy = folder.path / "reread";
        std::filesystem::create_directories(copy);
        std::filesystem::copy_file(saves->GetSavePath(), copy / saves->GetSavePath().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        SaveManager reread(copy);
        // Zero marks a save that could not be read. The tests expect 4 or 10, so a failed load
        // cannot pass for a result.
        if (!reread.LoadGameData()) return 0;
        return reread.GetFile(1)->GetCurDimension();
    }
    void TearDown() override {
        if (module) module->Cleanup();
    }

    std::unique_ptr<ModuleInterdimensionalArea> module;
    // These are views, not copies, so the relic ids must outlive the call that offered them.
    std::vector<std::string_view> offered;
    std::string fixedRelic;
    std::function<void()> confirmFixedRelic;
};

TEST_F(InterdimensionalAreaTest, EarlyDimensionOffersTheFirstSetThenItsOwnRelicBeforeTheWayOut) {
    Enter(3);
    Finished(58);
    const auto firstSet = Relic::group1RelicIds();
    EXPECT_EQ(offered, std::vector<std::string_view>(firstSet.begin(), firstSet.end()));

    // Only the news of a choice is sent and no relic is added; that is enough for the guide to go
    // on to dialogue 59.
    bus.BroadcastEvent(GlobalEvent::MAIN_RELIC_CHOSEN, nullptr, {});
    Finished(59);
    // Stops the test here if nothing was offered, since calling an empty confirmation would throw.
    ASSERT_EQ(fixedRelic, "6");
    EXPECT_FALSE(file->HasRelic("6"));
    confirmFixedRelic();
    EXPECT_TRUE(file->HasRelic("6"));

    // Six seconds is longer than the whole fade, so the quiet shows that the way out has not
    // begun, not merely that it is unfinished.
    Seconds(6.f);
    EXPECT_TRUE(loader.requests.empty()) << "the guide's parting words come first";
    Finished(ModuleInterdimensionalArea::PARTING_DIALOGUE);
    // The town is asked for between four and five seconds after the parting words: not yet at
    // four, but done by five.
    Seconds(4.f);
    EXPECT_TRUE(loader.requests.empty()) << "the white fade is still running";
    Seconds(1.f);
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN"});
    EXPECT_EQ(file->GetCurDimension(), 4);
    EXPECT_EQ(SavedDimension(), 4) << "saved with the new dimension before the town loads";
}

TEST_F(InterdimensionalAreaTest, LaterDimensionOffersTheSecondSetAndNoRelicOfItsOwn) {
    Enter(6);
    Finished(ModuleInterdimensionalArea::PARTING_DIALOGUE - 1);  // another dimension's words change nothing
    EXPECT_TRUE(offered.empty());
    Finished(95);
    const auto secondSet = Relic::group2RelicIds();
    EXPECT_EQ(offered, std::vector<std::string_view>(secondSet.begin(), secondSet.end()));
    EXPECT_TRUE(fixedRelic.empty());
}

TEST_F(InterdimensionalAreaTest, NinthDimensionGivesTheFirstMissingRelicWithoutAChoiceAndLeaves) {
    const auto secondSet = Relic::group2RelicIds();
    ASSERT_GE(secondSet.size(), 2u);
    // The first relic of the second set is already held, so the gift must skip it and fall on the
    // next one.
    file->AddRelic(std::make_shared<Relic>(Relic::GetRelic(secondSet[0]).GetCopy()));
    Enter(9);
    Finished(ModuleInterdimensionalArea::DIMENSION_WITHOUT_CHOICE_DIALOGUE);
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(file->HasRelic(secondSet[1]));
    // Just one relic is given; the rest of the set must still be missing.
    for (std::size_t i = 2; i < secondSet.size(); ++i) EXPECT_FALSE(file->HasRelic(secondSet[i])) << secondSet[i];
    Seconds(5.f);
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN"});
    EXPECT_EQ(SavedDimension(), 10);
}

TEST_F(InterdimensionalAreaTest, ADimensionsOwnRelicHeldAlreadyIsRefusedAloudAndThePassageGoesOn) {
    // Collects trace lines while it lives. Its members read the old state and swap the sink before
    // the constructor turns tracing on, and the destructor puts both back even when an ASSERT
    // leaves the test early.
    struct Traced {
        std::vector<std::string> lines;
        bool wasEnabled = Trace::IsEnabled();
        Trace::Sink previous = Trace::SetSink([this](std::string_view inLine) { lines.emplace_back(inLine); });
        Traced() { Trace::SetEnabled(true); }
        ~Traced() {
            Trace::SetSink(previous);
            Trace::SetEnabled(wasEnabled);
        }
    };
    Traced traced;
    // Held before the passage is entered, so confirming the offer below has to meet the limit of
    // one.
    file->AddRelic(std::make_shared<Relic>(Relic::GetRelic("6").GetCopy()));
    Enter(3);
    Finished(58);
    bus.BroadcastEvent(GlobalEvent::MAIN_RELIC_CHOSEN, nullptr, {});
    Finished(59);
    ASSERT_EQ(fixedRelic, "6");
    confirmFixedRelic();
    EXPECT_NE(std::ranges::find(traced.lines, "interdimensional area: relic 6 refused: CAN_ONLY_OWN_ONE"),
              traced.lines.end());
    // The refusal must leave the single relic in place, neither doubled nor taken away.
    EXPECT_EQ(std::ranges::count_if(file->GetRelics(), [](const Relic* r) { return r->id() == "6"; }), 1);
    // The parting words still lead to the town, so a refused relic does not leave the player stuck
    // in the passage.
    Finished(ModuleInterdimensionalArea::PARTING_DIALOGUE);
    Seconds(5.f);
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN"});
}

}  // namespace
}  // namespace brim::test
