#pragma once
// The progression tables as a test reads them: rule services with a bus that remembers what was
// broadcast, and every table of the town's progression built afresh.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "core/services/StandaloneRuleServices.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"

namespace brim::test {

// Every broadcast, as "EVENT" or "EVENT:param".
class EventLog final : public IGlobalEventListener {
public:
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        std::string entry(inEvent);
        for (const std::string& param : inParams) entry += ":" + param;
        events.push_back(std::move(entry));
    }
    std::vector<std::string> events;
};

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = std::make_unique<StandaloneRuleServices>();
        services->bus.AddListener(log);
        StorySegment::CacheSegments();
        Purchasable::CreatePurchasables();
        Quest::CreateQuests();
        NPCDialogue::CreateDialogues();
        NPCDialogueTree::CreateDialogueTrees();
        MailMessage::CreateLocalMessages();
        GuildReward::CreateGuildRewards();
    }
    void TearDown() override { services->bus.RemoveListener(log); }

    std::unique_ptr<StandaloneRuleServices> services;
    EventLog log;
};

}  // namespace brim::test
