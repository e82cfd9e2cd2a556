// The story's rule book: reading the event, doing things, and the rules of each story segment.

#include "story/StoryRules.h"

#include <string>

#include "adventure/adventure/Adventure.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "core/locale/Locale.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/IAdventureDialogueHooks.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/story/StorySegment.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryManager.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace S = StorySegment;

namespace {

// Follow-ups run after their event is over, so they look the director up here when they run
// instead of keeping a reference. The service must be registered by then, because the pointer is
// dereferenced unchecked.
StoryManager& Story() { return *GameServices::Get().storyManager; }

std::vector<std::string> Names(std::initializer_list<const char*> inNames) {
    return std::vector<std::string>(inNames.begin(), inNames.end());
}

}  // namespace

// ---- Reading the event

const std::string& StoryRules::Param() const {
    // The reference points into the event's parameter span, so it is good only while the event is
    // being handled. Anything that runs later must copy the text.
    return params.empty() ? throw std::out_of_range("The event " + std::string(event) + " came without its parameter")
                          : params.front();
}

// std::stoi throws on text that doesn't start with a number. The Is overload for ints tests the
// event name first, so parameters of other events are never parsed.
int StoryRules::IntParam() const { return std::stoi(Param()); }

// Recognises the shop by the first parameter, the menu's object name, and not by the source
// object. An event without parameters gives false here, where Param() would throw.
bool StoryRules::SourceIsShop() const { return !params.empty() && params.front() == story.PurchaseMenuName(); }

// Empty when the event has no source or no screen has registered the question. The rules compare
// the answer with names such as "TAVERN", so an empty one matches none of them.
std::string StoryRules::ShopCategory() const {
    const auto& ask = StoryScreens::Get().shopCategory;
    return source && ask ? ask(*source) : std::string();
}

// ---- Doing things

UISystem& StoryRules::UI() const { return *GameServices::Get().uiSystem; }

void StoryRules::OkDialog(std::string_view inId, Action inHandler) {
    UI().RequestOkDialogWithLocaleId(inId, std::move(inHandler));
}

void StoryRules::OkDialogWithInteractionMode(std::string_view inId, Action inHandler) {
    // The text has a slot for the localized interaction mode, so it is resolved here and passed on
    // as finished text, not as a locale id.
    const Locale& texts = *GameServices::Get().locale;
    UI().RequestOkDialog(texts.Get(inId, {GameContext::GetInteractionModeAsLocalizedString(texts)}),
                         std::move(inHandler));
}

void StoryRules::OkChain(std::vector<std::string> inIds, Action inFinish) {
    UI().RequestOkChainWithLocaleIds(std::move(inFinish), inIds);
}

void StoryRules::Dialogue(int inId, std::string_view inAlign) {
    story.DisplayDialogue(NPCDialogue::GetDialogue(inId), inAlign);
}

void StoryRules::Hand(float inX, float inY, DiscreteInput inDirection) {
    story.RequestTutorialArrowAtLocalPosition(inX, inY, inDirection, true);
}

namespace {

// The pointer waits on a widget of a menu; with no such widget on screen there is nothing to point at.
void HandOnChild(const UIManager* inMenu, std::string_view inChild, DiscreteInput inDirection) {
    // A missing menu, child or RectTransform ends in no request at all, so a pointer already on
    // screen stays as it was.
    GameObject* child = inMenu ? inMenu->GetChildByName(inChild) : nullptr;
    const RectTransform* rect = child ? child->GetComponent<RectTransform>() : nullptr;
    if (rect) Story().RequestTutorialArrowAtAnchor(*rect, {30.f, 8.f}, inDirection, true);
}

}  // namespace

void StoryRules::HandOnHUD(std::string_view inChild, DiscreteInput inDirection) {
    HandOnChild(UI().GetHUD(), inChild, inDirection);
}

void StoryRules::Restrict(std::vector<std::string> inNames, bool inLiftOnClick) {
    // The flag is raised before the restriction it belongs to. Passing false doesn't clear it; it
    // leaves whatever an earlier step set.
    if (inLiftOnClick) story.allowImmediateRaycastUnrestrict = true;
    story.RestrictRaycastsTo(std::move(inNames));
}

// Closes the current segment as well as opening the next. ApplySegmentRules has already chosen its
// rules by then, so the new segment's rows first apply to the next event.
void StoryRules::MoveTo(int inSegment) { file.CompleteCurStorySegmentAndMoveTo(inSegment); }

void StoryRules::Analytics(std::string_view inValue) {
    // Reporting is optional: with no reporter registered the step is silently skipped, and the
    // story moves on the same way.
    if (const auto& report = StoryScreens::Get().reportTutorialProgress) report(inValue);
}

void StoryRules::Feature(std::string_view inPurchaseId) {
    // Needs both the registered screen function and a source, since the purchase is featured on
    // the very menu that sent the event.
    if (const auto& feature = StoryScreens::Get().featurePurchase; feature && source) feature(*source, inPurchaseId);
}

IAdventureDialogueHooks* StoryRules::Hooks() const {
    if (!source) return nullptr;
    // The hooks are an interface that a component may implement beside its base class, hence the
    // dynamic_cast. The first match in component order wins, and null means the source has none.
    for (const auto& component : source->Components())
        if (auto* hooks = dynamic_cast<IAdventureDialogueHooks*>(component.get())) return hooks;
    return nullptr;
}

void StoryRules::GiveQuest(int inId) {
    if (QuestAndAchievementManager* quests = GameServices::Get().questAndAchievementManager) quests->GiveQuest(inId);
}

void StoryRules::OpenShopOnStructures() {
    if (const auto& open = StoryScreens::Get().openShopOnCategory) open("STRUCTURE");
}

// ---- Follow-ups

void StoryRules::OnAttackEnemiesDialogDismissed() {
    StoryManager& story = Story();
    story.RequestTutorialArrowAtLocalPosition(36, -40, DiscreteInput::DOWN, true);
    story.allowImmediateRaycastUnrestrict = true;
    // Enemy sprites are matched by their pooled object names, 0 to 4. With the flag raised above,
    // one click on any of the five also ends the restriction.
    story.RestrictRaycastsTo(Names({"pooled_CreatureSprite_0", "pooled_CreatureSprite_1", "pooled_CreatureSprite_2",
                                    "pooled_CreatureSprite_3", "pooled_CreatureSprite_4"}));
}

void StoryRules::OnDontForgetClaimQuestsOk() {
    HandOnChild(GameServices::Get().uiSystem->GetHUD(), "Btn Questlog", DiscreteInput::DOWN);
    Story().allowImmediateRaycastUnrestrict = true;
    Story().RestrictRaycastsTo({"Btn Questlog"});
}

void StoryRules::OnStoolPurchaseOk() {
    StoryManager& story = Story();
    // The shop is found among the open menus by its object name, because this runs after the event
    // and has no source to ask.
    for (UIManager* menu : GameServices::Get().uiSystem->ActiveMenus())
        if (menu->gameObject.Name() == story.PurchaseMenuName()) HandOnChild(menu, "Btn Close", DiscreteInput::DOWN);
    // No lift on click here: the reach stays at the close button until another step changes it. In
    // FirstTavernUpgrades the shop's MENU_WITHDRAWN row then narrows it to "Btn Choice 1".
    story.RestrictRaycastsTo({"Btn Close"});
}

void StoryRules::OnNectarTipsOk() {
    StoryManager& story = Story();
    // The same spot beside the buy button that the stool and carpenter steps pass to Hand. If the
    // shop's layout moves, these positions must move together.
    story.RequestTutorialArrowAtLocalPosition(-54, -93, DiscreteInput::RIGHT, true);
    story.allowImmediateRaycastUnrestrict = true;
    story.RestrictRaycastsTo({"Btn Buy"});
}

void StoryRules::ContinueCarpenterIntro() {
    StoryManager& story = Story();
    // The test is required: asking for the first unseen dialogue of an NPC who has none raises the
    // dialogue table's missing-id error.
    if (story.NPCHasActiveDialogue("carpenter"))
        story.DisplayDialogue(story.GetFirstActiveUnseenDialogueForNPC("carpenter"));
}

void StoryRules::OnEnterD2Continue() {
    HandOnChild(GameServices::Get().uiSystem->GetHUD(), "Btn Relics", DiscreteInput::DOWN);
    Story().allowImmediateRaycastUnrestrict = true;
    Story().RestrictRaycastsTo({"Btn Relics"});
}

// ---- The first equipment: the tavern owner hands the junkie a bottle and a stool

void StoryRules::GiveFirstEquipment() {
    // Both items enter the file at once, and the flights below are only the show. If the game ends
    // in mid-flight, the file in memory already holds them.
    file.AddItem("1", 1);
    file.AddItem("2", 1);
    // Input is blocked while the toss begins, and the last delayed call below gives it back at 1.1
    // seconds.
    story.RestrictAllRaycasts();
    const std::string bottle = Item::GetItem("1").GetBaseSprite(Gender::MALE, &file);
    const std::string stool = Item::GetItem("2").GetBaseSprite(Gender::MALE, &file);
    constexpr float FLIGHT = 0.73f;
    // The delayed calls outlive this rules object, so they capture the director's pointer and
    // copies of the sprite names, never "this" or a local by reference.
    StoryManager* director = &story;
    auto later = [director](float inSeconds, Action inWhat) {
        director->Tween().DelayedCall(inSeconds, std::move(inWhat));
    };
    // All delays count from now. The bottle leaves at 0.3 s and its event follows at 1.03 s; the
    // stool leaves at 0.7 s and its event follows at 1.43 s. The flights overlap, and input
    // returns at 1.1 s, before the second one ends.
    later(0.3f, [director, bottle] { director->TossSpriteFromOwner(bottle, 1.2f, FLIGHT); });
    later(0.3f + FLIGHT, [] {
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_WEAPON);
    });
    later(0.7f, [director, stool] { director->TossSpriteFromOwner(stool, 1.2f, FLIGHT); });
    later(0.7f + FLIGHT, [] {
        // The services are fetched when the timer fires and tested separately, so a missing event
        // queue doesn't suppress the notification, nor the other way round.
        GameServices& services = GameServices::Get();
        if (services.globalEventQueue)
            services.globalEventQueue->BroadcastEvent(GlobalEvent::NECTAR_JUNKIE_GIVEN_FIRST_SHIELD);
        if (services.uiSystem && services.locale)
            services.uiSystem->RequestNotificationSystem().ShowMidscreenNotification(
                services.locale->Get("NOTIF_RECEIVED_FIRST_EQUIPMENT"));
    });
    later(1.1f, [director] { director->UnrestrictRaycasts(); });
}

// ---- Segment rules

void StoryRules::ApplySegmentRules() {
    // Read once, before any rule runs. A rule that calls MoveTo therefore can't set off the next
    // segment's rules with the same event.
    const int segment = file.GetCurStorySegment();
    switch (segment) {
        case S::INTRO:
            Intro();
            break;
        case S::FIRST_ADVENTURE_TRIP:
            FirstAdventureTrip();
            break;
        case S::FIRST_EQUIPMENT:
            FirstEquipment();
            break;
        case S::SECOND_ADVENTURE_TRIP:
            // The two later trips have a single row each: nothing happens in them until the
            // adventure ends, and that moves the story on.
            if (Is(GlobalEvent::ADVENTURE_ENDED)) {
                MoveTo(S::FIRST_TAVERN_UPGRADES);
                Analytics("completed_second_trip");
            }
            break;
        case S::FIRST_TAVERN_UPGRADES:
            FirstTavernUpgrades();
            break;
        case S::THIRD_ADVENTURE_TRIP:
            if (Is(GlobalEvent::ADVENTURE_ENDED)) {
                Analytics("completed_third_trip");
                MoveTo(S::CARPENTER_APPEARS);
            }
            break;
        case S::CARPENTER_APPEARS:
            CarpenterAppears();
            break;
        case S::NEED_BLACKSMITH:
            NeedBlacksmith();
            break;
        case S::NEED_WIZARD:
            NeedWizard();
            break;
        default:
            // Takes the whole hundreds from 600 to 1500. A segment such as 650, which
            // TravelToNextDimension moves to, fails the remainder test and so has no rules here.
            if (segment >= S::TRAVEL_TO_D2 && segment <= S::TRAVEL_TO_D11 && segment % 100 == 0)
                TravelToNextDimension();
            break;
    }
}

bool StoryRules::Intro() {
    if (Is(GlobalEvent::ENTERED_TOWN)) {
        // The greeting hands over the first quest; a file kept before it had done so (the game ended
        // over the greeting) hears it again. From the quest on the visit goes on from the file itself:
        // the tavern seats the junkie until he is hired, and the hire leads on to the way down.
        if (file.GetGameStat(GameStat::TIMES_ENTERED_TOWN) != 1 && file.HasQuest(1)) return false;
        story.Tween().DelayedCall(0.2f, [] {
            if (AudioSystem* audio = GameServices::Get().audioSystem) audio->PlaySFX("horn", 1.f);
        });
        // The quest is given when the chain finishes, not when it opens. That is what lets the
        // test above tell a greeting heard to its end from an interrupted one.
        OkChain({"DIALOG_INTRO_1", "DIALOG_INTRO_2"}, [] {
            if (QuestAndAchievementManager* quests = GameServices::Get().questAndAchievementManager)
                quests->GiveQuest(1);
        });
        // Must follow OkChain, because it decorates whichever dialog is active at that moment.
        UI().AddTrumpetsToActiveDialog();
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 1)) {
        Hand(111, -50, DiscreteInput::DOWN);
        // This reach isn't lifted by the click. It holds until CHAR_HIRED blocks everything,
        // PARTY_BUTTON_PRESENTED then allows "Btn Ok", and the end of dialogue 2 leads to "Btn
        // Exit", which does lift on click.
        Restrict({"body_sprite"});
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 2)) {
        HandOnHUD("Btn Exit", DiscreteInput::DOWN);
        Restrict({"Btn Exit"}, true);
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 164)) {
        OkDialogWithInteractionMode("DIALOG_BATTLE_1", &StoryRules::OnAttackEnemiesDialogDismissed);
        // A first position at the canvas origin while the dialog is open. Its handler,
        // OnAttackEnemiesDialogDismissed, later moves the pointer to (36, -40) and names the
        // sprites that may be clicked.
        Hand(0, 0, DiscreteInput::DOWN);
        story.allowImmediateRaycastUnrestrict = true;
        return true;
    }
    if (Is(GlobalEvent::CHAR_HIRED)) {
        story.RestrictAllRaycasts();
        return true;
    }
    if (Is(GlobalEvent::PARTY_BUTTON_PRESENTED)) {
        // The handler goes through Story() because this object lives no longer than the event.
        // Dialogue 2 in turn leads to the NPC_DIALOGUE_FINISHED row for 2 above.
        OkDialog("DIALOG_FIRST_JUNKIE", [] { Story().DisplayDialogueById(2); });
        Restrict({"Btn Ok"});
        return true;
    }
    if (Is(GlobalEvent::EXITED_TAVERN)) {
        // Tests completion, not possession, of quest 2: leaving the tavern with that quest still
        // open applies this row again.
        if (!file.HasCompletedQuest(1) || file.HasCompletedQuest(2)) return false;
        GiveQuest(2);
        return true;
    }
    if (Is(GlobalEvent::QUEST_ACCEPTED, 2)) {
        Restrict({"Btn Dungeon"});
        Hand(130, 96, DiscreteInput::DOWN);
        return true;
    }
    if (Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // The restriction to "Btn Dungeon" was set without a lift on click, so it has to be
        // removed here or it would follow the player into the adventure.
        story.UnrestrictRaycasts();
        MoveTo(S::FIRST_ADVENTURE_TRIP);
        return true;
    }
    return false;
}

bool StoryRules::FirstAdventureTrip() {
    if (Is(GlobalEvent::BATTLE_STARTED, 5)) {
        OkChain({"DIALOG_BATTLE_2"});
        return true;
    }
    if (Is(GlobalEvent::BATTLE_STARTED, 1)) {
        OkDialogWithInteractionMode("DIALOG_BATTLE_1", &StoryRules::OnAttackEnemiesDialogDismissed);
        return true;
    }
    if (Is(GlobalEvent::END_BATTLE_DIALOGUE_HOOK)) {
        // The junkie's four brave wins and his defeat, one line after each battle; a battle he lost before
        // the fifth gets his defeat too, not the boast of a win.
        const int battle = IntParam();
        // Keeps the arithmetic below inside dialogues 8 to 12; a battle number outside 1 to 5 gets
        // no line and no pause.
        if (battle < 1 || battle > 5) return false;
        IAdventureDialogueHooks* hooks = Hooks();
        Adventure* trip = hooks ? hooks->ObservedAdventure() : nullptr;
        // Without hooks or an observed adventure the battle counts as not lost, so the line is
        // then chosen by the battle number alone.
        const bool lost = trip && trip->GetTeamForFaction(Faction::PLAYER).AllMembersDefeated();
        // The pause is asked for before the dialogue opens, so the adventure is told to wait
        // before the junkie starts speaking.
        if (hooks) hooks->PauseForEndBattleDialogueHook();
        // Wins in battles 1 to 4 give dialogues 8 to 11, and battle 5 gives 12 either way. A
        // defeat in battle 3 gives 12 instead of 10.
        Dialogue(lost ? 12 : 7 + battle);
        return true;
    }
    if (Is(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED)) {
        MoveTo(S::FIRST_EQUIPMENT);
        Analytics("completed_first_trip");
        OkDialog("DIALOG_ADVENTURE_OVER");
        return true;
    }
    return false;
}

bool StoryRules::FirstEquipment() {
    if (Is(GlobalEvent::QUEST_ACCEPTED, 3)) {
        GiveFirstEquipment();
        return true;
    }
    if (Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        MoveTo(S::SECOND_ADVENTURE_TRIP);
        return true;
    }
    return false;
}

// The rows form a guided walk: counter, first choice, buy stools, close the shop, second choice,
// buy nectar. Each row reacts to the event of the step before and points at the next button.
// Purchases and the nectar flag in the file tell which steps are done, so a finished step isn't
// pointed at again.
bool StoryRules::FirstTavernUpgrades() {
    if (Is(GlobalEvent::ENTERED_TOWN)) {
        // One unclaimed quest isn't enough for the reminder; it takes at least two.
        if (file.GetNumUnclaimedQuests() < 2) return false;
        OkDialog("DIALOG_QUESTS", &StoryRules::OnDontForgetClaimQuestsOk);
        return true;
    }
    if (Is(GlobalEvent::QUEST_ACCEPTED, 4)) {
        Hand(18, 50, DiscreteInput::DOWN);
        Restrict({"Btn Counter"}, true);
        return true;
    }
    if (Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuChoicesTAVERN")) {
        if (file.HasPurchase("STOOLS")) return false;
        Hand(92, 58, DiscreteInput::DOWN);
        Restrict({"Btn Choice 0"}, true);
        return true;
    }
    // Comes after the row for the tavern's choices, which shares the event but names another menu.
    // The shop's category then decides between the stool lesson and the nectar lesson.
    if (Is(GlobalEvent::MENU_PRESENTED) && SourceIsShop()) {
        const std::string category = ShopCategory();
        if (category == "TAVERN" && !file.HasPurchase("STOOLS")) {
            Hand(-54, -93, DiscreteInput::RIGHT);
            Feature("STOOLS");
            Restrict({"Btn Buy"}, true);
            return true;
        }
        if (category == "NECTAR" && !file.FlagIsSet(Flag::SEEN_NECTAR_MENU)) {
            Feature("NECTAR_CARPENTER");
            // Set before the tips are read, so reopening the shop doesn't repeat them and the
            // MENU_WITHDRAWN row stops pointing at the second choice.
            file.SetFlag(Flag::SEEN_NECTAR_MENU, true);
            OkChain({"DIALOG_NECTAR_1", "DIALOG_NECTAR_2"}, &StoryRules::OnNectarTipsOk);
            return true;
        }
        return false;
    }
    if (Is(GlobalEvent::PURCHASE_MADE, "STOOLS")) {
        // Level 1 means the first purchase. Buying a further level sends the same event but finds
        // level 2 or more, and the explanation stays away.
        if (file.GetPurchaseLevel("STOOLS") != 1) return false;
        OkDialog("DIALOG_STOOLS", &StoryRules::OnStoolPurchaseOk);
        return true;
    }
    if (Is(GlobalEvent::PURCHASE_MADE, "NECTAR_CARPENTER")) {
        OkDialog("DIALOG_NECTAR_3");
        return true;
    }
    if (Is(GlobalEvent::MENU_WITHDRAWN) && SourceIsShop()) {
        // Points onward only between the two lessons: the stools are bought, and the nectar menu
        // hasn't been seen yet.
        if (!file.HasPurchase("STOOLS") || file.FlagIsSet(Flag::SEEN_NECTAR_MENU)) return false;
        Hand(92, 12, DiscreteInput::DOWN);
        Restrict({"Btn Choice 1"}, true);
        return true;
    }
    if (Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        MoveTo(S::THIRD_ADVENTURE_TRIP);
        return true;
    }
    return false;
}

bool StoryRules::CarpenterAppears() {
    if (Is(GlobalEvent::QUEST_ACCEPTED, 5)) {
        OpenShopOnStructures();
        return true;
    }
    if (Is(GlobalEvent::MENU_UPDATED) && SourceIsShop()) {
        if (ShopCategory() != "STRUCTURE") return false;
        // Features the first of the two buildings that is still missing, in this fixed order. When
        // both are owned the row still applies but features nothing.
        if (!file.HasPurchase("CARPENTER_SHOP"))
            Feature("CARPENTER_SHOP");
        else if (!file.HasPurchase("MAILBOX"))
            Feature("MAILBOX");
        return true;
    }
    if (Is(GlobalEvent::PURCHASE_SELECTED) && (Param() == "CARPENTER_SHOP" || Param() == "MAILBOX")) {
        // Param() is sure to exist at this point, since the condition above has already read it. A
        // building already owned gets no pointer to the buy button.
        if (file.HasPurchase(Param())) return false;
        Hand(-54, -93, DiscreteInput::RIGHT);
        Restrict({"Btn Buy"});
        return true;
    }
    if (Is(GlobalEvent::STRUCTURE_BUILT, "CARPENTER_SHOP")) {
        // The carpenter speaks his next unheard dialogue, if he has one. When dialogue 7 ends, a
        // row below opens the shop again, where MENU_UPDATED now features the mailbox.
        ContinueCarpenterIntro();
        Analytics("built_carpenter_shop");
        return true;
    }
    if (Is(GlobalEvent::STRUCTURE_BUILT, "MAILBOX")) {
        Hand(-70, -47, DiscreteInput::RIGHT);
        // The button's name is built from the structure's id, here "Btn MAILBOX".
        Restrict({"Btn " + Param()}, true);
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 7)) {
        OpenShopOnStructures();
        return true;
    }
    if (Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // Without the mailbox the trip still goes ahead, but the story stays in this segment and
        // its rows remain in force.
        if (!file.HasPurchase("MAILBOX")) return false;
        MoveTo(S::NEED_BLACKSMITH);
        return true;
    }
    return false;
}

bool StoryRules::NeedBlacksmith() {
    if (Is(GlobalEvent::QUEST_ACCEPTED, 6)) {
        // The blacksmith's first steel, thrown into the party's bag.
        file.AddItem("47", 5);
        const std::string steel = Item::GetItem("47").GetBaseSprite(Gender::MALE, &file);
        StoryManager* director = &story;
        story.Tween().DelayedCall(0.2f, [director, steel] { director->TossSpriteFromOwnerIntoLootBag(steel); });
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 25)) {
        Hand(92, 36, DiscreteInput::RIGHT);
        Restrict({"Btn Choice 2"}, true);
        return true;
    }
    if (Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 14)) {
        Analytics("built_blacksmith_shop");
        if (const auto& open = StoryScreens::Get().openStructureChoices) open("BLACKSMITH_SHOP");
        return true;
    }
    if (Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuChoicesBLACKSMITH_SHOP")) {
        // Dialogues already heard decide the step. Until 19 is heard the pointer goes to "Btn
        // Choice 1"; the next time this menu is presented, dialogue 25 plays, and its end points
        // at "Btn Choice 2". With both heard, the row does nothing.
        if (!story.HasSeenDialogue(19)) {
            Hand(92, 80, DiscreteInput::RIGHT);
            Restrict({"Btn Choice 1"}, true);
            return true;
        }
        if (!story.HasSeenDialogue(25)) {
            Dialogue(25);
            return true;
        }
        return false;
    }
    if (Is(GlobalEvent::MENU_PRESENTED, "ui_UIMenuItemsNew")) {
        const auto& mode = StoryScreens::Get().itemMenuMode;
        // The item menu serves several modes, so its mode is asked of the source. Dialogue 19
        // plays just for "CRAFT" and just until it has been heard.
        if (!source || !mode || mode(*source) != "CRAFT" || story.HasSeenDialogue(19)) return false;
        Dialogue(19);
        return true;
    }
    if (Is(GlobalEvent::ENTERED_DUNGEON_LOAD)) {
        // Dialogue 14 is the proof that the blacksmith's shop has been introduced; a trip begun
        // before it leaves the segment unchanged.
        if (!story.HasSeenDialogue(14)) return false;
        MoveTo(S::NEED_WIZARD);
        return true;
    }
    return false;
}

bool StoryRules::NeedWizard() {
    if (!Is(GlobalEvent::NPC_DIALOGUE_FINISHED, 24)) return false;
    Analytics("built_wizard_shop");
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {"open_wizard_shop"});
    // Marks the segment complete without naming a successor, unlike the MoveTo calls of the other
    // segments.
    file.MarkCurStorySegmentComplete();
    return true;
}

bool StoryRules::TravelToNextDimension() {
    if (!Is(GlobalEvent::ENTERED_TOWN)) return false;
    const int segment = file.GetCurStorySegment();
    // TRAVEL_TO_D2 is 600, TRAVEL_TO_D3 700 ... TRAVEL_TO_D11 1500.
    const int dimension = segment / 100 - 4;
    // Segment 600 waits for dimension 2 and segment 1500 for dimension 11. Entering a town in
    // another dimension leaves the segment waiting.
    if (file.GetCurDimension() != dimension) return false;
    // Dimension 2 alone has an arrival chain, which ends by pointing at the relics button. The
    // later dimensions advance without a dialog.
    if (segment == S::TRAVEL_TO_D2)
        OkChain({"DIALOG_ENTER_D2_1", "DIALOG_ENTER_D2_2", "DIALOG_ENTER_D2_3", "DIALOG_ENTER_D2_4"},
                &StoryRules::OnEnterD2Continue);
    // For example 600 becomes 650. That is no multiple of 100, so the next town visit doesn't
    // repeat the arrival.
    MoveTo(segment + 50);
    return true;
}

}  // namespace brim
