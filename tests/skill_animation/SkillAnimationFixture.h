#pragma once
// A battle line on the view stage for the skill animations: adventurers and creatures standing where a
// battle puts them, facing each other, with shadows, drawing orders and their worn equipment, and the
// table of animations registered as the game registers it. It counts completions, writes down the
// sounds asked for and the backdrop flashes, tallies the effects handed out, and takes snapshots of how
// each character stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "engine/render/SpriteRenderer.h"
#include "model/items/Item.h"
#include "presentation/RenderOrder.h"
#include "presentation/characters/CharacterFixture.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/ItemSprite.h"
#include "presentation/observer/SkillAnimationTable.h"
#include "skill_animation/SkillAnimationStage.h"
#include "skill_animation/SkillAnimations.h"
#include "skill_animation/SkillAnimator.h"
#include "ui/IScreenShaker.h"
#include "ui/screens/TransitionController.h"

namespace brim::test {

// How a character stands: everything a skill's animation may touch and must give back.
struct Stance {
    glm::vec3 position{0.f};
    float rotation = 0.f;
    int direction = 0;
    int order = 0;
    bool shadowShown = false;
    std::vector<const void*> handSprites;
    std::vector<glm::vec3> handPlaces;
    std::vector<bool> equipmentShown;
    glm::vec3 scale{1.f};
    bool shown = true;
    friend bool operator==(const Stance&, const Stance&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Stance& inStance) {
    return os << "at (" << inStance.position.x << ", " << inStance.position.y << ", " << inStance.position.z
              << ") turned " << inStance.rotation << " facing " << inStance.direction << " order " << inStance.order
              << " shadow " << inStance.shadowShown << " hands " << inStance.handSprites.size() << "/"
              << inStance.equipmentShown.size() << " scale (" << inStance.scale.x << ", " << inStance.scale.y << ") "
              << (inStance.shown ? "shown" : "hidden");
}

// Counts the camera's shakes and their cancellations.
class CountingShaker : public IScreenShaker {
public:
    int shakes = 0;
    int cancels = 0;
    void ShakeScreen(float, float, float) override { ++shakes; }
    void CancelScreenShake() override { ++cancels; }
};

// Every global event with its parameters.
class Announcements : public IGlobalEventListener {
public:
    std::vector<std::pair<std::string, std::vector<std::string>>> heard;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        heard.emplace_back(std::string(inEvent), std::vector<std::string>(inParams.begin(), inParams.end()));
    }
};

class SkillAnimationFixture : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        if (IsSkipped()) return;
        // Pooled characters outlive the scene they stand in; so do these.
        stage->DontDestroyOnLoad();
        SkillAnimationTable::Clear();
        RegisterSkillAnimations();
        SkillAnimator::soundLog = &sounds;
        SkillAnimator::critFlash = [this](VisualAdventureObserver*, Color inColor) { flashes.push_back(inColor); };
        events.AddListener(eventLog);
        file = &StartFile();
    }
    void TearDown() override {
        SkillAnimator::soundLog = nullptr;
        SkillAnimator::critFlash = nullptr;
        GameContext::SetGameAnimationSpeed(1.f);
        SkillAnimationTable::Clear();
    }

    // An adventurer of the party (or, with inForEnemy, an arena opponent) holding the weapons; the party's
    // weapons are in the file's inventory, an opponent's only on him.
    Character& Adventurer(std::string_view inClass, const std::vector<std::string>& inWeapons, glm::vec2 inAt,
                          bool inForEnemy) {
        auto member = Hire(inClass);
        if (inForEnemy) member->SetCurFaction(Faction::ENEMY);
        const char* slots[] = {"WEAPON_1", "WEAPON_2"};
        for (std::size_t i = 0; i < inWeapons.size() && i < 2; ++i) {
            member->EquipSlot(slots[i], inWeapons[i]);
            if (!inForEnemy) file->AddItem(inWeapons[i], 1);
        }
        keep.push_back(member);
        return Stand(*member, inAt, inForEnemy ? -1 : 1);
    }
    Character& Creature(std::string_view inId, glm::vec2 inAt, CharacterFlags inFlags = CharacterFlags::NONE) {
        auto enemy = Enemy(inId);
        enemy->SetFlags(inFlags);
        keep.push_back(enemy);
        return Stand(*enemy, inAt, -1);
    }
    // Party members standing on the left, one behind the other, for a caster on the right.
    std::vector<Character*> Party(int inCount) {
        std::vector<Character*> party;
        for (int i = 0; i < inCount; ++i)
            party.push_back(&Adventurer("nurse", {}, {-0.8f - 0.7f * static_cast<float>(i), -0.5f}, false));
        return party;
    }
    Character& Stand(CharacterData& ioData, glm::vec2 inAt, int inDirection) {
        ioData.spawnPosition = {inAt.x, inAt.y};
        ioData.direction = inDirection;
        Character& character = Request(ioData);
        character.transform.SetLocalPosition(glm::vec3(inAt, 0.f));
        character.SyncDirection();
        character.RecordOrigin();
        character.SetOrderInLayer(2500 - static_cast<int>(inAt.y * 100.f) + static_cast<int>(line.size()));
        character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        character.PlayAnim(CharacterAnimation::IDLE);
        line.push_back(&character);
        return character;
    }

    SkillAnimator& Animation(std::string_view inSkillId) {
        auto* animation = dynamic_cast<SkillAnimator*>(SkillAnimationTable::Find(inSkillId));
        if (!animation) throw std::logic_error("no animation for " + std::string(inSkillId));
        return *animation;
    }
    // Starts one use and counts its completions.
    SkillAnimator& Play(std::string_view inSkillId, Character& inSource, const std::vector<Character*>& inTargets) {
        SkillAnimator& animation = Animation(inSkillId);
        completion = animation.EAnimationComplete.Connect([this] { ++completions; });
        animation.Play(inSource, inTargets, nullptr);
        return animation;
    }
    // Forgets the last use: its completions, sounds and tally.
    void Reset() {
        completions = 0;
        sounds.clear();
        tally.clear();
        seen.clear();
    }
    // Starts a use afresh and steps to the frame its main step begins on.
    void PlayToMainStep(std::string_view inSkill, Character& inSource, const std::vector<Character*>& inTargets) {
        Reset();
        Play(inSkill, inSource, inTargets);
        while (SkillAnimator::StepIndex() < 4 && completions == 0) Step();
    }
    // Steps, tallying, until the use completes; the frames it took (900 at the most).
    int FramesToComplete() {
        int frames = 0;
        while (completions == 0 && frames < 900) {
            StepAndTally(1);
            ++frames;
        }
        return frames;
    }
    // Steps until the use reports completion; false when it did not within inSeconds.
    bool RunToCompletion(float inSeconds = 12.f) {
        for (int frame = 0; frame < static_cast<int>(inSeconds * 60.f) && completions == 0; ++frame) Step();
        return completions > 0;
    }

    // The black and white covers over the whole screen, as the shell puts them up, for the skills that
    // flash or darken the screen.
    TransitionController& InstallTransitionCovers() {
        GameObject& overlay = world().Create("Transition");
        overlay.DontDestroyOnLoad();
        TransitionController& covers =
            TransitionController::Create(overlay, bundles.Get("core", "tex_black"), bundles.Get("core", "tex_white"));
        covers.Init();
        services.transitionController = &covers;
        return covers;
    }

    static bool SameColor(Color a, Color b, bool inAlphaToo = false) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
               (!inAlphaToo || std::abs(a.a - b.a) < 1e-3f);
    }

    Stance StanceOf(Character& inCharacter) const {
        Stance stance;
        stance.position = inCharacter.transform.LocalPosition();
        stance.rotation = inCharacter.transform.LocalRotation();
        stance.direction = inCharacter.direction;
        stance.scale = inCharacter.transform.LocalScale();
        stance.shown = inCharacter.gameObject.ActiveInHierarchy();
        stance.order = inCharacter.GetOrderInLayer();
        stance.shadowShown = inCharacter.HasShadow() && inCharacter.GetShadow()->rendrShadow->Enabled();
        if (CustomHumanSprite* human = inCharacter.GetHumanSprite()) {
            // Poses move the hands; compare them in one pose.
            inCharacter.SetPose(CharacterPose::IDLE_1);
            for (const SpriteRenderer* hand :
                 {human->sprHandLeft, human->sprHandRight, human->sprHandLeftHeldObject, human->sprHandRightHeldObject})
                stance.handSprites.push_back(hand->GetSprite().get());
            stance.handPlaces = {human->handLeftContainer->transform.LocalPosition(),
                                 human->handRightContainer->transform.LocalPosition()};
            for (const ItemSprite* each : human->equipmentSprites)
                stance.equipmentShown.push_back(each->spriteRenderer->Enabled());
        }
        return stance;
    }
    std::vector<Stance> Stances() const {
        std::vector<Stance> all;
        for (Character* each : line) all.push_back(StanceOf(*each));
        return all;
    }

    // The objects standing in the scene by name, besides the stage that the scene's uses play on: the
    // props a use makes live here.
    std::map<std::string, int> SceneObjects() {
        std::map<std::string, int> standing;
        for (const GameObject* root : world().ActiveScene().Roots())
            if (root->ActiveInHierarchy() && !root->IsDestroying() && !root->GetComponent<SkillAnimationStage>())
                ++standing[root->Name()];
        return standing;
    }

    // The effects on screen now, by id; texts count as "text".
    std::map<std::string, int> EffectsShown() const {
        std::map<std::string, int> shown;
        for (const auto list : {fx->spriteFXPool.GetPool(), fx->spriteFXPool.GetOverflow()})
            for (const auto& each : list)
                if (each->IsActiveInPool()) ++shown[each->id];
        for (const auto list : {fx->textFXPool.GetPool(), fx->textFXPool.GetOverflow()})
            for (const auto& each : list)
                if (each->IsActiveInPool()) ++shown["text"];
        return shown;
    }
    std::vector<const SpriteFX*> EffectsOf(std::string_view inId) const {
        std::vector<const SpriteFX*> found;
        for (const auto list : {fx->spriteFXPool.GetPool(), fx->spriteFXPool.GetOverflow()})
            for (const auto& each : list)
                if (each->IsActiveInPool() && each->id == inId) found.push_back(each.get());
        return found;
    }
    // Steps inFrames frames, counting every effect that shows meanwhile (each hand-out once).
    void StepAndTally(int inFrames) {
        for (int frame = 0; frame < inFrames; ++frame) {
            Tally();
            Step();
        }
        Tally();
    }
    void Tally() {
        for (const auto list : {fx->spriteFXPool.GetPool(), fx->spriteFXPool.GetOverflow()})
            for (const auto& each : list)
                if (each->IsActiveInPool() && seen.insert({each.get(), each->gameObject.Generation()}).second)
                    ++tally[each->id];
    }
    int Count(std::string_view inSound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), inSound));
    }

    SaveFile* file = nullptr;
    std::vector<std::shared_ptr<CharacterData>> keep;
    std::vector<Character*> line;
    std::vector<std::string> sounds;
    std::vector<Color> flashes;
    Announcements eventLog;
    std::set<std::pair<const void*, std::uint32_t>> seen;
    std::map<std::string, int> tally;
    int completions = 0;
    ScopedConnection completion;
};

}  // namespace brim::test
