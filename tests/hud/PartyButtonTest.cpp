// The town's party strip: its places, the brackets that close it and darken under the finger, and the
// HUD that slides it in when the party changes and keeps the figures behind it current.

#include <stdexcept>

#include "core/pools/IPoolable.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "hud/HudFixture.h"
#include "hud/hud/HudColors.h"
#include "hud/hud/HudMenus.h"
#include "hud/hud/UIHUD.h"
#include "hud/hud/UIPartyButton.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/HumanSpriteTemplate.h"
#include "presentation/characters/ItemSpriteFactory.h"
#include "presentation/characters/StatContainer.h"
#include "ui/GamePools.h"
#include "ui/input/InputAdapter.h"
#include "ui/widgets/UICharacterPortrait.h"

namespace brim::test {
namespace {

// Adds the pools and factories behind the party's figures and registers UIHUD as the HUD to
// create. The services receive raw pointers to members owned here, so a HUD must not outlive the
// fixture's members.
class PartyButtonTest : public HudFixture {
protected:
    PartyButtonTest() {
        for (const char* atlas : {"character", "enemy2", "ore"}) {
            const std::filesystem::path baked =
                std::filesystem::path("assets/atlases") / (std::string(atlas) + ".json");
            // Unlike the base fixture's loop, a missing file links nothing here.
            if (std::filesystem::exists(baked)) bundles.LinkAtlas(atlas, SpriteAtlas::Load(baked.string()));
        }
        pools.poolShadows = CreateShadowPool(world);
        pools.poolStatContainers = CreateStatContainerPool(world);
        pools.poolRecycler = std::make_unique<ObjectPoolRecycler>();
        services.pools = &pools;
        CustomHumanSprite::LoadPieces();
        characters = std::make_unique<CharacterFactory>(world, HumanSpriteTemplate::Default());
        services.charFactory = characters.get();
        items = std::make_unique<ItemSpriteFactory>(world);
        services.itemFactory = items.get();
        uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
    }
    ~PartyButtonTest() override {
        // C++ destroys this class's members before the base destructor runs, so the base's own
        // DestroyHUD would come too late: the HUD has to go while the pools and factories still
        // exist.
        uiSystem->DestroyHUD();
        app.Step();
        // The handlers are static and a test's lambda may capture its locals by reference, so none
        // may survive into the next test.
        HudMenus::Clear();
    }
    UIHUD& TownHud() {
        // The cast holds because the factory set in the constructor creates a UIHUD.
        auto& hud = static_cast<UIHUD&>(uiSystem->RequestHUD());
        hud.SetupForModule("TOWN");
        Steps(2);
        return hud;
    }

    GamePools pools;
    std::unique_ptr<CharacterFactory> characters;
    std::unique_ptr<ItemSpriteFactory> items;
};

TEST_F(PartyButtonTest, AStripOfSixPlacesShowsTheMembersBetweenItsBrackets) {
    UIHUD& hud = TownHud();
    UIPartyButton& strip = hud.btnParty();
    EXPECT_TRUE(strip.IsHidden()) << "made hidden; the town shows it when the story allows";
    Hire({"thief", "miner", "huntress"});
    hud.RefreshPartyButton();
    hud.RefreshPartyButton();  // a second rebuild leaves one set, not two
    Steps(1);
    ASSERT_EQ(strip.currentPortraitBackings().size(), 6u);
    ASSERT_EQ(strip.currentPortraits().size(), 3u);
    // Six backings, three portraits, two brackets and five spacers make 16 children; a leftover
    // set from the first rebuild would raise the count.
    EXPECT_EQ(strip.gameObject.ChildCount(), 6u + 3u + 2u + 5u);
    // Places stand 48 apart and centred on zero: -120, -72, -24, 24, 72, 120. The sixth is
    // therefore at 120 and the third, which holds the last of three members, at -24.
    EXPECT_FLOAT_EQ(strip.currentPortraitBackings()[5]->Rect().AnchoredPosition().x, 120.f);
    EXPECT_FLOAT_EQ(strip.currentPortraits()[2]->gameObject.GetComponent<RectTransform>()->AnchoredPosition().x, -24.f);
    EXPECT_EQ(strip.currentPortraits()[0]->imgMask().Rect().SizeDelta(), glm::vec2(40, 40));
    EXPECT_FALSE(strip.currentPortraits()[0]->mainPanel().Enabled());
    // Half a step beyond the outer places: 120 + 24 = 144 on either side.
    EXPECT_FLOAT_EQ(strip.imgBracketLeft().Rect().AnchoredPosition().x, -144.f);
    EXPECT_FLOAT_EQ(strip.imgBracketRight().Rect().AnchoredPosition().x, 144.f);
    for (std::size_t i = 0; i < strip.bracketSpacers().size(); ++i) {
        EXPECT_TRUE(strip.bracketSpacers()[i]->Enabled());
        // The five spacers fall midway between neighbouring places: -96, -48, 0, 48, 96. The
        // first, for example, lies between -120 and -72.
        EXPECT_FLOAT_EQ(strip.bracketSpacers()[i]->Rect().AnchoredPosition().x, -96.f + 48.f * static_cast<float>(i));
    }
    EXPECT_EQ(strip.gameObject.Child(strip.gameObject.ChildCount() - 1), &strip.imgBracketRight().gameObject)
        << "the brackets are drawn over faces and backings";

    // The figure each face shows is the member's own, centred on his head.
    CharacterPortraitRenderer& figures = *hud.GetPortraitRenderer();
    ASSERT_EQ(figures.charactersBeingRendered.size(), 0u) << "hired after the town was set up, not yet rendered";
    // The figures must exist before the strip is rebuilt, since the portraits are shifted by
    // offsets taken from this renderer.
    figures.RefreshCharacters();
    hud.RefreshPartyButton();
    const glm::vec3 second = figures.GetCharacterOffset(*file->GetParty()[1], true);
    const glm::vec2 shifted = strip.currentPortraits()[1]->imgPortrait().Rect().AnchoredPosition();
    // The portrait moves by the figure's offset times 100 on both axes, so an offset of 0.05
    // shifts it by 5.
    EXPECT_FLOAT_EQ(shifted.x, second.x * 100.f);
    EXPECT_FLOAT_EQ(shifted.y, second.y * 100.f);
    // With a zero offset the two comparisons above would also pass for a portrait that was never
    // shifted.
    EXPECT_NE(second, glm::vec3(0.f));
}

TEST_F(PartyButtonTest, PressingDarkensTheBracketsButNotTheFacesAndATapOpensTheParty) {
    UIHUD& hud = TownHud();
    Hire({"nurse", "thief"});
    // The strip starts hidden, so it is shown before the test presses and clicks it.
    hud.ShowPartyButton();
    hud.RefreshPartyButton();
    Steps(1);
    UIPartyButton& strip = hud.btnParty();
    CursorDownUpListener& pointer = *strip.gameObject.GetComponent<CursorDownUpListener>();
    // Emitting on the listener directly holds the strip in its pressed state, so the colours can
    // be checked before the release.
    pointer.EPointerDown.Emit();
    EXPECT_EQ(strip.imgBracketLeft().GetColor(), hudcolors::DARKEN);
    // Index 4 is the last spacer, at the far end from the left bracket, so the tint is checked
    // across the strip.
    EXPECT_EQ(strip.bracketSpacers()[4]->GetColor(), hudcolors::DARKEN);
    EXPECT_EQ(strip.currentPortraits()[0]->imgPortrait().GetColor(), Color::White());
    pointer.EPointerUp.Emit();
    EXPECT_EQ(strip.imgBracketRight().GetColor(), Color::White());

    CharacterPortraitRenderer* opened = nullptr;
    int opens = 0;
    HudMenus::openParty = [&](CharacterPortraitRenderer* inRenderer) {
        opened = inRenderer;
        ++opens;
    };
    // Two members fill places 0 and 1, so place 3 has a backing but no portrait. The click lands
    // on a child and must still reach the strip's handler exactly once.
    Click(*strip.currentPortraitBackings()[3]);
    EXPECT_EQ(opens, 1) << "an empty place is part of the strip too";
    EXPECT_EQ(opened, hud.GetPortraitRenderer());

    // A strip added to a plain object, outside any HUD, refuses to refresh and throws.
    UIPartyButton& bare = world.Create("Bare").AddComponent<UIPartyButton>();
    EXPECT_THROW(bare.RefreshCharacters(), std::logic_error);
}

TEST_F(PartyButtonTest, AChangeOfPartySlidesTheHiddenStripUpOnceAndTheTripHasNone) {
    UIHUD& hud = TownHud();
    ASSERT_TRUE(hud.PartyButtonIsHidden());
    Hire({"miner"});
    // No refresh is called by hand here: the broadcast alone has to show the strip, rebuild its
    // portraits and render the figures again.
    bus.BroadcastEvent(GlobalEvent::CHAR_HIRED, nullptr, {});
    Steps(1);
    EXPECT_FALSE(hud.PartyButtonIsHidden());
    EXPECT_EQ(hud.btnParty().currentPortraits().size(), 1u);
    EXPECT_EQ(hud.GetPortraitRenderer()->charactersBeingRendered.size(), 1u) << "the figures are rendered again";
    RectTransform& rect = *hud.btnParty().gameObject.GetComponent<RectTransform>();
    // One step after the event the slide is still under way, so the strip is below its resting
    // place; 0.6 seconds is enough for it to arrive.
    EXPECT_LT(rect.AnchoredPosition().y, hud.btnPartyOrigin().y);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, hud.btnPartyOrigin().y);
    EXPECT_EQ(log.Named(GlobalEvent::PARTY_BUTTON_PRESENTED).size(), 1u);
    // The wait after this event is as long as the first slide, which gives a wrongly repeated one
    // time to be logged.
    bus.BroadcastEvent(GlobalEvent::PARTY_ORDER_CHANGED, nullptr, {});
    Seconds(0.6f);
    EXPECT_EQ(log.Named(GlobalEvent::PARTY_BUTTON_PRESENTED).size(), 1u)
        << "a strip already shown does not slide again";

    hud.HidePartyButton();
    EXPECT_TRUE(hud.PartyButtonIsHidden());
    uiSystem->DestroyHUD();
    // The active count is read after a step, once the HUD's removal has been carried through.
    app.Step();
    EXPECT_EQ(characters->characterPool.ActiveCount(), 0u) << "the town's figures go with its HUD";

    // Requested directly because TownHud would set it up for the town. A trip's HUD has no
    // portrait renderer, so the equipment event below must pass without one and leave the strip
    // hidden.
    auto& trip = static_cast<UIHUD&>(uiSystem->RequestHUD());
    trip.SetupForModule("DUNGEON");
    EXPECT_EQ(trip.GetPortraitRenderer(), nullptr);
    bus.BroadcastEvent(GlobalEvent::CHAR_EQUIPMENT_CHANGED, nullptr, {});
    Steps(1);
    EXPECT_TRUE(trip.PartyButtonIsHidden());
}

}  // namespace
}  // namespace brim::test
