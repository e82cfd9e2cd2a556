/*
 * Keeps a slot as plain public fields and puts the game's rules in methods that edit those fields
 * in place. On reading, the fields are filled first, then OnAfterRead checks and repairs them
 * before play. On writing, OnBeforeWrite stamps the version and Persist hands over the same
 * fields. Many rules rest on shared state: the dark lord's fight follows curDimension, and an
 * enemy counts as seen through its kill count. Most records sit behind shared_ptr, so lists and
 * references handed out usually reach the live record. Several calls come in pairs, an asking one
 * such as CanAffordGold before an acting one such as SpendGold.
 */
#pragma once
// SaveFile: the whole kept state of one save slot — currencies, inventory, party, unlocked classes,
// town, pets, relics, scripts, purchases, mail, quests, story, counters, options and flags, and the
// timestamps of the features that open again after a wait. Every rule reads and changes the slot in play
// in place; only the save manager writes it to storage.
//
// The stored fields are listed once, in their stored order, in Persist. The operations are grouped by
// concern in the SaveFile*.cpp files: lifecycle and reading (SaveFile.cpp), currencies, inventory and
// rewards (SaveFileInventory.cpp), party, classes and loadouts (SaveFileParty.cpp), progress records and
// the dungeon schedule (SaveFileProgress.cpp), mail (SaveFileMail.cpp), and purchases, structures and
// timers (SaveFilePurchases.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "adventure/scripts/NectarScript.h"
#include "base/BigInteger.h"
#include "core/context/Platform.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/Option.h"
#include "model/characters/CharacterFileView.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/items/SaveFileView.h"
#include "model/loot/LootBundle.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/structures/StructureData.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/TeamLoadout.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"

namespace brim {

// SatisfiesDialogueRequirements takes this type by reference, so the incomplete type is enough
// here; code that looks inside a node has to include its header.
class DialogueNode;
class EnhancedItem;

// The override methods are the part of the slot that code holding only a CharacterFileView can
// reach. Changing one of their signatures means changing the interface too, as override makes a
// mismatch fail to compile.
class SaveFile final : public CharacterFileView {
public:
    // Written out by hand and separate from the C++ name brim::SaveFile, so renaming or moving the
    // class leaves this string as it is.
    static constexpr std::string_view kStoredName = "Brimhold.SaveFile";
    static constexpr std::int32_t NUM_HIGHEST_LEVELS = 10;
    // The storage ids for seen marks run 1..500, which is 500 values. A store of this size indexed
    // from zero ends at 499, so id 500 cannot serve as an index without a shift.
    static constexpr std::int32_t NUM_SEEN_BITS = 500;
    static constexpr std::int32_t NUM_TEAM_LOADOUTS = 5;
    static constexpr std::string_view DEFAULT_CLASS_ID = "nectar_junkie";
    static constexpr std::string_view DEFAULT_DARK_LORD_SKIN = "dark_lord";

    // The decorations every slot owns, one per category in category order.
    static constexpr std::array<std::string_view, 7> defaultTownCustomizations = {
        "SKY_1", "CLOUDS_1", "MOUNTAINS_FAR_1", "MOUNTAINS_NEAR_1", "DUNGEON_1", "TREELINE_1", "GROUND_EMPTY_1"};
    // Position carries the meaning, as in the town list: entry 0 is the stool and entry 3 the
    // counter. Inserting a new entry in the middle would shift the later ones to another category.
    static constexpr std::array<std::string_view, 4> defaultTavernCustomizations = {"STOOL_1", "TABLE_1", "FLOOR_1",
                                                                                    "COUNTER_1"};

    // Sets only the in-class starting values: dimension 1, no patron limit, empty lists and a null
    // keyAndPathSettings. Code that indexes a list or follows that pointer needs the slot to be
    // filled first.
    SaveFile() = default;
    // A memberwise copy would share the party, pets, quests and other records through their
    // shared_ptrs, so a change in one slot would show in the other. Deleting the copy also leaves
    // the class without a move, which is why FromBytes returns a shared_ptr and not a value.
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Lifecycle.
    void Init();
    void GenerateNewGUID();
    void RecordGameVersion();
    void ClearHighestLevels();
    void UpdateLists();
    void StartFresh();
    bool IsNew() const { return isNew; }
    void SoftReset();
    // The old file is const, but that does not reach the records behind its shared_ptrs. Assigning
    // such a pointer across would leave both files editing one record.
    void TransferAccountDataFromOldFile(const SaveFile& inOldFile);
    void MarkPlatformAsVisited(Platform inPlatform);
    const persist::Guid& GetGuid() const { return guid; }
    // Needs keyAndPathSettings to be set, because the pointer starts null and is followed
    // directly. The reference holds only until that pointer is replaced, unless another owner
    // keeps the settings alive.
    AutoKeyAndPathSettings& GetKeyAndPathSettings() { return *keyAndPathSettings; }
    // The serialiser's hooks. The after-read hook refuses a slot that would fail later (a seventh party
    // member, short arrays, ids no catalogue knows) with std::invalid_argument, then repairs it.
    void OnBeforeWrite() { RecordGameVersion(); }
    void OnAfterRead();
    // The version the slot was stored with, before the repair stamps the running one.
    std::int32_t GetStoredFileVersion() const { return storedFileVersion; }

    // The single-slot exchange forms. The readers raise std::runtime_error (nrbf::FormatError for a bad
    // graph) for anything but a whole, valid slot; the slot they return has been repaired.
    std::vector<std::uint8_t> ToBytes();
    // Pairs with FromCompressedBytes as ToBytes does with FromBytes. Both forms travel as plain
    // byte vectors, so the caller has to remember which one it holds.
    std::vector<std::uint8_t> ToCompressedBytes();
    static std::shared_ptr<SaveFile> FromBytes(std::span<const std::uint8_t> inBytes);
    static std::shared_ptr<SaveFile> FromCompressedBytes(std::span<const std::uint8_t> inBytes);

    // Currencies.
    void AddGold(const BigInteger& inAmount);
    // Returns nothing, so a caller that needs a yes or no asks CanAffordGold first. The other
    // three Spend methods have the same shape, each with its own CanAfford question.
    void SpendGold(const BigInteger& inAmount);
    void AddEssence(const BigInteger& inAmount);
    void SpendEssence(const BigInteger& inAmount);
    // Caps and battle credits are 32-bit, while gold and essence are BigInteger. Their balances
    // therefore cannot go past 2,147,483,647, and sums near that limit need care.
    void AddCaps(std::int32_t inAmount);
    void SpendCaps(std::int32_t inAmount);
    void AddBattleCredits(std::int32_t inAmount);
    void SpendBattleCredits(std::int32_t inAmount);
    // A cost equal to the balance is affordable: 50 gold covers a cost of 50 and would leave 0. A
    // cost of 0 passes even with an empty purse.
    bool CanAffordGold(const BigInteger& inCost) const { return gold >= inCost; }
    bool CanAffordEssence(const BigInteger& inCost) const { return essence >= inCost; }
    bool CanAffordCaps(std::int32_t inCost) const { return caps >= inCost; }
    bool CanAffordBattleCredits(std::int32_t inCost) const { return battleCredits >= inCost; }
    const BigInteger& GetGold() const { return gold; }
    const BigInteger& GetEssence() const { return essence; }
    std::int32_t GetCaps() const { return caps; }
    std::int32_t GetBattleCredits() const { return battleCredits; }
    void MarkCapsAsSpentOnPurchaseLostOnSoftReset(std::int32_t inAmount);

    // Items.
    void AddItem(std::string_view inId, std::int32_t inQuantity) override;
    void RemoveItem(std::string_view inId, std::int32_t inQuantity);
    void AddEnhancedItem(std::shared_ptr<Item> inPlatedItem);
    // Returns the counter's present value and then advances it: at 7 it returns 7 and leaves 8.
    // Each call uses up a number, even if the caller drops it, so call it once per item. The
    // counter is stored, so numbering carries on after a reload.
    std::int32_t GetNextEnchantedItemId() { return enchantedItemIdCounter++; }
    std::shared_ptr<Item> GetItem(std::string_view inId) const;
    const Item::List& GetItemList() const { return items; }
    // Changes made through this reference go straight into the stored list and do not pass through
    // AddItem or RemoveItem. Adding or removing entries can invalidate iterators the caller
    // already holds.
    Item::List& GetItemList() { return items; }
    // The entry's quantity, 0 when absent.
    BigInteger GetNumItemOwned(std::string_view inId) const override;
    // Answers in 32 bits where GetNumItemOwned answers in BigInteger, so the two are not
    // interchangeable for very large stacks.
    std::int32_t GetNumItemAvailable(std::string_view inId) const;
    bool CanReceiveItemQuantity(std::string_view inId, std::int32_t inQuantity, ItemType inType) const;
    Item::List GetAllItemsOfBaseId(std::string_view inBaseId) const;
    std::int64_t GetNumItemOwnedOfAllLevels(std::string_view inBaseId) const;
    // Everything the slot holds that can be eaten, every level together.
    std::int64_t GetNumFoodItems() const;
    std::int32_t GetNumItemStockedByBlacksmith(std::string_view inId) const override;
    std::int32_t GetNumPlatedItems() const;
    // 30, plus what the guild's plating rewards add.
    std::int32_t GetMaxPlatedItemSlots() const;
    bool HasAGem() const;

    // Seen marks, by storage id 1..500.
    void MarkItemAsSeen(std::int32_t inStorageId);
    bool HasSeenItem(std::int32_t inStorageId) const;
    void MarkItemRecipeAsSeen(std::int32_t inStorageId);
    bool HasSeenCraftingRecipeForItem(std::int32_t inStorageId) const override;
    std::int32_t GetItemCompendiumCompletionPercent() const;

    // Crafting recipes and the chef.
    void AddCraftingRecipe(std::string_view inRecipeId);
    const std::vector<std::string>& GetCraftingRecipesEarned() const { return craftingRecipesEarned; }
    void SetItemAsChefIngredient(std::int32_t inStorageId);
    void UnsetItemAsChefIngredient(std::int32_t inStorageId);
    // The allowed set is kept as numeric storage ids, not as the string ids that the inventory
    // methods take.
    bool IsAllowedChefIngredient(std::int32_t inStorageId) const;
    std::int64_t GetNumIngredientsAvailable() const;
    // The strings are a fresh copy, so editing the result does not change which ingredients the
    // chef may use.
    std::vector<std::string> GetCopyOfAllowedChefIngredientsAsStringList() const;

    // Relics and pets.
    void AddRelic(std::shared_ptr<Relic> inRelic);
    std::shared_ptr<Relic> GetRelic(std::string_view inId) const;
    // Relies on GetRelic giving null for an id the slot does not hold. A caller that wants the
    // relic anyway can call GetRelic once and test the pointer, saving a second lookup.
    bool HasRelic(std::string_view inId) const { return GetRelic(inId) != nullptr; }
    // The raw pointers own nothing. They stay good only while the slot, or some other shared_ptr,
    // keeps the relics alive, so use them at once and do not store them.
    std::vector<const Relic*> GetRelics() const override;
    std::int32_t GetNumPerfectRelics() const override;
    void AddPetData(std::string_view inPetId);
    bool HasPetData(std::string_view inPetId) const;
    // A reference cannot say that the pet is missing, so ask HasPetData first when in doubt. The
    // method is const, yet the record it returns can be edited and belongs to the slot.
    PetData& GetPetData(std::string_view inPetId) const;
    void EquipPet(std::string_view inPetId);
    // An empty curPetId is the mark for no pet. Only the choice is cleared; the pet's record stays
    // in petData.
    void UnequipCurrentPet() { curPetId.clear(); }
    const PetData* GetCurrentPet() const override;
    // The empty test matters when no pet is equipped: curPetId is then empty, and an empty inPetId
    // would otherwise compare equal and answer true.
    bool PetIsEquipped(std::string_view inPetId) const { return !curPetId.empty() && curPetId == inPetId; }
    bool HasAPetEquipped() const { return !curPetId.empty(); }

    // Loot.
    void AddLoot(const Loot& inLoot);
    void AddLootBundle(const LootBundle& inBundle);
    bool CanSatisfyLootBundleContents(const LootBundle& inBundle) const;
    // Returns nothing, so it cannot tell the caller that the slot fell short. Ask
    // CanSatisfyLootBundleContents with the same bundle first, and change nothing in the inventory
    // between the two calls.
    void DeductLootBundleFromInventory(const LootBundle& inBundle);

    // The free nectar-pack refill.
    bool FreeRefillIsAvailable() const;
    SaveDuration GetElapsedTimeSinceLastRefill() const { return ElapsedSince(freeRefillLastCollectedAt); }
    LootBundle RollAndCollectRefillReward();

    // Party.
    void AddPartyMember(std::shared_ptr<PlayerCharacterData> inCharacter);
    // Dropping the party's shared_ptr may destroy the member. A caller that passes a reference to
    // the party's own object and goes on using it needs a shared_ptr of its own.
    void RemovePartyMember(const PlayerCharacterData& inCharacter);
    void SwitchPartyMembers(const PlayerCharacterData& inFirst, const PlayerCharacterData& inSecond);
    void DeleteParty();
    void TrimPartyForArena(std::int32_t inLargestSize);
    // This is the live list, so adding or removing a member during a loop over it can invalidate
    // the loop's iterators. The members themselves can still be edited through the pointers.
    const std::vector<std::shared_ptr<PlayerCharacterData>>& GetParty() const { return party; }
    std::int32_t GetPartySize() const { return static_cast<std::int32_t>(party.size()); }
    // Full means six: with 5 members there is still a seat, with 6 there is none. It agrees with
    // the after-read hook, which refuses a seventh member, so a change to the limit has to reach
    // both.
    bool PartyIsFull() const { return party.size() > 5; }
    bool PartyContainsCharacter(const PlayerCharacterData& inCharacter) const;
    bool PartyContainsCharacterClass(std::string_view inClassId) const;
    bool PartyContainsCharacterWithTwoAccessorySlots() const;
    bool HasPartyMemberWithSlottedItemEquipped() const;
    void UpdateEquipCounts() override;
    void RemoveSpecialEquipment();
    // Puts back the field's starting value. 0 is a different value from -1, so it cannot be used
    // to clear the limit.
    void ClearPatronLimit() { tavernPatronLimit = -1; }
    BigInteger GetTavernRefreshCostForPartySize(std::int32_t inPartySize) const;
    BigInteger GetTavernRefreshCostForCurParty() const { return GetTavernRefreshCostForPartySize(GetPartySize()); }

    // Classes.
    void AddClassData(std::string_view inClassId);
    bool HasClassData(std::string_view inClassId) const override;
    const ClassData* GetClassData(std::string_view inClassId) const override;
    // The constness of the slot picks the overload: a const SaveFile, or the view interface, gets
    // the read-only record, and any other caller gets this editable one.
    ClassData* GetClassData(std::string_view inClassId);
    const std::vector<std::shared_ptr<ClassData>>& GetAllClassData() const { return classData; }
    void SyncCosmeticItemsForPartyMembersOfClass(std::string_view inClassId);
    void SyncCosmeticItemsForParty();
    // The class record's mastery bonuses, or none when the class is not unlocked.
    const Stats* GetMasteryStatBonusesForClass(std::string_view inClassId) const;

    // Team loadouts, slots 1..5; any other slot means slot 1.
    std::shared_ptr<TeamLoadout> GetTeamLoadout(std::int32_t inSlot) const;
    // By the slot rule above, a call with slot 0 or 6 lands on slot 1 and replaces what is there.
    // Check the number first if it comes from outside 1..5.
    void SetTeamLoadout(std::int32_t inSlot, std::shared_ptr<TeamLoadout> inLoadout);
    bool TeamLoadoutSlotIsUnlocked(std::int32_t inSlot) const;
    void UnlockTeamLoadoutSlot(std::int32_t inSlot);
    void UnlockAllTeamLoadoutSlots();

    // The slot's own nectar scripts.
    std::shared_ptr<NectarScript> AddNewNectarScriptWithName(std::string inName);
    std::shared_ptr<NectarScript> GetNectarScriptById(std::int32_t inId) const;
    const std::vector<std::shared_ptr<NectarScript>>& GetNectarScripts() const { return nectarScripts; }
    // Hands out the present value and then moves on, as GetNextEnchantedItemId does but with its
    // own counter. A script id and an item number can therefore be equal without any link between
    // them.
    std::int32_t GetNextNectarScriptId() { return nectarScriptIdCounter++; }
    void DeleteNectarScript(const NectarScript& inScript);
    // 10, plus what the guild's script rewards add.
    std::int32_t GetMaxNectarScripts() const;

    // Flags, options and statistics; an id outside the list raises std::out_of_range.
    bool FlagIsSet(Flag inFlag) const override { return FlagIsSet(static_cast<std::int32_t>(inFlag)); }
    // The Flag overload casts its enumerator to this number, so an enumerator's value is its place
    // in the stored list. Reordering Flag would make existing slots read one flag as another;
    // Option and GameStat are cast in the same way.
    bool FlagIsSet(std::int32_t inId) const;
    void SetFlag(Flag inFlag, bool inValue) { SetFlag(static_cast<std::int32_t>(inFlag), inValue); }
    void SetFlag(std::int32_t inId, bool inValue);
    std::int32_t GetOption(Option inOption) const { return GetOption(static_cast<std::int32_t>(inOption)); }
    std::int32_t GetOption(std::int32_t inId) const;
    void SetOption(Option inOption, std::int32_t inValue) { SetOption(static_cast<std::int32_t>(inOption), inValue); }
    void SetOption(std::int32_t inId, std::int32_t inValue);
    void ToggleOption(Option inOption);
    bool OptionSetTo(Option inOption, std::int32_t inValue) const { return GetOption(inOption) == inValue; }
    std::uint64_t GetGameStat(GameStat inStat) const { return GetGameStat(static_cast<std::int32_t>(inStat)); }
    std::uint64_t GetGameStat(std::int32_t inId) const;
    void SetGameStat(GameStat inStat, std::uint64_t inValue) {
        SetGameStat(static_cast<std::int32_t>(inStat), inValue);
    }
    void SetGameStat(std::int32_t inId, std::uint64_t inValue);
    void AugmentGameStat(GameStat inStat, std::uint64_t inAmount) {
        AugmentGameStat(static_cast<std::int32_t>(inStat), inAmount);
    }
    // The amount is unsigned, so a statistic cannot be lowered by passing a negative. An int of -1
    // would turn into 18,446,744,073,709,551,615 on the way in.
    void AugmentGameStat(std::int32_t inId, std::uint64_t inAmount);

    // Story and dialogues.
    std::int32_t GetCurStorySegment() const { return curStorySegment; }
    // Tests for this very segment, not for having reached it: with segment 5 current, asking for 4
    // gives false. Use HasCompletedStorySegment for what lies behind the player.
    bool StoryIsAt(std::int32_t inSegment) const { return curStorySegment == inSegment; }
    bool HasCompletedStorySegment(std::int32_t inSegment) const;
    void MarkStorySegmentComplete(std::int32_t inSegment);
    // Names no segment to go on to; CompleteCurStorySegmentAndMoveTo is the call that takes one.
    void MarkCurStorySegmentComplete() { MarkStorySegmentComplete(curStorySegment); }
    void CompleteCurStorySegmentAndMoveTo(std::int32_t inSegment);
    // The quick start into a later dimension: the segment becomes current unless the file is past it,
    // every earlier segment is complete, and every dialogue whose requirements now hold is heard, with
    // the quests it gives (all but fetch quests complete at once).
    void MarkAllStorySegmentsCompleteUpTo(std::int32_t inSegment);
    bool HasCompletedNPCDialogue(std::int32_t inId) const;
    void MarkNPCDialogueComplete(std::int32_t inId);
    bool SatisfiesDialogueRequirements(const DialogueNode& inNode) const;

    // Quests.
    bool HasQuest(std::int32_t inId) const;
    void GiveQuest(std::int32_t inId);
    // Returns a reference, which has no way to say that the quest is absent, so ask HasQuest
    // first. RemoveQuest may end the life of the quest it refers to.
    Quest& GetQuest(std::int32_t inId) const;
    void RemoveQuest(std::int32_t inId);
    bool HasCompletedQuest(std::int32_t inId) const;
    bool HasCompletedQuestAndClaimedReward(std::int32_t inId) const;
    const std::vector<std::shared_ptr<Quest>>& GetQuests() const { return questLog; }
    // The vector is new but its pointers lead to the slot's own quests. Removing an entry from the
    // result leaves the log alone, while changing a quest through it changes the log's quest.
    std::vector<std::shared_ptr<Quest>> GetIncompleteQuests() const;
    std::int32_t GetNumCompletedQuests() const;
    std::int32_t GetNumUnclaimedQuests() const;
    // Some open fetch quest whose every fetch task the slot can hand over now.
    bool HasAFulfilledFetchQuest() const;

    // Achievements.
    bool HasUnlockedAchievement(std::int32_t inId) const;
    void UnlockAchievement(std::int32_t inId);

    // Enemies, by storage id 1..500.
    void IncrementEnemyKillCount(std::int32_t inStorageId);
    void IncrementHuntressCaptures(std::int32_t inStorageId);
    std::int32_t GetEnemyKillCount(std::int32_t inStorageId) const;
    std::int32_t GetHuntressCaptureCount(std::int32_t inStorageId) const;
    // Seen is worked out from kills and has no mark of its own: one kill is enough, and an enemy
    // that was met but not killed still counts as unseen.
    bool HasSeenEnemy(std::int32_t inStorageId) const { return GetEnemyKillCount(inStorageId) > 0; }
    float GetHuntressCaptureBonus(std::int32_t inStorageId) const;
    std::int32_t GetBestiaryCompletionPercent(std::int32_t inEnemiesInGame) const;

    // Dungeon records and dimension.
    BigInteger GetHighestLevelCompleted(DungeonId inDungeon) const override;
    void UpdateHighestLevelCompletedIfHigher(DungeonId inDungeon, const BigInteger& inLevel);
    std::int32_t GetCurDimension() const { return curDimension; }
    // Gives the same value as GetCurDimension, under the name the view interface asks for.
    std::int32_t CurDimension() const override { return curDimension; }
    // Also moves the dark lord's fight, which is computed from this value: going from dimension 1
    // to 2 shifts it from battle 100 to battle 200.
    void IncrementDimension() { ++curDimension; }

    // Trips and battle credits.
    void RecordNewDungeonTripAndMarkPartyForDeletion();
    bool CanEarnBattleCredits() const;
    // Uncollected credits are held apart from battleCredits. CanAffordBattleCredits looks only at
    // the latter, so these cannot pay for anything until they are collected.
    bool HasUncollectedBattleCredits() const { return battleCreditsEarnedButNotCollected > 0; }

    // The dungeon schedule.
    bool DarkLordIsInDungeon(DungeonId inDungeon) const;
    // Dimension 3 gives battle 300. The cast comes before the multiplication so that the product
    // is formed in 64 bits; in 32 bits it would overflow from dimension 21,474,837 on.
    std::int64_t GetDarkLordFightBattleNum() const { return static_cast<std::int64_t>(curDimension) * 100; }
    // Does not depend on the dimension, unlike the fight. In dimension 1 the challenge number is
    // 81 and the fight number 100; in dimension 2 they are 81 and 200.
    static constexpr std::int64_t GetDarkLordChallengeBattleNum() { return 81; }
    bool DarkLordIssuesChallengeAtBattle(std::int64_t inBattle, DungeonId inDungeon) const;
    bool DarkLordFightsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const;
    bool DarkLordIsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const;
    std::string_view GetCurDarkLordName() const;
    bool JanitorFightsAtBattle(std::int64_t inBattle, DungeonId inDungeon) const;
    // True for every multiple of 10,000, such as 10,000 and 20,000, and false for 10,001. Battle 0
    // passes as well, since its remainder is 0.
    static bool IsATemperedBossBattleNum(std::int64_t inBattle) { return inBattle % 10'000 == 0; }
    void CheckForJanitorUnlock();
    // No value means that the battle has no primal boss, so test the result before reading it. The
    // view does not own its text.
    std::optional<std::string_view> GetPrimalBossForBattle(std::int64_t inBattle) const;

    // Mail.
    void AddMail(std::shared_ptr<MailMessage> inMessage);
    void SendLocalMailMessage(std::int32_t inNumber);
    bool HasReceivedLocalMailMessage(std::int32_t inNumber) const;
    void AttemptSendLocalMailMessage(std::int32_t inNumber);
    bool ParseServerMailMessage(std::string_view inText);
    std::int32_t GetNextServerMailId() { return serverMailIdCounter++; }
    void DeleteMail(const MailMessage& inMessage);
    void DeleteExpiredMail();
    const std::vector<std::shared_ptr<MailMessage>>& GetMailMessages() const { return mailMessages; }
    std::int32_t GetNumUnreadMessages() const;

    // Purchases.
    Purchasable& AddPurchase(std::string_view inId, bool inMaxOut = false);
    bool HasPurchase(std::string_view inId) const override;
    std::shared_ptr<Purchasable> GetPurchase(std::string_view inId) const;
    const std::vector<std::shared_ptr<Purchasable>>& GetPurchases() const { return purchases; }
    std::vector<std::shared_ptr<Purchasable>> GetPurchasesOfType(std::string_view inCategory) const;
    std::int32_t GetPurchaseLevel(std::string_view inId) const;
    bool PurchaseIsMaxed(std::string_view inId) const override;
    bool PurchaseIsActive(std::string_view inId) const;
    void SetPurchaseActiveState(std::string_view inId, bool inActive);
    BigInteger GetGoldCostForNextPurchaseLevel(std::string_view inId) const override;

    // Town structures.
    void AddStructureData(std::string_view inStructureId);
    bool HasStructureData(std::string_view inId) const;
    std::int32_t GetNumStructuresOfType(TownStructureType inType) const;
    void SetPreferredStructureTheme(std::string_view inStructureId, std::string_view inTheme);
    // Not const, unlike the other list getters, so it cannot be called through a const SaveFile.
    // The list is read-only to the caller, but each structure can still be edited through its
    // pointer.
    const std::vector<std::shared_ptr<StructureData>>& GetTownStructures();

    // Decorations, by customisation category.
    void SetTownCustomizationSetting(std::string_view inCategory, std::string inPurchaseId);
    // Refers to text that is not the caller's own. Copy the string if it has to stay the same
    // after the setting is changed.
    const std::string& GetTownCustomizationSetting(std::string_view inCategory) const;
    void SetTavernCustomizationSetting(std::string_view inCategory, std::string inPurchaseId);
    const std::string& GetTavernCustomizationSetting(std::string_view inCategory) const;

    // Timed features.
    bool ArenaIsAvailable() const;
    void UnlockArenaImmediately();
    SaveDuration GetElapsedTimeSinceLastArenaEntrance() const { return ElapsedSince(arenaLastEnteredAt); }
    bool TeamReviveIsAvailable() const;
    bool QualifiesForGuildReward(const GuildReward& inReward) const;

    // What the item and character rules ask of a file.
    std::shared_ptr<Item> FindItem(std::string_view inFullId) const override { return GetItem(inFullId); }
    // Hands over the live stored list, so what item rules add or remove here is part of the slot.
    // It is separate from items, and GetItemList does not show its contents.
    Item::List& BlacksmithInventory() override { return blacksmithInventory; }
    // The view points into the darkLordSkin string. Assigning a new skin can leave an older view
    // pointing at freed text, so fetch it again after a change.
    std::string_view DarkLordSkin() const override { return darkLordSkin; }
    bool QualifiesForResourceLimitIncreaseReward() const override;
    std::vector<std::string> GetEarnedRecipeGuildRewards() const override;
    bool HasEarnedCosmeticGuildReward(CosmeticItemType inType, std::int32_t inId) const override;
    const std::vector<std::string>& CraftingRecipesEarned() const override { return craftingRecipesEarned; }

    // The stored fields, in stored order.
    std::int32_t id = 0;
    persist::Guid guid;
    SaveDateTime gameStartDate;
    SaveDateTime lastUploadDate;
    SaveDateTime freeRefillLastCollectedAt;
    SaveDateTime freeCapLastCollectedAt;
    SaveDateTime arenaLastEnteredAt;
    SaveDateTime fileLastActiveAt;
    std::string gameVersion;
    bool isNew = true;
    BigInteger gold;
    BigInteger essence;
    std::int32_t caps = 0;
    std::int32_t capsSpentOnPurchasesThatWillBeLostNextSoftReset = 0;
    std::int32_t battleCredits = 0;
    std::int32_t battleCreditsCollectedSinceLastNotification = 0;
    std::int32_t freeCapsCollectedToday = 0;
    // Starts at 1, not 0, which puts a new slot's first dark lord fight at battle 100; 0 would put
    // it at battle 0.
    std::int32_t curDimension = 1;
    std::vector<BigInteger> highestLevelsCompleted;
    Item::List items;
    persist::BitSet seenItems;
    persist::BitSet seenItemRecipes;
    std::vector<std::int32_t> enemyKillCounts;
    std::vector<std::int32_t> huntressCaptures;
    std::vector<std::shared_ptr<PlayerCharacterData>> party;
    std::vector<std::shared_ptr<ClassData>> classData;
    std::vector<std::shared_ptr<StructureData>> structureData;
    std::vector<std::shared_ptr<PetData>> petData;
    std::vector<std::shared_ptr<Purchasable>> purchases;
    std::vector<std::shared_ptr<MailMessage>> mailMessages;
    std::vector<std::shared_ptr<Relic>> relics;
    std::vector<std::shared_ptr<NectarScript>> nectarScripts;
    bool hasVisitedIOS = false;
    bool hasVisitedAndroid = false;
    bool hasVisitedSteam = false;
    std::int32_t adventuresUntilShowAd = 4;
    // Starts at 0 and is returned before it is raised, so the first id handed out is 0. That makes
    // 0 a real id here, not a mark for none; the next two counters work the same way.
    std::int32_t serverMailIdCounter = 0;
    std::int32_t nectarScriptIdCounter = 0;
    std::int32_t enchantedItemIdCounter = 0;
    std::int32_t craftingRecipesCollected = 0;
    // -1 stands for no limit set, the value ClearPatronLimit returns it to.
    std::int32_t tavernPatronLimit = -1;
    // Names the equipped pet by id and not by pointer, so the choice can be stored as text and
    // looked up again after a read. Empty means none.
    std::string curPetId;
    std::int32_t curStorySegment = 0;
    std::vector<std::int32_t> completedStorySegments;
    std::vector<std::int32_t> completedDialogues;
    std::vector<std::shared_ptr<Quest>> questLog;
    std::vector<std::uint64_t> gameStats;
    std::vector<std::int32_t> options;
    // vector<bool> packs its values, so an element access yields a proxy and not a bool reference.
    // Code that needs a bool& or a bool* cannot take it from here.
    std::vector<bool> flags;
    std::vector<std::string> deletedLocalMailMessageIds;
    // Null until something assigns it, and GetKeyAndPathSettings follows it directly, so keep it
    // set for as long as the slot is in use.
    std::shared_ptr<AutoKeyAndPathSettings> keyAndPathSettings;
    std::vector<std::string> craftingRecipesEarned;
    std::vector<std::string> townCustomizationSettings;
    std::vector<std::string> tavernCustomizationSettings;
    SaveDateTime teamLastRevivedAt;
    std::int32_t battleCreditsEarnedButNotCollected = 0;
    Item::List blacksmithInventory;
    std::vector<std::int32_t> unlockedAchievementIds;
    std::string darkLordSkin;
    std::vector<std::int32_t> allowedChefIngredients;
    std::vector<std::shared_ptr<TeamLoadout>> teamLoadouts;
    std::int32_t fileVersion = 0;

    // A field left out of this walk is not handed to the archive, so its value is lost on the next
    // write and read. Fields go by reference and the archive type decides what is done with them,
    // so one listing can serve both directions. The order is part of the stored form: keep it when
    // editing.
    template <typename A>
    void Persist(A& a) {
        // The stored name is a literal, not taken from the member. If the C++ member is renamed,
        // leave the literal alone, or existing slots will no longer match it.
        a.Field("id", id);
        a.Field("guid", guid);
        a.Field("gameStartDate", gameStartDate);
        a.Field("lastUploadDate", lastUploadDate);
        a.Field("freeRefillLastCollectedAt", freeRefillLastCollectedAt);
        a.Field("freeCapLastCollectedAt", freeCapLastCollectedAt);
        a.Field("arenaLastEnteredAt", arenaLastEnteredAt);
        a.Field("fileLastActiveAt", fileLastActiveAt);
        a.Field("gameVersion", gameVersion);
        a.Field("isNew", isNew);
        a.Field("gold", gold);
        a.Field("essence", essence);
        a.Field("caps", caps);
        a.Field("capsSpentOnPurchasesThatWillBeLostNextSoftReset", capsSpentOnPurchasesThatWillBeLostNextSoftReset);
        a.Field("battleCredits", battleCredits);
        a.Field("battleCreditsCollectedSinceLastNotification", battleCreditsCollectedSinceLastNotification);
        a.Field("freeCapsCollectedToday", freeCapsCollectedToday);
        a.Field("curDimension", curDimension);
        // Array and Field both receive a vector here, so the choice of call is what tells the
        // archive which of two stored forms is meant. enemyKillCounts, huntressCaptures and
        // teamLoadouts use Array too; swapping the call would change how the field is stored.
        a.Array("highestLevelsCompleted", highestLevelsCompleted);
        a.Field("items", items);
        a.Field("seenItems", seenItems);
        a.Field("seenItemRecipes", seenItemRecipes);
        a.Array("enemyKillCounts", enemyKillCounts);
        a.Array("huntressCaptures", huntressCaptures);
        a.Field("party", party);
        a.Field("classData", classData);
        a.Field("structureData", structureData);
        a.Field("petData", petData);
        a.Field("purchases", purchases);
        a.Field("mailMessages", mailMessages);
        a.Field("relics", relics);
        a.Field("nectarScripts", nectarScripts);
        a.Field("hasVisitedIOS", hasVisitedIOS);
        a.Field("hasVisitedAndroid", hasVisitedAndroid);
        a.Field("hasVisitedSteam", hasVisitedSteam);
        a.Field("adventuresUntilShowAd", adventuresUntilShowAd);
        a.Field("serverMailIdCounter", serverMailIdCounter);
        a.Field("nectarScriptIdCounter", nectarScriptIdCounter);
        a.Field("enchantedItemIdCounter", enchantedItemIdCounter);
        a.Field("craftingRecipesCollected", craftingRecipesCollected);
        a.Field("tavernPatronLimit", tavernPatronLimit);
        a.Field("curPetId", curPetId);
        a.Field("curStorySegment", curStorySegment);
        a.Field("completedStorySegments", completedStorySegments);
        a.Field("completedDialogues", completedDialogues);
        a.Field("questLog", questLog);
        a.Field("gameStats", gameStats);
        a.Field("options", options);
        a.Field("flags", flags);
        a.Field("deletedLocalMailMessageIds", deletedLocalMailMessageIds);
        a.Field("keyAndPathSettings", keyAndPathSettings);
        a.Field("craftingRecipesEarned", craftingRecipesEarned);
        a.Field("townCustomizationSettings", townCustomizationSettings);
        a.Field("tavernCustomizationSettings", tavernCustomizationSettings);
        a.Field("teamLastRevivedAt", teamLastRevivedAt);
        a.Field("battleCreditsEarnedButNotCollected", battleCreditsEarnedButNotCollected);
        a.Field("blacksmithInventory", blacksmithInventory);
        a.Field("unlockedAchievementIds", unlockedAchievementIds);
        a.Field("darkLordSkin", darkLordSkin);
        a.Field("allowedChefIngredients", allowedChefIngredients);
        a.Array("teamLoadouts", teamLoadouts);
        // Comes last, so code earlier in this walk cannot count on the stored version being known
        // yet. Repairs that depend on the version belong after the read, in OnAfterRead.
        a.Field("fileVersion", fileVersion);
    }

private:
    // Refuses what would crash later; see OnAfterRead.
    void CheckReadShape() const;
    void ExpandRecords();
    // Const, like CheckReadShape, so a check that throws has not changed the slot and leaves no
    // half-made repair behind.
    void CheckReadParty() const;
    void SeatTheFirstHireAgainIfStranded();
    // The public party methods take plain references; this gives back the shared_ptr, which is
    // what code needs when the member has to stay alive or be placed elsewhere.
    std::shared_ptr<PlayerCharacterData> FindMember(const PlayerCharacterData& inCharacter) const;
    // The pointer owns nothing and the entry can be edited through it even though the method is
    // const. Do not keep it across a call that may remove the item.
    Item* FindItemEntry(std::string_view inId) const;
    std::int32_t OwnedQuantity(std::string_view inId) const;

    // Absent from Persist, so it is never written to storage itself. It keeps the version a slot
    // arrived with after fileVersion has been given the running one, and stays 0 for a slot that
    // was not read.
    std::int32_t storedFileVersion = 0;
};

}  // namespace brim
