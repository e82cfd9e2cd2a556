/*
 * Builds the skills from the catalogue rows, owns them in a registry and derives their texts,
 * icons and hp changes. CreateSkills empties the registry and then adds active skills, passives
 * and the remaining active skills. A skill enters the registry before its facts are noted, because
 * the facts index accepts only a skill that the id index already returns. Lookups go by id, or by
 * facts with the id as fallback. The hp change comes from a rule found by id, combined with the
 * fighters' stats.
 */
#include "adventure/skills/Skill.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "adventure/battle/CharacterTeam.h"
#include "adventure/battle/SkillResult.h"
#include "adventure/skills/SkillCatalogue.h"
#include "adventure/skills/SkillHpRules.h"
#include "adventure/skills/SkillRules.h"
#include "base/Saturating.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/TextUtils.h"
#include "model/characters/CharacterData.h"
#include "model/characters/SkillFacts.h"

namespace brim {

// The registry's storage: the skills in creation order and an index by id.
class SkillRegistry {
public:
    static SkillRegistry& Get() {
        static SkillRegistry registry;
        return registry;
    }

    // Destroys every skill, so references handed out earlier dangle. Both indexes hold raw
    // pointers into the list and have to be emptied with it.
    void Clear() {
        byId.clear();
        skills.clear();
        byFacts.clear();
    }

    Skill& Add(std::unique_ptr<Skill> inSkill) {
        // Taken before the move empties inSkill. The skill itself stays at its address when the
        // vector grows, since only the owning pointers move.
        Skill& skill = *inSkill;
        // A skill with a duplicate id is still owned and listed here, although Find returns the
        // first one.
        skills.push_back(std::move(inSkill));
        byId.try_emplace(skill.id, &skill);  // the first of an id wins, as a search from the front would
        return skill;
    }

    Skill* Find(std::string_view inId) const {
        const auto found = byId.find(inId);
        return found == byId.end() ? nullptr : found->second;
    }

    // The skill whose facts these are, once it has registered them, without hashing the id. Only the
    // skill the index by id holds for the id is kept, so both ways find the same one.
    Skill* FindByFacts(const SkillFacts& inFacts) const {
        if (inFacts.ordinal >= byFacts.size()) return nullptr;
        Skill* skill = byFacts[inFacts.ordinal];
        // Comparing addresses rejects a different facts object that carries the same ordinal; the
        // caller then falls back on the id.
        return skill && &skill->facts() == &inFacts ? skill : nullptr;
    }

    // Ignores a skill that is not yet added or that lost its id to an earlier one. The table grows
    // to fit the ordinal: ordinal 7 makes it 8 slots long, with null in the new ones.
    void NoteFacts(Skill& inSkill) {
        const SkillFacts& facts = inSkill.facts();
        if (Find(inSkill.id) != &inSkill) return;
        if (facts.ordinal >= byFacts.size()) byFacts.resize(facts.ordinal + 1, nullptr);
        byFacts[facts.ordinal] = &inSkill;
    }

    std::vector<std::unique_ptr<Skill>> skills;

private:
    std::vector<Skill*> byFacts;
    // Being transparent, the hash lets find take a string_view without building a string for each
    // lookup.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view inId) const { return std::hash<std::string_view>{}(inId); }
    };
    std::unordered_map<std::string, Skill*, Hash, std::equal_to<>> byId;
};

namespace {

Locale& Texts() { return RuleServices::Current().Texts(); }

// The plain skill is built by the caller in either case and is discarded when a rule exists for
// the id.
std::unique_ptr<Skill> MakeRuleOrPlain(std::string_view inId, std::unique_ptr<Skill> inPlain) {
    if (auto rule = MakeSkillRule(inId)) return rule;
    return inPlain;
}

// ".55" below 1, else the shortest form; one trailing "0" goes.
std::string FormatMultiplier(float inMul) {
    std::string text;
    if (inMul < 1.f) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(inMul));
        text = buffer;
        if (text.starts_with("0")) text.erase(0, 1);
    } else {
        char buffer[32];
        // to_chars writes no terminator, so the text is taken up to the returned end.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, inMul).ptr;
        text.assign(buffer, end);
    }
    // The check for a point protects whole numbers: 0.5 goes from "0.50" to ".50" to ".5", while
    // 10 keeps its zero.
    if (text.ends_with("0") && text.find('.') != std::string::npos) text.pop_back();
    return text;
}

}  // namespace

void Skill::CreateSkills() {
    SkillRegistry& registry = SkillRegistry::Get();
    // Without this a second call would append duplicates, and lookups by id would go on finding
    // the old skills.
    registry.Clear();
    const auto createActive = [](const SkillRow& inRow) {
        Skill& skill = CreateSkill(inRow.id, inRow.type, inRow.mp, inRow.target, inRow.displaysName, inRow.friendly,
                                   inRow.healing, inRow.selfTarget, inRow.category, inRow.arena);
        // A false or zero in these columns calls no setter, so the skill keeps the value it was
        // built with.
        if (inRow.backAttack) skill.MarkAsBackAttackCapable();
        if (inRow.notDamage) skill.MarkAsPrimaryEffectIsNotDamage();
        if (inRow.cooldown > 0) skill.SetCooldown(inRow.cooldown);
        if (inRow.multiplier > 0.f) skill.SetAttackMultiplier(inRow.multiplier);
        if (inRow.poison > 0) skill.AddStat("chance_to_psn", inRow.poison);
        if (inRow.burn > 0) skill.AddStat("chance_to_burn", inRow.burn);
        skill.AddTraits(inRow.traits);
        // CreateSkill registered the facts before the stats and traits above were added, so they
        // are registered again.
        skill.RegisterFacts();
    };
    for (const SkillRow& row : ActiveSkillRowsBeforePassives()) createActive(row);
    for (const PassiveRow& row : PassiveSkillRows()) {
        Skill& skill = CreateStaticSkill(row.id);
        if (!row.statKey.empty()) skill.AddStat(row.statKey, row.statValue);
        skill.AddTraits(row.traits);
        skill.RegisterFacts();
    }
    for (const SkillRow& row : ActiveSkillRowsAfterPassives()) createActive(row);
}

Skill& Skill::CreateSkill(std::string_view inId, SkillType inType, std::int32_t inMpCost, SkillTarget inTargetType,
                          bool inDisplaysName, bool inIsFriendly, bool inIsHealing, bool inAllowsSelfTarget,
                          StatusEffectCategory inEffectCategory, bool inAllowedForArenaNpcs) {
    auto skill = MakeRuleOrPlain(inId, std::unique_ptr<Skill>(new Skill(std::string(inId))));
    // The row's values are set on a rule object too, replacing whatever its construction gave
    // these properties.
    skill->SetBaseProperties(inType, inMpCost, inTargetType, inDisplaysName, inIsFriendly, inIsHealing,
                             inAllowsSelfTarget, inEffectCategory, inAllowedForArenaNpcs);
    Skill& added = SkillRegistry::Get().Add(std::move(skill));
    added.RegisterFacts();
    return added;
}

// Makes no rule lookup, so a static skill is a plain Skill; properties not set here keep their
// defaults.
Skill& Skill::CreateStaticSkill(std::string_view inId) {
    auto skill = std::unique_ptr<Skill>(new Skill(std::string(inId)));
    skill->type = SkillType::STATIC;
    skill->mpCost = 0;
    Skill& added = SkillRegistry::Get().Add(std::move(skill));
    added.RegisterFacts();
    return added;
}

// Throws for an unknown id; ask Exists first where the id may be missing.
Skill& Skill::GetSkill(std::string_view inId) {
    if (Skill* skill = SkillRegistry::Get().Find(inId)) return *skill;
    throw std::out_of_range("Tried to retrieve non-existant skill '" + std::string(inId) + "'");
}

Skill& Skill::GetSkill(const SkillFacts& inFacts) {
    if (Skill* skill = SkillRegistry::Get().FindByFacts(inFacts)) return *skill;
    return GetSkill(inFacts.id);
}

bool Skill::Exists(std::string_view inId) { return SkillRegistry::Get().Find(inId) != nullptr; }

// The span views the registry's own list, so adding a skill or running CreateSkills again can
// invalidate it.
std::span<const std::unique_ptr<Skill>> Skill::AllSkills() { return SkillRegistry::Get().skills; }

void Skill::AugmentAllSkillsBasedOnSaveFile(const SaveFile& inFile) {
    for (const auto& skill : SkillRegistry::Get().skills) skill->AugmentPropertiesBasedOnSaveFile(inFile);
}

// The stats are passed as a copy, empty when the skill has none, so a later AddStat needs another
// call to be reflected.
void Skill::RegisterFacts() {
    registeredFacts = &SkillFacts::Register(
        {.id = id, .isStatic = IsStatic(), .mpCost = mpCost, .stats = stats ? *stats : Stats{}, .traits = traits});
    SkillRegistry::Get().NoteFacts(*this);
}

// The flag is ignored here, and the call goes on to the overload without it.
SkillResult& Skill::GenerateResultToTarget(SkillResultPool& inPool, CharacterData& inSource, CharacterData& inTarget,
                                           bool) {
    return GenerateResultToTarget(inPool, inSource, inTarget);
}

SkillResult& Skill::GenerateResultToTarget(SkillResultPool&, CharacterData&, CharacterData&) {
    throw std::logic_error("This method should not be called on base class 'Skill'");
}

std::string Skill::GetFlavorText() const { return Texts().Get("SKILL_DESC_" + id); }

void Skill::SetBaseProperties(SkillType inType, std::int32_t inMpCost, SkillTarget inTargetType, bool inDisplaysName,
                              bool inIsFriendly, bool inIsHealing, bool inAllowsSelfTarget,
                              StatusEffectCategory inEffectCategory, bool inAllowedForArenaNpcs) {
    type = inType;
    mpCost = inMpCost;
    targetType = inTargetType;
    displaysName = inDisplaysName;
    isFriendly = inIsFriendly;
    isHealing = inIsHealing;
    allowsSelfTarget = inAllowsSelfTarget;
    statusEffectCategory = inEffectCategory;
    allowedForArenaNpcs = inAllowedForArenaNpcs;
}

void Skill::AddStat(std::string_view inStatId, double inValue) {
    if (!stats) stats.emplace();
    stats->Set(inStatId, inValue);
}

// Every bit of inType must be present: type bits 6 match a query for 2 but not for 3, because bit
// 1 is missing.
bool Skill::IsType(SkillType inType) const {
    const auto bits = static_cast<std::uint32_t>(inType);
    return (static_cast<std::uint32_t>(type) & bits) == bits;
}

std::string Skill::name() const { return Texts().Get("SKILL_NAME_" + id); }

std::string Skill::GetNameAndCost() const {
    // The name heads the text; each language sets it off in its own way ("Attack.", "«Удар», 5 ОМ.").
    std::string text =
        mpCost > 0 ? Texts().Get("SKILL_NAME_COST_X", {name(), Texts().Get("MP_COST", {std::to_string(mpCost)})})
                   : Texts().Get("SKILL_NAME_X", {name()});
    if (Has(SkillTrait::DEFENDS)) AppendSentence(text, Texts().Get("INTERACT_AGAIN_TO_DEFEND"));
    return text;
}

std::string Skill::GetFullDesc() const {
    std::string text = GetNameAndCost();
    // A skill with both type bits is described as physical only, since that test comes first.
    if (IsType(SkillType::PHYSICAL))
        AppendSentence(text, Texts().Get("PHYSICAL") + ".");
    else if (IsType(SkillType::MAGICAL))
        AppendSentence(text, Texts().Get("MAGICAL") + ".");
    if (attackMultiplier > 0.f) {
        const std::string times = FormatMultiplier(attackMultiplier) + "<size=-5>x</size>";
        const std::string whom = Texts().Get(targetType == SkillTarget::ALL ? "GROUP" : "TARGET");
        AppendSentence(text, Texts().Get("DEALS_ATK_X", {times, whom}) + ".");
    }
    AppendSentence(text, GetFlavorText());
    if (cooldown > 0) AppendSentence(text, Texts().GetPlural("COOLDOWN_X", cooldown, {std::to_string(cooldown)}) + ".");
    if (stats) AppendSentence(text, stats->ToStringFormatted(false, true, false));
    return text;
}

std::string Skill::GetIconSprite(bool inTinySize) const {
    std::string sprite;
    if (IsStatic()) {
        sprite = Has(SkillTrait::DRAWBACK) ? "skill_static_bad" : "skill_static_good";
    } else {
        sprite = "skill_" + id;
        // The lambda takes an unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(sprite.begin(), sprite.end(), sprite.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    if (inTinySize) sprite += "_tiny";
    return sprite;
}

// The product is formed in float, which holds every whole number only up to 16,777,216, so larger
// amounts may be rounded before the cast.
std::int64_t Skill::Floor(std::int64_t inAmt, float inMul) {
    return SaturatingCast<std::int64_t>(static_cast<float>(inAmt) * inMul);
}

std::int64_t Skill::CalcHpChange(const CharacterData& inSource, const CharacterData& inTarget) const {
    // The rule is looked up on the first call and its address kept, so what HpRuleFor returns has
    // to stay in place while the skill lives.
    if (!hpRule) hpRule = &HpRuleFor(id);
    const HpRule& rule = *hpRule;
    const std::int64_t a = inSource.stats().Get("atk");
    const std::int64_t h = inTarget.stats().Get("max_hp");
    const float m = attackMultiplier;
    switch (rule.kind) {
        case HpRuleKind::ZERO:
            return 0;
        case HpRuleKind::ATK:
            return a;
        case HpRuleKind::ATK_TIMES:
            return Floor(a, rule.factor);
        case HpRuleKind::ATK_TIMES_WHOLE:
            // The factor loses its fraction first, so 2.9 counts as 2; the product then stays in
            // integers and avoids float rounding.
            return SaturatingMul(a, static_cast<std::int64_t>(rule.factor));
        case HpRuleKind::ATK_TIMES_MULTIPLIER:
            return Floor(a, m);
        case HpRuleKind::ATK_TIMES_MULTIPLIER_AND_LIVING: {
            // A source without a team counts as one living member.
            const std::int64_t living = inSource.team ? inSource.team->GetNumLivingMembers() : 1;
            // Converted once, after all factors: 5 attack at 0.5 with 3 living gives 7.5 before
            // the cast.
            return SaturatingCast<std::int64_t>(static_cast<float>(a) * m * static_cast<float>(living));
        }
        case HpRuleKind::ATK_TIMES_OR_GAIN:
            // Guarantees a gain of at least the minimum over plain attack. With minimum 2 and
            // factor 1.5, attack 2 gives 4 rather than 3, while attack 10 gives 15 rather than 12.
            return Max(a + rule.minimum, Floor(a, rule.factor));
        case HpRuleKind::ATK_TIMES_MULTIPLIER_OR_GAIN:
            return Max(a + rule.minimum, Floor(a, m));
        case HpRuleKind::ATK_TIMES_OR_MINIMUM:
            // Here the minimum is a fixed lower bound, not added to attack: minimum 5, attack 4
            // and factor 0.5 give 5.
            return Max(rule.minimum, Floor(a, rule.factor));
        case HpRuleKind::ATK_TIMES_MULTIPLIER_OR_MINIMUM:
            return Max(rule.minimum, Floor(a, m));
        case HpRuleKind::MAX_HP_TIMES_OR_MINIMUM:
            return Max(rule.minimum, Floor(h, rule.factor));
        case HpRuleKind::MAX_HP_DIVIDED:
            // Integer division drops the remainder, so 100 max hp with factor 8 gives 12. The
            // factor must be at least 1, as a smaller positive one becomes a zero divisor.
            return h / static_cast<std::int64_t>(rule.factor);
        case HpRuleKind::FIXED:
            return rule.minimum;
        case HpRuleKind::SPECIAL:
            // Skills of this kind need their amount worked out elsewhere; reaching this case is a
            // programming error.
            throw std::logic_error(
                id + " is a special skill and should not derive its damage number from the main Skill class");
    }
    return 0;
}

}  // namespace brim
