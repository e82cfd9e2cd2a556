#include "presentation/characters/StatContainer.h"

#include <algorithm>
#include <optional>

#include "adventure/battle/CharacterBattle.h"
#include "base/BigInteger.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "model/characters/CharacterData.h"
#include "model/characters/ClassTraits.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
constexpr Color GREEN{0.f, 1.f, 0.f, 1.f};
constexpr Color RED{1.f, 0.f, 0.f, 1.f};
constexpr float LABEL_BOX_CENTRE_X = 0.35f;
const std::string FREE_SLOT = "icn_";
const std::string AUTO_CRIT_SLOT = "icn_auto_crit";

constexpr float VIEW_HALF_WIDTH = CameraView::NATIVE_WIDTH / 2.f / CameraView::PIXELS_PER_UNIT;
// What a standing adventurer covers from his feet: hair, shoulders and the arms held at his sides.
constexpr float FIGURE_HALF_WIDTH = 0.17f;
constexpr float FIGURE_HEIGHT = 0.6f;
// The air kept between a number and a figure it would run into.
constexpr float LABEL_GAP = 0.02f;
// Half the height of a row of digits, and the icons' half width (their 14-pixel canvas).
constexpr float ROW_HALF_HEIGHT = 0.06f;
constexpr float ICON_HALF_WIDTH = 0.07f;
// A party member's readout stands this high above his feet; its upper row (hit points) this much above that.
constexpr float READOUT_HEIGHT = 0.45f;
constexpr float TOP_ROW_ABOVE = 0.08f;

// The readout behind a figure facing right stands this much farther back than the figure's own reach,
// so that four digits fit at full size before its hair; it keeps its margin inside the narrowest view.
constexpr float BEHIND_RIGHT_FACING = 0.7f;
constexpr float READOUT_MIN_X = -VIEW_HALF_WIDTH + ICON_HALF_WIDTH + StatContainer::EDGE_MARGIN;
// Behind a figure facing left the readout reads towards the edge: the front place on the stage's
// right-hand side pulls it in until its widest number ends inside the narrowest view, but never so far
// that its icons touch the figure's back.
constexpr float BEHIND_LEFT_FACING = 0.4f;
constexpr float READOUT_MAX_X =
    VIEW_HALF_WIDTH - LABEL_BOX_CENTRE_X - StatContainer::TEXT_BOX_WIDTH / 2.f - StatContainer::EDGE_MARGIN;
constexpr float ICON_CLEAR_OF_FIGURE = FIGURE_HALF_WIDTH + ICON_HALF_WIDTH + LABEL_GAP;

// What a standing figure covers: the fixed outline of body and arms, and its head as drawn (a bought
// oddity doubles the head, so hair and face reach well past the outline, above the shoulders).
struct FigureParts {
    WorldRect body;
    std::optional<WorldRect> head;
    template <typename F>
    void ForEach(F&& inVisit) const {
        inVisit(body);
        if (head) inVisit(*head);
    }
};

FigureParts MeasureFigure(const Character& inFigure) {
    const glm::vec3 feet = inFigure.transform.Position();
    FigureParts parts{{feet.x - FIGURE_HALF_WIDTH, feet.y, feet.x + FIGURE_HALF_WIDTH, feet.y + FIGURE_HEIGHT}, {}};
    const CustomHumanSprite* human = inFigure.GetHumanSprite();
    if (!human || !human->headContainer) return parts;
    for (const SpriteRenderer* part : human->headContainer->GetComponentsInChildren<SpriteRenderer>()) {
        if (!part->Enabled() || !part->GetSprite()) continue;
        const WorldRect drawn = part->WorldBounds();
        parts.head = parts.head ? parts.head->Spanning(drawn) : drawn;
    }
    return parts;
}

bool IsPartyMember(const Character* inCharacter) {
    return inCharacter && inCharacter->data && inCharacter->data->curFaction() == Faction::PLAYER;
}

std::string SlotName(StatusEffectType inType) { return FREE_SLOT + std::string(EnumName(inType)); }

TextMesh& AddLabel(GameObject& inParent, const char* inName, glm::vec2 inBoxCentre) {
    GameObject& label = inParent.AddChild(inName);
    // Left-aligned in its box: the text starts at the box's left edge.
    label.transform.SetLocalPosition(
        glm::vec3(inBoxCentre.x - StatContainer::TEXT_BOX_WIDTH / 2.f, inBoxCentre.y, 0.f));
    auto& text = label.AddComponent<TextMesh>();
    if (auto font = ViewServices::MainFont()) text.SetFont(font);
    if (auto material = ViewServices::FontMaterialDefault()) text.SetMaterial(material);
    text.SetFontSize(StatContainer::TEXT_SIZE);
    text.SetAlignment(TextAlign::LEFT);
    // Outlined: the numbers stand over every backdrop, and a full bar's green over foliage would
    // otherwise melt into the leaves.
    text.SetOutline(true);
    text.SetColor(Color::White());
    text.SetSortingOrder(RenderOrder::ADVENTURE_STAT_CONTAINERS);
    return text;
}
}  // namespace

void StatContainer::Awake() {
    const int base = RenderOrder::ADVENTURE_STAT_CONTAINERS;
    GameObject& hpIcon = gameObject.AddChild("Icn HP");
    hpIcon.transform.SetLocalPosition(glm::vec3(0.f, 0.07f, 0.f));
    rendrHp = &hpIcon.AddComponent<SpriteRenderer>();
    rendrHp->SetSprite(CharacterViews::GetSprite("ui", "icon_hp"));
    rendrHp->SetSortingOrder(base + 2);
    txtHp = &AddLabel(gameObject, "Txt HP", {LABEL_BOX_CENTRE_X, TOP_ROW_ABOVE});
    GameObject& mpIcon = gameObject.AddChild("Icn MP");
    mpIcon.transform.SetLocalPosition(glm::vec3(0.f, -0.07f, 0.f));
    rendrMp = &mpIcon.AddComponent<SpriteRenderer>();
    rendrMp->SetSprite(CharacterViews::GetSprite("ui", "icon_mp"));
    rendrMp->SetSortingOrder(base + 1);
    txtMp = &AddLabel(gameObject, "Txt MP", {LABEL_BOX_CENTRE_X, -0.07f});
    statusIconContainer = &gameObject.AddChild("Status Icons");
    statusIconContainer->transform.SetLocalPosition(statusContainerOrigin);
    for (std::size_t i = 0; i < statusIcons.size(); ++i) {
        GameObject& slot = statusIconContainer->AddChild(FREE_SLOT);
        slot.transform.SetLocalPosition(glm::vec3(0.11f - 0.16f * static_cast<float>(i), 0.f, 0.f));
        statusIcons[i] = &slot.AddComponent<SpriteRenderer>();
        statusIcons[i]->SetSortingOrder(base);
        statusIcons[i]->SetEnabled(false);
    }
}

std::string StatContainer::FormatStat(std::int64_t inValue) {
    if (inValue < 100000) return std::to_string(inValue);
    const bool hasLocale = GameServices::IsInstalled() && GameServices::Get().locale;
    return hasLocale ? FormatBigInt(BigInteger(inValue), *GameServices::Get().locale, false, 5)
                     : FormatBigInt(BigInteger(inValue), ".", false, 5);
}

float StatContainer::RoomForLabel(const TextMesh& inText) const {
    // A number reads rightwards from its start: it has its box, less whatever stands in the way first,
    // the edge of the narrowest view or a party member's figure (its own, or a neighbour's in a
    // crowded formation) that rises across its row.
    const glm::vec3 at = inText.transform.Position();
    float room = std::min(TEXT_BOX_WIDTH, VIEW_HALF_WIDTH - EDGE_MARGIN - at.x);
    // Only the party's figures are of one known size; a creature's readout keeps to its box.
    const GameObject* stage = gameObject.Parent();
    if (!stage || !IsPartyMember(targetCharacter)) return room;
    for (const GameObject* each : stage->Children()) {
        const Character* figure = each->GetComponent<Character>();
        if (!figure || !each->ActiveInHierarchy() || !IsPartyMember(figure)) continue;
        const float feetX = figure->transform.Position().x;
        MeasureFigure(*figure).ForEach([&](const WorldRect& inPart) {
            const bool acrossRow = at.y + ROW_HALF_HEIGHT > inPart.minY && at.y - ROW_HALF_HEIGHT < inPart.maxY;
            // The figure the number reads away from stands behind its start.
            if (acrossRow && feetX > at.x) room = std::min(room, inPart.minX - LABEL_GAP - at.x);
        });
    }
    return room;
}

void StatContainer::SetNumber(TextMesh& ioText, std::string inText) {
    // Long numbers shrink to fit their room rather than run over.
    ioText.SetFontSize(TEXT_SIZE);
    ioText.SetText(std::move(inText));
    if (!ioText.GetFont()) return;
    const WorldRect bounds = ioText.LocalBounds();
    const float width = bounds.maxX - bounds.minX;
    const float room = RoomForLabel(ioText);
    if (width > room) ioText.SetFontSize(std::max(TEXT_MIN_SIZE, TEXT_SIZE * std::max(room, 0.f) / width));
}

void StatContainer::AttachToCharacter(Character& inCharacter) {
    targetCharacter = &inCharacter;
    gameObject.SetParent(inCharacter.gameObject.Parent());
    gameObject.SetLayer(inCharacter.gameObject.Layer());
    for (GameObject* child : gameObject.Children()) child->SetLayer(gameObject.Layer());
    const CharacterData* data = inCharacter.data;
    const glm::vec3 at = inCharacter.transform.Position();
    if (data && data->curFaction() == Faction::PLAYER) {
        const float behind = inCharacter.direction == 1 ? std::max(at.x - BEHIND_RIGHT_FACING, READOUT_MIN_X)
                                                        : std::max(std::min(at.x + BEHIND_LEFT_FACING, READOUT_MAX_X),
                                                                   at.x + ICON_CLEAR_OF_FIGURE);
        transform.SetPosition(glm::vec3(behind, at.y + READOUT_HEIGHT, at.z));
    } else if (data && data->id() == "gaia") {
        transform.SetPosition(glm::vec3(0.f, at.y + 1.f, at.z));
    } else {
        const glm::vec2 base = inCharacter.GetBasePosition();
        transform.SetPosition(glm::vec3(base.x, base.y - 0.07f, at.z));
    }
    const bool chef = data && HasClassTrait(*data, ClassTrait::COOKS_FOR_PARTY);
    rendrMp->SetSprite(CharacterViews::GetSprite("ui", chef ? "icon_ingredients" : "icon_mp"));
    SyncWithCharacter();
}

void StatContainer::SyncWithCharacter() {
    if (!targetCharacter || !targetCharacter->data) return;
    CharacterData& data = *targetCharacter->data;
    SetNumber(*txtHp, FormatStat(data.curHp()));
    if (!HasClassTrait(data, ClassTrait::COOKS_FOR_PARTY)) SetNumber(*txtMp, FormatStat(data.curMp()));
    const std::int64_t hpPercent = GetHpPercent(data);
    txtHp->SetColor(hpPercent == 100 ? GREEN : hpPercent <= 20 ? RED : Color::White());
    txtMp->SetColor(GetMpPercent(data) == 100 && data.curMp() != 0 ? GREEN : Color::White());
    for (SpriteRenderer* slot : statusIcons) {
        slot->SetEnabled(false);
        slot->gameObject.SetName(FREE_SLOT);
    }
    for (const StatusEffect& effect : data.statusEffects()) {
        if (effect.turnDuration() == 0 || StatusEffectIsListed(effect.type())) continue;
        SpriteRenderer* slot = GetNextAvailableStatusIcon();
        if (!slot) break;
        slot->gameObject.SetName(SlotName(effect.type()));
        const SpriteRef icon = StatusEffect::GetStatusEffectSprite(effect.type());
        slot->SetSprite(CharacterViews::GetSprite(std::string(icon.atlas), icon.name));
        slot->SetEnabled(true);
    }
    if (data.autoCritsRemaining > 0) {
        if (SpriteRenderer* slot = GetNextAvailableStatusIcon()) {
            slot->gameObject.SetName(AUTO_CRIT_SLOT);
            slot->SetSprite(CharacterViews::GetSprite("ui", "icon_auto_crit"));
            slot->SetEnabled(true);
        }
    }
}

void StatContainer::UpdateMPStatWithNumIngredientsAvailable(int inNum) { SetNumber(*txtMp, std::to_string(inNum)); }

void StatContainer::HideHP() {
    rendrHp->SetEnabled(false);
    txtHp->SetEnabled(false);
}

void StatContainer::ShowHP() {
    rendrHp->SetEnabled(true);
    txtHp->SetEnabled(true);
}

void StatContainer::HideMP() {
    rendrMp->SetEnabled(false);
    txtMp->SetEnabled(false);
    statusIconContainer->transform.SetLocalPosition(glm::vec2(0.f, -0.1f));
}

void StatContainer::ShowMP() {
    rendrMp->SetEnabled(true);
    txtMp->SetEnabled(true);
    statusIconContainer->transform.SetLocalPosition(statusContainerOrigin);
}

void StatContainer::OnlyShowStatusEffects() {
    HideHP();
    HideMP();
}

bool StatContainer::StatusEffectIsListed(StatusEffectType inType) const {
    const std::string name = SlotName(inType);
    for (const SpriteRenderer* slot : statusIcons)
        if (slot->gameObject.Name() == name) return true;
    return false;
}

SpriteRenderer* StatContainer::GetNextAvailableStatusIcon() const {
    for (SpriteRenderer* slot : statusIcons)
        if (!slot->Enabled()) return slot;
    return nullptr;
}

glm::vec3 StatContainer::GetPositionOfStatusIcon(StatusEffectType inType) const {
    const std::string name = SlotName(inType);
    for (const SpriteRenderer* slot : statusIcons)
        if (slot->gameObject.Name() == name) return slot->transform.Position();
    return glm::vec3(0.f);
}

void StatContainer::InitForPool() {
    activeInPool = false;
    gameObject.SetActive(false);
}

void StatContainer::ActivateForPool() {
    gameObject.NewGeneration();
    activeInPool = true;
    gameObject.SetActive(true);
}

void StatContainer::DeactivateForPool() {
    targetCharacter = nullptr;
    ShowHP();
    ShowMP();
    gameObject.SetParent(nullptr);
    gameObject.DontDestroyOnLoad();
    gameObject.SetActive(false);
    activeInPool = false;
}

std::unique_ptr<MemberPool<StatContainer>> CreateStatContainerPool(World& inWorld, std::size_t inSize) {
    auto pool = std::make_unique<MemberPool<StatContainer>>(false);
    MemberPool<StatContainer>* raw = pool.get();
    pool->CreateComponentPool(inSize, "StatContainer", [raw, &inWorld](const std::string& inName) {
        return MakePoolMember<StatContainer>(inWorld, *raw, inName);
    });
    return pool;
}

}  // namespace brim
