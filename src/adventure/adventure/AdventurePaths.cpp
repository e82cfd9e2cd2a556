// The first two steps of the trip: a battle or, now and then, three portals instead — two open, one
// locked behind dungeon keys — and what the chosen portal does: a trap, a healing fairy, a warp, a
// bonus chest or a mineshaft for the next battle. Credit trips choose by the file's key settings.

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/ids/ItemId.h"
#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"

namespace brim {

// One step costs a credit trip one credit, whether it brings a battle or portals.
void Adventure::GotoBattleOrAltPath() {
    if (isUsingBattleCredits) {
        --battleCreditsRemaining;
        ++battleCreditsSpent;
    }
    curBattleIsAltPath = false;
    // Portals need a level above 10 at place 3, 6 or 8 of its ten, and stop once the area's
    // counter reaches two. The chance stands last, so it is rolled only when the other conditions
    // hold.
    bool paths = battleNum > 10 && areaAltPathsEncountered <= 1 &&
                 (battleNumBasedOn10 == 3 || battleNumBasedOn10 == 6 || battleNumBasedOn10 == 8) &&
                 PercentageChance(35);
    // The step after a warp is a battle, even where portals could have appeared. The flag is used
    // up here and holds for one step only.
    if (justWarped) {
        paths = false;
        justWarped = false;
    }
    if (isInteractiveCutscene || IsArena()) paths = false;
    if (paths) {
        curBattleIsAltPath = true;
        ++areaAltPathsEncountered;
        OfferAltPaths();
    } else {
        StartNewBattle();
    }
}

void Adventure::ConfirmAltPathSelectionIfApplicable() {
    if (curBattleIsAltPath) EnactAltPathSelection();
}

// Matches by address, so null or a pointer to a copy of a portal clears the selection.
// EnactAltPathSelection relies on this, as it turns the pointer into an index.
void Adventure::OnAltPathClicked(const AltPathPortal* inPortal) {
    altPathSelection = nullptr;
    for (const AltPathPortal& portal : altPathPortals)
        if (&portal == inPortal) altPathSelection = &portal;
}

// Sets up one open good path, one open trap and one locked good path, then mixes them. Credit
// trips choose and enact at once; otherwise the selection waits for
// ConfirmAltPathSelectionIfApplicable.
void Adventure::OfferAltPaths() {
    Random& dice = RuleDice();
    altPathSelection = nullptr;
    AltPathResult trap = GetRandomElement(badPathResults, dice);
    // Below level 100 the sleep trap is replaced by poison.
    if (trap == AltPathResult::DROWSY_TRAP && battleNum < 100) trap = AltPathResult::POISON_TRAP;
    altPathPortals[0].UpdateInfo(GetRandomElement(goodPathResults, dice), false);
    altPathPortals[1].UpdateInfo(trap, false);
    altPathPortals[2].UpdateInfo(GetRandomElement(goodPathResults, dice), true);
    if (playerTeam.LivingMemberHasSkillTrait(SkillTrait::DIGS_MINE_SHAFTS) && PercentageChance(30, dice))
        altPathPortals[2].UpdateInfo(AltPathResult::MINE_SHAFT, true);
    // Comes after the mineshaft roll so that a promised warp wins over it. The promise is used up
    // by this one offer.
    if (trip.forceWarpAtNextPaths) {
        trip.forceWarpAtNextPaths = false;
        altPathPortals[2].UpdateInfo(AltPathResult::WARP, true);
    }
    // Hides which open portal is the trap. It moves the contents between slots, so it has to
    // happen before any selection points at one.
    Shuffle(altPathPortals, dice);
    playerTeam.SyncCharactersToSpawnPattern(
        SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(playerTeam.members.size()));
    EAltPathsEncountered.Emit(*this, altPathPortals);
    if (isUsingBattleCredits) {
        altPathSelection = ChoosePortalBasedOnKeySettings(altPathPortals);
        // Dropping the choice before it is enacted means that no key is spent on the warp.
        if (altPathSelection && altPathSelection->destination == AltPathResult::WARP) altPathSelection = nullptr;
        EnactAltPathSelection();
    }
}

// The cost is one key, or two in the PRIMAL dungeon from level 1000 on unless someone in the party
// wears the gem.
std::int32_t Adventure::GetAltPathKeyCost() const {
    const bool primalDeep = dungeonData->type() == DungeonId::PRIMAL && battleNum >= 1000;
    return primalDeep && !PartyWears(ItemId::KEY_COST_GEM) ? 2 : 1;
}

// Tries the locked portal by the file's settings first, then perhaps an open one; null means that
// all are ignored. The result points into the array passed in, which must be the trip's own
// portals for EnactAltPathSelection to find its index.
const AltPathPortal* Adventure::ChoosePortalBasedOnKeySettings(const std::array<AltPathPortal, 3>& inPortals) {
    const AutoKeyAndPathSettings& settings = curFile->GetKeyAndPathSettings();
    const std::int32_t cost = GetAltPathKeyCost();
    for (const AltPathPortal& portal : inPortals) {
        if (!portal.isLocked) continue;
        bool take = settings.IsAllowedPath(portal.destination) && keys >= cost;
        // A key goes on healing only when team health or mana is below its threshold. For other
        // paths, saving keys means keeping enough for one more portal: at a cost of 1, two keys
        // allow it and a single key does not.
        if (take && portal.destination == AltPathResult::HEAL)
            take = playerTeam.GetTeamHPPercent() < settings.teamHPHealPercent ||
                   playerTeam.GetTeamMPPercent() < settings.teamMPHealPercent;
        else if (take && settings.saveKeysForHealing)
            take = keys - cost >= cost;
        if (take) return &portal;
        break;  // only the first locked portal is considered
    }
    // Which open portal comes last was settled by the shuffle, so this pick may just as well be
    // the trap.
    if (PercentageChance(settings.percentageChanceToPickUnknownPath)) {
        const AltPathPortal* lastOpen = nullptr;
        for (const AltPathPortal& portal : inPortals)
            if (!portal.isLocked) lastOpen = &portal;
        return lastOpen;
    }
    return nullptr;
}

// Settles the destination first (key, then trap), announces it, applies its effect and lastly
// counts it. Without a selection the destination stays NONE: nothing is applied, but the event
// still goes out and the visit counts as ignored.
void Adventure::EnactAltPathSelection() {
    Random& dice = RuleDice();
    AltPathResult d = AltPathResult::NONE;
    std::int32_t keysSpent = 0;
    if (altPathSelection) {
        // The choice points into the trip's own portals, which it may rewrite.
        AltPathPortal& portal = altPathPortals[static_cast<std::size_t>(altPathSelection - altPathPortals.data())];
        d = portal.destination;
        if (portal.isLocked) {
            keysSpent = GetAltPathKeyCost();
            keys -= keysSpent;
            EAdventureKeyUsed.Emit(*this);
        }
        const bool isTrap = std::find(badPathResults.begin(), badPathResults.end(), d) != badPathResults.end();
        if (isTrap && playerTeam.LivingMemberHasSkillTrait(SkillTrait::TURNS_TRAPS_ASIDE) &&
            PercentageChance(75, dice)) {
            // Rewrites the portal itself, so listeners and statistics see the good path that
            // replaced the trap.
            portal.UpdateInfo(GetRandomElement(goodPathResults, dice), false);
            d = portal.destination;
        }
    }
    EAltPathConfirmed.Emit(*this, altPathSelection);
    switch (d) {
        case AltPathResult::FLAME_TRAP:
            AttemptToInflictPathBasedStatusEffect(StatusEffectType::BURN, 3);
            break;
        case AltPathResult::POISON_TRAP:
            AttemptToInflictPathBasedStatusEffect(StatusEffectType::POISON, 3);
            break;
        case AltPathResult::DROWSY_TRAP:
            AttemptToInflictPathBasedStatusEffect(StatusEffectType::SLEEP, 3);
            break;
        case AltPathResult::HEAL:
            playerTeam.HealAndCureAllMembers();
            battleManager.RemoveExpiredStatusEffects();
            break;
        case AltPathResult::WARP: {
            const std::int64_t r = dice.Range(1, 5);
            // The bonus levels are added after doubling and are not doubled. With a roll of 4 and
            // no gem the jump is 7, doubled 14, and with 5 bonus levels 19.
            const std::int64_t base = PartyWears(ItemId::WARP_GEM) ? 6 : 3;
            std::int64_t jump = base + r;
            if (playerTeam.LivingMemberHasSkillTrait(SkillTrait::DOUBLES_WARP_JUMPS)) jump *= 2;
            jump += trip.bonusWarpLevels;
            trip.bonusWarpLevels = 0;
            std::int64_t target = battleNum + jump;
            // A gate strictly between the current level and the target stops the warp there: from
            // 90 to 104 with a gate at 100, the trip lands on 100. The first match in the list
            // wins, so the gates must be in ascending order for the nearest one to hold.
            for (const std::int64_t gate : warpGates)
                if (gate > battleNum && gate < target) {
                    target = gate;
                    break;
                }
            battleNum = target;
            justWarped = true;
            // Has to follow the change of battleNum, whose new value it works from.
            UpdateBattleNumCalculations();
            stepIndex = 0;
            break;
        }
        case AltPathResult::BONUS_TREASURE: {
            // The treasure roll reads the team's gold and item bonuses, so they are brought up to
            // date first.
            playerTeam.CalculateTeamBonusStats(FileView());
            LootBundle treasure;
            treasure.condenseLootTypes = false;
            RollTreasureForArea(treasure);
            EAltPathTreasure.Emit(*this, treasure);
            AddLootBundle(treasure);
            break;
        }
        case AltPathResult::MINE_SHAFT:
            turnNextBattleIntoMineshaft = true;
            break;
        case AltPathResult::NONE:
            break;
    }
    // Counts the path that took effect, so a trap turned aside is booked under its replacement. An
    // open portal adds zero to the keys used.
    if (isReportingDungeonStats) {
        AugmentGameStat(GameStat::KEYS_USED, keysSpent);
        if (altPathSelection && !altPathSelection->isLocked) AugmentGameStat(GameStat::UNKNOWN_PATHS_CHOSEN, 1);
        if (d != AltPathResult::NONE) {
            AugmentGameStat(GameStat::TOTAL_PATHS_CHOSEN, 1);
            switch (d) {
                case AltPathResult::FLAME_TRAP:
                case AltPathResult::POISON_TRAP:
                case AltPathResult::DROWSY_TRAP:
                    AugmentGameStat(GameStat::BAD_FAIRIES, 1);
                    break;
                case AltPathResult::HEAL:
                    AugmentGameStat(GameStat::HEALING_FAIRIES, 1);
                    break;
                case AltPathResult::WARP:
                    AugmentGameStat(GameStat::WARPS, 1);
                    break;
                case AltPathResult::BONUS_TREASURE:
                    AugmentGameStat(GameStat::BONUS_CHESTS, 1);
                    break;
                case AltPathResult::MINE_SHAFT:
                    AugmentGameStat(GameStat::MINESHAFTS, 1);
                    break;
                case AltPathResult::NONE:
                    break;
            }
        }
        if (!altPathSelection) AugmentGameStat(GameStat::PATHS_IGNORED, 1);
    }
    // From here on ConfirmAltPathSelectionIfApplicable does nothing, so the same choice cannot be
    // enacted twice.
    curBattleIsAltPath = false;
}

void Adventure::AttemptToInflictPathBasedStatusEffect(StatusEffectType inType, std::int32_t inDuration) {
    charactersAffectedByPathStatusEffect.clear();
    const std::int32_t living = playerTeam.GetNumLivingMembers();
    // At most half of the living members are affected, rounded up: 3 of 5, 2 of 4, and a lone
    // survivor can still be hit.
    const std::int32_t limit = (living + 1) / 2;
    std::vector<CharacterData*> order;
    for (const auto& member : playerTeam.members) order.push_back(member.get());
    // Shuffles a list of pointers, which makes the victims random and leaves the team's own order
    // alone.
    Shuffle(order, RuleDice());
    for (CharacterData* member : order) {
        if (member->dead()) continue;
        if (static_cast<std::int32_t>(charactersAffectedByPathStatusEffect.size()) >= limit) continue;
        // A member who is protected or resists takes up no place under the limit; the effect moves
        // on to the next in the list. If everyone escapes, the event carries an empty list.
        if (member->HasItemToPreventStatusEffect(inType, FileView())) continue;
        if (PassesStatusResistCheck(*member, inType)) continue;
        if (member->HasSkillTrait(SkillTrait::SHIELDS_FROM_PATH_STATUS)) continue;
        charactersAffectedByPathStatusEffect.push_back(member);
        brim::ApplyStatusEffect(*member, StatusEffect(inType, inDuration));
    }
    EAltPathStatusInflicted.Emit(*this, inType, charactersAffectedByPathStatusEffect);
}

}  // namespace brim
