// What each building shows for its look and the file's state: forges, the mended portal, the ruined
// arena, the mailbox's flag.

#include <gtest/gtest.h>

#include "core/ids/Flag.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "model/structures/StructureData.h"
#include "presentation/anim/SpriteAnimator.h"
#include "progression/mail/MailMessage.h"
#include "town/TownFixture.h"
#include "ui/util/SceneUtils.h"

namespace brim::test {
namespace {

// Dresses single building sprites in the headless world, without opening the town, and checks the
// picture and extra parts each one ends up with. A test first puts the save file into the state it
// needs through purchases, flags or mail, then has Sprite build the building in a given look. What
// is expected follows from that look and the file together. Later changes reach a standing sprite
// through another UpdateExterior call or a broadcast on the bus.
class StructureSpriteTest : public TownFixture {
protected:
    // The file must be in its wanted state before this call, because the exterior is chosen here.
    // Repeated calls for one id leave several objects of the same name in the world, so tests use
    // the returned reference and don't search by name.
    TownStructureSprite& Sprite(std::string_view inId, const std::string& inTheme) {
        GameObject& object = world.Create("Btn " + std::string(inId));
        auto& sprite = object.AddComponent<TownStructureSprite>();
        sprite.SetOrderInLayer(5);
        sprite.SetStructureData(std::make_shared<StructureData>(StructureData::GetStructure(inId).GetCopy()));
        sprite.UpdateExterior(inTheme);
        return sprite;
    }
};

TEST_F(StructureSpriteTest, ExteriorIsTheLookUnlessAForgeOrTheMendedPortalSaysOtherwise) {
    struct Case {
        std::string_view id;
        std::string theme;
        std::vector<std::string_view> purchases;
        bool portalLit;
        std::string_view shows;
    };
    // Purchases carry over from case to case, so the order matters: FORGE_2 alone has to come
    // before FORGE_3 is owned. By the ruined smithy the file holds both forges, and the ruined
    // look still wins. The last portal case is the reverse, with the lit portal overriding its
    // LOW_REZ look.
    const Case cases[] = {
        {.id = "TAVERN", .theme = "DEFAULT", .purchases = {}, .portalLit = false, .shows = "tavern_default"},
        {.id = "ARENA", .theme = "RUINED", .purchases = {}, .portalLit = false, .shows = "arena_ruined"},
        {.id = "BLACKSMITH_SHOP",
         .theme = "DEFAULT",
         .purchases = {"FORGE_2"},
         .portalLit = false,
         .shows = "blacksmith_shop_power_forge"},
        {.id = "BLACKSMITH_SHOP",
         .theme = "DEFAULT",
         .purchases = {"FORGE_2", "FORGE_3"},
         .portalLit = false,
         .shows = "blacksmith_shop_omni_forge"},
        {.id = "BLACKSMITH_SHOP",
         .theme = "RUINED",
         .purchases = {"FORGE_3"},
         .portalLit = false,
         .shows = "blacksmith_shop_ruined"},
        {.id = "PORTAL", .theme = "DEFAULT", .purchases = {}, .portalLit = false, .shows = "portal_default"},
        {.id = "PORTAL", .theme = "LOW_REZ", .purchases = {}, .portalLit = true, .shows = "portal_fixed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.id) + " " + each.theme);
        for (std::string_view purchase : each.purchases) file->AddPurchase(purchase);
        // Set in both directions, so no case inherits the portal of the one before.
        file->SetFlag(Flag::PORTAL_IS_ACTIVE, each.portalLit);
        TownStructureSprite& sprite = Sprite(each.id, each.theme);
        EXPECT_TRUE(Shows(*sprite.sprMain, "town", each.shows));
        if (each.id == "PORTAL") {
            EXPECT_EQ(sprite.portalAnimationsLoaded, each.portalLit);
        }
    }
}

TEST_F(StructureSpriteTest, RuinedArenaHasNoDoorAndAToppledFire) {
    TownStructureSprite& arena = Sprite("ARENA", "RUINED");
    ASSERT_NE(arena.sprArenaDoorOpen, nullptr);
    ASSERT_NE(arena.animArenaFire, nullptr);
    EXPECT_EQ(arena.sprArenaDoorOpen->GetSprite(), Utils::GetInvisibleSprite());
    EXPECT_FLOAT_EQ(arena.animArenaFire->transform.LocalRotation(), 10.f);
    // Sprite puts the building at order 5; the toppled fire is expected at 8.
    EXPECT_EQ(arena.animArenaFire->spriteRenderer->SortingOrder(), 8);

    // The same sprite changes its look, so the 10 degree tilt has to be undone.
    arena.UpdateExterior("DEFAULT");
    EXPECT_FLOAT_EQ(arena.animArenaFire->transform.LocalRotation(), 0.f);
}

TEST_F(StructureSpriteTest, MailboxRaisesItsFlagForUnreadMailExceptInPlainLooks) {
    file->SendLocalMailMessage(1);
    ASSERT_GT(file->GetNumUnreadMessages(), 0);
    TownStructureSprite& plain = Sprite("MAILBOX", "LOW_REZ");
    // The plain look tells of unread mail in the picture itself, and its separate flag stays
    // hidden.
    EXPECT_TRUE(Shows(*plain.sprMain, "town", "mailbox_low_rez_unread"));
    ASSERT_NE(plain.animMailboxFlag, nullptr);
    EXPECT_FALSE(plain.animMailboxFlag->spriteRenderer->Enabled());

    TownStructureSprite& grand = Sprite("MAILBOX", "DEFAULT");
    EXPECT_TRUE(grand.animMailboxFlag->spriteRenderer->Enabled());
    // Marked before the broadcast, so a mailbox answering MAIL_READ finds nothing unread.
    for (const auto& message : file->GetMailMessages()) message->MarkAsRead();
    bus.BroadcastEvent(GlobalEvent::MAIL_READ, nullptr, {std::string("L1")});
    EXPECT_FALSE(grand.animMailboxFlag->spriteRenderer->Enabled());
    EXPECT_TRUE(Shows(*grand.sprMain, "town", "mailbox_default"));
}

}  // namespace
}  // namespace brim::test
