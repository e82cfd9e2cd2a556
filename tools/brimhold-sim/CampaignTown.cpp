#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/arena/ArenaEntrance.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/dungeon/WarpRules.h"
#include "adventure/scripts/NectarScript.h"
#include "brimhold-sim/CampaignBasics.h"
#include "brimhold-sim/CampaignPlayer.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/Option.h"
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
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/Liquidator.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/purchases/ShopListing.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestClaim.h"
#include "progression/relics/RelicLevelling.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/story/TownArrival.h"
#include "progression/tavern/Hiring.h"
#include "progression/tavern/PatronDraw.h"

namespace brim::sim {

namespace {

// What the player buys when it has the gold, most wanted first; the story's own buildings come apart.
constexpr std::array<std::string_view, 25> kWishList = {
    "NECTAR_CARPENTER",
    "STOOLS",
    "NECTAR_MINER",
    "NECTAR_NURSE",
    "TABLES",
    "NECTAR_PSYCHIC",
    "BEDS",
    "ARENA",
    "FORGE_2",
    "NECTAR_THIEF",
    "LOCKSMITHING",
    "NECTAR_HUNTRESS",
    "KITCHEN",
    "NECTAR_DARKMAGE",
    "RESOURCE_BAG",
    "STABLES",
    "NECTAR_DUAL_WIELD",
    "NECTAR_CHEF",
    "ADVENTURE_GUILD",
    "INHERITANCE",
    "ESSENCE_GNOMES",
    "MAGIC_FOUNTAIN",
    "NECTAR_WIZARD",
    "NECTAR_BLACKSMITH",
    "FORGE_3",
};
// Bought however the player plays: the town the story walks through, and the classes to hire.
bool IsStoryOrPartyPurchase(std::string_view inId) {
    return inId.starts_with("NECTAR_") || inId == "STOOLS" || inId == "TABLES";
}

bool IsEquipment(const Item& inItem) {
    return inItem.IsType(ItemType::WEAPON) || inItem.IsType(ItemType::SHIELD) || inItem.IsType(ItemType::ARMOR) ||
           inItem.IsType(ItemType::ACCESSORY);
}

// How much an item is worth in a slot, as the automatic equipping weighs it.
std::int64_t Score(const Item& inItem, const EquipmentSlot& inSlot) {
    if (inSlot.itemType() == ItemType::ACCESSORY) return inItem.value;
    return inItem.stats().Get(inSlot.preferredStat()) * 100'000 + inItem.value;
}

}  // namespace

// ---- The town

void CampaignPlayer::EnterTown() {
    ArriveInTown(file);
    CommitStory(file, StoryAtTownOpening(file));
    // The town's load settles the credits earned while the player was away, and the player collects them.
    AccrueBattleCredits(file, LocalNow());
    if (file.battleCreditsEarnedButNotCollected > 0 && !CheckCollectBattleCredits(file))
        CollectBattleCredits(file, OfferUncollectedBattleCredits(file).withoutAd);
    file.AugmentGameStat(GameStat::TIMES_ENTERED_TOWN, 1);
    Unlock(AchievementRules::OnEnteringTown(file));
    Unlock(AchievementRules::OnQuests(file));
    // The first visit's greeting hands over the first quest; the first visit to a new dimension's town ends
    // its travel segment.
    TellStory(GlobalEvent::ENTERED_TOWN);

    ReadMail();
    HearDialogues();
    BuildWhatTheStoryAsks();
    HearDialogues();
    ClaimQuests();

    // The junkie's first trip: he is the party, and the tavern owner hands him over.
    TellStory(GlobalEvent::EXITED_TAVERN);

    // The portal takes whoever taps it once the story has mended it, from a dimension with a passage out.
    if (file.FlagIsSet(Flag::PORTAL_IS_ACTIVE) && StoryPassageFrom(file.GetCurDimension()).opening > 0) {
        TravelThroughPortal();
        // Through the portal and not yet in the new town: its opening is still ahead of whoever plays on.
        const std::int32_t arrived = InPrimalLand() ? GameContext::WARRIORS_DIMENSION : file.GetCurDimension();
        if (options.saveAt.contains(arrived)) WriteSave(fmt::format("d{}-arrival", arrived));
        return EnterTown();
    }
    HireParty();
    DressParty();
    say(fmt::format("town: {} gold, {} essence, party of {}", file.GetGold().ToString(), file.GetEssence().ToString(),
                    file.GetPartySize()));
    // The gold for the next start is kept back while the player shops.
    reserve = BigInteger(WarpRules::Cost(file, PlannedStart()));
    // While it gathers for the big sale the player neither sells, crafts nor levels: it hoards.
    if (!options.neverUpgrade && !hoarding) {
        SellSurplus();
        CraftWhatTheTownAsks();
    }
    Shop();
    if (!options.neverUpgrade && !hoarding) {
        Smith();
        LevelRelics();
    }
    if (InPrimalLand()) DecorateTavern();
    WriteNectarScript();
    FightInArena();
    ClaimQuests();
    DressParty();
}

void CampaignPlayer::HearDialogues() {
    // Whoever in the town has something new to say is heard, again and again, until no one has.
    for (int round = 0; round < 50; ++round) {
        bool heard = false;
        for (const auto& tree : NPCDialogueTree::GetAllTrees()) {
            const std::int32_t next = tree->GetFirstActiveUnseenDialogue(file);
            if (next < 0) continue;
            HearDialogue(next);
            heard = true;
        }
        if (!heard) return;
    }
}

void CampaignPlayer::HearDialogue(std::int32_t inId) {
    if (file.HasCompletedNPCDialogue(inId)) return;
    // Heard to its end, as the town plays it: the file marks it seen, its end is broadcast, and then its
    // quest is given.
    const StoryEffects ending = StoryAtDialogueEnd(inId);
    CommitStory(file, ending);
    for (const StoryEffect& each : ending)
        if (each.kind == StoryEffect::Kind::BROADCAST && each.event)
            bus.BroadcastEvent(*each.event, nullptr, each.texts);
    TakeStory(StoryQuestAfterDialogue(inId));

    // The tavern owner's first words point at the junkie; the wizard's closing words mend the portal, and the
    // tide lord's fall fails the tavern owner's warning.
    TellStory(GlobalEvent::NPC_DIALOGUE_FINISHED, {std::to_string(inId)});
    // Some words lead into a cutscene, which the player watches to its end.
    if (const auto cutscene = StoryCutsceneAfter(inId)) CommitStory(file, StoryAtCutsceneEnd(cutscene->cutscene));
}

void CampaignPlayer::GiveQuest(std::int32_t inId) {
    if (file.HasQuest(inId)) return;
    file.GiveQuest(inId);
    Quest& quest = file.GetQuest(inId);
    quest.Accept();
    quest.FillStaticCompletionTasks(file);
}

void CampaignPlayer::ClaimQuests() {
    for (int round = 0; round < 5; ++round) {
        bool claimed = false;
        // A copy: a claim may hand out more.
        const auto log = file.GetQuests();
        for (const auto& quest : log) {
            if (quest->rewardClaimed()) continue;
            quest->FillStaticCompletionTasks(file);
            if (!quest->IsFetchQuest() && !quest->isComplete()) continue;
            if (CheckClaimQuest(file, quest->id())) continue;
            ClaimQuest(file, quest->id());
            claimed = true;
        }
        if (!claimed) return;
    }
}

void CampaignPlayer::ReadMail() {
    const auto letters = file.GetMailMessages();
    for (const auto& letter : letters) OpenMail(file, *letter);
}

bool CampaignPlayer::Buy(std::string_view inId) {
    const Purchasable& row = Purchasable::GetPurchasable(inId);
    if (!ShopListing::IsListed(file, row, row.category(), true)) return false;
    if (CheckPurchase(file, inId, PaidWith::GOLD)) return false;
    MakePurchase(file, inId, PaidWith::GOLD);
    return true;
}

void CampaignPlayer::BuildWhatTheStoryAsks() {
    for (std::string_view id : StoryBuildingsAskedFor(file)) Buy(id);
}

void CampaignPlayer::Shop() {
    for (std::string_view id : kWishList) {
        if (options.neverUpgrade && !IsStoryOrPartyPurchase(id)) continue;
        for (int level = 0; level < 12; ++level) {
            const Purchasable& row = Purchasable::GetPurchasable(id);
            if (!ShopListing::IsListed(file, row, row.category(), true)) break;
            if (!LeavesReserve(file.GetGoldCostForNextPurchaseLevel(id))) break;
            if (!Buy(id)) break;
            say(Line("bought", id));
        }
    }
}

void CampaignPlayer::Smith() {
    // The worn gear rises first: a level is cheaper than most new pieces.
    for (int pass = 0; pass < 20; ++pass) {
        bool rose = false;
        for (const auto& member : file.GetParty()) {
            for (EquipmentSlot& slot : member->equipmentSlots()) {
                if (slot.IsEmpty()) continue;
                const std::shared_ptr<Item> worn = file.GetItem(slot.equipmentId());
                if (!worn || !worn->IsTypeThatLevelsUp()) continue;
                if (ItemTransactions::CheckLevelUp(file, *worn) && !BuyCrystalsFor(*worn)) continue;
                if (ItemTransactions::CheckLevelUp(file, *worn)) continue;
                if (!LeavesReserve(Item::GetItemLevelRequirement(worn->level() + 1).GetGold())) continue;
                const std::shared_ptr<Item> raised = ItemTransactions::LevelUp(file, *worn).raised;
                say(Line("levelled", raised->name() + fmt::format(" to {}", raised->level())));
                bus.BroadcastEvent(GlobalEvent::ITEM_LEVELED_UP, nullptr, {raised->id()});
                rose = true;
            }
        }
        if (!rose) break;
    }

    // Then whatever in the blacksmith's stock or his recipes beats the weakest piece worn in its kind.
    const auto weakestWorn = [this](const Item& inCandidate) {
        std::optional<std::int64_t> gain;
        for (const auto& member : file.GetParty()) {
            for (const EquipmentSlot& slot : member->equipmentSlots()) {
                if (!inCandidate.IsType(slot.itemType())) continue;
                const std::shared_ptr<Item> worn = slot.IsEmpty() ? nullptr : file.GetItem(slot.equipmentId());
                const std::int64_t now = worn ? Score(*worn, slot) : 0;
                const std::int64_t then = Score(inCandidate, slot);
                if (then > now) gain = std::max(gain.value_or(0), then - now);
            }
        }
        return gain;
    };
    bool bought = true;
    for (int pass = 0; pass < 12 && bought; ++pass) {
        bought = false;
        const Item::List stock = file.BlacksmithInventory();
        for (const auto& offer : stock) {
            if (!IsEquipment(*offer) || !weakestWorn(*offer)) continue;
            if (ItemTransactions::CheckBuy(file, *offer, 1)) continue;
            if (!LeavesReserve(ItemTransactions::BlacksmithPrice(*offer, 1).GetGold())) continue;
            for (auto& held : file.BlacksmithInventory()) {
                if (held != offer) continue;
                ItemTransactions::Buy(file, *held, 1);
                bus.BroadcastEvent(GlobalEvent::ITEM_BOUGHT, nullptr, {offer->id()});
                say(Line("bought", offer->name()));
                bought = true;
                break;
            }
            if (bought) break;
        }
        if (bought) {
            DressParty();
            continue;
        }
        for (const CraftingRecipe* recipe : CraftingRecipe::GetCraftableRecipesForFile(file)) {
            const Item& made = Item::GetItem(recipe->itemCreatedId());
            if (!IsEquipment(made) || !weakestWorn(made) || !SparesWhatTheTownAsks(*recipe)) continue;
            if (ItemTransactions::CheckCraft(file, *recipe)) continue;
            if (!LeavesReserve(ItemTransactions::CraftingPrice(*recipe).GetGold())) continue;
            ItemTransactions::Craft(file, *recipe);
            bus.BroadcastEvent(GlobalEvent::ITEM_CRAFTED, nullptr, {recipe->itemCreatedId()});
            say(Line("crafted", made.name()));
            bought = true;
            DressParty();
            break;
        }
    }
}

void CampaignPlayer::SellSurplus() {
    // Gear nobody wears that is no better than the weakest piece of its kind in the party goes to the
    // blacksmith; one copy of each is kept for the next hire.
    const auto weakestWornScore = [this](const Item& inItem) {
        std::optional<std::int64_t> weakest;
        for (const auto& member : file.GetParty())
            for (const EquipmentSlot& slot : member->equipmentSlots()) {
                if (!inItem.IsType(slot.itemType())) continue;
                const std::shared_ptr<Item> worn = slot.IsEmpty() ? nullptr : file.GetItem(slot.equipmentId());
                const std::int64_t score = worn ? Score(*worn, slot) : 0;
                weakest = std::min(weakest.value_or(score), score);
            }
        return weakest;
    };
    const Item::List owned = file.GetItemList();
    for (const auto& item : owned) {
        if (!IsEquipment(*item) || item->IsPlated()) continue;
        const std::optional<std::int64_t> weakest = weakestWornScore(*item);
        if (!weakest) continue;
        EquipmentSlot probe(item->itemType(), 1);
        if (Score(*item, probe) > *weakest) continue;
        while (file.GetNumItemAvailable(item->id()) > 1 && !ItemTransactions::CheckSell(file, *item)) {
            ItemTransactions::Sell(file, *item);
            bus.BroadcastEvent(GlobalEvent::ITEM_SOLD, nullptr, {item->id()});
        }
    }
}

std::vector<std::pair<std::string, std::int64_t>> CampaignPlayer::WhatTheTownAsks() const {
    std::vector<std::pair<std::string, std::int64_t>> asked;
    for (std::string_view id : {"ARENA", "ADVENTURE_GUILD"}) {
        const Purchasable& structure = Purchasable::GetPurchasable(id);
        if (file.HasPurchase(structure.id()) || !ShopListing::IsListed(file, structure, structure.category(), true))
            continue;
        const PurchaseLevelRequirement& price = structure.levelRequirements().front();
        if (!price.includesLoot()) continue;
        for (const Loot& kept : price.loot->loot()) asked.emplace_back(kept.id(), kept.quantity.ToInt64Saturated());
    }
    for (const auto& quest : file.GetQuests()) {
        if (quest->rewardClaimed()) continue;
        for (const QuestTask& task : quest->tasks())
            if (task.taskType() == QuestTaskType::FETCH_ITEM) asked.emplace_back(task.taskValue(), task.taskTarget());
    }
    return asked;
}

bool CampaignPlayer::SparesWhatTheTownAsks(const CraftingRecipe& inRecipe) const {
    for (const auto& [id, quantity] : WhatTheTownAsks())
        for (const Loot& used : inRecipe.ingredients().loot())
            if (used.id() == id && file.GetNumItemOwned(id) < used.quantity + BigInteger(quantity)) return false;
    return true;
}

void CampaignPlayer::CraftWhatTheTownAsks() {
    // What the town asks for and the blacksmith can make (the guild's gold bars, from gold ore), he makes
    // as far as the player holds the ingredients and the gold.
    for (const auto& [id, quantity] : WhatTheTownAsks()) {
        for (int made = 0; made < 100 && file.GetNumItemOwned(id) < BigInteger(quantity); ++made) {
            const CraftingRecipe* maker = nullptr;
            for (const CraftingRecipe* recipe : CraftingRecipe::GetCraftableRecipesForFile(file))
                if (recipe->itemCreatedId() == id) maker = recipe;
            if (!maker || ItemTransactions::CheckCraft(file, *maker) ||
                !LeavesReserve(ItemTransactions::CraftingPrice(*maker).GetGold()))
                break;
            ItemTransactions::Craft(file, *maker);
            bus.BroadcastEvent(GlobalEvent::ITEM_CRAFTED, nullptr, {id});
            say(Line("crafted", Item::GetItem(id).name() + " for the town"));
        }
    }
}

bool CampaignPlayer::LeavesReserve(const BigInteger& inGoldCost) const {
    return file.GetGold() >= inGoldCost + reserve;
}

bool CampaignPlayer::BuyCrystalsFor(const Item& inWorn) {
    if (!inWorn.IsTypeThatLevelsUp() || inWorn.level() >= Item::MAX_LEVEL_WITHOUT_PLATING) return false;
    const LootBundle& price = Item::GetItemLevelRequirement(inWorn.level() + 1);
    bool bought = false;
    for (const Loot& part : price.loot()) {
        if (part.lootType() != LootType::ITEM) continue;
        const std::int64_t owned = file.GetNumItemOwned(part.id()).ToInt64Saturated();
        const std::int64_t wanted = part.quantity.ToInt64Saturated() - owned;
        if (wanted <= 0) continue;
        for (auto& stock : file.BlacksmithInventory()) {
            if (stock->id() != part.id()) continue;
            const auto count = static_cast<std::int32_t>(wanted);
            if (ItemTransactions::CheckBuy(file, *stock, count) ||
                ItemTransactions::BuyableQuantity(file, *stock, count) < count ||
                !LeavesReserve(ItemTransactions::BlacksmithPrice(*stock, count).GetGold()))
                break;
            ItemTransactions::Buy(file, *stock, count);
            bus.BroadcastEvent(GlobalEvent::ITEM_BOUGHT, nullptr, {part.id()});
            bought = true;
            break;
        }
    }
    return bought;
}

void CampaignPlayer::LevelRelics() {
    // A level at a time on whichever relic is cheapest to raise, while the essence lasts.
    for (int level = 0; level < 10'000; ++level) {
        std::shared_ptr<Relic> cheapest;
        RelicLevelling::Offer best;
        for (const Relic* owned : file.GetRelics()) {
            const std::shared_ptr<Relic> relic = file.GetRelic(owned->id());
            const RelicLevelling::Offer offer = RelicLevelling::EssenceOffer(*relic, file, 1);
            if (RelicLevelling::Check(file, *relic, offer)) continue;
            if (!cheapest || offer.price < best.price) {
                cheapest = relic;
                best = offer;
            }
        }
        if (!cheapest) return;
        RelicLevelling::Commit(file, *cheapest, best);
    }
}

void CampaignPlayer::DecorateTavern() {
    // The cheapest pieces first, as long as the next start is still paid for.
    std::vector<std::shared_ptr<const Purchasable>> pieces;
    for (const std::string& category : AchievementRules::TavernDecorationCategories())
        for (const auto& piece : Purchasable::GetPurchasablesFromCategory(category))
            if (!file.HasPurchase(piece->id())) pieces.push_back(piece);
    std::stable_sort(pieces.begin(), pieces.end(), [this](const auto& a, const auto& b) {
        return file.GetGoldCostForNextPurchaseLevel(a->id()) < file.GetGoldCostForNextPurchaseLevel(b->id());
    });
    for (const auto& piece : pieces) {
        if (!LeavesReserve(file.GetGoldCostForNextPurchaseLevel(piece->id()))) break;
        if (Buy(piece->id())) say(Line("bought", piece->id()));
    }
}

void CampaignPlayer::WriteNectarScript() {
    // The scripts are kept at the arena. The player's first is the default's triggers under a name of its
    // own, given to the junkie, who is in nearly every party: it fights as before, by its own script.
    if (!file.HasPurchase("ARENA") || !file.GetNectarScripts().empty()) return;
    ClassData* junkie = file.GetClassData("nectar_junkie");
    if (!junkie) return;
    const std::shared_ptr<NectarScript> script = file.AddNewNectarScriptWithName("Bottle Drill");
    script->CopyTriggersFrom(*NectarScript::GetPremadeScript(NectarScript::SCRIPT_DEFAULT_PLAYER));
    junkie->SetCustomNectarScriptId(script->id);
    say(Line("wrote the nectar script", script->name));
}

void CampaignPlayer::FightInArena() {
    if (!options.letTimePass || !file.HasPurchase("ARENA") || file.GetPartySize() == 0) return;
    // The hardest challenge of the competitors and the warriors that the party may enter.
    const ArenaChallenge* chosen = nullptr;
    for (ArenaRank rank : {ArenaRank::COMPETITOR, ArenaRank::WARRIOR})
        for (const ArenaChallenge& challenge : ArenaChallenge::GetChallengesForRank(rank))
            if (ArenaEntrance::HasUnlockedChallenge(file, challenge) && file.GetPartySize() >= challenge.minTeamSize())
                chosen = &challenge;
    if (!chosen) return;
    // The arena rests between two fights: the player comes back when it is open again.
    if (!file.ArenaIsAvailable()) options.letTimePass(ArenaEntrance::WAIT);
    if (ArenaEntrance::Check(file, *chosen)) return;

    // What the town does on the way in: the challenge goes along, the rest starts, the party is trimmed.
    // The trip's order runs as the game's does, so that every rule that asks sees the arena's challenge.
    // (Relics count here, the boss rush's too, as they always have for the simulated player.)
    GameContext::nextTrip.dungeon = DungeonId::ARENA;
    GameContext::nextTrip.arenaChallenge = std::make_shared<const ArenaChallenge>(*chosen);
    file.arenaLastEnteredAt = LocalNow();
    file.TrimPartyForArena(chosen->maxTeamSize());
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    std::optional<TripRun> run(std::in_place);
    Adventure trip(run->order, file.GetParty(), 1);
    const StallWatch watch(trip);
    ConnectionSet listening;
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    trip.SetInputMode(InputMode::AUTO);
    trip.Start();
    if (watch.stalled()) trip.TerminateEarly();
    say(fmt::format("arena, {} challenge {}: {} of {} battles", EnumName(chosen->rank()), chosen->difficulty(),
                    trip.battlesCompleted, chosen->battleLimit()));
    AfterTrip(trip);
    trip.Cleanup();
    run.reset();
    HireParty();
    DressParty();
}

void CampaignPlayer::Liquidate() {
    // The passage takes every piece of gear the party leaves behind, and keeps of the resources only the
    // bag's share: the player sells the gear at the blacksmith first, all of it, and keeps his resources
    // for the bag. The sale is the blacksmith's liquidation, with the player's keep amounts set for it.
    file.SetOption(Option::LIQUIDATE_KEEP_NUM_EQUIPMENT, 0);
    file.SetOption(Option::LIQUIDATE_KEEP_NUM_ACCESSORY, 0);
    file.SetOption(Option::LIQUIDATE_KEEP_NUM_GEM, 0);
    file.SetOption(Option::LIQUIDATE_KEEP_NUM_RESOURCE, Item::GetMaxHeldQuantityForType(ItemType::RESOURCE, &file));
    Liquidator sale(file);
    sale.CalculateLiquidateValue();
    const BigInteger value = sale.Liquidate();
    const std::int64_t sold = sale.GetTotalQuantityOfLiquidatedItems();
    sale.Cleanup();
    if (value.Sign() <= 0) return;
    say(fmt::format("  liquidated {} items for {} gold", sold, value.ToString()));
    bus.BroadcastEvent(GlobalEvent::LIQUIDATED, nullptr, {});
}

void CampaignPlayer::HireParty() {
    // The junkie's first two trips are his alone.
    for (int night = 0; night < 4 && !file.PartyIsFull() && !StoryLeavesTheFirstHireAlone(file); ++night) {
        // A room short of a whole party is sent to bed, when there are beds and the gold to spare.
        if (night > 0) {
            if (!file.HasPurchase("BEDS") || CheckRefreshTavern(file)) break;
            if (file.GetTavernRefreshCostForCurParty() * BigInteger(std::int64_t{4}) > file.GetGold()) break;
            RefreshTavern(file);
        }
        HireFromRoom(DrawPatrons(file, dice));
    }
}

void CampaignPlayer::HireFromRoom(const PatronDraw& inRoom) {
    std::vector<const PlayerCharacterData*> patrons;
    for (const DrawnPatron& patron : inRoom.patrons) patrons.push_back(patron.patronClass);
    // The dearest first, as long as the rest of the party can still be paid for.
    std::stable_sort(patrons.begin(), patrons.end(),
                     [](const auto* a, const auto* b) { return a->hireCost > b->hireCost; });
    for (const PlayerCharacterData* patron : patrons) {
        if (file.PartyIsFull()) break;
        if (StoryLeavesTheFirstHireAlone(file)) break;
        const auto seatsLeft = static_cast<std::int64_t>(GameContext::MAX_PARTY_SIZE - file.GetPartySize());
        if (BigInteger(static_cast<std::int64_t>(patron->hireCost) * seatsLeft) > file.GetGold() &&
            patron->hireCost > 0)
            continue;
        if (CheckHire(file, *patron)) continue;
        HireFromTavern(file, *patron, false, std::nullopt, dice);
        bus.BroadcastEvent(GlobalEvent::CHAR_HIRED, nullptr, {patron->id()});
    }
}

void CampaignPlayer::DressParty() {
    // Everything off, then each member in turn takes the best left for each slot.
    for (const auto& member : file.GetParty())
        for (EquipmentSlot& slot : member->equipmentSlots()) slot.RemoveEquipment();
    file.UpdateEquipCounts();
    for (const auto& member : file.GetParty()) Item::AutoEquipCharacter(*member, file.GetItemList(), nullptr, file);
}

std::int64_t CampaignPlayer::PlannedStart() const {
    const DungeonId dungeon = InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE;
    if (!file.HasPurchase("WIZARD_SHOP")) return 1;
    // At the best, or further back while the party keeps falling early and needs the gold of easier floors.
    return std::max<std::int64_t>(1, WarpRules::HighestWarpLevel(file, dungeon) - warpBack);
}

std::int64_t CampaignPlayer::ChooseStart() {
    const DungeonId dungeon = InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE;
    std::int64_t start = PlannedStart();
    while (start > 1 && WarpRules::CheckStart(file, dungeon, start, false)) start -= 10;
    TripOrder order;
    if (start > 1) WarpRules::CommitStart(file, dungeon, start, false, order);
    return start;
}

}  // namespace brim::sim
