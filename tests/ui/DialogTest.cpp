/*
 * Exercises the shared OK and yes/no box, chains of such boxes, and the dialogue box with a
 * speaker. Requests go through the UI system with a handler that records a word, so the order in
 * `said` shows which answers ran and how often. The Press calls answer directly, while Click goes
 * through the pointer and so depends on where the box stands and whether it takes input yet.
 * Chains are also followed through the event log.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIText.h"
#include "ui/UIFixture.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim::test {
namespace {

class DialogTest : public UIFixture {
protected:
    std::vector<std::string> said;
    // The text is copied into the action, which runs long after this call has returned. The
    // fixture is held by pointer, so an action must not outlive the test.
    UISystem::Action Say(std::string inWhat) {
        return [this, inWhat] { said.push_back(inWhat); };
    }
};

TEST_F(DialogTest, AnswersAreOneShotAndASecondRequestJoinsTheFirst) {
    uiSystem->RequestOkDialog("first", Say("ok 1"));
    EXPECT_EQ(uiSystem->GetActiveDialogBox(), nullptr);  // lit on the next step
    Steps(1);
    // The first request is still unanswered here. The new message replaces the old one, but both
    // handlers are kept and one press runs them in the order they were asked for.
    uiSystem->RequestOkDialog("second", Say("ok 2"));
    EXPECT_EQ(uiSystem->DialogBox().Message(), "second");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(said, (std::vector<std::string>{"ok 1", "ok 2"}));
    uiSystem->DialogBox().PressOk();  // nothing left to run
    EXPECT_EQ(said.size(), 2u);

    uiSystem->RequestYesNoDialog("sure?", Say("yes"), Say("no"));
    uiSystem->DialogBox().ForceDefaultChoiceIfPossible();  // the back key never says yes
    EXPECT_EQ(said.back(), "no");
    uiSystem->RequestYesNoDialog("again?", Say("yes"));
    uiSystem->DialogBox().PressYes();
    EXPECT_EQ(said.back(), "yes");
    // The two joined OK requests count as one withdrawal, and the yes/no boxes add one each. The
    // press with nothing left to run adds none.
    EXPECT_EQ(log.Starting("MENU_WITHDRAWN UIDialogBox").size(), 3u);
}

TEST_F(DialogTest, TheOkButtonAnswersAPointerTapAtOnceButYesWaitsForThePresentation) {
    uiSystem->RequestOkDialog("hello", Say("ok"));
    Steps(1);
    Click(glm::vec2(25 + 0, -47));  // the OK button, its panel still sliding in from 25 px right
    EXPECT_EQ(said, std::vector<std::string>{"ok"});

    uiSystem->RequestYesNoDialog("sure?", Say("yes"), Say("no"));
    Steps(1);
    Click(glm::vec2(-50 + 20, -47));  // during the 0.4 s presentation: ignored
    EXPECT_EQ(said.size(), 1u);
    // Outlasts the 0.4 s presentation, so the panel has stopped sliding and the button is hit at
    // its resting x of -50, without the 20 px allowed for above.
    Seconds(0.5f);
    Click(glm::vec2(-50, -47));
    EXPECT_EQ(said.back(), "yes");
}

TEST_F(DialogTest, AChainShowsItsTextsInTurnAndFramesThemWithItsEvents) {
    std::vector<std::string> ids = {"YES", "NO"};
    uiSystem->RequestOkChainWithLocaleIds(Say("done"), ids);
    // The ids are replaced by their texts in the caller's own vector, so it no longer holds ids
    // after the call.
    EXPECT_EQ(ids, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(uiSystem->DialogBox().Message(), "Yes");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(uiSystem->DialogBox().Message(), "No");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(said, std::vector<std::string>{"done"});
    EXPECT_EQ(log.Starting("OK_CHAIN"), (std::vector<std::string>{"OK_CHAIN_REQUESTED 1", "OK_CHAIN_FINISHED 1"}));

    std::vector<std::string> none;
    EXPECT_THROW(uiSystem->RequestOkChainWithLocaleIds({}, none), std::invalid_argument);
    // With no texts there is no box to answer, so the handler runs within the request itself. The
    // call taking locale ids throws on an empty list instead.
    uiSystem->RequestChain(UIChain::OK_DIALOG, Say("empty done"), {});
    EXPECT_EQ(said.back(), "empty done");
}

// A second chain asked for while one runs must not take over the first one's boxes: it waits, and each
// chain's events come in their own pair so whoever paused for one resumes when that one has ended.
TEST_F(DialogTest, AChainRequestedWhileAnotherRunsWaitsItsTurn) {
    const int first = uiSystem->RequestChain(UIChain::OK_DIALOG, Say("first done"), {"a1", "a2"});
    const int second = uiSystem->RequestChain(UIChain::OK_DIALOG, Say("second done"), {"b1"});
    // Counts only chains that wait; the running one is not among them.
    EXPECT_EQ(uiSystem->QueuedChainCount(), 1u);
    EXPECT_EQ(uiSystem->DialogBox().Message(), "a1");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(uiSystem->DialogBox().Message(), "a2");
    uiSystem->DialogBox().PressOk();
    // The press that ends the first chain also starts the second before it returns, with no step
    // in between.
    EXPECT_EQ(uiSystem->RunningChainNumber(), second);
    EXPECT_EQ(uiSystem->DialogBox().Message(), "b1");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(said, (std::vector<std::string>{"first done", "second done"}));
    const std::string a = std::to_string(first), b = std::to_string(second);
    EXPECT_EQ(log.Starting("OK_CHAIN"),
              (std::vector<std::string>{"OK_CHAIN_REQUESTED " + a, "OK_CHAIN_FINISHED " + a, "OK_CHAIN_REQUESTED " + b,
                                        "OK_CHAIN_FINISHED " + b}));
    EXPECT_FALSE(uiSystem->ChainIsRunning());

    // One asked for from a finish handler follows once the finished chain has been put away.
    uiSystem->RequestChain(UIChain::OK_DIALOG,
                           [this] { uiSystem->RequestChain(UIChain::OK_DIALOG, Say("c done"), {"c1"}); }, {"x"});
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(uiSystem->DialogBox().Message(), "c1");
    uiSystem->DialogBox().PressOk();
    EXPECT_EQ(said.back(), "c done");
}

TEST_F(DialogTest, ATimedChainAnswersItselfAndTheFlagEndsWithTheChain) {
    uiSystem->SetTimeoutForOkChain();
    uiSystem->RequestChain(UIChain::OK_DIALOG, Say("done"), {"one", "two"});
    // The first box still stands at 3.9 s and has given way by 4.1 s, so its timeout falls between
    // the two.
    Seconds(3.9f);
    EXPECT_EQ(uiSystem->DialogBox().Message(), "one");
    Seconds(0.2f);
    EXPECT_EQ(uiSystem->DialogBox().Message(), "two");
    uiSystem->DialogBox().PressOk();  // a press first cancels the box's own timer
    Seconds(5);
    EXPECT_EQ(said, std::vector<std::string>{"done"});
    // The timeout was asked for once and covered one chain. This box is still unanswered after 5
    // s, so the count stays at 1.
    uiSystem->RequestChain(UIChain::OK_DIALOG, Say("untimed"), {"three"});
    Seconds(5);
    EXPECT_EQ(said.size(), 1u);
}

TEST_F(DialogTest, DialogueLinesNameASpeakerAndALine) {
    UIDialogueBox& box = uiSystem->RequestDialogueBox("janitor|QUEST_FAILED", DialogueLocation::THRONE_ROOM, Say("ok"));
    EXPECT_EQ(box.Speaker(), "janitor");
    EXPECT_EQ(box.Text(), locale.Get("QUEST_FAILED"));
    EXPECT_EQ(box.Portrait().AnimationName(), "char_portrait_janitor");
    // A line needs exactly one bar between speaker and text id: none throws, and so do two.
    EXPECT_THROW(box.SetDialogue("no bar here", DialogueLocation::TOWN), std::invalid_argument);
    EXPECT_THROW(box.SetDialogue("a|b|c", DialogueLocation::TOWN), std::invalid_argument);

    // The numbered boss is reported under a generic speaker name. Setting a new line keeps the
    // handler given with the request, which is why the forced OK below still records "ok".
    box.SetDialogue("primal_boss_3|NEW", DialogueLocation::SPACE);
    EXPECT_TRUE(box.HasPrimalBossLayers());
    EXPECT_EQ(box.Speaker(), "primal_boss_generic");
    box.ForceOkIfPossible();
    EXPECT_EQ(said, std::vector<std::string>{"ok"});
    Steps(1);
    EXPECT_FALSE(box.HasPrimalBossLayers());
}

}  // namespace
}  // namespace brim::test
