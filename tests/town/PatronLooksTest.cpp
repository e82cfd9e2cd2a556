// The tavern's patrons of one class are not a crowd of twins: each seat wears its own commoner's look and
// complexion, the same on every visit, while what the player chose for the class and a lord's own head are
// kept.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkinColor.h"
#include "model/cosmetics/CosmeticItem.h"
#include "progression/story/StorySegment.h"
#include "town/PatronLooks.h"
#include "town/TownFixture.h"

namespace brim::test {
namespace {

class PatronLooksTest : public TownFixture {
protected:
    static std::shared_ptr<PlayerCharacterData> Wear(std::string_view inClass) {
        return std::dynamic_pointer_cast<PlayerCharacterData>(PlayerCharacterData::GetPlayerData(inClass).GetCopy());
    }
    using Face = std::tuple<int, int, int, int, std::tuple<float, float, float>>;
    static Face Look(const PlayerCharacterData& inRecord) {
        const Rgba skin = inRecord.GetSkinColor();
        return {inRecord.head, inRecord.mouth, inRecord.hair, inRecord.eyes, {skin.r, skin.g, skin.b}};
    }
};

TEST_F(PatronLooksTest, ARoomOfOneClassShowsManyFacesAndEachSeatKeepsItsOwn) {
    const PlayerCharacterData& junkie = PlayerCharacterData::GetPlayerData("nectar_junkie");
    for (const std::uint64_t room : {PatronRoomSeed(0, 0), PatronRoomSeed(1, 0), PatronRoomSeed(7, 3)}) {
        std::set<int> hair;
        std::set<std::tuple<float, float, float>> skins;
        std::set<Face> looks;
        Face before{};
        for (int seat = 1; seat < 18; ++seat) {
            auto record = Wear("nectar_junkie");
            DressPatron(*record, junkie, seat, room);
            // The same seat of the same room, dressed again (a second visit), is the same person.
            auto again = Wear("nectar_junkie");
            DressPatron(*again, junkie, seat, room);
            EXPECT_EQ(Look(*record), Look(*again)) << "seat " << seat;
            EXPECT_EQ(record->outfit, junkie.outfit) << "the class is told by its outfit";
            EXPECT_NE(Look(*record), before) << "seat " << seat << " is its neighbour's twin";
            // One class's room is mostly one outfit: beside it a face of the neighbour's colour reads as
            // the same figure, so neighbours never share a complexion.
            EXPECT_NE(std::get<4>(Look(*record)), std::get<4>(before)) << "seat " << seat;
            before = Look(*record);
            hair.insert(record->hair);
            skins.insert(std::get<4>(Look(*record)));
            looks.insert(Look(*record));
        }
        EXPECT_GE(hair.size(), 6u);
        EXPECT_GE(skins.size(), 6u) << "the room's faces come in a few colours at most";
        EXPECT_EQ(looks.size(), 17u) << "two patrons of one room look alike";
    }
    // The regular at the first seat keeps the class's look, as the story shows him.
    auto regular = Wear("nectar_junkie");
    DressPatron(*regular, junkie, 0, PatronRoomSeed(3, 1));
    EXPECT_EQ(Look(*regular), Look(junkie));
}

TEST_F(PatronLooksTest, AChosenLookAndAOnePersonHeadAreKept) {
    const PlayerCharacterData& junkie = PlayerCharacterData::GetPlayerData("nectar_junkie");
    const std::uint64_t room = PatronRoomSeed(2, 0);
    for (int seat = 1; seat < 18; ++seat) {
        auto chosen = Wear("nectar_junkie");
        chosen->hair = 11;  // bought for the class in the wardrobe
        chosen->eyes = 7;
        DressPatron(*chosen, junkie, seat, room);
        EXPECT_EQ(chosen->hair, 11);
        EXPECT_EQ(chosen->eyes, 7);

        // A complexion bought for the class is every patron's of that class.
        auto tinted = Wear("nectar_junkie");
        tinted->SetSkinColor(CosmeticItem::GetItem(11, CosmeticItemType::SKIN).color());
        DressPatron(*tinted, junkie, seat, room, true);
        EXPECT_EQ(tinted->GetSkinColor(), CosmeticItem::GetItem(11, CosmeticItemType::SKIN).color());

        const PlayerCharacterData& mage = PlayerCharacterData::GetPlayerData("darkmage");
        auto own = Wear("darkmage");
        DressPatron(*own, mage, seat, room);
        EXPECT_EQ(own->head, mage.head) << "the dark mage's head is hers alone";
    }
}

// The tavern puts the class's look on its seated patrons each time it opens. The default complexion is a
// throw of the dice for a newcomer; thrown again on every visit, the same patron came back another colour.
TEST_F(PatronLooksTest, ASeatedPatronKeepsItsComplexionOnEveryVisitUnlessThePlayerChoseOne) {
    ClassData chosen("nectar_junkie");
    chosen.CopyCosmeticsFromCharacterPrototype(PlayerCharacterData::GetPlayerData("nectar_junkie"));
    for (const Rgba seated : {SkinColor::WHITE, SkinColor::DARK_2}) {
        auto record = Wear("nectar_junkie");
        record->SetSkinColor(seated);
        for (int visit = 0; visit < 30; ++visit) {
            ReapplyClassLook(*record, chosen);
            ASSERT_EQ(record->GetSkinColor(), seated) << "visit " << visit;
        }
    }
    // A complexion bought for the class in the wardrobe is worn at once.
    chosen.skin = 5;
    auto record = Wear("nectar_junkie");
    ReapplyClassLook(*record, chosen);
    EXPECT_EQ(record->GetSkinColor(), CosmeticItem::GetItem(5, CosmeticItemType::SKIN).color());
}

// The tavern keeps a patron's complexion before the first trip (the opening shows a town of one
// complexion) and for a class the player dressed in one; otherwise the seat's is worn.
TEST_F(PatronLooksTest, PatronsKeepTheirComplexionBeforeTheFirstTripAndInOneChosenForTheClass) {
    file->AddClassData("nectar_junkie");
    EXPECT_TRUE(PatronKeepsComplexion(*file, "nectar_junkie"));
    file->MarkStorySegmentComplete(StorySegment::FIRST_ADVENTURE_TRIP);
    EXPECT_FALSE(PatronKeepsComplexion(*file, "nectar_junkie"));
    EXPECT_FALSE(PatronKeepsComplexion(*file, "miner")) << "a class not yet hired has no chosen look";
    file->GetClassData("nectar_junkie")->skin = 11;
    EXPECT_TRUE(PatronKeepsComplexion(*file, "nectar_junkie"));
}

}  // namespace
}  // namespace brim::test
