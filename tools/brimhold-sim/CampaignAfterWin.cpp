#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/dungeon/WarpRules.h"
#include "adventure/scripts/NectarScript.h"
#include "brimhold-sim/CampaignBasics.h"
#include "brimhold-sim/CampaignPlayer.h"
#include "core/context/GameContext.h"
#include "core/ids/AchievementId.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/ItemId.h"
#include "core/ids/Option.h"
#include "core/ids/QuestId.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "model/items/ItemTransactions.h"
#include "model/loot/LootBundle.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "persistence/save/Liquidator.h"
#include "persistence/save/SaveFile.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/ShopListing.h"
#include "progression/quests/Quest.h"

namespace brim::sim {

namespace {

constexpr std::string_view kAnglersScript = "Line and Hook";

}  // namespace

// ---- After the win

void CampaignPlayer::PlayOn(CampaignResult& ioResult) {
    // The land won, the player turns to what the town still asks of it: the credits it has saved go to
    // the quick-battle asks, and it plays on from the first floors, where the fetch quests' and the
    // guild's materials are found and the primal land's rivers hold fish. With nothing more asked it
    // climbs the castle to its ten thousandth floor, then plays on for a class's full mastery, and last
    // gathers a hoard for one big sale. It stops there, or when its trips run out.
    constexpr auto kTenThousandthFloor = static_cast<std::int32_t>(AchievementId::COMPLETE_LEVELS_1);
    constexpr auto kFullMastery = static_cast<std::int32_t>(AchievementId::MASTERY_2);
    constexpr auto kBigLiquidation = static_cast<std::int32_t>(AchievementId::BIG_LIQUIDATE);
    WriteFeatScripts();
    for (std::int64_t trips = 0;; ++trips) {
        SpendBattleCredits();
        ClaimQuests();
        Unlock(AchievementRules::OnQuests(file));
        const bool asked = StillPursuing();
        const bool climbing = !asked && !file.HasUnlockedAchievement(kTenThousandthFloor);
        // Last, the big sale: everything the party does not wear, in one liquidation, once it is worth a
        // quarter of a million; till then the player hoards.
        hoarding = !asked && !climbing && file.HasUnlockedAchievement(kFullMastery);
        if (hoarding && SellTheHoard()) hoarding = false;
        if ((!asked && !climbing && file.HasUnlockedAchievement(kFullMastery) &&
             file.HasUnlockedAchievement(kBigLiquidation)) ||
            trips >= options.tripsAfterWin)
            break;

        DungeonId dungeon = DungeonId::CASTLE;
        std::int64_t start = 1;
        std::int64_t step = 10;
        if (climbing) {
            start = WarpRules::HighestWarpLevel(file, dungeon);
        } else if (asked && PrepareToFish()) {
            // The fish bite in the swamp and the river, the first two stretches of each hundred floors of
            // the primal land; the angler gets a turn to cast only where the fights last, so he goes to the
            // hundred the party has reached.
            dungeon = DungeonId::PRIMAL;
            start = (WarpRules::HighestWarpLevel(file, dungeon) - 1) / 100 * 100 + 1;
            step = 100;
        }
        // Otherwise the castle from its first floor: every hundred floors bring its caverns, jail and
        // kitchen again, where the fetch quests' and the guild's things lie; and, all else done, its long
        // easy trips bring the most mastery for the classes of the party.
        while (start > 1 && WarpRules::CheckStart(file, dungeon, start, false)) start -= step;
        start = std::max<std::int64_t>(start, 1);
        TripOrder order;
        if (start > 1) WarpRules::CommitStart(file, dungeon, start, false, order);
        const TripOutcome trip = MakeTrip(dungeon, start);
        ++ioResult.tripsAfterWin;
        ioResult.battlesAfterWin += trip.battles;
        EnterTown();
    }
}

bool CampaignPlayer::StillPursuing() const {
    for (const auto& quest : file.GetQuests())
        if (!quest->rewardClaimed()) return true;
    const Purchasable& guild = Purchasable::GetPurchasable("ADVENTURE_GUILD");
    return !file.HasPurchase(guild.id()) && ShopListing::IsListed(file, guild, guild.category(), true);
}

bool CampaignPlayer::PrepareToFish() {
    // The carpenter's fishing quest wants a rod: the blacksmith makes one once the primal land is far
    // enough along, and the player hands it to one of the party, with a script that casts the line
    // whenever something bites and fights as before otherwise.
    constexpr auto fishing = static_cast<std::int32_t>(QuestId::CARPENTER_FISHING_1);
    if (!file.HasQuest(fishing) || file.GetQuest(fishing).rewardClaimed() || file.GetPartySize() == 0) return false;
    if (file.GetNumItemOwned(std::string(ItemId::FISHING_ROD)) <= BigInteger(0)) {
        for (const CraftingRecipe* recipe : CraftingRecipe::GetCraftableRecipesForFile(file)) {
            if (recipe->itemCreatedId() != ItemId::FISHING_ROD || ItemTransactions::CheckCraft(file, *recipe)) continue;
            ItemTransactions::Craft(file, *recipe);
            bus.BroadcastEvent(GlobalEvent::ITEM_CRAFTED, nullptr, {recipe->itemCreatedId()});
            say(Line("crafted", Item::GetItem(recipe->itemCreatedId()).name()));
            break;
        }
    }
    const std::shared_ptr<Item> rod = file.GetItem(std::string(ItemId::FISHING_ROD));
    if (!rod) return false;
    for (const auto& member : file.GetParty()) {
        // The angler is one of the party whose class has no script of the player's but the angler's.
        const ClassData* record = file.GetClassData(member->id());
        if (!record) continue;
        const std::shared_ptr<NectarScript> own = file.GetNectarScriptById(record->customNectarScriptId());
        if (own && own->name != kAnglersScript) continue;
        EquipmentSlot* weapon = member->GetEquipmentSlot("WEAPON_1");
        if (!weapon || !rod->IsType(weapon->itemType())) continue;
        member->EquipSlot("WEAPON_1", rod->id());
        file.UpdateEquipCounts();
        if (!own) {
            // Oneself with any health left: every turn, as far as the script's editor can say it.
            const std::array<OwnTrigger, 1> cast = {
                {{NectarScriptTarget::SELF, NectarScriptCondition::HP, NectarScriptComparison::GREATER_THAN, "0",
                  std::nullopt, "FISH"}}};
            GiveScript(member->id(), std::string(kAnglersScript), cast);
        }
        return true;
    }
    return false;
}

void CampaignPlayer::GiveScript(const std::string& inClassId, std::string inName,
                                std::span<const OwnTrigger> inTriggers) {
    ClassData* record = file.GetClassData(inClassId);
    if (!record) return;
    // The player's own triggers come first; where none fires, the class fights by the default's.
    const std::shared_ptr<NectarScript> script = file.AddNewNectarScriptWithName(std::move(inName));
    script->CopyTriggersFrom(*NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER));
    for (auto own = inTriggers.rbegin(); own != inTriggers.rend(); ++own) {
        NectarScriptTrigger* trigger =
            &script->AddTrigger(own->target, own->condition, own->comparison, std::string(own->value));
        if (own->secondary) trigger->SetSecondaryCondition(*own->secondary, NectarScriptComparison::EQUALS, "");
        if (own->skill.empty())
            trigger->SetSkill(NectarScriptSkillCategory::DEFAULT, "", 100);
        else
            trigger->SetSkill(NectarScriptSkillCategory::SPECIFIC, std::string(own->skill), 100);
        while (script->GetTriggerIndex(*trigger) > 0) trigger = &script->MoveTriggerUp(*trigger);
    }
    record->SetCustomNectarScriptId(script->id);
    say(Line("wrote the nectar script", script->name + " for the " + inClassId));
}

void CampaignPlayer::WriteFeatScripts() {
    // The info book lists three feats of one trip that the default script never lines up. Once the
    // campaign is won the player writes the scripts for them, for the classes whose masteries bring the
    // skills: a trigger whose skill the class has not learnt yet simply never fires.
    using T = NectarScriptTarget;
    using C = NectarScriptCondition;
    using Cmp = NectarScriptComparison;
    // The miner's pickaxe on what the dark mage's curse has turned to stone, and his transmutation of a
    // common enemy into ore, which deep in the castle is gold nearly one time in five.
    const std::array<OwnTrigger, 2> miner = {{
        {T::ENEMY, C::STATUS, Cmp::EQUALS, "NEGATIVE", std::nullopt, "PICKAXE"},
        {T::ENEMY, C::RANK, Cmp::EQUALS, "NORM", C::ISNT_ORE, "TRANSMUTE"},
    }};
    const std::array<OwnTrigger, 1> darkmage = {
        {{T::ENEMY, C::STATUS, Cmp::NOT_EQUALS, "NEGATIVE", std::nullopt, "CURSE"}}};
    // The huntress marks, the dual wielder stuns the marked, and he strikes, with his own blow, whoever
    // turns its back on him.
    const std::array<OwnTrigger, 1> huntress = {
        {{T::ENEMY, C::STATUS, Cmp::NOT_EQUALS, "NEGATIVE", std::nullopt, "MARK"}}};
    const std::array<OwnTrigger, 2> dualWield = {{
        {T::ENEMY, C::BACK_IS_TURNED, Cmp::EQUALS, "", C::ISNT_JANITOR, ""},
        {T::ENEMY, C::STATUS, Cmp::EQUALS, "NEGATIVE", std::nullopt, "STUN"},
    }};
    GiveScript("miner", "Crag Combo", miner);
    GiveScript("darkmage", "Stone Curse", darkmage);
    GiveScript("huntress", "Hunter's Mark", huntress);
    GiveScript("dual_wield", "Low Blow", dualWield);
}

// ---- Spending and selling once the land is won

bool CampaignPlayer::SellTheHoard() {
    constexpr std::int64_t kBigSale = 250'000;
    for (Option keep : {Option::LIQUIDATE_KEEP_NUM_EQUIPMENT, Option::LIQUIDATE_KEEP_NUM_ACCESSORY,
                        Option::LIQUIDATE_KEEP_NUM_GEM, Option::LIQUIDATE_KEEP_NUM_RESOURCE})
        file.SetOption(keep, 0);
    Liquidator sale(file);
    sale.CalculateLiquidateValue();
    say(fmt::format("  the hoard is worth {} gold", sale.GetLiquidateValue().ToString()));
    if (sale.GetLiquidateValue() < BigInteger(kBigSale)) return false;
    const BigInteger value = sale.Liquidate();
    say(fmt::format("  liquidated {} items for {} gold", sale.GetTotalQuantityOfLiquidatedItems(), value.ToString()));
    sale.Cleanup();
    bus.BroadcastEvent(GlobalEvent::LIQUIDATED, nullptr, {});
    return true;
}

void CampaignPlayer::SpendBattleCredits() {
    // Quick trips pay well, so the player keeps its credits for after the campaign, whose pace is measured
    // without them. Then it feeds the wizard's quick-battle machine what the town's asks still need, all
    // at once (one trip counts for every ask), in the castle from its first floor. It does not top the
    // machine up when the credits run out; a party that falls leaves the rest for the next trip.
    for (int tries = 0; tries < 10; ++tries) {
        std::int32_t needed = 0;
        for (const auto& quest : file.GetIncompleteQuests())
            for (const QuestTask& task : quest->tasks())
                if (task.taskType() == QuestTaskType::SPEND_BATTLE_CREDITS)
                    needed = std::max(needed, task.taskTarget() - task.taskTargetCompleted());
        if (needed <= 0 || file.GetBattleCredits() < needed || file.GetPartySize() == 0) return;
        QuickTrip(needed);
    }
}

void CampaignPlayer::QuickTrip(std::int32_t inCredits) {
    Adventure trip(DungeonId::CASTLE, file.GetParty(), 1);
    const std::int32_t inserted = std::min(inCredits, GameContext::MAX_CREDITS_SPENT_AT_ONCE);
    file.SpendBattleCredits(inserted);
    trip.InsertBattleCredits(inserted);
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    std::int32_t spent = inserted;
    const StallWatch watch(trip);
    ConnectionSet listening;
    listening += trip.EAltPathsEncountered.Connect([](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
        a.OnAltPathClicked(a.ChoosePortalBasedOnKeySettings(inPortals));
    });
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    listening +=
        trip.EBattleCreditEventOccured.Connect([&](Adventure& a, BattleCreditEvent inEvent, const std::string& inText) {
            if (inEvent == BattleCreditEvent::CREDITS_REFUNDED) {
                std::int32_t refunded = 0;
                std::from_chars(inText.data(), inText.data() + inText.size(), refunded);
                file.AddBattleCredits(refunded);
                spent -= refunded;
            } else if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) {
                a.TerminateEarly();
            }
        });
    trip.Start();
    if (watch.stalled()) trip.TerminateEarly();
    file.CheckForJanitorUnlock();
    say(fmt::format("quick trip: {} credits spent, {} battles, {} gold earned", spent, trip.battlesCompleted,
                    trip.loot().GetGold().ToString()));
    trip.Cleanup();
    listening.Clear();
    bus.BroadcastEvent(GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE, nullptr, {std::to_string(spent)});
    HireParty();
    DressParty();
}

}  // namespace brim::sim
