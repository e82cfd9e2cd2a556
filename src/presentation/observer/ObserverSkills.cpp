// A skill on screen: its animation, then every result as numbers, words and effects, the statuses it
// applied, and the per-turn regeneration, status damage and status expiry.

#include "adventure/adventure/Adventure.h"
#include "adventure/battle/SkillCommand.h"
#include "adventure/battle/SkillResult.h"
#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/util/NumberFormat.h"
#include "engine/assets/BundleManager.h"
#include "model/characters/ClassTraits.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/SkillAnimationTable.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kYellow = ToColor(GameContext::COLOR_YELLOW);
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
constexpr float kHitGritScale = 0.6f;  // of the particle art, stepped to whole screen pixels where drawn

// The sign is dropped, so -45 and 45 give the same text; callers tell damage from healing by
// colour.
std::string BigText(std::int64_t inValue) {
    return FormatBigInt(BigInteger(inValue < 0 ? -inValue : inValue), ObserverServices::DecimalSeparator(), true, 1);
}

}  // namespace

// ---- Use

void VisualAdventureObserver::OnSkillUsed(Adventure& inAdventure, const SkillCommand& inCommand) {
    // Every path out of here must end in ResumeAdventure, at once when there is no animation or
    // later from OnSkillAnimationComplete; otherwise the held adventure would stay held.
    Hold();
    if (characterMarker) characterMarker->Hide();
    if (IAdventureHud* hud = Hud()) hud->HideSkills();
    // Kept for ContinueResolvingSkill, which reads the skill's traits when the results arrive. It
    // may be null.
    lastSkillObserved = inCommand.skill;
    Character& source = FindCharacterForData(*inCommand.source);
    std::vector<Character*> targets;
    for (CharacterData* each : inCommand.targets) targets.push_back(&FindCharacterForData(*each));
    source.SyncDirection();
    source.SyncStatContainerData();
    // Done after the sync above, so that a party cook's MP display ends up holding the number of
    // ingredients left.
    if (HasClassTrait(*inCommand.source, ClassTrait::COOKS_FOR_PARTY) && source.statContainer)
        source.statContainer->UpdateMPStatWithNumIngredientsAvailable(inAdventure.GetNumChefIngredientsAvailable());

    SkillAnimation* animation = inCommand.skill ? SkillAnimationTable::Find(inCommand.skill->id) : nullptr;
    if (!animation) {
        // A skill whose animation is not drawn yet is over at once.
        ResumeAdventure();
        return;
    }
    // The running animation and its completion handler are set before ProcessAnimations, because
    // an animation may finish inside that call. The handler then clears runningAnimation, which is
    // why the cutscene line below tests it again.
    runningAnimation = animation;
    animationComplete = animation->EAnimationComplete.Connect([this] { OnSkillAnimationComplete(); });
    animation->ProcessAnimations(source, targets, *this);
    if (runningAnimation && inAdventure.isInteractiveCutscene) runningAnimation->BehaveAsIntroCutsceneVersion();
}

void VisualAdventureObserver::OnSkillAnimationComplete() {
    // Each use connects anew, so the old connection is dropped here; otherwise a later run of the
    // same animation would resume the adventure more than once.
    animationComplete.Disconnect();
    runningAnimation = nullptr;
    ResumeAdventure();
}

// ---- Results

void VisualAdventureObserver::OnSkillResolved(Adventure&, const std::vector<SkillResult*>& inResults) {
    // Holds the adventure until SyncStatContainersAfterSkillResolution releases it, by way of
    // ContinueResolvingSkill. Only the pointers are copied, so the results themselves must outlive
    // the half second that a spin can add.
    Hold();
    curSkillResults = inResults;
    bool anySpun = false;
    for (SkillResult* each : curSkillResults)
        if (!each->wasEvaded && each->turnedTargetAround) {
            FindCharacterForData(*each->target).SpinSprite(0.4f);
            anySpun = true;
        }
    if (anySpun) {
        ObserverServices::PlaySFX("throw");
        // One wait covers all the spinning targets, however many there are, and gives the 0.4
        // second spin time to end before numbers appear.
        After(0.5f, [this] { ContinueResolvingSkill(); });
    } else {
        ContinueResolvingSkill();
    }
}

void VisualAdventureObserver::ContinueResolvingSkill() {
    // These notices belong to the skill as a whole, so they are shown once and not per target. A
    // skill that serves a meal never reaches the fish check, even when no meal is current.
    if (lastSkillObserved) {
        if (lastSkillObserved->Has(SkillTrait::SERVES_MEAL)) {
            if (const MealData* meal = GetCurrentMeal())
                ObserverServices::ShowMidscreenNotification(meal->GetDescription());
        } else if (lastSkillObserved->Has(SkillTrait::CATCHES_FISH) && adventure && !adventure->CurFishId().empty()) {
            // The catch is shared out at once; the player is told what it gave.
            ObserverServices::ShowMidscreenNotification(FishData::GetFish(adventure->CurFishId()).GetDescription());
        }
    }
    for (SkillResult* each : curSkillResults) ShowResult(*each);
    // Cleared as soon as they are shown, so no pointers to spent results remain during the delay
    // that follows.
    curSkillResults.clear();
    After(processingDelay, [this] { SyncStatContainersAfterSkillResolution(); });
}

void VisualAdventureObserver::ShakeLikeAHit(Character& inTarget) {
    // A target in the ground does not shake. One without data cannot be asked and shakes as usual.
    if (inTarget.data && inTarget.data->FlagIsSet(CharacterFlags::IN_GROUND)) return;
    inTarget.SetShake(0.02f, 0.1f, 0.03f, ShakeType::X_AXIS);
}

// Turns one result into numbers, words, sounds and effects. Whatever needs the effects factory is
// skipped when there is none, while sounds and notifications still go out. Statuses are only
// queued here and appear later, once the stat displays have been synced.
void VisualAdventureObserver::ShowResult(const SkillResult& inResult) {
    if (!inResult.skill || !inResult.target || inResult.skill->Has(SkillTrait::DEFENDS)) return;
    Character& target = FindCharacterForData(*inResult.target);
    ScreenFXFactory* fx = ObserverServices::Fx();
    // An evaded result shows the miss and nothing more: the return skips damage, crits, statuses
    // and even the notice of a failed theft.
    if (inResult.wasEvaded) {
        ObserverServices::PlaySFX("throw");
        AddBattleTextToTarget(target, ObserverServices::Text("MISS"), kYellow);
        target.PlayAnim(CharacterAnimation::EVADE);
        return;
    }
    const std::int64_t hp = inResult.statChanges.Get("hp");
    const std::string amount = BigText(hp);
    // Positive hp is healing; zero and below take the damage path. A blow that came to 0 still
    // shows its number if the skill meant to hurt, whereas a friendly buff with hp 0 shows no
    // number and no shake.
    if (hp < 1) {
        if (inResult.skillAttemptedToInflictDamage) AddAnimatedNumberToTarget(target, amount, kWhite);
        if (inResult.indicatesReflectDamage)
            AddAnimatedNumberToTarget(target, amount, ToColor(GameContext::COLOR_RARE));
        if (fx && inResult.targetReflectedDamage) {
            SpriteFX& mark = fx->RequestSpriteFX("custom_sprite");
            mark.SetSprite(ViewServices::Bundles().Get("core", "fx_reflect_indicator"));
            mark.SetTint(ToColor(GameContext::COLOR_RARE)).CenterOnCharacter(target.GetCenterPosition());
            mark.SetOrderInLayer(RenderOrder::FX_FRONT);
            mark.SetFade(1.5f).SetConstantScaling(1.f);
        }
        // Ore that was struck without any "ore_bust" change answers with a clink, so the player
        // sees that the blow did not break it.
        if (fx && inResult.target->isOre() && inResult.statChanges.Get("ore_bust") == 0) {
            ObserverServices::PlaySFX("clink");
            SpriteFX& clink = fx->RequestSpriteFX("clink_1");
            clink.SetTint(ToColor(GameContext::COLOR_LIGHT_BLUE)).CenterOnCharacter(target.GetCenterPosition());
            clink.SetOrderInLayer(RenderOrder::FX_FRONT);
        }
        if (!inResult.skill->isFriendly) {
            ShakeLikeAHit(target);
            // The ten specks for each target are decoration only, which is why low power mode
            // leaves them out while the shake and number stay.
            if (fx && !lowPowerMode) {
                Random& dice = ViewServices::Dice();
                const glm::vec2 from = target.GetBasePosition();
                for (int i = 0; i < 10; ++i) {
                    // Grit kicked up from the target's feet: specks, not pellets.
                    SpriteFX& bit = fx->RequestSpriteFX("particle");
                    bit.SetPosition(from).SetTint(kBlack).SetScale(
                        Utils::WholePixelScale(kHitGritScale, GameContext::canvasScaleFactor, true));
                    bit.SetVelocity(dice.Range(-1.f, 1.f), dice.Range(3.f, 5.f)).SetGravity(18.f).SetTimeout(1.f);
                    bit.SetOrderInLayer(target.GetOrderInLayer() + 1);
                    bit.AddBounceBelowOrigin(0.f).SetBounceLimit(4).SetFade(0.9f);
                }
            }
        }
    } else {
        AddAnimatedNumberToTarget(target, amount, kGreen);
        ObserverServices::PlaySFX("heal_2");
    }
    // From here on the words apply to damage and healing alike, and one result may show several of
    // them, for example both a back attack and a crit.
    if (inResult.wasBackAttack)
        AddBattleTextToTarget(target, ObserverServices::Text("BACK_ATTACK"), ToColor(HexToColor("93e0ff")));
    if (inResult.resistedAllNegativeStatuses || inResult.failedATransmute)
        AddBattleTextToTarget(target, ObserverServices::Text("RESIST"), kYellow);
    if (inResult.autocritsGiven > 0)
        AddBattleTextToTarget(target, ObserverServices::Text("MAX_CRIT"), ToColor(GameContext::COLOR_LIGHT_BLUE));
    if (inResult.wasCrit) {
        AddBattleTextToTarget(target, ObserverServices::Text("CRIT"), ToColor(HexToColor("ff0000")));
        // The source is tested first, so a crit by "dark_lord" flashes purple even when it was a
        // double crit. For others a double crit flashes red and a plain one white.
        if (inResult.source && inResult.source->id() == "dark_lord")
            CritFlash(ToColor(GameContext::COLOR_PURPLE));
        else
            CritFlash(inResult.wasDoubleCrit ? Color{1.f, 0.f, 0.f, 1.f} : kWhite);
    }
    // Missing loot and an empty bundle both count as a failed theft, so the loot's text is asked
    // for only when there is something to name.
    if (inResult.WasStealAttempt()) {
        if (inResult.stolenLoot && !inResult.stolenLoot->isEmpty())
            ObserverServices::ShowMidscreenNotification(
                ObserverServices::Text("STOLE_X", {inResult.stolenLoot->ToString()}));
        else
            ObserverServices::ShowMidscreenNotification(ObserverServices::Text("STOLE_NOTHING"));
    }
    if (fx) {
        // Shared look of the marks below: centred on the target, flickering, drifting slowly
        // upwards and gone after 0.8 seconds.
        auto mark = [&](const std::shared_ptr<const Sprite>& inSprite) {
            SpriteFX& fxMark = fx->RequestSpriteFX("custom_sprite");
            fxMark.SetSprite(inSprite);
            fxMark.CenterOnCharacter(target.GetCenterPosition()).SetFlicker(1.f, 0.3f, 1.f / 30.f);
            fxMark.SetTimeout(0.8f).SetVelocity(0.f, 0.25f);
        };
        if (inResult.wasHuntressCapture) {
            mark(sprHuntressCapture);
            // The ball flies from the target to the captor, so without a source there is nowhere
            // to send it and only the mark is shown.
            if (inResult.source) {
                SpriteFX& ball = fx->RequestSpriteFX("dark_ball");
                ball.SetPosition(target.GetProjectileSpawnPosition());
                const glm::vec2 to = FindCharacterForData(*inResult.source).GetCenterPosition();
                ball.SetActiveTween(
                    ball.Tween().Jump(ball.gameObject, glm::vec3(to, 0.f), -0.5f, 1, 1.f).Ease(Ease::IN_EXPO));
                // The ball has no timeout of its own; the end of the tween is what removes it.
                ball.RemoveAfterTweenCompletes();
            }
        }
        if (inResult.invokedDarkSavior) mark(sprDarkSaviorInvoked);
        if (inResult.hitWithReaper) mark(sprReapSkull);
    }
    if (inResult.transmutesTarget && inResult.transmuteResult) {
        Character& changed = ChangeCharacterInto(*inResult.target, *inResult.transmuteResult);
        ObserverServices::PlaySFX("backdraft");
        // The dust is centred on the character that ChangeCharacterInto returned, as that is the
        // one now on screen.
        if (fx) fx->RequestSpriteFX("dust_poof").SetScale(1.5f).CenterOnCharacter(changed.GetCenterPosition());
    }
    Character* statusTarget = &target;
    for (const StatusEffect& each : inResult.statusEffects) {
        // The type is copied out because the queued call runs after this loop and possibly after
        // the result is gone. The call also holds a pointer to the character, which must still
        // exist when the queue is run.
        const StatusEffectType type = each.type();
        newStatusInflictionDisplayCalls.push_back(
            [this, statusTarget, type] { ShowStatusEffectAppliedToCharacter(*statusTarget, type); });
    }
    if (fx && !inResult.itemIdEarnedOnHit.empty()) {
        SpriteFX& item = fx->RequestSpriteFX("custom_sprite");
        item.SetSprite(ObserverServices::ItemBaseSprite(inResult.itemIdEarnedOnHit));
        item.SetPosition(target.GetBasePosition()).SetVelocity(0.f, 7.f).SetGravity(36.f);
        // Five orders above the target, so the item is also drawn over the grit, which sits only
        // one above.
        item.SetOrderInLayer(target.GetOrderInLayer() + 5);
        item.AddBounceBelowOrigin(0.f).SetBounceLimit(0);
        item.MoveToGoldBagAfterBounces().AddSparkleTrail(0.03f);
    }
    if (fx && inResult.levelsRandomRelic && !inResult.leveledRelicId.empty()) {
        SpriteFX& relic = fx->RequestSpriteFX("custom_sprite");
        // The atlas key is the prefix plus the relic's id, so an id of "cup" looks for
        // "relic_cup". The picture appears at a fixed spot on the scene and not at the target,
        // since the relic is not the target's.
        relic.SetSprite(ViewServices::Bundles().Get("relics", "relic_" + inResult.leveledRelicId));
        relic.SetPosition({0.f, 1.f}).SetFade(1.f);
    }
}

void VisualAdventureObserver::SyncStatContainersAfterSkillResolution() {
    // The stat displays are synced before the queued statuses are shown, because those calls read
    // icon positions from the stat containers.
    SyncAllStatContainers();
    if (!newStatusInflictionDisplayCalls.empty()) {
        // The queue is moved to a local first, so a call that queues another status cannot disturb
        // the loop; such an entry would wait for the next resolution. The clear is needed because
        // a moved-from container is not guaranteed to be empty.
        auto calls = std::move(newStatusInflictionDisplayCalls);
        newStatusInflictionDisplayCalls.clear();
        for (auto& call : calls) call();
        // New statuses need reading time, so the base wait is 1 second. Without any it is 0.3, or
        // 0.01 when enemy death animations are turned off. TimeMod adjusts each of these.
        ResumeAdventureAfterSeconds(TimeMod(1.f));
    } else {
        ResumeAdventureAfterSeconds(TimeMod(removeEnemyDeathAnimations ? 0.01f : 0.3f));
    }
}

void VisualAdventureObserver::SyncAllStatContainers() {
    // The dead are passed over, so their stat displays and exhaustion indicators stay as they last
    // were.
    for (Character* each : allCharacters)
        if (each->data && !each->data->dead()) {
            each->SyncStatContainerData();
            each->SyncExhaustionIndicator();
        }
}

// ---- Texts, numbers and flashes

void VisualAdventureObserver::AddBattleTextToTarget(Character& inTarget, const std::string& inText, Color inColor) {
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (!fx) return;
    TextFX& text = fx->RequestTextFX(inText);
    // Words start 0.35 above the centre where numbers start, and at 60 percent of their size, so
    // the two are easier to tell apart when both appear.
    text.SetPosition(inTarget.GetCenterPosition() + glm::vec2(0.f, 0.35f)).SetOrderInLayer(RenderOrder::FX_FRONT);
    text.SetColor(inColor).AddShadow().SetSize(battleTextSize * 0.6f);
    text.SetPremadeTextTween1(0.f);
}

void VisualAdventureObserver::AddAnimatedNumberToTarget(Character& inTarget, const std::string& inText, Color inColor) {
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (!fx) return;
    TextFX& text = fx->RequestTextFX(inText);
    text.SetPosition(inTarget.GetCenterPosition()).SetVelocity(0.f, 3.f).SetGravity(18.f).SetTimeout(1.f);
    text.AddBounceBelowOrigin(-0.1f).SetBounceLimit(0);
    text.SetOrderInLayer(RenderOrder::FX_FRONT);
    text.AddOutline().SetSize(battleTextSize).SetColor(inColor);
}

void VisualAdventureObserver::ShowStatusEffectAppliedToCharacter(Character& inTarget, StatusEffectType inType) {
    // The enum's own name serves as the text id, so a new status type needs a locale entry under
    // exactly that name.
    AddBattleTextToTarget(inTarget, ObserverServices::Text(EnumName(inType)),
                          ToColor(StatusEffect::GetStatusEffectTextColor(inType)));
    inTarget.ApplyStatusEffectVisual(inType);
    if (StatusEffect::StatusEffectTypeIsNegative(inType)) {
        ShakeLikeAHit(inTarget);
        ObserverServices::PlaySFX("status_negative");
    } else {
        ObserverServices::PlaySFX("status_positive");
    }
    ScreenFXFactory* fx = ObserverServices::Fx();
    // Without a stat container there is no icon position to start from, so only the flying icon is
    // dropped; the word, visual and sound have already been given.
    if (!fx || !inTarget.statContainer) return;
    const SpriteRef icon = StatusEffect::GetStatusEffectSprite(inType);
    SpriteFX& fly = fx->RequestSpriteFX("custom_sprite");
    fly.SetSprite(ViewServices::Bundles().Get(std::string(icon.atlas), icon.name));
    fly.SetPosition(glm::vec2(inTarget.statContainer->GetPositionOfStatusIcon(inType))).SetScale(2.f);
    fly.SetConstantScaling(-2.f).SetFade(2.f);
}

void VisualAdventureObserver::CritFlash(Color inColor) {
    // The sound belongs to the flash, so callers must not play it too. The background must already
    // be set, as it is used without a check.
    ObserverServices::PlaySFX("crit");
    background->Flash(inColor);
}

void VisualAdventureObserver::FlashBackground() { background->Flash(Color{0.f, 0.f, 0.f, 0.f}); }

// ---- Per-turn procs

void VisualAdventureObserver::OnRegenProc(Adventure&, CharacterData& inData, std::int64_t inHpRegen,
                                          std::int64_t inMpRegen) {
    // Those who died earlier in the turn show no regeneration. For the living, a zero amount shows
    // no text, but the stat display is synced in either case.
    if (inData.dead()) return;
    Character& character = FindCharacterForData(inData);
    if (inHpRegen != 0)
        AddBattleTextToTarget(character, "+" + std::to_string(inHpRegen) + " " + ObserverServices::Text("STAT_HP"),
                              kGreen);
    if (inMpRegen != 0)
        AddBattleTextToTarget(character, "+" + std::to_string(inMpRegen) + " " + ObserverServices::Text("STAT_MP"),
                              kGreen);
    character.SyncStatContainerData();
}

void VisualAdventureObserver::OnStatusProc(Adventure&, CharacterData& inData, StatusEffect& inEffect) {
    if (inData.dead()) return;
    // Only the number is shown here, without its sign and in the effect's own colour. The stat
    // display is brought up to date in OnFinishCharacterProcs, so several effects on one character
    // share a single sync.
    const std::int64_t damage = inEffect.GetProcDamage(inData);
    if (damage != 0)
        AddAnimatedNumberToTarget(FindCharacterForData(inData), BigText(damage), ToColor(inEffect.textColor()));
}

void VisualAdventureObserver::OnFinishCharacterProcs(Adventure&, CharacterData& inData) {
    FindCharacterForData(inData).SyncStatContainerData();
}

void VisualAdventureObserver::OnStatusExpired(Adventure&, CharacterData& inData, StatusEffect& inEffect) {
    // There is no test for death here, unlike the procs above, so an expired status also loses its
    // visual on a fallen character.
    Character& character = FindCharacterForData(inData);
    character.RemoveStatusEffectVisual(inEffect.type());
    character.SyncStatContainerData();
}

}  // namespace brim
