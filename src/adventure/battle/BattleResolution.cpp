// The battle's resolution of a command into results, and the collection and looting of the dead.

#include <algorithm>
#include <cmath>

#include "adventure/battle/BattleHost.h"
#include "adventure/battle/BattleManager.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/battle/CharacterTeam.h"
#include "adventure/skills/CurrentMeal.h"
#include "adventure/skills/Skill.h"
#include "base/Saturating.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/meals/MealData.h"

namespace brim {

namespace {

const PlayerCharacterData* AsAdventurer(const CharacterData* inCharacter) {
    return dynamic_cast<const PlayerCharacterData*>(inCharacter);
}

const EnemyCharacterData* AsEnemy(const CharacterData* inCharacter) {
    return dynamic_cast<const EnemyCharacterData*>(inCharacter);
}

bool Wears(const CharacterData* inCharacter, std::string_view inItemId) {
    const PlayerCharacterData* adventurer = AsAdventurer(inCharacter);
    return adventurer && adventurer->ItemOrVariantIsEquipped(inItemId);
}

bool CurrentMealIs(std::string_view inId) {
    const MealData* meal = GetCurrentMeal();
    return meal && meal->id() == inId;
}

std::int64_t Whole(float inValue) { return SaturatingCast<std::int64_t>(inValue); }

}  // namespace

void BattleManager::ResolveActiveSkillCommand() {
    _currentSkillResults.clear();
    if (!_activeSkillCommand) return;  // an empty turn has no command
    sums = {};
    SkillCommand& command = *_activeSkillCommand;
    CharacterData& source = *command.source;
    Skill& skill = *command.skill;

    if (skill.Is("DEFEND")) {
        source.isDefending = true;
        SkillResult& result = resultPool.GetNext();
        result.Init(skill, source, command.FirstTarget() ? *command.FirstTarget() : source);
        _currentSkillResults.push_back(&result);
    } else {
        if (!skill.Is("SURRENDER")) ResolveTargets(source, skill);
        if (!source.HasSkill("PARTY_PROTECTION")) {
            if (sums.reflect > 0.f) AppendReflectedDamage(source, source, sums.reflect);
            if (sums.revenge > 0.f) {
                for (const auto& member : TeamOf(source).members)
                    if (member.get() != &source && !member->dead())
                        AppendReflectedDamage(*member, *member, sums.revenge);
            }
        }
    }
    // A defence counts among the party's physical attacks like any other command.
    if (host.trip.isReportingDungeonStats) ReportCommandStats(source, skill);
    ESkillResolved.Emit(_currentSkillResults);
}

void BattleManager::ResolveTargets(CharacterData& inSource, Skill& inSkill) {
    BattleTripState& trip = host.trip;
    const std::vector<CharacterData*> targets = _activeSkillCommand->targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        CharacterData& t = *targets[i];
        SkillResult& r = inSkill.GenerateResultToTarget(resultPool, inSource, t, i == 0);
        const std::int64_t h = r.statChanges.Get("hp");
        if (h < 0) r.skillAttemptedToInflictDamage = true;
        float x = static_cast<float>(h);
        Skill& k = *r.skill;

        if (inSource.id() == "huntress" && inSource.curFaction() == Faction::PLAYER &&
            t.species() == Species::CREATURE && !trip.isBossRush) {
            if (const EnemyCharacterData* enemy = AsEnemy(&t))
                x -= static_cast<float>(std::min<std::int64_t>(host.GetHuntressCaptureBonus(enemy->storageId), 1000));
        }
        if (t.HasStatusEffect(StatusEffectType::MARKED) && r.skillAttemptedToInflictDamage) x *= 1.5f;
        if (t.HasStatusEffect(StatusEffectType::STONE) && k.Is("PICKAXE")) {
            trip.achievedMinerSpecial = true;
            x *= 4.f;
        }
        if (k.canBackAttack && !t.isOre() && BackIsTurnedTo(t, inSource) &&
            !t.IsImmuneToBackAttackBonus(host.FileView())) {
            r.wasBackAttack = true;
            x *= 1.5f;
            ++sums.backAttacks;
            if (t.HasStatusEffect(StatusEffectType::MARKED) && t.HasStatusEffect(StatusEffectType::STUNNED) &&
                t.curFaction() == Faction::ENEMY)
                trip.achievedInflictStatuses = true;
        }
        if (k.IsType(SkillType::MAGICAL)) {
            const std::int64_t b = inSource.stats().Get("magic_boost");
            if (b != 0) x *= static_cast<float>(b) / 100.f + 1.f;
            if (k.Is("GROUP_HEAL")) x = std::min(x, static_cast<float>(t.stats().Get("max_hp") / 2));
        } else if (k.IsType(SkillType::PHYSICAL)) {
            const std::int64_t b = inSource.stats().Get("phys_boost");
            if (b != 0) {
                float f = static_cast<float>(b) / 100.f + 1.f;
                if (k.Is("COOK") && CurrentMealIs("MEAL_4")) f = std::min(f, 2.f);
                x *= f;
            }
            if (k.Is("COOK") && CurrentMealIs("MEAL_7"))
                x = std::min(x, static_cast<float>(t.stats().Get("max_hp") / 4));
        }
        if (k.Is("STRIKE") && !t.isOre() && RollPrimaryCritChance(inSource)) {
            x = GetPrimaryCritBonusAppliedToDamage(inSource, x);
            r.wasCrit = true;
        }
        if (r.wasDoubleCrit)
            sums.crits += 2;
        else if (r.wasCrit)
            sums.crits += 1;
        if ((r.wasCrit || r.wasDoubleCrit) && trip.nextCritDamageBoostPercent > 0) {
            x *= static_cast<float>(trip.nextCritDamageBoostPercent) / 100.f + 1.f;
            trip.nextCritDamageBoostPercent = 0;
        }
        const bool isProtected = t.HasSkill("PARTY_PROTECTION") && TeamOf(t).GetNumLivingMembers() > 1;

        bool missed = false;
        bool evaded = false;
        if (!inSkill.isFriendly) {
            double d = static_cast<double>(t.stats().Get("dmg_reduction"));
            if (t.HasStatusEffect(StatusEffectType::STONE) && !k.Is("PICKAXE")) d += 50;
            if (d != 0) {
                // The factor is taken whole before it meets x: a reduction of 60 leaves exactly 0.4.
                const float y = static_cast<float>(static_cast<double>(x) * (1.0 - d / 100.0));
                sums.absorbed += std::fabs(x) - std::fabs(y);
                x = y;
            }
            if (t.isDefending) {
                x *= 0.5f;
                ++sums.defended;
            }
            if (r.skillAttemptedToInflictDamage && std::fabs(x) < 1.f) x = -1.f;
            if (inSource.HasStatusEffect(StatusEffectType::CONFUSION)) missed = PercentageChance(75);
            if (r.source->curFaction() != r.target->curFaction()) {
                const bool rolled = PassesEvasionCheck(t);
                evaded = isProtected || rolled;
                if (evaded) ++sums.evasions;
            }
        }
        if (t.isOre() && r.skillAttemptedToInflictDamage) {
            const std::int64_t bust = inSource.stats().Get("ore_bust") + r.statChanges.Get("ore_bust");
            x = -static_cast<float>(std::max<std::int64_t>(bust, 1));
        }
        bool reaps = false;
        if (!t.isOre() && (k.Is("STRIKE") || k.Is("DUAL_STRIKE"))) {
            const PlayerCharacterData* adventurer = AsAdventurer(r.source);
            const EnemyCharacterData* enemy = AsEnemy(&t);
            if (adventurer && adventurer->NumItemOrVariantEquipped(ItemId::REAPER) >= 1 &&
                !(enemy && enemy->rank == EnemyRank::DBOS)) {
                r.hitWithReaper = true;
                reaps = true;
                x = -static_cast<float>(t.stats().Get("max_hp")) * 1.1f;
            }
        }
        if (k.Is("REAP") && !isProtected) t.stats().Set("hp", 1);

        const std::int64_t hpBefore = t.curHp();
        r.statChanges.Set("hp", Whole(x));
        if (missed || evaded) {
            r.SetAsEvaded();
        } else {
            if (reaps) r.source->stats().Set("hp", 1);
            r.ResolveEffects(host);
            if (i == 0) r.ResolveTeamEffects(host);

            const std::int64_t g = t.stats().Get("dmg_reflection");
            if (g > 0 && x < 0.f) {
                float v = std::fabs(x * static_cast<float>(g) / 100.f);
                v = std::min(v, static_cast<float>(t.stats().Get("max_hp")));
                float added = 0.f;
                if (t.HasSkill("REVENGE")) {
                    added = 2.f * v;
                    sums.reflect += added;
                    sums.revenge += 2.f * v;
                } else {
                    added = v;
                    sums.reflect += v;
                }
                if (added > 0.f) r.targetReflectedDamage = true;
            }
            if (t.curHp() == 0) {
                if (CharacterData* savior = TeamOf(t).GetMemberWhoCanUseDarkSaviorThatIsnt(&t)) {
                    t.stats().Set("hp", 1);
                    ++savior->darkSaviorUseCount;
                    r.invokedDarkSavior = true;
                } else if (AsAdventurer(&t) && hpBefore > 1 && Wears(&t, ItemId::MYTHIC_ACC_4)) {
                    t.stats().Set("hp", 1);
                }
            }
            sums.damage += x;
            if (r.cleansesTarget) ++sums.cleanses;
            if (r.transmutesTarget) TryTransmute(r, t);
        }
        _currentSkillResults.push_back(&r);
    }
    if (sums.cleanses > 0) RemoveExpiredStatusEffects();
}

void BattleManager::TryTransmute(SkillResult& inResult, CharacterData& inTarget) {
    const EnemyCharacterData* enemy = AsEnemy(&inTarget);
    const bool qualifies = enemy && !inTarget.isOre() && enemy->rank == EnemyRank::NORM && inTarget.id() != "grill";
    std::shared_ptr<CharacterData> ore = qualifies && _curBattleTransmuteCount == 0 ? host.RollOre() : nullptr;
    if (!ore) {
        inResult.transmutesTarget = false;
        inResult.failedATransmute = true;
        return;
    }
    ++_curBattleTransmuteCount;
    ore->UnsetFlags(CharacterFlags::DEATH_OPTIONAL);
    inResult.transmuteResult = ore;
    if (ore->id() == "gold_ore") host.trip.achievedTransmuteToGold = true;
    TeamOf(inTarget).TurnMemberInto(inTarget, ore, host.FileView());
    std::erase(_turnQueue, &inTarget);
    RefreshCharactersInBattleList();
}

void BattleManager::AppendReflectedDamage(CharacterData& inSource, CharacterData& inTarget, float inAmount) {
    SkillResult& result = resultPool.GetNext();
    result.Init(Skill::GetSkill("STRIKE"), inSource, inTarget);
    result.indicatesReflectDamage = true;
    result.statChanges.Set("hp", -Whole(inAmount));
    result.ResolveEffects(host);
    _currentSkillResults.push_back(&result);
}

void BattleManager::ReportCommandStats(CharacterData& inSource, Skill& inSkill) {
    const auto whole = [](float inValue) { return Whole(inValue); };
    if (inSource.curFaction() == Faction::ENEMY && !inSkill.isFriendly) {
        host.AugmentGameStat(GameStat::DAMAGE_RECEIVED, whole(std::fabs(sums.damage)));
        host.AugmentGameStat(GameStat::EVADES, sums.evasions);
        host.AugmentGameStat(GameStat::DEFENDS, sums.defended);
        if (sums.reflect > 0.f) host.AugmentGameStat(GameStat::DAMAGE_REFLECTED, whole(sums.reflect));
        if (sums.absorbed > 0.f) host.AugmentGameStat(GameStat::DAMAGE_ABSORBED, whole(sums.absorbed));
    } else if (inSource.curFaction() == Faction::PLAYER) {
        host.AugmentGameStat(GameStat::TOTAL_MP_SPENT, EffectiveMpCost(inSource, inSkill));
        if (inSkill.IsType(SkillType::PHYSICAL))
            host.AugmentGameStat(GameStat::PHYSICAL_ATTACKS, 1);
        else if (inSkill.IsType(SkillType::MAGICAL))
            host.AugmentGameStat(GameStat::MAGICAL_ATTACKS, 1);
        host.AugmentGameStat(inSkill.isHealing ? GameStat::TOTAL_HEALING : GameStat::DAMAGE_GIVEN,
                             whole(std::fabs(sums.damage)));
        host.AugmentGameStat(GameStat::CRITS, sums.crits);
        host.AugmentGameStat(GameStat::BACK_ATTACKS, sums.backAttacks);
    }
}

void BattleManager::CheckForDeaths() {
    currentDeadCharacters.clear();
    bool vacationLordFell = false;
    for (CharacterData* character : _charactersInBattle) {
        if (character->dead() || character->curHp() > 0) continue;
        if (character->id() == "vacation_lord_large") {
            vacationLordFell = true;
        } else if (character->id() == "darkest_lord_large") {
            QueueTransformation(*character, CharacterData::Get("the_darkest_one").GetCopy());
            if (const EnemyCharacterData* enemy = AsEnemy(character)) host.IncrementEnemyKillCount(enemy->storageId);
        } else {
            character->SetDead(true);
            currentDeadCharacters.push_back(character);
        }
    }
    if (vacationLordFell) {
        for (const auto& member : _enemyTeam->members) {
            if (member->dead()) continue;
            member->SetDead(true);
            currentDeadCharacters.push_back(member.get());
        }
    }
    if (!currentDeadCharacters.empty()) {
        // The party's bonus is made of its living members alone: an enemy's fall leaves it standing.
        for (const CharacterData* fallen : currentDeadCharacters)
            if (_playerTeam->HasMember(*fallen)) _playerTeam->MarkTeamBonusStatsDue();
        ECharactersDied.Emit(currentDeadCharacters);
    }
}

void BattleManager::EarnLootForDeadEnemies() {
    _playerTeam->RefreshTeamBonusStatsIfDue(host.FileView());
    for (CharacterData* character : currentDeadCharacters)
        if (character->curFaction() == Faction::ENEMY) EarnLootForCharacter(*character);
}

void BattleManager::EarnLootForCharacter(CharacterData& inCharacter) {
    const BattleTripState& trip = host.trip;
    const bool reporting = trip.isReportingDungeonStats;
    const bool isJanitor = inCharacter.id() == "janitor";
    if (reporting) {
        host.AugmentGameStat(GameStat::TOTAL_ENEMIES_SLAIN, 1);
        if (isJanitor) {
            host.AugmentGameStat(GameStat::FLOORS_MOPPED, 1);
            const PlayerCharacterData* adventurer = AsAdventurer(&inCharacter);
            if (adventurer && adventurer->isJanitorElite) host.AugmentGameStat(GameStat::JANITOR_ELITES_SLAIN, 1);
        } else if (inCharacter.isOre()) {
            host.AugmentGameStat(GameStat::ORES_MINED, 1);
        }
    }
    std::optional<LootBundle> bundle;
    std::int32_t keys = 0;
    if (!trip.isArena && isJanitor && trip.battleNum > 9999 && trip.curDimension > 10 && OneIn(500)) {
        bundle.emplace();
        bundle->AddLoot(LootType::ITEM, FlipCoin() ? ItemId::JANITOR_BUCKET : ItemId::JANITOR_SIGN,
                        BigInteger(std::int64_t{1}));
    }
    const EnemyCharacterData* enemy = AsEnemy(&inCharacter);
    if (enemy && !isJanitor) {
        if (reporting) {
            if (enemy->rank == EnemyRank::BOSS) host.AugmentGameStat(GameStat::BOSSES_SLAIN, 1);
            if (enemy->rank == EnemyRank::MBOS) host.AugmentGameStat(GameStat::MINIBOSSES_SLAIN, 1);
        }
        if (trip.isArena) return;
        bundle.emplace();
        if (!inCharacter.isOre())
            bundle->AddGold(host.BoostGoldByActiveMultipliers(BigInteger(enemy->goldValue), true));
        if (const std::int64_t e = inCharacter.heldEssence; e > 0) {
            std::int64_t extra = 0;
            const SkillCommand* command = _activeSkillCommand;
            if (command && (command->skill->Is("STRIKE") || command->skill->Is("DUAL_STRIKE"))) {
                if (const PlayerCharacterData* adventurer = AsAdventurer(command->source)) {
                    std::int32_t n = adventurer->NumItemOrVariantEquipped(ItemId::ESSENCE_REAVER);
                    if (command->skill->Is("STRIKE")) n = std::min(n, 1);
                    if (n > 0) extra = SaturatingCast<std::int64_t>(n * 0.15 * static_cast<double>(e));
                }
            }
            if (host.trip.nextEnemyEssenceBoostPercent > 0) {
                extra += SaturatingCast<std::int64_t>(static_cast<float>(host.trip.nextEnemyEssenceBoostPercent) /
                                                      100.f * static_cast<float>(e));
                host.trip.nextEnemyEssenceBoostPercent = 0;
            }
            bundle->AddEssence(host.BoostEssenceByActiveMultipliers(BigInteger(e + extra)));
        }
        const std::int32_t f = _playerTeam->teamItemFindBonus();
        std::int32_t n = enemy->dropRate - (f < 110 ? f / 10 : 10);
        if (n < 1) n = 1;
        if (OneIn(n)) {
            const bool areaRoll = PercentageChance(33);
            std::string item;
            const bool hasDrops = enemy->HasItemDrops();
            if (enemy->dropRate == 1 || inCharacter.isOre()) {
                if (hasDrops) item = enemy->GetRandomItemDrop();
            } else if (hasDrops || areaRoll) {
                item = areaRoll ? host.RollItemForArea() : enemy->GetRandomItemDrop();
            }
            if (!item.empty()) {
                std::int64_t quantity = 1;
                if (inCharacter.isOre()) {
                    quantity = host.trip.nextOreBonusDrops + 1;
                    host.trip.nextOreBonusDrops = 0;
                }
                bundle->AddLoot(LootType::ITEM, item, BigInteger(quantity));
            }
        }
        if (host.FlagIsSet(Flag::SEEN_ADVENTURE_KEY)) {
            if (enemy->rank == EnemyRank::MBOS || enemy->rank == EnemyRank::BOSS) {
                std::int32_t chance = trip.battleNum < 100   ? 15
                                      : trip.battleNum < 200 ? 10
                                      : trip.battleNum < 250 ? 5
                                                             : 0;
                if (enemy->rank == EnemyRank::BOSS) chance += 10;
                chance += _playerTeam->teamKeyBonus();
                if (PercentageChance(std::min(chance, 90))) keys = 1;
            }
        } else if (trip.battleNum > 24 && enemy->rank == EnemyRank::MBOS && host.FlagIsSet(Flag::SEEN_ALT_PATH) &&
                   !trip.isInteractiveCutscene) {
            keys = 1;
        }
        if (inCharacter.tempered() && OneIn(90))
            bundle->AddLoot(LootType::ITEM, ItemId::ENIGMATIC_SHARD, BigInteger(std::int64_t{1}));
        if (!trip.isUsingBattleCredits && enemy->rank > EnemyRank::MBOS &&
            _playerTeam->teamBattleCreditPerBossBonus() > 0)
            bundle->AddBattleCredits(BigInteger(std::int64_t{_playerTeam->teamBattleCreditPerBossBonus()}));
    }
    if (!bundle) return;
    EEnemyLootEarned.Emit(inCharacter, *bundle, keys);
}

}  // namespace brim
