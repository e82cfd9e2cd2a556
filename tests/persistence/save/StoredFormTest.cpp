// The stored forms of a slot and of the container: what is written comes back whole, and what should
// never have been written is refused when read rather than failing later in play.

#include <gtest/gtest.h>

#include "base/Random.h"
#include "core/ids/QuestId.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/nrbf/Archive.h"
#include "persistence/nrbf/Gzip.h"
#include "persistence/save/SaveFixture.h"
#include "persistence/save/SaveObject.h"
#include "progression/quests/Quest.h"
#include "progression/tavern/Hiring.h"

namespace brim::test {
namespace {

// The tests build a slot in memory, most often with MakeRichFile, change the fields they care
// about, write it to bytes and read those bytes into a new object. Since the change is made before
// writing, the assertions show what reading does with it: carries it over, repairs it or throws.
// Reading a slot that is in play also stamps fileVersion with the running version, so the tests
// that compare bytes set that version on the source first. The refusal tests rely on the unspoiled
// rich slot reading back without an error, which the first test shows.
class StoredFormTest : public SaveTest {};

TEST_F(StoredFormTest, ARichSlotComesBackEqualFromBothForms) {
    auto file = MakeRichFile(2);
    // Reading moves fileVersion to the running version. A slot written with another number would
    // come back with different bytes and fail the comparison below.
    file->fileVersion = kRunningFileVersion;
    const auto plain = file->ToBytes();

    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        auto read = compressed ? SaveFile::FromCompressedBytes(file->ToCompressedBytes()) : SaveFile::FromBytes(plain);
        // Equal bytes cover the stored fields that have no check of their own below. They can't
        // show a field that is never written, since both sides would lack it alike, so the checks
        // on single values are needed as well.
        EXPECT_EQ(read->ToBytes(), plain);

        EXPECT_EQ(read->id, 2);
        EXPECT_EQ(read->guid, file->guid);
        EXPECT_EQ(read->gold, file->gold);
        EXPECT_EQ(read->GetCaps(), 77);
        EXPECT_EQ(read->GetHighestLevelCompleted(DungeonId::CASTLE), 250);
        EXPECT_EQ(read->GetNumItemAvailable("12"), 2);  // one of three is worn
        // This is an ASSERT because the next line indexes the party and would read past the end of
        // an empty one. It leaves the whole test, so a failure in the plain pass also skips the
        // compressed pass.
        ASSERT_EQ(read->GetParty().size(), 2u);
        EXPECT_EQ(read->GetParty()[0]->GetEquipmentIdInSlot(read->GetParty()[0]->equipmentSlots().front().id()), "12");
        EXPECT_TRUE(read->HasSeenItem(Item::GetItem("12").storageId()));
        EXPECT_EQ(read->GetEnemyKillCount(500), 1);
        EXPECT_EQ(read->GetPurchaseLevel("CASK"), 2);
        EXPECT_EQ(read->GetTownCustomizationSetting("TOWN_SKY"), "SKY_2");
        EXPECT_TRUE(read->PetIsEquipped("ROCK"));
        // The class refers to its script by id, so both ends of the link are taken from the slot
        // that was read and compared with each other.
        EXPECT_EQ(read->GetClassData("carpenter")->customNectarScriptId(), read->GetNectarScripts().front()->id);
        EXPECT_EQ(read->GetNectarScripts().front()->triggers.front().compareValue, "40");
        ASSERT_EQ(read->GetMailMessages().size(), 2u);
        EXPECT_EQ(read->GetMailMessages()[0]->giftBundle()->GetGold(), 500);
        EXPECT_EQ(read->GetQuest(21).rewardBundle(), Quest::GetQuest(21).rewardBundle());  // from the catalogue
        EXPECT_EQ(read->GetTeamLoadout(2)->name, "Dawn raid");
        EXPECT_EQ(read->GetTeamLoadout(2)->members[0]->classId, "carpenter");
        // A loadout that was never set has to stay null through the round trip, not turn into an
        // empty loadout.
        EXPECT_EQ(read->GetTeamLoadout(3), nullptr);
        EXPECT_TRUE(read->GetKeyAndPathSettings().IsAllowedPath(AltPathResult::WARP));
        EXPECT_EQ(read->GetNumItemStockedByBlacksmith("13"), 2);
        EXPECT_EQ(read->darkLordSkin, "darker_lord");
    }
}

TEST_F(StoredFormTest, TheContainerComesBackEqual) {
    SaveObject container;
    container.Init();
    container.OverwriteSlotWithFile(1, MakeRichFile());
    container.musicVolume = 35;
    container.preferredLanguage = Language::KO;
    // Slots are numbered from one and the vector from zero, so this is the entry for slot 1. The
    // version has to be set before ToBytes, or the stamp made on reading would change the bytes.
    container.saveFiles[0]->fileVersion = kRunningFileVersion;
    const auto bytes = container.ToBytes();
    auto read = SaveObject::FromBytes(bytes);
    EXPECT_EQ(read->ToBytes(), bytes);
    EXPECT_EQ(read->musicVolume, 35);
    EXPECT_EQ(read->preferredLanguage, Language::KO);
    EXPECT_EQ(read->saveFiles.size(), 3u);
}

// The import rule compares the stored version with the running one, so the repair must not stamp it first.
TEST_F(StoredFormTest, TheStoredFileVersionSurvivesTheRepair) {
    auto file = MakeRichFile();
    // The stamp made on reading can't produce a number above the running version, so finding this
    // one again proves that it came from the bytes.
    file->fileVersion = kRunningFileVersion + 5;
    auto read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_EQ(read->GetStoredFileVersion(), kRunningFileVersion + 5);
    EXPECT_EQ(read->fileVersion, kRunningFileVersion);
}

// Reading treats a new slot differently from one in play: its short arrays are not filled up and
// its version is not stamped. Ten flags therefore stay ten and the version stays 0, where a slot
// in play would get FLAG_COUNT flags and the running version.
TEST_F(StoredFormTest, ANewSlotIsReadWithoutRepair) {
    auto file = MakeNewFile();
    file->flags.resize(10);
    auto read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_TRUE(read->IsNew());
    EXPECT_EQ(read->flags.size(), 10u);
    EXPECT_EQ(read->fileVersion, 0);
}

TEST_F(StoredFormTest, AnOlderSlotGainsTheMissingEntries) {
    auto file = MakeRichFile();
    // The arrays are cut at the end, as if the slot had been written when fewer entries existed.
    // Reading has to append what is missing without moving the entries already there, because they
    // are looked up by position.
    file->gameStats.resize(40);
    file->options.resize(5);
    file->options[3] = 1;
    file->flags.resize(20);
    auto read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_EQ(read->gameStats.size(), static_cast<std::size_t>(GAME_STAT_COUNT));
    ASSERT_EQ(read->options.size(), static_cast<std::size_t>(OPTION_COUNT));
    // Index 3 lies within the five stored options and keeps its value. Index 12 lies beyond them
    // and takes its value from the table of defaults.
    EXPECT_EQ(read->options[3], 1);
    EXPECT_EQ(read->options[12], defaultOptions[12]);
    EXPECT_EQ(read->flags.size(), static_cast<std::size_t>(FLAG_COUNT));
}

TEST_F(StoredFormTest, TheRepairAfterReading) {
    struct Case {
        const char* name;
        std::int32_t dimension;
        bool introSeen;
        std::int64_t castle;
        std::int64_t castleAfter;
    };
    // The castle record is capped at 250 only when the slot is past the first dimension and its
    // intro flag is unset. So 400 becomes 250 in dimension 3, 200 is already below the cap and
    // stays, and 400 survives if either condition is missing.
    for (const Case& c :
         {Case{"lowered to the intro's ceiling", 3, false, 400, 250},
          Case{"below the ceiling stays", 3, false, 200, 200}, Case{"intro seen keeps it", 3, true, 400, 400},
          Case{"first dimension keeps it", 1, false, 400, 400}}) {
        SCOPED_TRACE(c.name);
        auto file = MakeRichFile();
        file->curDimension = c.dimension;
        file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, c.introSeen);
        file->highestLevelsCompleted[0] = c.castle;
        auto read = SaveFile::FromBytes(file->ToBytes());
        EXPECT_EQ(read->GetHighestLevelCompleted(DungeonId::CASTLE), c.castleAfter);
        // The same repair sets the intro flag for a slot past the first dimension. Once saved
        // again, such a slot falls under the third case, so later progress above 250 is not
        // lowered a second time.
        EXPECT_EQ(read->FlagIsSet(Flag::SEEN_INTRO_CUTSCENE), c.introSeen || c.dimension > 1);
    }

    auto file = MakeRichFile();
    // This call only marks the party, whose members stay in the slot until it is read. Reading
    // then removes them and clears the mark, as otherwise the next party would be removed too.
    file->RecordNewDungeonTripAndMarkPartyForDeletion();
    file->SetFlag(Flag::HAS_DUNGEON_2_BETA_PROGRESS, true);
    // An unknown pet is repaired to no pet, whereas an unknown item, class, purchase or quest
    // makes the whole slot unreadable.
    file->curPetId = "NO_SUCH_PET";
    std::erase_if(file->purchases, [](const auto& p) { return p->id() == "WHALE"; });
    auto read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_TRUE(read->GetParty().empty());
    EXPECT_FALSE(read->FlagIsSet(Flag::PARTY_NEEDS_DELETED));
    EXPECT_EQ(read->GetNumItemAvailable("12"), 3);  // nobody wears it any more
    EXPECT_EQ(read->GetHighestLevelCompleted(DungeonId::PRIMAL), 0);
    EXPECT_FALSE(read->HasAPetEquipped());
    EXPECT_TRUE(read->HasPurchase("WHALE"));
}

// The slot an older build kept when the game was closed on the quest card that follows the first hire:
// the greeting heard, the junkie hired out of the tavern's one seat, and the card's quest in the log.
TEST_F(StoredFormTest, AFileKeptInTheMiddleOfTheFirstHireSeatsTheJunkieAgain) {
    const auto firstTrip = static_cast<std::int32_t>(QuestId::SUPERVISE_FIRST_DUNGEON_TRIP);
    // Each call builds a separate slot, so the variations further down can change theirs without
    // affecting the others.
    auto kept = [&] {
        auto file = MakeNewFile();
        file->StartFresh();
        file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
        file->AugmentGameStat(GameStat::TIMES_ENTERED_TOWN, 1);
        file->GiveQuest(static_cast<std::int32_t>(QuestId::TALK_TO_OWNER));
        file->GetQuest(static_cast<std::int32_t>(QuestId::TALK_TO_OWNER)).ForceCompletion();
        file->MarkNPCDialogueComplete(1);
        file->tavernPatronLimit = 1;
        Random dice(7);
        HireFromTavern(*file, PlayerCharacterData::GetPlayerData("nectar_junkie"), false, std::nullopt, dice);
        // Hiring leaves the patron limit alone, so it is lowered here from 1 to 0. A slot that
        // keeps its party still holds 0 after reading, while the repaired one holds -1.
        --file->tavernPatronLimit;
        file->MarkNPCDialogueComplete(2);
        file->GiveQuest(firstTrip);
        return file;
    };

    auto read = SaveFile::FromBytes(kept()->ToBytes());
    // The repair has to undo the hire as a whole: party, seat, quest and hire count go back
    // together, while the quest completed before the hire stays completed. If the count stayed at
    // 1, hiring him again would make it 2.
    EXPECT_TRUE(read->GetParty().empty());
    EXPECT_EQ(read->tavernPatronLimit, -1);   // the tavern places him again at its first point
    EXPECT_FALSE(read->HasQuest(firstTrip));  // so leaving the tavern gives it again, with its card
    EXPECT_TRUE(read->HasCompletedQuest(static_cast<std::int32_t>(QuestId::TALK_TO_OWNER)));
    EXPECT_EQ(read->GetGameStat(GameStat::PATRONS_HIRED), 0u);
    EXPECT_TRUE(read->StoryIsAt(0));
    EXPECT_FALSE(CheckHire(*read, PlayerCharacterData::GetPlayerData("nectar_junkie")).has_value());

    // Files that hold a party at the first segment for a reason keep it: the scripted first trip, which
    // the intro's six play before the intro counts as seen, and a junkie already sent down.
    auto scripted = kept();
    scripted->SetFlag(Flag::SEEN_INTRO_CUTSCENE, false);
    auto sentDown = kept();
    // The segment is marked complete before the number changes, because the call acts on the
    // current segment. After the assignment it would mark segment 50 and not the first one.
    sentDown->MarkCurStorySegmentComplete();
    sentDown->curStorySegment = 50;
    for (auto& file : {scripted, sentDown}) {
        auto again = SaveFile::FromBytes(file->ToBytes());
        EXPECT_EQ(again->GetPartySize(), 1);
        EXPECT_EQ(again->tavernPatronLimit, 0);
        EXPECT_TRUE(again->HasQuest(firstTrip));
        EXPECT_EQ(again->GetGameStat(GameStat::PATRONS_HIRED), 1u);
    }
}

TEST_F(StoredFormTest, ASlotThatWouldFailLaterIsRefusedWhenRead) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing. One
        // that captured a variable would not convert to it.
        void (*spoil)(SaveFile&);
    };
    const Case cases[] = {
        {"seven party members",
         [](SaveFile& f) {
             // The rich party has two members. Repeating the first makes three, and the loop adds
             // four janitors to reach seven.
             f.party.push_back(f.party[0]);
             while (f.party.size() < 7)
                 f.party.push_back(PlayerCharacterData::GetPlayerData("janitor").GetPlayerCopy());
         }},
        {"short dungeon records", [](SaveFile& f) { f.highestLevelsCompleted.resize(2); }},
        {"short kill counts", [](SaveFile& f) { f.enemyKillCounts.resize(499); }},
        {"short capture counts", [](SaveFile& f) { f.huntressCaptures.clear(); }},
        {"short seen marks", [](SaveFile& f) { f.seenItems.bits.resize(100); }},
        {"short team loadouts", [](SaveFile& f) { f.teamLoadouts.resize(2); }},
        {"a loadout of four places", [](SaveFile& f) { f.teamLoadouts[1]->members.resize(4); }},
        {"an empty inventory record", [](SaveFile& f) { f.items.push_back(nullptr); }},
        {"an unknown item", [](SaveFile& f) { f.items.front()->SetId("4040"); }},
        {"an unknown class", [](SaveFile& f) { f.party.front()->SetId("no_such_class"); }},
        {"an unknown class record", [](SaveFile& f) { f.classData.push_back(std::make_shared<ClassData>()); }},
        {"an unknown purchase", [](SaveFile& f) { f.purchases.push_back(std::make_shared<Upgrade>()); }},
        {"an unknown quest", [](SaveFile& f) { f.questLog.push_back(std::make_shared<Quest>()); }},
        {"a malformed build string", [](SaveFile& f) { f.gameVersion = "r_1.x"; }},
        {"a worn item the slot lacks",
         [](SaveFile& f) { std::erase_if(f.items, [](const auto& item) { return item->id() == "12"; }); }},
        {"a short skin colour", [](SaveFile& f) { f.party.front()->SetSkinColorHex("F1C9A"); }},
        {"a skin colour that is not hex", [](SaveFile& f) { f.party.back()->SetSkinColorHex("F1C9AZFF"); }},
        {"no skin colour", [](SaveFile& f) { f.party.back()->SetSkinColorHex(""); }},
        {"eyes the wardrobe lacks", [](SaveFile& f) { f.GetClassData("carpenter")->eyes = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh slot for each case keeps the faults apart, so an exception can only come from
        // the one fault just made.
        auto file = MakeRichFile();
        c.spoil(*file);
        std::vector<std::uint8_t> bytes;
        // The string_view makes this compare text and not pointers. The label also serves as a
        // key: if it is renamed in the table alone, the case goes through ToBytes, which replaces
        // the bad build string, and nothing is thrown.
        if (std::string_view(c.name) == "a malformed build string") {
            // The writer would put the running build back; store the bad one as an outside source would.
            bytes = persist::ArchiveWriter::Write(*file);
        } else {
            // Writing stays outside EXPECT_THROW, so an error from the writer can't pass for a
            // refusal by the reader.
            bytes = file->ToBytes();
        }
        EXPECT_THROW(SaveFile::FromBytes(bytes), std::exception);
    }
}

// The party checks look only at those who stay: a party sent home takes its gear along, and a
// skin the game wrote in its own colours or eyes from the wardrobe read back as they were.
TEST_F(StoredFormTest, ThePartyChecksPassWhatTheGameWrites) {
    auto file = MakeRichFile();
    file->party.back()->SetSkinColor(Rgba{0.25f, 0.5f, 0.75f, 1.f});
    file->GetClassData("carpenter")->eyes = 101;
    auto read = SaveFile::FromBytes(file->ToBytes());
    // The expected colour is taken from the source slot and not from a literal, so the test
    // doesn't depend on how the fractions are rounded to hex digits.
    EXPECT_EQ(read->GetParty().back()->skinColorHex(), file->party.back()->skinColorHex());
    EXPECT_EQ(read->GetClassData("carpenter")->eyes, 101);

    file->RecordNewDungeonTripAndMarkPartyForDeletion();
    // A worn item missing from the inventory and an empty skin colour are both refused for a party
    // that stays. They pass here because the marked party is removed before the checks run, and
    // that order has to be kept.
    std::erase_if(file->items, [](const auto& item) { return item->id() == "12"; });
    file->party.front()->SetSkinColorHex("");
    read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_TRUE(read->GetParty().empty());
}

TEST_F(StoredFormTest, AGiftWithANegativeQuantityIsSkipped) {
    auto file = MakeRichFile();
    const auto before = file->GetMailMessages().size();
    // The only entry has a negative quantity, so no gift is left. The call returns false and adds
    // no message, not even an empty one.
    EXPECT_FALSE(file->ParseServerMailMessage("G#G:x:-500"));
    EXPECT_EQ(file->GetMailMessages().size(), before);
    // With two entries only the negative one is dropped. The message is accepted and holds the
    // single gift of 30.
    EXPECT_TRUE(file->ParseServerMailMessage("G#G:x:-500,E:x:30"));
    const auto& gifts = file->GetMailMessages().back()->giftBundle()->loot();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].quantity, 30);

    // The same from bytes written elsewhere: the entry is dropped when read.
    file->GetMailMessages().back()->giftBundle()->loot().emplace_back(LootType::CURRENCY, "GOLD", -999);
    // The source now holds two gifts, 30 and -999, and one comes back. A bad gift costs only
    // itself and does not make the slot unreadable.
    auto read = SaveFile::FromBytes(file->ToBytes());
    EXPECT_EQ(read->GetMailMessages().back()->giftBundle()->loot().size(), 1u);
}

TEST_F(StoredFormTest, TheCompressedReaderRefusesWhatIsNotAWholeStream) {
    auto file = MakeRichFile();
    auto compressed = file->ToCompressedBytes();
    EXPECT_THROW(SaveFile::FromCompressedBytes(file->ToBytes()), std::exception);
    // The first half still starts like a proper stream, so the reader has to notice that the end
    // is missing and not return what it unpacked so far.
    compressed.resize(compressed.size() / 2);
    EXPECT_THROW(SaveFile::FromCompressedBytes(compressed), std::exception);
    // A stream that unpacks beyond the limit is refused without being believed.
    const std::vector<std::uint8_t> zeros(persist::kMaxUnpackedBytes + 1, 0);
    // The limit applies to the unpacked size, here one byte too many. Zeros compress to very
    // little, so the size of the input gives no hint of it.
    EXPECT_THROW(SaveFile::FromCompressedBytes(persist::GzipCompress(zeros)), std::exception);
}

}  // namespace
}  // namespace brim::test
