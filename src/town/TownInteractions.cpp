// Taps in the town and hiring. A tap asks for something by broadcasting "TOWN_REQUEST"; the town module
// decides whether the town may have it now. Hiring lives here because the adventurer steps out of the
// tavern or off the street: the patrons, the hire card and the dark lord all hire through AttemptToHire.

#include <string>

#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "core/rules/Refusal.h"
#include "core/util/Chance.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/structures/StructureData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/characters/Character.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/story/StorySegment.h"
#include "progression/tavern/Hiring.h"
#include "story/StoryManager.h"
#include "town/Town.h"
#include "town/TownArt.h"
#include "town/TownMenus.h"
#include "town/TownStructureSprite.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {

// Without an event queue the request is dropped silently, and the tap has no effect.
void Request(const std::string& inCommand) {
    if (GlobalEventQueue* events = GameServices::Get().globalEventQueue)
        events->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {inCommand});
}

// The dialogue travels as its id inside the command text: id 12 becomes "show_dialogue_12".
void RequestDialogue(const NPCDialogue& inDialogue) { Request("show_dialogue_" + std::to_string(inDialogue.id())); }

}  // namespace

// A waiting dialogue comes first and ends the tap. Only when there is none does the story manager
// answer, and of the effects it returns just OPEN_HIRE_MENU is acted on here.
void Town::ClickBtnNPC(Character& inCharacter) {
    if (!interactionAllowed || !inCharacter.data) return;
    StoryManager* story = GameServices::Get().storyManager;
    auto file = GameServices::SharedCurrentFile();
    if (!story || !file) return;
    const std::string id = inCharacter.data->id();
    // This check guards the look-up below, which returns a reference and so has no way to say that
    // there is no dialogue.
    if (story->NPCHasActiveDialogue(id)) {
        RequestDialogue(story->GetFirstActiveUnseenDialogueForNPC(id));
        return;
    }
    // The rest of the answer is played already: the hire card opens on the figure tapped.
    for (const StoryEffect& each : story->OnNPCTappedWithoutDialogue(id))
        if (each.kind == StoryEffect::Kind::OPEN_HIRE_MENU) OpenHireMenuForTownCharacter(inCharacter);
}

// The cases are tried in order: a building site is finished, then a waiting dialogue of the owner
// is requested, and only then is the building itself opened. A sprite without a structure ignores
// the tap.
void Town::ClickBtnStructure(TownStructureSprite& inSprite) {
    if (inSprite.isUnderConstruction()) {
        FinishStructureUnderConstruction(inSprite);
        return;
    }
    const auto structure = inSprite.targetStructure();
    if (!structure) return;
    StoryManager* story = GameServices::Get().storyManager;
    // The tavern is exempt, so it opens even while its owner has something to say; with other
    // buildings the owner's dialogue takes the place of opening until none is active.
    if (structure->id() != "TAVERN" && structure->hasOwner() && story &&
        story->NPCHasActiveDialogue(structure->owner())) {
        RequestDialogue(story->GetFirstActiveUnseenDialogueForNPC(structure->owner()));
        return;
    }
    // The command is built from the lower-cased id, so "TAVERN" asks for "open_tavern".
    Request("open_" + TownArt::Lower(structure->id()));
}

void Town::ClickBtnDungeon() { Request("enter_dungeon"); }

// Collects the townsfolk on the street first and the owners of the buildings after them, and
// returns the first blocking dialogue in that order. For each candidate only the first unseen
// dialogue is looked at, so a blocking one queued behind an ordinary one is not found yet. An id
// that is both on the street and an owner is merely checked twice.
const NPCDialogue* Town::GetFirstHighPriorityDialogueIfExists() const {
    StoryManager* story = GameServices::Get().storyManager;
    if (!story) return nullptr;
    std::vector<std::string> candidates;
    for (Character* character : loadedCharacters)
        if (character->isNPC && character->data) candidates.push_back(character->data->id());
    for (TownStructureSprite* sprite : sprites)
        if (auto structure = sprite->targetStructure(); structure && structure->hasOwner())
            candidates.push_back(structure->owner());
    for (const std::string& candidate : candidates) {
        if (!story->NPCHasActiveDialogue(candidate)) continue;
        const NPCDialogue& dialogue = story->GetFirstActiveUnseenDialogueForNPC(candidate);
        if (dialogue.prohibitsOtherTownRequests()) return &dialogue;
    }
    return nullptr;
}

// The isNPC test keeps other loaded characters out, even if their data has the same id.
Character* Town::GetNPC(std::string_view inId) const {
    for (Character* character : loadedCharacters)
        if (character->isNPC && character->data && character->data->id() == inId) return character;
    return nullptr;
}

void Town::RemoveNPC(std::string_view inId) {
    Character* character = GetNPC(inId);
    if (!character) return;
    // The click connection and the list entry go before the figure is recycled, so neither list
    // still points at a figure the pool may hand out again.
    std::erase_if(npcClicks, [character](const auto& each) { return each.first == character; });
    std::erase(loadedCharacters, character);
    GameServices& services = GameServices::Get();
    if (services.pools && services.pools->poolRecycler) services.pools->poolRecycler->Recycle(*character);
}

void Town::OpenHireMenuForTownCharacter(Character& inCharacter) {
    // Only a character whose data is a PlayerCharacterData can be hired; for other data the cast
    // gives null and no card opens.
    auto* data = dynamic_cast<PlayerCharacterData*>(inCharacter.data);
    if (!data) return;
    // The hire button may be pressed much later, so the figure is kept as a handle and looked up
    // again at that moment. AttemptToHire accepts a null figure.
    Handle<Character> held(inCharacter);
    TownMenus::OpenHireCard(&inCharacter, *data, [this, held, data] { AttemptToHire(held.Get(), *data, true); });
}

void Town::AttemptToHire(Character* inCharacter, PlayerCharacterData& inCharacterData, bool inUseCoatCheckPreferences) {
    auto file = GameServices::SharedCurrentFile();
    UISystem* ui = GameServices::Get().uiSystem;
    if (!file) return;
    std::optional<Rgba> skin;
    // The skin colour is taken from the figure on screen; without a figure it stays empty and
    // HireFromTavern is given none.
    if (inCharacter) skin = ToRgba(inCharacter->GetSkinColor());
    // The one hire commit: it checks, pays and hires whole, or refuses and changes nothing.
    const HireResult hire = HireFromTavern(*file, inCharacterData, inUseCoatCheckPreferences, skin, RuleDice());
    // Past this block the hire has succeeded, which is why hire.hired is dereferenced only after
    // it. Lack of gold has a dialog of its own; other refusals show their text, or the bare locale
    // id when no locale is loaded.
    if (const Verdict& refusal = hire.refusal) {
        if (!ui) return;
        if (refusal->localeId == "NOT_ENOUGH_GOLD") {
            ui->RequestDialogNotEnoughGold();
        } else {
            const Locale* locale = GameServices::Get().locale;
            ui->RequestOkDialog(locale ? RefusalText(*locale, *refusal) : refusal->localeId);
        }
        return;
    }
    AnnounceHire(inCharacter, *file, *hire.hired);
}

// Each service is optional and skipped when absent. The event goes out last and names the hired
// character by id; its source is null when no figure was involved, so listeners must not rely on
// it.
void Town::AnnounceHire(Character* inCharacter, const SaveFile& inFile, const PlayerCharacterData& inHired) {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX(HireSoundOf(inHired), 1.f);
    if (inFile.StoryIsAt(StorySegment::FIRST_EQUIPMENT) && services.uiSystem)
        services.uiSystem->RequestOkDialogWithLocaleId("DIALOG_AUTO_EQUIP");
    if (services.globalEventQueue)
        services.globalEventQueue->BroadcastEvent(GlobalEvent::CHAR_HIRED,
                                                  inCharacter ? &inCharacter->gameObject : nullptr, {inHired.id()});
}

}  // namespace brim
