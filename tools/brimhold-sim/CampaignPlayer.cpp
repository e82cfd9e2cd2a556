#include "brimhold-sim/CampaignPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include "adventure/adventure/AchievementRules.h"
#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/arena/ArenaEntrance.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/dungeon/WarpRules.h"
#include "adventure/scripts/NectarScript.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/ItemId.h"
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
#include "model/stats/Stat.h"
#include "model/stats/Stats.h"
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/Liquidator.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/mail/MailMessage.h"
#include "progression/mail/Mailbox.h"
#include "progression/purchases/Purchasable.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/purchases/ShopListing.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestClaim.h"
#include "progression/relics/RelicLevelling.h"
#include "progression/story/StorySegment.h"
#include "progression/story/TownArrival.h"
#include "progression/tavern/Hiring.h"
#include "progression/tavern/PatronDraw.h"

namespace brim::sim {

namespace S = StorySegment;

namespace {

// A battle that has not ended after this many turns is stopped: the two sides cannot hurt each other.
constexpr int kTurnLimit = 100'000;
constexpr std::int32_t kPrimalLand = 11;
// The achievements are numbered 1 to 32.
constexpr std::int32_t kAchievements = 32;
// A trip shorter than this is a fall too early: the next one starts further back.
constexpr std::int64_t kShortTrip = 8;
constexpr std::int64_t kMostWarpBack = 40;

struct BossFall {
    std::string_view enemyId;
    std::int32_t dimension;  // the castle dimension it ends, or 11 for the primal land
    std::int32_t dialogue;
    std::int32_t nextSegment;  // 0: the story does not move
    std::optional<Flag> flag;
};

// The story bosses and what their fall moves on, as the story's pre-death rule has it.
constexpr std::array<BossFall, 20> kFalls = {{
    {"dark_lord", 1, 22, S::TRAVEL_TO_D2, std::nullopt},
    {"chameleon", 2, 36, S::TRAVEL_TO_D3, std::nullopt},
    {"lobster", 3, 56, S::TRAVEL_TO_D4, std::nullopt},
    {"darker_lord_large", 4, 67, S::TRAVEL_TO_D5, std::nullopt},
    {"dark_lord_mech", 5, 79, S::TRAVEL_TO_D6, std::nullopt},
    {"dark_lady_large", 6, 93, S::TRAVEL_TO_D7, std::nullopt},
    {"phone", 7, 107, S::TRAVEL_TO_D8, std::nullopt},
    {"light_lord_large", 8, 120, S::TRAVEL_TO_D9, std::nullopt},
    {"vacation_lord_large", 9, 133, S::TRAVEL_TO_D10, std::nullopt},
    {"the_darkest_one", 10, 144, S::TRAVEL_TO_D11, std::nullopt},
    {"primal_boss_1", kPrimalLand, 182, 0, Flag::PRIMAL_BOSS_1_DEFEATED},
    {"primal_boss_2", kPrimalLand, 184, 0, Flag::PRIMAL_BOSS_2_DEFEATED},
    {"primal_boss_3", kPrimalLand, 186, 0, Flag::PRIMAL_BOSS_3_DEFEATED},
    {"primal_boss_4", kPrimalLand, 188, 0, Flag::PRIMAL_BOSS_4_DEFEATED},
    {"primal_boss_5", kPrimalLand, 190, 0, Flag::PRIMAL_BOSS_5_DEFEATED},
    {"primal_boss_6", kPrimalLand, 192, 0, Flag::PRIMAL_BOSS_6_DEFEATED},
    {"primal_boss_7", kPrimalLand, 194, 0, Flag::PRIMAL_BOSS_7_DEFEATED},
    {"primal_boss_8", kPrimalLand, 196, 0, Flag::PRIMAL_BOSS_8_DEFEATED},
    {"primal_boss_9", kPrimalLand, 198, 0, Flag::PRIMAL_BOSS_9_DEFEATED},
    {"gaia", kPrimalLand, 200, 0, Flag::PRIMAL_BOSS_10_DEFEATED},
}};

// The lords' words on showing themselves and before their fight, by dimension.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 10> kLordDialogues = {{
    {20, 21},
    {34, 35},
    {54, 55},
    {65, 66},
    {77, 78},
    {91, 92},
    {105, 106},
    {118, 119},
    {131, 132},
    {141, 142},
}};

// The wizard's closing words of each dimension: once heard, the portal can be mended.
constexpr std::array<std::int32_t, 10> kWizardEndings = {26, 37, 57, 70, 80, 94, 108, 125, 134, 148};

// What the passage between dimensions says and gives, as the interdimensional area has it.
struct Passage {
    std::int32_t opening;
    std::int32_t afterChoice;  // 0: the parting words follow the choice
    std::string_view fixedRelic;
    bool choice;
};
constexpr std::array<Passage, 10> kPassages = {{
    {27, 28, "4", true},
    {38, 39, "5", true},
    {58, 59, "6", true},
    {71, 72, "9", true},
    {81, 82, "10", true},
    {95, 0, "", true},
    {109, 0, "", true},
    {126, 0, "", true},
    {135, 0, "", false},
    {150, 0, "", true},
}};
constexpr std::int32_t kPartingDialogue = 29;
constexpr std::string_view kAnglersScript = "Line and Hook";
constexpr std::int32_t kPrimalGuyIntro = 178;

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

std::string Line(std::string_view inVerb, std::string_view inWhat) { return fmt::format("  {} {}", inVerb, inWhat); }

}  // namespace

CampaignPlayer::CampaignPlayer(SaveFile& ioFile, GlobalEventQueue& ioBus, Random& ioDice, CampaignOptions inOptions,
                               Say inSay)
    : file(ioFile), bus(ioBus), dice(ioDice), options(std::move(inOptions)), say(std::move(inSay)) {
    bus.AddListener(*this);
}

CampaignPlayer::~CampaignPlayer() { bus.RemoveListener(*this); }

// ---- The whole campaign

CampaignResult CampaignPlayer::Play() {
    CampaignResult result;
    // The opening cutscene and its scripted trip are behind the player: the file starts afresh, seen it.
    file.SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);

    StageRecord stage;
    std::int64_t tripsWithoutProgress = 0;
    bool stageSaved = false;
    while (true) {
        const std::int32_t dimension = InPrimalLand() ? kPrimalLand : file.GetCurDimension();
        if (dimension != stage.dimension) {
            result.stages.push_back(stage);
            stage = StageRecord{.dimension = dimension};
            stageSaved = false;
            bossSaveWritten = false;
            tripsWithoutProgress = 0;
        }
        EnterTown();
        if (CampaignIsWon()) {
            result.finished = true;
            PlayOn(result);
            break;
        }
        if (!stageSaved && options.saveAt.contains(dimension)) WriteSave(fmt::format("d{}-start", dimension));
        stageSaved = true;
        if (options.maxTrips > 0 && result.trips >= options.maxTrips) {
            result.stopCause = fmt::format("the trip limit of {} was reached", options.maxTrips);
            break;
        }
        if (stage.trips >= options.maxTripsPerDimension) {
            result.stopCause =
                fmt::format("stuck in {} after {} trips, best level {}",
                            dimension == kPrimalLand ? "the primal land" : fmt::format("dimension {}", dimension),
                            stage.trips, stage.bestLevel);
            break;
        }
        // Before the boss: the first trip that can reach him, saved in town before its warp is paid, so
        // that whoever plays on from the save can pay it too.
        const std::int64_t best =
            file.GetHighestLevelCompleted(InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE).ToInt64Saturated();
        const std::int64_t boss = dimension == kPrimalLand ? 1000 : file.GetDarkLordFightBattleNum();
        if (!bossSaveWritten && options.saveAt.contains(dimension) && best >= boss - 20) {
            WriteSave(fmt::format("d{}-boss", dimension));
            bossSaveWritten = true;
        }
        const std::int64_t start = ChooseStart();
        const TripOutcome trip = MakeTrip(InPrimalLand() ? DungeonId::PRIMAL : DungeonId::CASTLE, start);
        ++result.trips;
        ++stage.trips;
        result.battles += trip.battles;
        stage.battles += trip.battles;
        if (trip.best > stage.bestLevel) {
            stage.bestLevel = trip.best;
            tripsWithoutProgress = 0;
        } else {
            ++tripsWithoutProgress;
        }
        if (trip.bossFell) stage.bossFell = true;
        if (trip.newBest)
            warpBack = 0;
        else if (trip.battles < kShortTrip)
            warpBack = std::min(warpBack + 10, kMostWarpBack);
    }
    result.stages.push_back(stage);
    for (const auto& quest : file.GetQuests()) {
        (quest->rewardClaimed() ? result.questsClaimed : result.questsOpen).push_back(quest->id());
        if (quest->rewardClaimed()) continue;
        std::string tasks;
        for (const QuestTask& task : quest->tasks()) tasks += "; " + task.Print(file, true);
        say(fmt::format("quest {} left open{}", quest->id(), tasks));
    }
    result.questsFailed = questsFailed;
    for (const auto& quest : Quest::quests())
        if (!file.HasCompletedQuestAndClaimedReward(quest->id())) result.questsNeverClaimed.push_back(quest->id());
    for (std::int32_t id = 1; id <= kAchievements; ++id)
        (file.HasUnlockedAchievement(id) ? result.achievementsEarned : result.achievementsNeverEarned).push_back(id);
    return result;
}

// ---- After the win

void CampaignPlayer::PlayOn(CampaignResult& ioResult) {
    // The land won, the player turns to what the town still asks of it: the credits it has saved go to
    // the quick-battle asks, and it plays on from the first floors, where the fetch quests' and the
    // guild's materials are found and the primal land's rivers hold fish. With nothing more asked it
    // climbs the castle to its ten thousandth floor, then plays on for a class's full mastery, and last
    // gathers a hoard for one big sale. It stops there, or when its trips run out.
    constexpr std::int32_t kTenThousandthFloor = 31;
    constexpr std::int32_t kFullMastery = 29;
    constexpr std::int32_t kBigLiquidation = 27;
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
        if (start > 1) WarpRules::CommitStart(file, dungeon, start);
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
    if (!file.HasQuest(49) || file.GetQuest(49).rewardClaimed() || file.GetPartySize() == 0) return false;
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

bool CampaignPlayer::InPrimalLand() const { return file.GetCurDimension() > 10; }

bool CampaignPlayer::CampaignIsWon() const { return file.FlagIsSet(Flag::PRIMAL_BOSS_10_DEFEATED); }

// ---- The town

void CampaignPlayer::EnterTown() {
    ArriveInTown(file);
    // The town's load settles the credits earned while the player was away, and the player collects them.
    AccrueBattleCredits(file, LocalNow());
    if (file.battleCreditsEarnedButNotCollected > 0 && !CheckCollectBattleCredits(file))
        CollectBattleCredits(file, OfferUncollectedBattleCredits(file).withoutAd);
    file.AugmentGameStat(GameStat::TIMES_ENTERED_TOWN, 1);
    Unlock(AchievementRules::OnEnteringTown(file));
    Unlock(AchievementRules::OnQuests(file));
    const std::int32_t segment = file.GetCurStorySegment();
    if (segment == S::INTRO && file.GetGameStat(GameStat::TIMES_ENTERED_TOWN) == 1) GiveQuest(1);
    // The first visit to a new dimension's town ends its travel segment.
    if (segment >= S::TRAVEL_TO_D2 && segment <= S::TRAVEL_TO_D11 && segment % 100 == 0 &&
        file.GetCurDimension() == segment / 100 - 4)
        file.CompleteCurStorySegmentAndMoveTo(segment + 50);

    ReadMail();
    HearDialogues();
    BuildWhatTheStoryAsks();
    HearDialogues();
    ClaimQuests();

    // The junkie's first trip: he is the party, and the tavern owner hands him over.
    if (file.GetCurStorySegment() == S::INTRO && file.HasCompletedQuest(1) && !file.HasQuest(2)) GiveQuest(2);

    if (file.FlagIsSet(Flag::PORTAL_IS_ACTIVE) && file.GetCurDimension() <= 10 &&
        file.GetCurStorySegment() == S::TRAVEL_TO_D2 + (file.GetCurDimension() - 1) * 100) {
        TravelThroughPortal();
        // Through the portal and not yet in the new town: its opening is still ahead of whoever plays on.
        const std::int32_t arrived = InPrimalLand() ? kPrimalLand : file.GetCurDimension();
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
    file.MarkNPCDialogueComplete(inId);
    bus.BroadcastEvent(GlobalEvent::NPC_DIALOGUE_FINISHED, nullptr, {std::to_string(inId)});
    const NPCDialogue& dialogue = NPCDialogue::GetDialogue(inId);
    if (dialogue.givesQuestUponCompletion()) GiveQuest(dialogue.questIdGivenUponCompletion());

    if (inId == 1) {
        // The tavern owner points at the junkie, who joins for nothing; then he says his piece.
        HireParty();
        HearDialogue(2);
    }
    if (std::find(kWizardEndings.begin(), kWizardEndings.end(), inId) != kWizardEndings.end())
        file.SetFlag(Flag::PORTAL_IS_ACTIVE, true);
    if (inId == 24) file.MarkCurStorySegmentComplete();
    // The primal guide's words lead into the cutscene that opens the primal land.
    if (inId == kPrimalGuyIntro) file.SetFlag(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED, true);
    if (inId == 56) {
        // The tide's lord is beaten: the tavern owner's warning was not heeded.
        if (file.HasQuest(17)) {
            file.RemoveQuest(17);
            questsFailed.push_back(17);
        }
        Unlock(AchievementRules::OnQuestFailed(file));
    }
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
    const std::int32_t segment = file.GetCurStorySegment();
    if (segment >= S::FIRST_TAVERN_UPGRADES) {
        Buy("STOOLS");
        Buy("NECTAR_CARPENTER");
    }
    if (segment >= S::CARPENTER_APPEARS) {
        Buy("CARPENTER_SHOP");
        Buy("MAILBOX");
    }
    if (segment >= S::NEED_BLACKSMITH) Buy("BLACKSMITH_SHOP");
    if (segment >= S::NEED_WIZARD) Buy("WIZARD_SHOP");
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
                const std::shared_ptr<Item> raised = ItemTransactions::LevelUp(file, *worn);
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
    GameContext::arenaChallenge = std::make_shared<const ArenaChallenge>(*chosen);
    file.arenaLastEnteredAt = LocalNow();
    file.TrimPartyForArena(chosen->maxTeamSize());
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    Adventure trip(DungeonId::ARENA, file.GetParty(), 1);
    int turns = 0;
    bool stalled = false;
    ConnectionSet listening;
    listening += trip.EBattleStarted.Connect([&](Adventure&) { turns = 0; });
    listening += trip.ECharacterActivated.Connect([&](Adventure& a, CharacterData&) {
        if (++turns <= kTurnLimit) return;
        stalled = true;
        a.Pause(true);
    });
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    trip.SetInputMode(InputMode::AUTO);
    trip.Start();
    if (stalled) trip.TerminateEarly();
    say(fmt::format("arena, {} challenge {}: {} of {} battles", EnumName(chosen->rank()), chosen->difficulty(),
                    trip.battlesCompleted, chosen->battleLimit()));
    AfterTrip(trip);
    trip.Cleanup();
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
    int turns = 0;
    bool stalled = false;
    ConnectionSet listening;
    listening += trip.EBattleStarted.Connect([&](Adventure&) { turns = 0; });
    listening += trip.ECharacterActivated.Connect([&](Adventure& a, CharacterData&) {
        if (++turns <= kTurnLimit) return;
        stalled = true;
        a.Pause(true);
    });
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
    if (stalled) trip.TerminateEarly();
    file.CheckForJanitorUnlock();
    say(fmt::format("quick trip: {} credits spent, {} battles, {} gold earned", spent, trip.battlesCompleted,
                    trip.loot().GetGold().ToString()));
    trip.Cleanup();
    listening.Clear();
    bus.BroadcastEvent(GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE, nullptr, {std::to_string(spent)});
    HireParty();
    DressParty();
}

void CampaignPlayer::HireParty() {
    // The junkie's first two trips are his alone.
    const auto storyAllowsMore = [this] {
        return file.GetCurStorySegment() >= S::FIRST_TAVERN_UPGRADES || file.GetPartySize() == 0;
    };
    for (int night = 0; night < 4 && !file.PartyIsFull() && storyAllowsMore(); ++night) {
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
        if (file.GetCurStorySegment() < S::FIRST_TAVERN_UPGRADES && file.GetPartySize() > 0) break;
        const auto seatsLeft = static_cast<std::int64_t>(6 - file.GetPartySize());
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
    if (start > 1) WarpRules::CommitStart(file, dungeon, start);
    return start;
}

// ---- The dungeon

CampaignPlayer::TripOutcome CampaignPlayer::MakeTrip(DungeonId inDungeon, std::int64_t inStart) {
    StoryOnEnteringDungeon();
    const DungeonId dungeon = inDungeon;
    const std::int64_t best = file.GetHighestLevelCompleted(dungeon).ToInt64Saturated();

    TripOutcome outcome;
    const std::int64_t bestBefore = best;
    std::string party;
    std::int64_t partyHp = 0;
    std::int64_t partyAtk = 0;
    for (const auto& member : file.GetParty()) {
        party += (party.empty() ? "" : ",") + member->id();
        member->CalculateModifiedStats(&file);
        partyHp += member->stats().Get(Stat::HP);
        partyAtk += member->stats().Get(Stat::ATK);
    }
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    Adventure trip(dungeon, file.GetParty(), static_cast<std::int32_t>(inStart));
    int turns = 0;
    bool stalled = false;
    ConnectionSet listening;
    listening += trip.EBattleStarted.Connect([&](Adventure& a) {
        turns = 0;
        const std::int64_t battle = a.battleNum;
        const std::int32_t d = file.GetCurDimension();
        if (d >= 1 && d <= 10) {
            if (file.DarkLordIssuesChallengeAtBattle(battle, dungeon)) {
                file.SetFlag(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE, true);
                file.MarkNPCDialogueComplete(kLordDialogues[static_cast<std::size_t>(d - 1)].first);
            } else if (file.DarkLordFightsAtBattle(battle, dungeon)) {
                file.MarkNPCDialogueComplete(kLordDialogues[static_cast<std::size_t>(d - 1)].second);
            }
        }
    });
    listening += trip.EBattleEnded.Connect([&](Adventure& a, CharacterTeam* inWinner) {
        if (inWinner == &a.playerTeam) return;
        std::string left;
        for (const auto& enemy : a.enemyTeam.members) left += fmt::format(" {} {}", enemy->id(), enemy->curHp());
        say(fmt::format("  lost battle {} after {} turns:{}", a.battleNum, a.battle().turnNum(), left));
    });
    listening += trip.ECharacterActivated.Connect([&](Adventure& a, CharacterData&) {
        if (++turns <= kTurnLimit) return;
        stalled = true;
        a.Pause(true);
    });
    listening += trip.ECharactersDied.Connect(
        [&](Adventure& a, const std::vector<CharacterData*>& inDead) { OnCharactersDied(a, inDead, outcome); });
    listening += trip.EAltPathsEncountered.Connect([](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
        a.OnAltPathClicked(a.ChoosePortalBasedOnKeySettings(inPortals));
    });
    listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
    listening +=
        trip.EBattleCreditEventOccured.Connect([](Adventure& a, BattleCreditEvent inEvent, const std::string&) {
            if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) a.TerminateEarly();
        });

    trip.SetInputMode(InputMode::AUTO);
    trip.Start();
    if (stalled) trip.TerminateEarly();
    outcome.battles = trip.battlesCompleted;
    outcome.best = trip.stats().highestLevelComplete.ToInt64Saturated();
    outcome.newBest = outcome.best > bestBefore;
    say(fmt::format("trip from {}: {} battles, reached {}, {} gold earned, party {} (hp {}, attack {})", inStart,
                    outcome.battles, outcome.best, trip.loot().GetGold().ToString(), party, partyHp, partyAtk));
    AfterTrip(trip);
    trip.Cleanup();
    StoryOnTripEnded();
    return outcome;
}

void CampaignPlayer::OnCharactersDied(Adventure& inTrip, std::span<CharacterData* const> inDead,
                                      TripOutcome& ioOutcome) {
    for (const CharacterData* dead : inDead) {
        for (const BossFall& fall : kFalls) {
            if (dead->id() != fall.enemyId) continue;
            // The first dark lord's fall ends only the first dimension.
            if (fall.enemyId == "dark_lord" && file.GetCurDimension() != 1) continue;
            // Heard as the story hears it: the tide lord's fall, for one, fails the tavern owner's warning.
            HearDialogue(fall.dialogue);
            if (fall.nextSegment) file.CompleteCurStorySegmentAndMoveTo(fall.nextSegment);
            if (fall.flag) file.SetFlag(*fall.flag, true);
            const bool ends = fall.dimension == kPrimalLand ? fall.enemyId == "gaia" : true;
            if (ends) ioOutcome.bossFell = true;
            say(fmt::format("  {} fell at battle {}", fall.enemyId, inTrip.battleNum));
        }
    }
}

void CampaignPlayer::AfterTrip(Adventure& inTrip) {
    // What the quest keeper and the dungeon module do when a trip ends.
    const TripTally tally = inTrip.MakeTripTally();
    const auto log = file.GetQuests();
    for (const auto& quest : log) {
        if (quest->isComplete()) continue;
        quest->FillStaticCompletionTasks(file);
        quest->FillAdventureStatsTasks(tally);
    }
    // The blacksmith restocks from what a dungeon trip found; the arena leaves his shop as it was.
    if (!inTrip.dungeon().IsAnArena()) Item::GenerateBlacksmithInventoryForFile(file, inTrip.blacksmithFinds(), dice);
    Unlock(AchievementRules::AfterTrip(file, inTrip, inTrip.loot()));
}

void CampaignPlayer::Unlock(const std::vector<std::int32_t>& inIds) {
    for (std::int32_t id : inIds) file.UnlockAchievement(id);
}

// ---- The story's turns

void CampaignPlayer::StoryOnEnteringDungeon() {
    switch (file.GetCurStorySegment()) {
        case S::INTRO:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_ADVENTURE_TRIP);
            break;
        case S::FIRST_EQUIPMENT:
            file.CompleteCurStorySegmentAndMoveTo(S::SECOND_ADVENTURE_TRIP);
            break;
        case S::FIRST_TAVERN_UPGRADES:
            file.CompleteCurStorySegmentAndMoveTo(S::THIRD_ADVENTURE_TRIP);
            break;
        case S::CARPENTER_APPEARS:
            if (file.HasPurchase("MAILBOX")) file.CompleteCurStorySegmentAndMoveTo(S::NEED_BLACKSMITH);
            break;
        case S::NEED_BLACKSMITH:
            if (file.HasCompletedNPCDialogue(14)) file.CompleteCurStorySegmentAndMoveTo(S::NEED_WIZARD);
            break;
        default:
            break;
    }
}

void CampaignPlayer::StoryOnTripEnded() {
    switch (file.GetCurStorySegment()) {
        // The first trip's results close on "the adventure is over".
        case S::FIRST_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_EQUIPMENT);
            break;
        case S::SECOND_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::FIRST_TAVERN_UPGRADES);
            break;
        case S::THIRD_ADVENTURE_TRIP:
            file.CompleteCurStorySegmentAndMoveTo(S::CARPENTER_APPEARS);
            break;
        default:
            break;
    }
}

void CampaignPlayer::TravelThroughPortal() {
    Liquidate();
    const std::int32_t dimension = file.GetCurDimension();
    const Passage& passage = kPassages[static_cast<std::size_t>(dimension - 1)];
    HearDialogue(passage.opening);
    const auto set = dimension < 6 ? Relic::group1RelicIds() : Relic::group2RelicIds();
    // The relic offered first that the file lacks: the choice and the passage without one alike.
    std::string chosen;
    for (std::string_view relic : set) {
        if (file.HasRelic(relic)) continue;
        if (!options.neverUpgrade || !passage.choice) chosen = std::string(relic);
        break;
    }
    if (!chosen.empty()) file.AddRelic(std::make_shared<Relic>(Relic::GetRelic(chosen).GetCopy()));
    if (passage.afterChoice > 0) HearDialogue(passage.afterChoice);
    if (!passage.fixedRelic.empty() && !file.HasRelic(passage.fixedRelic))
        file.AddRelic(std::make_shared<Relic>(Relic::GetRelic(passage.fixedRelic).GetCopy()));
    if (passage.choice) HearDialogue(kPartingDialogue);
    std::string relics;
    for (const Relic* owned : file.GetRelics()) relics += fmt::format(" {}:{}", owned->id(), owned->level());
    say(fmt::format("relics:{}; {} essence, {} gold", relics, file.GetEssence().ToString(), file.GetGold().ToString()));
    say(fmt::format("through the portal to dimension {}{}", dimension + 1,
                    chosen.empty() ? std::string() : fmt::format(" with relic {}", chosen)));
    file.IncrementDimension();
    file.SoftReset();
}

void CampaignPlayer::WriteSave(const std::string& inName) {
    std::filesystem::create_directories(options.saveDir);
    const std::filesystem::path path = options.saveDir / (inName + ".sav");
    const std::vector<std::uint8_t> bytes = file.ToCompressedBytes();
    std::ofstream save(path, std::ios::binary);
    save.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!save) throw std::runtime_error("could not write '" + path.string() + "'");
    say("saved " + path.string());
}

// ---- What the town and the story hear

void CampaignPlayer::ReceiveGlobalEvent(std::string_view inEvent, GameObject*, std::span<const std::string> inParams) {
    const std::string param = inParams.empty() ? std::string() : inParams.front();
    if (inEvent == GlobalEvent::QUEST_ACCEPTED) {
        // The tavern owner's bottle and stool, and the blacksmith's first steel.
        if (param == "3") {
            file.AddItem("1", 1);
            file.AddItem("2", 1);
        } else if (param == "6") {
            file.AddItem("47", 5);
        }
    } else if (inEvent == GlobalEvent::PURCHASE_MADE) {
        const Purchasable& row = Purchasable::GetPurchasable(param);
        if (row.category() == "STRUCTURE" && param == "MAILBOX") file.SendLocalMailMessage(1);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
        Unlock(AchievementRules::OnPurchases(file, AchievementRules::TavernDecorationCategories()));
    } else if (inEvent == GlobalEvent::ITEM_LEVELED_UP) {
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillLeveledAnItemTasks();
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::ITEM_BOUGHT || inEvent == GlobalEvent::ITEM_SOLD ||
               inEvent == GlobalEvent::ITEM_CRAFTED) {
        Unlock(AchievementRules::OnBlacksmith(file));
    } else if (inEvent == GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        std::int32_t spent = 0;
        std::from_chars(param.data(), param.data() + param.size(), spent);
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillBattleCreditsTasks(spent);
    } else if (inEvent == GlobalEvent::LIQUIDATED) {
        Unlock(AchievementRules::OnLiquidation(file));
    } else if (inEvent == GlobalEvent::QUEST_COMPLETE) {
        Unlock(AchievementRules::OnQuests(file));
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        for (const auto& quest : file.GetIncompleteQuests()) quest->FillStaticCompletionTasks(file);
    }
}

}  // namespace brim::sim
