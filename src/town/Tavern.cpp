/*
 * Builds the tavern room, seats its patrons and turns taps into dialogue, menus or hiring. Awake
 * creates the fixed pieces once and UpdateGraphics gives them their sprites, while the patrons
 * wait for the first Open. loadedCharacters holds everyone in the room and loadedPatrons the
 * hireable ones among them; clicks, records and seats are keyed by character address, and Recycle
 * clears an entry from all three. Patron looks are laid on in two steps, the class's look first
 * and the seat's face over it. Global events are heard only between Open and Close.
 */
#include "town/Tavern.h"

#include <algorithm>
#include <cmath>

#include "core/ids/PurchaseId.h"
#include "core/util/Chance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkinColor.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "progression/purchases/Purchasable.h"
#include "progression/story/StorySegment.h"
#include "progression/tavern/PatronDraw.h"
#include "story/StoryManager.h"
#include "town/PatronLooks.h"
#include "town/Town.h"
#include "town/TownArt.h"
#include "town/TownMenus.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

using RO = RenderOrder;

std::shared_ptr<const Sprite> Room(std::string_view inName) { return TownArt::Get("tavern", inName); }

glm::vec3 Pixel(float inX, float inY) { return Utils::PixToUnit(inX, inY, false); }

// The counter answers a tap anywhere on it as drawn, from the foot of its front panel to the shelves
// above the owner's head: the counter picture (380 wide, its foot 1.3 below where it stands) is lower
// than the owner's corner alone, and a player taps the bar itself.
constexpr float COUNTER_WIDTH = 3.8f;
constexpr float COUNTER_HEIGHT = 1.5f;
constexpr glm::vec3 COUNTER_CLICK_CENTRE{0.f, 0.66f, 0.f};
// Only a starting value: UpdateRenderingOrders gives each patron its order by depth at the end of
// RefreshPatrons.
constexpr int PATRON_ORDER = 100;
// The gap between neighbours in depth leaves room for what belongs to one of them: a meal takes
// its table's order plus 1 and still stays under whatever stands in front.
constexpr int ORDER_STEP = 50;

}  // namespace

// ---- SortableTavernObject

void SortableTavernObject::Awake() { renderer = gameObject.GetComponent<SpriteRenderer>(); }
float SortableTavernObject::GetBaseYPosition() const { return transform.Position().y; }
// Without a renderer this does nothing and GetOrderInLayer answers 0, so the object has to carry a
// SpriteRenderer when Awake looks for one.
void SortableTavernObject::SetOrderInLayer(int inOrder) {
    if (renderer) renderer->SetSortingOrder(inOrder);
}
int SortableTavernObject::GetOrderInLayer() const { return renderer ? renderer->SortingOrder() : 0; }

// ---- Building the room

SpriteRenderer& Tavern::AddVisualElement(const std::string& inName, int inSortingOrder) {
    // The renderer is handed back without a sprite. Most pieces get theirs in UpdateGraphics,
    // which can then change it again without making the object anew.
    GameObject& object = gameObject.AddChild(inName);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSortingOrder(inSortingOrder);
    return renderer;
}

void Tavern::Awake() {
    auto file = GameServices::SharedCurrentFile();
    sprFloor = &AddVisualElement("floor", RO::TAVERN_FLOOR);
    sprFloor->transform.SetLocalPosition({0.f, -0.94f, 0.f});
    sprWall = &AddVisualElement("wall", RO::TAVERN_WALL);
    sprWall->transform.SetLocalPosition({0.f, 1.2f, 0.f});
    animFireplace = &TownArt::AddAnimatedSpriteTo(gameObject, {-2.11f, 1.33f, 0.f}, RO::TAVERN_WALL + 1);
    animFireplace->CreateAnimation("fireplace", "tavern", 4, 1.f / 6.f, AnimationLoop::FORWARD);
    animMagicClock = &TownArt::AddAnimatedSpriteTo(gameObject, {0.f, 1.27f, 0.f}, RO::TAVERN_COUNTER + 1);
    animMagicClock->CreateAnimation("clock", "tavern", 7, 1.f / 6.f, AnimationLoop::YOYO);
    animMagicClock->Hide();
    sprWindow = &AddVisualElement("window", RO::TAVERN_WALL + 1);
    sprWindow->transform.SetLocalPosition(Pixel(429, 81));
    sprShelves = &AddVisualElement("shelves", RO::TAVERN_WALL + 2);
    sprShelves->transform.SetLocalPosition(Pixel(356, 80));
    sprStairs = &AddVisualElement("stairs", RO::TAVERN_WALL + 1);
    sprStairs->transform.SetLocalPosition({3.11f, 1.36f, 0.f});
    sprCaskBig = &AddVisualElement("cask_big", RO::TAVERN_ACCESSORIES_1);
    sprCaskBig->transform.SetLocalPosition(Pixel(275, 119));
    sprBottles = &AddVisualElement("bottles", RO::TAVERN_ACCESSORIES_1);
    sprBottles->transform.SetLocalPosition(Pixel(356, 80));

    if (file) {
        // Counts only the trinkets that are shown, so they stand side by side without gaps: with
        // just ios and steam visited they are at x 0.59 and 0.89.
        int place = 0;
        const std::pair<bool, const char*> trinkets[] = {
            {file->hasVisitedAndroid, "android"}, {file->hasVisitedIOS, "ios"}, {file->hasVisitedSteam, "steam"}};
        for (const auto& [visited, name] : trinkets) {
            if (!visited) continue;
            const std::string sprite = std::string("trinket_") + name;
            SpriteRenderer& trinket = AddVisualElement(sprite, RO::TAVERN_ACCESSORIES_1);
            trinket.SetSprite(Room(sprite));
            trinket.transform.SetLocalPosition(
                {0.59f + 0.3f * static_cast<float>(place++), std::string_view(name) == "android" ? 0.77f : 0.74f, 0.f});
        }
    }

    // LoadCharacter uses the character factory without checking it, so every call to it in this
    // class sits behind a test like this one. Without a factory the room is still built, but empty
    // of people.
    const bool figures = GameServices::Get().charFactory != nullptr;
    const glm::vec3 ownerAt = Pixel(250, 180);
    if (figures) {
        // The owner takes no clicks itself; the wider invisible counter button made further down
        // answers for it.
        owner = &LoadCharacter("tavern_owner", ownerAt.x, ownerAt.y, RO::TAVERN_OWNER, false, false, true);
        owner->SetSkinColor(ToColor(SkinColor::WHITE));
        owner->MarkAsNPC();
    }

    sprMeats = &AddVisualElement("meats", RO::TAVERN_ACCESSORIES_2);
    sprMeats->transform.SetLocalPosition(Pixel(329, 63));
    sprCounter = &AddVisualElement("counter", RO::TAVERN_COUNTER);
    sprCounter->transform.SetLocalPosition({0.f, 1.21f, 0.f});
    // The three gnome places are made once and stay hidden. UpdateGraphics decides from the
    // purchase level how many are shown and which picture each one plays.
    for (float x : {-2.57f, -2.37f, -2.17f}) {
        SpriteAnimator& gnome = TownArt::AddAnimatedSpriteTo(gameObject, {x, 0.59f, 0.f}, RO::TAVERN_ACCESSORIES_2);
        gnome.Hide();
        gnomeAnims.push_back(&gnome);
    }
    sprCaskSmall = &AddVisualElement("cask_small", RO::TAVERN_ACCESSORIES_3);
    sprCaskSmall->transform.SetLocalPosition(Pixel(187, 151));
    sprForegroundLeft = &AddVisualElement("foreground_left", RO::TAVERN_FOREGROUND);
    sprForegroundLeft->transform.SetLocalPosition({-4.08f, 0.f, 0.f});
    sprForegroundRight = &AddVisualElement("foreground_right", RO::TAVERN_FOREGROUND);
    sprForegroundRight->transform.SetLocalPosition({4.08f, 0.f, 0.f});

    SpriteRenderer& counter = AddVisualElement("Btn Counter", RO::TAVERN_COUNTER + 1);
    counter.SetSprite(Utils::GetInvisibleSprite());
    counter.transform.SetLocalPosition(COUNTER_CLICK_CENTRE);
    InputAdapter& counterInput = Utils::AddInteraction(counter.gameObject, COUNTER_WIDTH, COUNTER_HEIGHT);
    counterClick = counterInput.OnClick.Connect([this] { ClickBtnCounter(); });

    // Tested only here, so the recruiter and the stand exist when the story segment was already
    // complete as the room was built. Elsewhere both pointers have to be treated as possibly null.
    if (figures && file && file->HasCompletedStorySegment(StorySegment::SECOND_ADVENTURE_TRIP)) {
        recruiter = &LoadCharacter("recruiter", 2.7f, 0.1f, RO::TAVERN_OWNER, true, false, false);
        recruiter->SetSkinColor(ToColor(SkinColor::DARK_3));
        recruiter->GiveTemporaryLeftHandSprite(TownArt::Get("items", "substitute_cutlass"));
        recruiter->MarkAsNPC();
        sprRecruiterStand = &AddVisualElement("recruiter_stand", RO::TAVERN_COUNTER + 1);
        sprRecruiterStand->transform.SetLocalPosition({2.81f, 0.52f, 0.f});
    }

    // Comes after all the pieces above, because UpdateGraphics uses their pointers unchecked, the
    // recruiter's stand excepted. With no file loaded it returns at once and leaves them without
    // sprites.
    UpdateGraphics(true);
    // Makes the next Open draw a roomful of patrons instead of just refreshing the looks of those
    // already seated.
    hasGeneratedChars = false;
    UpdateNPCDialogueIndicators();
}

Character& Tavern::LoadCharacter(std::string_view inId, float inX, float inY, int inRenderOrder,
                                 bool inAllowInteraction, bool inAddShadow, bool inMillAround) {
    auto file = GameServices::SharedCurrentFile();
    // The look is worked out on a copy, so the class's shared record stays as it is for the next
    // character made from it. Only adventurer records take the class's cosmetics; for others the
    // cast gives null and the step is skipped.
    std::shared_ptr<CharacterData> record = CharacterData::Get(inId).GetCopy();
    if (auto* adventurer = dynamic_cast<PlayerCharacterData*>(record.get());
        adventurer && file && file->HasClassData(inId))
        adventurer->ApplyClassDataCosmetics(*file->GetClassData(inId), false);
    // Before the first trip the whole town is of one complexion, as the opening story shows it.
    if (file && !file->HasCompletedStorySegment(StorySegment::FIRST_ADVENTURE_TRIP))
        record->SetSkinColor(SkinColor::WHITE);
    Character& character = GameServices::Get().charFactory->RequestCharacter(*record);
    character.gameObject.SetParent(&gameObject, false);
    character.transform.SetLocalPosition({inX, inY, 0.f});
    // Recorded after the position is set and before any milling about, so that the origin is the
    // place the character was given.
    character.RecordOrigin();
    character.PlayAnim(CharacterAnimation::IDLE);
    if (inMillAround) character.MillAroundTavern();
    if (inAllowInteraction) {
        character.EnableInteraction();
        // Kept with the character's address so that Recycle can drop this one connection when the
        // character leaves.
        clicks.emplace_back(&character,
                            character.OnClick.Connect([this](Character& inClicked) { OnCharacterClicked(inClicked); }));
    }
    if (inAddShadow) character.AddShadow(RO::TAVERN_CHARACTER_SHADOWS);
    character.SetOrderInLayer(inRenderOrder);
    loadedCharacters.push_back(&character);
    // The record is held here so that it outlives this call. Recycle lets go of it only after the
    // character has gone back to the pool.
    records.emplace_back(&character, std::move(record));
    return character;
}

// ---- Redrawing

void Tavern::UpdateGraphics(bool inRebuildSeating) {
    // Works in two modes. With inRebuildSeating the stools, tables and meals are thrown away and
    // rolled anew, junk tables included; without it the furniture stays where it is and only
    // sprites are set again. A missing container forces a rebuild in either mode.
    auto file = GameServices::SharedCurrentFile();
    if (!file) return;
    const int kitchen = file->GetPurchaseLevel(PurchaseId::KITCHEN);
    if (inRebuildSeating || !seatingContainer) {
        // The old furniture goes with its container, so the lists below have to be cleared in the
        // same step or they would keep pointers to destroyed renderers.
        if (GameObject* old = seatingContainer.Get()) old->Destroy();
        GameObject& container = gameObject.AddChild("Seating Container");
        seatingContainer = Handle<GameObject>(container);
        tables.clear();
        meals.clear();
        availableMealSprites.clear();
        mealSpriteNames.clear();
        stoolRendrs.clear();
        tableRendrs.clear();

        const int stools = file->GetPurchaseLevel(PurchaseId::STOOLS);
        for (int i = 0; i < stools; ++i) {
            GameObject& stool = container.AddChild("stool");
            stool.transform.SetLocalPosition({-1.7f + 0.35f * static_cast<float>(i), -0.04f, 0.f});
            auto& renderer = stool.AddComponent<SpriteRenderer>();
            renderer.SetSortingOrder(RO::TAVERN_STOOLS);
            stoolRendrs.push_back(&renderer);
        }
        // Counts down from the kitchen's level and stops at three, so the newest dishes are
        // served: level 5 gives bar_food5, 4 and 3, level 2 gives 2 and 1, and level 0 none.
        for (int k = kitchen; k >= 1 && mealSpriteNames.size() < 3; --k) {
            mealSpriteNames.push_back("bar_food" + std::to_string(k));
            availableMealSprites.push_back(Room(mealSpriteNames.back()));
        }
        // Furniture is rolled with the view's dice and not with the RuleDice that DrawPatrons is
        // given, so redrawing the room takes nothing from the draws that decide who is seated.
        Random& dice = ViewServices::Dice();
        const int boughtTables = file->GetPurchaseLevel(PurchaseId::TABLES);
        const int slots = Purchasable::GetPurchasable(PurchaseId::TABLES).maxLevel();
        glm::vec2 at{tableRow1X, tableRow1Y};
        for (int slot = 0; slot < slots; ++slot) {
            const bool bought = slot < boughtTables;
            // Bought tables fill the first slots for certain. Each slot after them, up to the
            // highest level on sale, gets a junk table on a coin flip and otherwise stays bare.
            if (bought || FlipCoin(dice)) {
                GameObject& piece = container.AddChild("table" + std::to_string(slot));
                piece.transform.SetLocalPosition({at.x, at.y, 0.f});
                auto& renderer = piece.AddComponent<SpriteRenderer>();
                renderer.SetSortingOrder(0);
                // A table and its plate are pushed in the same pass, so meals[i] always lies on
                // tables[i]. The index is not the slot: with two tables bought, slot 2 bare and
                // junk in slot 3, the junk table is tables[2].
                tables.push_back(&piece.AddComponent<SortableTavernObject>());
                if (bought)
                    tableRendrs.push_back(&renderer);
                else
                    renderer.SetSprite(Room(FlipCoin(dice) ? "junk_table_2" : "junk_table_1"));
                GameObject& meal = container.AddChild("meal" + std::to_string(slot));
                meal.transform.SetLocalPosition({at.x, at.y + 0.43f, 0.f});
                auto& plate = meal.AddComponent<SpriteRenderer>();
                plate.SetSortingOrder(0);
                // The plate object is made for every table, even if it stays empty, to keep the
                // two lists in step. Only bought tables can be served, and a plate without a
                // sprite is what MealIsAtTableId reads as no meal.
                if (bought && kitchen > 0 && !availableMealSprites.empty() && FlipCoin(dice))
                    plate.SetSprite(GetRandomElement(availableMealSprites, dice));
                meals.push_back(&plate);
            }
            // Slots 0 to 3 make the first row and slot 4 starts the second. The position moves on
            // for bare slots too, so a bought table stands in the same place whatever the coin
            // flips gave.
            if (slot == 3)
                at = {tableRow2X, tableRow2Y};
            else
                at.x += tableHorizontalSpacing;
        }
    }
    // From here on both modes run the same steps, which is how a new customization shows without
    // rolling the furniture again.
    for (SpriteRenderer* stool : stoolRendrs)
        stool->SetSprite(Room(file->GetTavernCustomizationSetting("TAVERN_STOOLS")));
    // Holds the bought tables only; junk tables keep the sprite they were rolled with.
    for (SpriteRenderer* table : tableRendrs)
        table->SetSprite(Room(file->GetTavernCustomizationSetting("TAVERN_TABLES")));
    sprMeats->SetEnabled(file->HasPurchase(PurchaseId::KITCHEN));
    file->HasPurchase(PurchaseId::MAGIC_CLOCK) ? animMagicClock->Show() : animMagicClock->Hide();

    sprWall->SetSprite(Room("wall"));
    sprFloor->SetSprite(TownArt::NonAtlassed(file->GetTavernCustomizationSetting("TAVERN_FLOOR")));
    sprWindow->SetSprite(Room("window_1"));
    sprShelves->SetSprite(Room("shelves"));
    sprStairs->SetSprite(Room("stairs"));
    sprCaskBig->SetSprite(Room("cask_big"));
    sprBottles->SetSprite(Room("bottles"));
    sprMeats->SetSprite(Room("meats"));
    sprCounter->SetSprite(Room(file->GetTavernCustomizationSetting("TAVERN_COUNTER")));
    sprCaskSmall->SetSprite(Room("cask_small"));
    sprForegroundLeft->SetSprite(Room("foreground_piece"));
    sprForegroundRight->SetSprite(Room("foreground_piece"));
    sprForegroundRight->SetFlipX(true);
    if (sprRecruiterStand) sprRecruiterStand->SetSprite(Room("recruiter_stand"));

    const auto nectars = file->GetPurchasesOfType("NECTAR");
    // One tap more than there are nectars, as the first is the default one. The list only grows:
    // taps left over from an earlier, longer row are disabled and can be used again later.
    const std::size_t taps = nectars.size() + 1;
    while (tapRendrs.size() < taps) tapRendrs.push_back(&AddVisualElement("tap_", RO::TAVERN_ACCESSORIES_2));
    // The row is drawn tighter once it gets long: nine taps run from pixel 463 down to 327, and
    // ten at the narrower spacing only to 337.
    const float spacing = taps < 10 ? 17.f : 14.f;
    for (std::size_t i = 0; i < tapRendrs.size(); ++i) {
        SpriteRenderer& tap = *tapRendrs[i];
        if (i >= taps) {
            tap.SetEnabled(false);
            continue;
        }
        // Slot 0 is the default tap, so nectar i - 1 belongs to slot i. The name is set again each
        // time because a reused tap may now stand for another nectar.
        const std::string name = i == 0 ? std::string("tap_default") : "tap_" + TownArt::Lower(nectars[i - 1]->id());
        tap.gameObject.SetName(name);
        tap.SetEnabled(true);
        tap.SetSprite(Room(name));
        tap.transform.SetLocalPosition(Pixel(463.f - spacing * static_cast<float>(i), 143.f));
    }

    const int gnomes = file->GetPurchaseLevel(PurchaseId::ESSENCE_GNOMES);
    if (gnomes > 0) {
        Shuffle(gnomeIds, ViewServices::Dice());
        // Every second level adds a gnome: levels 1 and 2 show one, 3 and 4 two, 5 and 6 three.
        // The loop runs over the animators, so a higher level can't reach past the last of them.
        const int shown = (gnomes + 1) / 2;
        for (int i = 0; i < static_cast<int>(gnomeAnims.size()); ++i) {
            if (i < shown) {
                gnomeAnims[i]->CreateAnimation("gnome" + std::to_string(gnomeIds[i]), "tavern", 3, 0.25f,
                                               AnimationLoop::YOYO);
                gnomeAnims[i]->Show();
            } else {
                gnomeAnims[i]->Hide();
            }
        }
    }
    // New tables start at order 0 and need their depth among patrons who are already seated.
    // During Awake nobody is seated yet, so this returns at once and RefreshPatrons does the
    // ordering later.
    UpdateRenderingOrders();
}

// Takes an index into tables and meals, not a slot number. A negative index or one past the end
// counts as no meal.
bool Tavern::MealIsAtTableId(int inId) const {
    return inId >= 0 && inId < static_cast<int>(meals.size()) && meals[inId]->GetSprite() != nullptr;
}

void Tavern::UpdateRenderingOrders() {
    if (loadedPatrons.empty()) return;
    struct Entry {
        float y;
        Character* patron;
        SortableTavernObject* prop;
    };
    std::vector<Entry> entries;
    for (Character* patron : loadedPatrons) entries.push_back({patron->GetBaseYPosition(), patron, nullptr});
    for (SortableTavernObject* table : tables) entries.push_back({table->GetBaseYPosition(), nullptr, table});
    for (SortableTavernObject* junk : junkPieces) entries.push_back({junk->GetBaseYPosition(), nullptr, junk});
    // Patrons, tables and junk are ranked together, highest y first, since that is farthest back.
    // Being stable, the sort leaves a table behind its equals among the patrons in the list, so it
    // is drawn over a patron at exactly the same y.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.y > b.y; });
    int order = RO::TAVERN_CHARACTER_RANGE.min;
    for (const Entry& entry : entries) {
        if (entry.patron)
            entry.patron->SetOrderInLayer(order);
        else
            entry.prop->SetOrderInLayer(order);
        // With a patron at y 0.5, a table at 0.2 and a patron at -0.3 the orders are min, min + 50
        // and min + 100, and the meal on that table gets min + 51.
        order += ORDER_STEP;
    }
    for (std::size_t i = 0; i < meals.size() && i < tables.size(); ++i)
        meals[i]->SetSortingOrder(tables[i]->GetOrderInLayer() + 1);
}

// ---- Patrons

void Tavern::RefreshPatrons() {
    auto file = GameServices::SharedCurrentFile();
    // Done before the file is checked, so without a file the old patrons leave and nobody replaces
    // them.
    RemoveAllPatrons();
    if (!file) return;
    for (SortableTavernObject* junk : junkPieces) junk->gameObject.Destroy();
    junkPieces.clear();
    // The draw itself is a rule: the simulated player seats the very same room.
    const PatronDraw room = DrawPatrons(*file, RuleDice());
    // Has to be set before the seating loop below, because Dress picks every face from it.
    roomSeed = PatronRoomSeed(file->GetGameStat(GameStat::DUNGEON_TRIPS), file->GetGameStat(GameStat::BEDS_USED));
    classesAvailableToSpawn = ClassesAvailableToSpawn(*file);
    const auto& points = TavernLayout::SpawnPoints();
    const bool figures = GameServices::Get().charFactory != nullptr;
    for (const DrawnJunk& junk : room.junk) {
        GameObject& piece = gameObject.AddChild("junk");
        piece.transform.SetLocalPosition({points[junk.spawnPoint].x, points[junk.spawnPoint].y, 0.f});
        auto& renderer = piece.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(RO::TAVERN_FLOOR + 1);
        renderer.SetSprite(Room("junk_" + std::to_string(junk.junkNum)));
        junkPieces.push_back(&piece.AddComponent<SortableTavernObject>());
    }
    for (const DrawnPatron& seat : room.patrons) {
        // Without a character factory the junk is still laid out and only the patrons are left
        // out.
        if (!figures) break;
        const TavernSpawnPoint& point = points[seat.spawnPoint];
        Character& patron = LoadCharacter(seat.patronClass->id(), point.x, point.y, PATRON_ORDER, true, true, true);
        patron.SetDirection(seat.facesRight ? 1 : -1);
        // Entered before Dress, which looks the seat up and leaves a character without one in its
        // plain class look.
        seats.emplace_back(&patron, seat.spawnPoint);
        Dress(patron);
        loadedPatrons.push_back(&patron);
    }
    UpdateRenderingOrders();
}

void Tavern::Recycle(Character& inCharacter) {
    // The connection is cut before the character goes back to the pool, so a later use of it can't
    // call into this room. The loaded lists are left to the callers, since some of them are
    // looping over one while they call this.
    std::erase_if(clicks, [&](const auto& each) { return each.first == &inCharacter; });
    GameServices& services = GameServices::Get();
    if (services.pools && services.pools->poolRecycler) services.pools->poolRecycler->Recycle(inCharacter);
    std::erase_if(records, [&](const auto& each) { return each.first == &inCharacter; });
    std::erase_if(seats, [&](const auto& each) { return each.first == &inCharacter; });
}

void Tavern::Dress(Character& ioPatron) {
    auto* data = dynamic_cast<PlayerCharacterData*>(ioPatron.data);
    const auto seat =
        std::find_if(seats.begin(), seats.end(), [&](const auto& each) { return each.first == &ioPatron; });
    // Passes over anyone who isn't an adventurer with a seat, such as the owner or the recruiter.
    if (!data || seat == seats.end()) return;
    auto file = GameServices::SharedCurrentFile();
    const bool keepComplexion = !file || PatronKeepsComplexion(*file, data->id());
    // Compares against the class's own record, so only facets still equal to it are changed. The
    // pick depends on seat and room seed alone: if the shifted base leaves 2 when divided by the
    // four eye colours, seat 3 lands on (2 + 3) % 4 = 1, the second colour.
    DressPatron(*data, PlayerCharacterData::GetPlayerData(data->id()), seat->second, roomSeed, keepComplexion);
    ioPatron.RefreshSprite();
}

void Tavern::RemoveAllPatrons() {
    for (Character* patron : loadedPatrons) {
        // Patrons are in both lists, so they are taken out of this one here; the owner and the
        // recruiter stay.
        std::erase(loadedCharacters, patron);
        Recycle(*patron);
    }
    loadedPatrons.clear();
}

void Tavern::RemoveAllLoadedCharacters() {
    for (Character* character : loadedCharacters) Recycle(*character);
    loadedCharacters.clear();
    loadedPatrons.clear();
    // Both were in the list just recycled, so these pointers would otherwise lead to characters
    // already returned.
    owner = recruiter = nullptr;
}

void Tavern::RemoveLoadedPatron(Character& inCharacter) {
    // Anyone not seated as a patron is ignored, which also keeps a repeated call for the same
    // character from lowering the limit twice. The limit stops at 0.
    if (std::find(loadedPatrons.begin(), loadedPatrons.end(), &inCharacter) == loadedPatrons.end()) return;
    if (auto file = GameServices::SharedCurrentFile(); file && file->tavernPatronLimit > 0) --file->tavernPatronLimit;
    std::erase(loadedPatrons, &inCharacter);
    std::erase(loadedCharacters, &inCharacter);
    Recycle(inCharacter);
}

void Tavern::UpdateCosmeticsForAllPatrons() {
    auto file = GameServices::SharedCurrentFile();
    if (!file) return;
    for (Character* patron : loadedPatrons) {
        auto* data = dynamic_cast<PlayerCharacterData*>(patron->data);
        if (!data || !file->HasClassData(data->id())) continue;
        // The class's look goes on first, so a cosmetic chosen since the last visit shows, and
        // Dress then covers what is still the class's own. As seat and seed haven't changed, the
        // same faces come back.
        ReapplyClassLook(*data, *file->GetClassData(data->id()));
        Dress(*patron);
    }
}

void Tavern::UpdateCosmeticsForAnyPatronsOfClass(std::string_view inClassId) {
    auto file = GameServices::SharedCurrentFile();
    if (!file || !file->HasClassData(inClassId)) return;
    for (Character* patron : loadedPatrons) {
        auto* data = dynamic_cast<PlayerCharacterData*>(patron->data);
        if (!data || data->id() != inClassId) continue;
        // Passes false for every complexion, whereas ReapplyClassLook passes true for the default
        // one. Dress follows and sets the seat's complexion again unless the class keeps its own.
        data->ApplyClassDataCosmetics(*file->GetClassData(inClassId), false);
        Dress(*patron);
    }
}

void Tavern::UpdateNPCDialogueIndicators() {
    for (Character* character : loadedCharacters)
        if (character->isNPC) character->UpdateActiveDialogueIndicator();
}

void Tavern::GiveNectarJunkieFirstWeapon() {
    // Only the first match is equipped. If no such character is loaded, nothing happens.
    for (Character* character : loadedCharacters)
        if (character->data && character->data->id() == "nectar_junkie") {
            character->GiveTemporaryLeftHandSprite(
                TownArt::Get("items", Item::GetItem("1").GetBaseSprite(Gender::MALE, nullptr)));
            return;
        }
}

void Tavern::GiveNectarJunkieFirstShield() {
    for (Character* character : loadedCharacters)
        if (character->data && character->data->id() == "nectar_junkie") {
            character->GiveTemporaryRightHandSprite(
                TownArt::Get("items", Item::GetItem("2").GetBaseSprite(Gender::MALE, nullptr)));
            return;
        }
}

// ---- Opening, closing, clicks

void Tavern::Open() {
    gameObject.SetActive(true);
    // Patrons stay seated between visits. Events sent while the tavern was closed weren't heard,
    // so a later opening brings their cosmetics and the dialogue marks up to date here.
    if (hasGeneratedChars) {
        UpdateCosmeticsForAllPatrons();
    } else {
        RefreshPatrons();
        hasGeneratedChars = true;
    }
    UpdateNPCDialogueIndicators();
    // The flag keeps a second Open without a Close from adding the listener twice.
    if (!listening)
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) {
            events->AddListener(*this);
            listening = true;
        }
}

void Tavern::Close() {
    StopListening();
    gameObject.SetActive(false);
}

void Tavern::StopListening() {
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
    listening = false;
}

void Tavern::ClickBtnCounter() {
    StoryManager* story = GameServices::Get().storyManager;
    auto file = GameServices::SharedCurrentFile();
    // Unseen dialogue from the owner comes first. After that the second trip decides: once it is
    // complete the structure choices open, and until then dialogue 3 is shown, or nothing if there
    // is no story manager.
    if (story && story->NPCHasActiveDialogue("tavern_owner")) {
        story->DisplayDialogue(story->GetFirstActiveUnseenDialogueForNPC("tavern_owner"));
    } else if (file && file->HasCompletedStorySegment(StorySegment::SECOND_ADVENTURE_TRIP)) {
        TownMenus::OpenStructureChoices("TAVERN");
    } else if (story) {
        story->DisplayDialogueById(3);
    }
}

void Tavern::OnCharacterClicked(Character& inCharacter) {
    StoryManager* story = GameServices::Get().storyManager;
    auto file = GameServices::SharedCurrentFile();
    // While the owner has something to say, a tap on any character in the room leads to that
    // dialogue, the recruiter included.
    if (story && story->NPCHasActiveDialogue("tavern_owner")) return ClickBtnCounter();
    if (&inCharacter == recruiter) {
        if (story && story->NPCHasActiveDialogue("recruiter"))
            story->DisplayDialogue(story->GetFirstActiveUnseenDialogueForNPC("recruiter"));
        else
            TownMenus::OpenMenu("UIMenuRecruiter");
        return;
    }
    auto* data = dynamic_cast<PlayerCharacterData*>(inCharacter.data);
    if (!data || !parentTown || !file) return;
    // Until the first trip is done the hire card is skipped and a tap goes straight to the hiring
    // attempt.
    if (!file->HasCompletedStorySegment(StorySegment::FIRST_ADVENTURE_TRIP)) {
        parentTown->AttemptToHire(&inCharacter, *data, true);
        return;
    }
    Handle<Character> held(inCharacter);
    Town* town = parentTown;
    TownMenus::OpenHireCard(&inCharacter, *data, [town, held, data] {
        if (town) town->AttemptToHire(held.Get(), *data, true);
    });
}

void Tavern::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource, std::span<const std::string> inParams) {
    const std::string p = inParams.empty() ? std::string() : inParams[0];
    if (inEvent == GlobalEvent::TAVERN_CUSTOMIZATION_UPDATED) {
        UpdateGraphics(false);
    } else if (inEvent == GlobalEvent::PURCHASE_MADE) {
        // A purchase can change how many stools and tables there are, so the seating is rebuilt; a
        // customization above only needs new sprites.
        UpdateGraphics(true);
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        UpdateNPCDialogueIndicators();
    } else if (inEvent == GlobalEvent::CHAR_COSMETIC_CHANGED) {
        UpdateCosmeticsForAnyPatronsOfClass(p);
    } else if (inEvent == GlobalEvent::CHAR_HIRED && inSource) {
        // The event names no patron by id, so the character is taken from the object that sent it.
        // RemoveLoadedPatron ignores it if it isn't seated here.
        if (Character* hired = inSource->GetComponent<Character>()) RemoveLoadedPatron(*hired);
    } else if (inEvent == GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_WEAPON) {
        GiveNectarJunkieFirstWeapon();
    } else if (inEvent == GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_SHIELD) {
        GiveNectarJunkieFirstShield();
    }
}

void Tavern::Cleanup() {
    // With no town set, OnCharacterClicked stops before it reaches any hiring.
    parentTown = nullptr;
    if (animFireplace) animFireplace->Cleanup();
    if (animMagicClock) animMagicClock->Cleanup();
    for (SpriteAnimator* gnome : gnomeAnims) gnome->Cleanup();
    RemoveAllLoadedCharacters();
    StopListening();
}

// Covers a tavern destroyed without Cleanup; after one, the flag is already down and this does
// nothing.
void Tavern::OnDestroy() { StopListening(); }

}  // namespace brim
