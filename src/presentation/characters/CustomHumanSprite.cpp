/*
 * Dresses one pooled human figure from a character record. Awake finds the template's pieces and
 * adds renderers for held objects, cape and defend graphic; SetCharacterData then binds a record,
 * and Refresh turns its ids into sprite names, pictures and tints. LoadEquipmentSprites is a
 * separate step after binding: it borrows item sprites from the factory, hangs them on the body
 * and hand containers and keeps them in equipmentSprites. The methods for visibility, material,
 * drawing order and attack pictures walk that list along with the figure's own pieces. OnReturned
 * undoes all this and hands the borrowed items back before the figure serves another person.
 */
#include "presentation/characters/CustomHumanSprite.h"

#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/Tag.h"
#include "core/pools/IPoolable.h"
#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/HumanSpriteTemplate.h"
#include "presentation/characters/ItemSprite.h"
#include "presentation/characters/ItemSpriteFactory.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"

namespace brim {

namespace {
constexpr const char* CHARACTER = "character";

// Finds a piece by its path below the root and hands back its renderer. A missing piece and a
// piece without a renderer throw different messages, so a template mistake shows up in Awake and
// not as a null pointer during drawing.
SpriteRenderer& PieceAt(GameObject& inRoot, std::string_view inPath) {
    GameObject* piece = inRoot.Find(inPath);
    if (!piece) throw std::logic_error("The human sprite template lacks the piece " + std::string(inPath));
    auto* renderer = piece->GetComponent<SpriteRenderer>();
    if (!renderer)
        throw std::logic_error("The human sprite template's piece " + std::string(inPath) + " draws nothing");
    return *renderer;
}

GameObject& ObjectAt(GameObject& inRoot, std::string_view inPath) {
    GameObject* piece = inRoot.Find(inPath);
    if (!piece) throw std::logic_error("The human sprite template lacks the piece " + std::string(inPath));
    return *piece;
}

std::string Number(int inValue) { return std::to_string(inValue); }

std::string GenderName(Gender inGender) {
    std::string name(EnumName(inGender));
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the detour through unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Walks the tree depth first, so items hung on the hands and body change layer together with the
// figure.
void SetLayerOfTree(GameObject& ioObject, int inLayer) {
    ioObject.SetLayer(inLayer);
    for (GameObject* child : ioObject.Children()) SetLayerOfTree(*child, inLayer);
}
}  // namespace

// layout is kept as a reference, so the template must outlive every sprite built from it.
CustomHumanSprite::CustomHumanSprite(const HumanSpriteTemplate& inTemplate) : layout(inTemplate) {}

// Until this has run the shared picture is null, and SetEyesClosed would hand the eyes nothing to
// draw.
void CustomHumanSprite::LoadPieces() { blinkEyeSprite = CharacterViews::GetSprite(CHARACTER, "eyes_blink"); }

// Looks up every piece once and keeps raw pointers to them; the other methods use those pointers
// without checking, so nothing else may be called before this has finished. Children added here do
// not come from the template.
void CustomHumanSprite::Awake() {
    GameObject& root = gameObject;
    bodyContainer = &ObjectAt(root, "body_container");
    headContainer = &ObjectAt(root, "head_container");
    handLeftContainer = &ObjectAt(root, "hand_left_container");
    handRightContainer = &ObjectAt(root, "hand_right_container");
    sprBody = &PieceAt(root, "body_container/body_sprite");
    sprOutfit = &PieceAt(root, "body_container/outfit_sprite");
    sprHead = &PieceAt(root, "head_container/head_sprite");
    sprHairFront = &PieceAt(root, "head_container/hair_front_sprite");
    sprHairBack = &PieceAt(root, "head_container/hair_back_sprite");
    sprAccessory = &PieceAt(root, "head_container/accessory_sprite");
    sprEyes = &PieceAt(root, "head_container/eyes_container/eyes_sprite");
    sprPupils = &PieceAt(root, "head_container/eyes_container/pupils_sprite");
    sprMouth = &PieceAt(root, "head_container/mouth_container/mouth_1");
    sprHandLeft = &PieceAt(root, "hand_left_container/hand_left_sprite");
    sprHandRight = &PieceAt(root, "hand_right_container/hand_right_sprite");
    // Taken from the template before any blink can replace it, since SetEyesOpen goes back to this
    // picture.
    defaultEyeSprite = sprEyes->GetSprite();
    sprBodyIdle = sprBody->GetSprite();

    headContainerOriginMale = headContainer->transform.LocalPosition();
    // A woman's head sits 0.01 lower than a man's; Refresh picks one of the two positions each
    // time it dresses the figure.
    headContainerOriginFemale = headContainerOriginMale - glm::vec3(0.f, 0.01f, 0.f);
    handLeftContainerOrigin = handLeftContainer->transform.LocalPosition();
    handRightContainerOrigin = handRightContainer->transform.LocalPosition();
    hairOrigin = sprHairBack->transform.LocalPosition();

    // Held objects are children of the hand containers, so they follow wherever the hands are
    // moved, in SwapHands too.
    sprHandLeftHeldObject = &handLeftContainer->AddChild("held_object_left").AddComponent<SpriteRenderer>();
    sprHandRightHeldObject = &handRightContainer->AddChild("held_object_right").AddComponent<SpriteRenderer>();
    GameObject& cape = bodyContainer->AddChild("cape");
    // The cape shares the body's place within the same container; what puts it behind the body is
    // its drawing order, -1 against 0.
    cape.transform.SetLocalPosition(sprBody->transform.LocalPosition());
    sprCape = &cape.AddComponent<SpriteRenderer>();
    GameObject& defend = root.AddChild("defend_graphic");
    defend.transform.SetLocalPosition(glm::vec3(0.2f, 0.3f, 0.f));
    sprDefendGraphic = &defend.AddComponent<SpriteRenderer>();
    sprDefendGraphic->SetSprite(CharacterViews::GetSprite("core", "defend_graphic"));
    sprDefendGraphic->SetEnabled(false);

    // Headwear rides a pixel above its place in the template, on top of the hair.
    sprAccessory->transform.SetLocalPosition(sprAccessory->transform.LocalPosition() + glm::vec3(0.f, 0.01f, 0.f));
    // The skin pieces take the tint all over, their light parts too.
    for (SpriteRenderer* skin : {sprBody, sprHead, sprHandLeft, sprHandRight})
        skin->Properties().SetFloat("_LuminanceCutoff", 1.f);

    // The adapter and the raycast tag go on the body piece, the same object on which
    // EnableInteraction later puts the click box.
    inputAdapter = &sprBody->gameObject.AddComponent<InputAdapter>();
    sprBody->gameObject.SetTag(std::string(Tag::RECEIVES_UI_RAYCASTS));
    // Must come after all the renderers above exist, because it sets the order of each one, the
    // added cape, held objects and defend graphic included.
    SetOrderInLayer(0);
}

// ---- Appearance

const PlayerCharacterData& CustomHumanSprite::AppearanceSource() const {
    // The dark lord borrows the look of another record when the current save file names a skin
    // that is a known class. With no file, no skin or an unknown name he keeps his own. A record
    // must be bound, as it is dereferenced at once.
    if (targetCharacterData->id() == "dark_lord") {
        if (const SaveFile* file = GameServices::CurrentFile()) {
            const std::string_view skin = file->DarkLordSkin();
            if (!skin.empty() && PlayerCharacterData::IsClass(skin)) return PlayerCharacterData::GetPlayerData(skin);
        }
    }
    return *targetCharacterData;
}

Gender CustomHumanSprite::SourceGender() const {
    // Falls back to male while no record is bound, which spares callers the check that
    // AppearanceSource leaves to them.
    return targetCharacterData ? AppearanceSource().gender : Gender::MALE;
}

void CustomHumanSprite::SetCharacterData(CharacterData& inData) {
    // The pointer form of dynamic_cast yields null instead of throwing, and the check comes before
    // the assignment, so a wrong kind of record leaves the earlier binding in place. The record is
    // not owned and must live as long as it stays bound.
    auto* data = dynamic_cast<PlayerCharacterData*>(&inData);
    if (!data) throw std::logic_error("A human sprite needs the record of a person, not of '" + inData.id() + "'");
    targetCharacterData = data;
    Refresh();
}

// Redresses the figure from the bound record but does not touch its equipment. The order matters:
// the glove flag is settled before any hand is tinted, and the skin and pupil tints are set before
// they are recorded as the normal ones.
void CustomHumanSprite::Refresh() {
    if (!targetCharacterData) throw std::logic_error("A human sprite was refreshed with no character bound");
    const PlayerCharacterData& source = AppearanceSource();
    // Hands 2, 3 and 4 count as gloves; 1 and 5 are bare hands and take the skin tint.
    // SetHandMaterials and SetSkinColor both read this flag, so it has to be set before they run.
    treatHandsAsGloves = source.hands >= 2 && source.hands <= 4;
    SetHandMaterials();
    // SetSkinColor passes over gloves, so a skin tint left from an earlier look would stay on them
    // unless it were whitened here.
    if (treatHandsAsGloves) {
        sprHandLeft->SetColor(Color::White());
        sprHandRight->SetColor(Color::White());
    }
    SetHair(source.hair);
    // The elite flag is read from the bound record, not from the borrowed look. It replaces two
    // ids, outfit with 21 and accessory with 42; body, head and face still come from the source.
    const bool elite = targetCharacterData->isJanitorElite;
    SetOutfit(elite ? 21 : source.outfit, source.gender);
    SetAccessory(elite ? 42 : source.accessory);
    SetBody(source.body, source.gender);
    SetHead(source.head, source.gender);
    SetMouth(source.mouth);
    SetHands(source.hands, source.gender);
    SetEyes(source.eyes);
    SetSkinColor(targetCharacterData->id() == "primal_guy" ? ToColor(HexToColor("ae6744"))
                                                           : ToColor(source.GetSkinColor()));
    RecordNormalSpriteColors();
    headContainer->transform.SetLocalPosition(source.gender == Gender::FEMALE ? headContainerOriginFemale
                                                                              : headContainerOriginMale);
}

// Remembers the tints as they are at this moment, so it belongs right after dressing. Called while
// the figure wears another tint, it would make that tint the normal one.
void CustomHumanSprite::RecordNormalSpriteColors() {
    normalSkinColor = sprBody->GetColor();
    normalPupilColor = sprPupils->GetColor();
}

void CustomHumanSprite::SetHandMaterials() {
    // Bare hands need the overlay material for their tint, while gloves use the plain one and show
    // their own colours. SetMaterial calls this too, to give the hands back their look.
    auto material = CharacterViews::GetMaterial(treatHandsAsGloves ? CharacterViews::MAT_UNLIT_SPRITE
                                                                   : CharacterViews::MAT_UNLIT_SPRITE_COLOR_OVERLAY);
    sprHandLeft->SetMaterial(material);
    sprHandRight->SetMaterial(material);
}

void CustomHumanSprite::SetHair(int inHairId) {
    // Both halves start from the same recorded place, that of the template's back hair, so any
    // shift made since is dropped when hair is chosen.
    sprHairFront->transform.SetLocalPosition(hairOrigin);
    sprHairBack->transform.SetLocalPosition(hairOrigin);
    // Zero or a negative id means bald, and both halves are emptied.
    if (inHairId <= 0) {
        sprHairFront->SetSprite(nullptr);
        sprHairBack->SetSprite(nullptr);
        return;
    }
    sprHairFront->SetSprite(CharacterViews::GetSprite(CHARACTER, "hair_" + Number(inHairId)));
    const bool back = CosmeticItem::GetItem(inHairId, CosmeticItemType::HAIR).hasBackPiece();
    // Hair 7 with a back piece draws hair_7 in front and hair_7b behind. Without one the back is
    // cleared, or the previous style's back half would still hang there.
    sprHairBack->SetSprite(back ? CharacterViews::GetSprite(CHARACTER, "hair_" + Number(inHairId) + "b") : nullptr);
}

void CustomHumanSprite::SetAccessory(int inAccessoryId) {
    // Any id of zero or less leaves the head bare; OnReturned passes -1 for this.
    sprAccessory->SetSprite(
        inAccessoryId <= 0 ? nullptr : CharacterViews::GetSprite(CHARACTER, "accessory_" + Number(inAccessoryId)));
}

void CustomHumanSprite::SetOutfit(int inOutfitId, Gender inGender) {
    // The id is kept because LoadAdventureSprites builds the names of the attack pictures from it.
    // An elite janitor's replaced outfit 21 therefore carries over into his attacks.
    outfitId = inOutfitId;
    sprOutfitIdle =
        CharacterViews::GetSprite(CHARACTER, "outfit_" + Number(inOutfitId) + "_" + GenderName(inGender) + "_idle");
    sprOutfit->SetSprite(sprOutfitIdle);
}

void CustomHumanSprite::SetBody(int inBodyId, Gender inGender) {
    bodyId = inBodyId;
    sprBodyIdle =
        CharacterViews::GetSprite(CHARACTER, "body_" + Number(inBodyId) + "_" + GenderName(inGender) + "_idle");
    sprBody->SetSprite(sprBodyIdle);
    if (boxCollider2D) {
        // The click box follows the body it belongs to.
        const WorldRect bounds = sprBody->LocalBounds();
        // Bounds from x -0.1 to 0.3 give a width of 0.4 and an offset of 0.1, so the box stays
        // centred on the picture even when the picture is not centred on its own origin.
        boxCollider2D->SetSize({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY});
        boxCollider2D->SetOffset({(bounds.minX + bounds.maxX) / 2.f, (bounds.minY + bounds.maxY) / 2.f});
    }
}

void CustomHumanSprite::SetHead(int inHeadId, Gender inGender) {
    sprHead->SetSprite(CharacterViews::GetSprite(CHARACTER, "head_" + Number(inHeadId) + "_" + GenderName(inGender)));
}

void CustomHumanSprite::SetMouth(int inMouthId) {
    sprMouth->SetSprite(CharacterViews::GetSprite(CHARACTER, "mouth_" + Number(inMouthId)));
}

void CustomHumanSprite::SetHands(int inHandsId, Gender inGender) {
    const std::string stem = "hand_" + Number(inHandsId) + "_" + GenderName(inGender);
    sprLeftHandClench = CharacterViews::GetSprite(CHARACTER, stem + "_left");
    sprRightHandClench = CharacterViews::GetSprite(CHARACTER, stem + "_right");
    sprHandLeft->SetSprite(sprLeftHandClench);
    sprHandRight->SetSprite(sprRightHandClench);
}

void CustomHumanSprite::SetEyes(int inEyesId) {
    const CosmeticItem& eyes = CosmeticItem::GetItem(inEyesId, CosmeticItemType::EYES);
    // Eyes with a defined colour share the picture eyes_1 and are told apart by tint alone. Other
    // eyes have a picture of their own, and white leaves it unchanged.
    if (eyes.hasDefinedColor()) {
        sprPupils->SetSprite(CharacterViews::GetSprite(CHARACTER, "eyes_1"));
        sprPupils->SetColor(ToColor(eyes.color()));
    } else {
        sprPupils->SetSprite(CharacterViews::GetSprite(CHARACTER, "eyes_" + Number(inEyesId)));
        sprPupils->SetColor(Color::White());
    }
}

void CustomHumanSprite::SetEyesOpen() {
    sprEyes->SetSprite(defaultEyeSprite);
    sprPupils->SetEnabled(true);
}

void CustomHumanSprite::SetEyesClosed() {
    sprEyes->SetSprite(blinkEyeSprite);
    // The pupils are a separate piece drawn one step above the eyes, so left on they would show
    // over the closed lids.
    sprPupils->SetEnabled(false);
}

void CustomHumanSprite::GiveBigHead() { headContainer->transform.SetLocalScale(glm::vec3(2.f, 2.f, 1.f)); }

// Neither tint is recorded as normal, so NormalSkinColor still gives the tone the person was
// dressed in. Gloved hands keep their white.
void CustomHumanSprite::GiveArenaAppearance() {
    sprPupils->SetColor({1.f, 0.f, 0.f, 1.f});
    SetSkinColor(STONE_GREY);
}

void CustomHumanSprite::SetSkinColor(Color inColor) {
    sprBody->SetColor(inColor);
    sprHead->SetColor(inColor);
    if (!treatHandsAsGloves) {
        sprHandLeft->SetColor(inColor);
        sprHandRight->SetColor(inColor);
    }
}

// Reads the tint now on the body, which may be stone grey; NormalSkinColor gives the person's own
// tone.
Color CustomHumanSprite::GetSkinColor() const { return sprBody->GetColor(); }

// ---- Equipment

void CustomHumanSprite::LoadEquipmentSprites() {
    if (!targetCharacterData) return;
    ItemSpriteFactory* factory = GameServices::Get().itemFactory;
    if (!factory) throw std::logic_error("Human sprites need the item sprite factory to wear their equipment");
    const SaveFile* file = GameServices::CurrentFile();
    // Clothes are cut for the look being drawn, which for the dark lord may be another record's
    // gender.
    const Gender gender = SourceGender();
    bool armorDrawn = false;
    bool leftTaken = false;
    bool rightTaken = false;
    for (const EquipmentSlot& slot : targetCharacterData->equipmentSlots()) {
        if (slot.IsEmpty()) continue;
        const Item* item = targetCharacterData->GetItem(slot.equipmentId(), file);
        if (!item) continue;
        ItemSprite* drawn = nullptr;
        if (item->IsType(ItemType::ARMOR)) {
            // Only the first armor found is drawn; a further one is passed over before a sprite is
            // requested for it.
            if (armorDrawn) continue;
            armorDrawn = true;
            drawn = &factory->RequestItemSprite();
            drawn->targetGender = gender;
            drawn->SetItem(*item);
            drawn->gameObject.SetParent(bodyContainer, false);
            drawn->transform.SetLocalPosition(sprBody->transform.LocalPosition());
            // Armor covers the outfit, so the outfit is switched off, except under the item with
            // base id 171. OnReturned switches it on again.
            sprOutfit->SetEnabled(item->baseId() == "171");
            // Emptied first so that armor without a cape does not keep the cape of what was worn
            // before.
            sprCapeIdle = sprCapeAtk1 = sprCapeAtk2 = nullptr;
            sprCape->SetSprite(nullptr);
            if (item->FlagIsSet(ItemFlags::HAS_CAPE)) {
                sprCapeIdle = CharacterViews::GetSprite("items", item->GetCapeIdleSprite());
                sprCapeAtk1 = CharacterViews::GetSprite("items", item->GetCapeAtk1Sprite());
                sprCapeAtk2 = CharacterViews::GetSprite("items", item->GetCapeAtk2Sprite());
                sprCape->SetSprite(sprCapeIdle);
                // Hiding the armor switches this renderer off, so a new cape has to switch it on
                // itself.
                sprCape->SetEnabled(true);
            }
        } else if (item->IsType(ItemType::WEAPON) || item->IsType(ItemType::SHIELD)) {
            const bool weapon = item->IsType(ItemType::WEAPON);
            // The first weapon goes to the left hand and a second to the right. A shield takes the
            // right hand, or the left if the right is already full. Weapon then shield and shield
            // then weapon thus end the same way; a third item finds its hand taken and throws,
            // before any sprite is borrowed for it.
            bool left = weapon ? !leftTaken : rightTaken;
            if ((left && leftTaken) || (!left && rightTaken))
                throw std::logic_error("Tried to equip more than two hands of a character sprite");
            (left ? leftTaken : rightTaken) = true;
            drawn = &factory->RequestItemSprite();
            drawn->targetGender = gender;
            drawn->SetItem(*item);
            drawn->gameObject.SetParent(left ? handLeftContainer : handRightContainer, false);
            drawn->transform.SetLocalPosition(glm::vec3(0.f));
        } else {
            continue;
        }
        // A borrowed sprite comes with its own layer, so it takes the figure's, or a camera
        // showing one layer could miss it.
        SetLayerOfTree(drawn->gameObject, gameObject.Layer());
        equipmentSprites.push_back(drawn);
        if (slot.HasGemSlots()) drawn->RefreshGemsFromList(slot.gemIds());
        // Items put on while the figure is stone must turn grey at once to match it.
        if (isStone) drawn->ShowInGrayscale();
    }
    // The new items have no place in the stacking order yet. With a base of 100, armor lands on
    // 102, an ordinary weapon on 109 and a shield on 111.
    SetOrderInLayer(baseOrderInLayer);
}

void CustomHumanSprite::HideEquipment(ItemType inRestrictions) {
    for (ItemSprite* each : equipmentSprites) {
        if (!each->targetItem || !each->targetItem->IsType(inRestrictions)) continue;
        each->Hide();
        // The cape is a renderer of the figure, not part of the armor's item sprite, so it has to
        // be hidden along with it.
        if (each->targetItem->IsType(ItemType::ARMOR)) sprCape->SetEnabled(false);
    }
}

void CustomHumanSprite::ShowEquipment(ItemType inRestrictions) {
    for (ItemSprite* each : equipmentSprites) {
        if (!each->targetItem || !each->targetItem->IsType(inRestrictions)) continue;
        each->Show();
        if (each->targetItem->IsType(ItemType::ARMOR)) sprCape->SetEnabled(true);
    }
}

void CustomHumanSprite::HideHandEquipment() { HideEquipment(ItemType::WEAPON | ItemType::SHIELD); }
void CustomHumanSprite::ShowHandEquipment() { ShowEquipment(ItemType::WEAPON | ItemType::SHIELD); }

void CustomHumanSprite::GiveTemporaryLeftHandSprite(std::shared_ptr<const Sprite> inSprite) {
    // The items of both hands are hidden, not just the one on this side, and they stay in
    // equipmentSprites so that they can be shown again.
    HideHandEquipment();
    sprHandLeftHeldObject->SetSprite(std::move(inSprite));
}

void CustomHumanSprite::GiveTemporaryRightHandSprite(std::shared_ptr<const Sprite> inSprite) {
    HideHandEquipment();
    sprHandRightHeldObject->SetSprite(std::move(inSprite));
}

void CustomHumanSprite::RemoveTemporaryLeftHandSprite() {
    ShowHandEquipment();
    sprHandLeftHeldObject->SetSprite(nullptr);
}

void CustomHumanSprite::RemoveTemporaryRightHandSprite() {
    ShowHandEquipment();
    sprHandRightHeldObject->SetSprite(nullptr);
}

void CustomHumanSprite::ShowOutfit() { sprOutfit->SetEnabled(true); }
void CustomHumanSprite::HideOutfit() { sprOutfit->SetEnabled(false); }

// Exchanges the places and turns of the two hand containers, so whatever they hold changes sides.
// The fist pictures are exchanged as well, which leaves each side of the body with the fist it had
// before.
void CustomHumanSprite::SwapHands() {
    // The left hand's values are saved first because they are overwritten before the right hand
    // needs them.
    const glm::vec3 leftAt = handLeftContainer->transform.LocalPosition();
    const float leftTurn = handLeftContainer->transform.LocalRotation();
    const glm::vec3 rightAt = handRightContainer->transform.LocalPosition();
    handLeftContainer->transform.SetLocalPosition(glm::vec3(rightAt.x, rightAt.y, 0.f));
    handLeftContainer->transform.SetLocalRotation(handRightContainer->transform.LocalRotation());
    handRightContainer->transform.SetLocalPosition(leftAt);
    handRightContainer->transform.SetLocalRotation(leftTurn);
    auto leftSprite = sprHandLeft->GetSprite();
    sprHandLeft->SetSprite(sprHandRight->GetSprite());
    sprHandRight->SetSprite(leftSprite);
}

// ---- Drawing

void CustomHumanSprite::Hide() {
    // The four containers are switched off rather than the root, so the object carrying this
    // component stays active. The defend graphic hangs on the root and is not affected.
    for (GameObject* each : {bodyContainer, headContainer, handLeftContainer, handRightContainer})
        each->SetActive(false);
}

void CustomHumanSprite::Show() {
    for (GameObject* each : {bodyContainer, headContainer, handLeftContainer, handRightContainer})
        each->SetActive(true);
}

// A material over the whole person: every piece of him and everything he wears and holds takes it. The
// plain sprite material is his own look, so it gives each piece back its own: the hands their skin (or
// the gloves' white), his equipment its plating and its gems.
void CustomHumanSprite::SetMaterial(std::shared_ptr<const Material> inMaterial) {
    // The two hands are missing from this list because their own material depends on whether they
    // are gloves; they are handled separately on both paths below.
    const std::vector<SpriteRenderer*> pieces = {sprBody,
                                                 sprHead,
                                                 sprEyes,
                                                 sprPupils,
                                                 sprCape,
                                                 sprHairFront,
                                                 sprHairBack,
                                                 sprOutfit,
                                                 sprAccessory,
                                                 sprMouth,
                                                 sprHandLeftHeldObject,
                                                 sprHandRightHeldObject};
    auto plain = CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE);
    // Null counts as a return to the normal look. The comparison is by pointer, so a different
    // material object with equal settings would be treated as a covering one.
    if (!inMaterial || inMaterial == plain) {
        for (SpriteRenderer* piece : pieces) piece->SetMaterial(plain);
        SetHandMaterials();
        for (ItemSprite* each : equipmentSprites) each->ShowInColor();
        return;
    }
    for (SpriteRenderer* piece : pieces) piece->SetMaterial(inMaterial);
    sprHandLeft->SetMaterial(inMaterial);
    sprHandRight->SetMaterial(inMaterial);
    for (ItemSprite* each : equipmentSprites) {
        each->spriteRenderer->SetMaterial(inMaterial);
        // Gems have renderers of their own and would otherwise shine through the covering
        // material.
        for (SpriteRenderer* gem : each->slottedGems) gem->SetMaterial(inMaterial);
    }
}

void CustomHumanSprite::FadeOut() {
    throw std::logic_error("the fade out method has not been created for custom human sprites");
}

void CustomHumanSprite::InvertColors() {
    throw std::logic_error("'Invert Color' function not defined for customhumansprites");
}

void CustomHumanSprite::UninvertColors() {
    throw std::logic_error("'UnInvert Color' function not defined for customhumansprites");
}

void CustomHumanSprite::SetOrderInLayer(int inOrder) {
    // Remembered so that LoadEquipmentSprites can apply the same base to items added later. The
    // offsets run from -2 to 15, so figures in the same layer need bases 18 apart to keep their
    // pieces from mixing: base 0 uses -2 to 15, base 18 uses 16 to 33.
    baseOrderInLayer = inOrder;
    const int b = inOrder;
    sprHairBack->SetSortingOrder(b + ORDER_HAIR_BACK);
    sprCape->SetSortingOrder(b + ORDER_CAPE);
    sprBody->SetSortingOrder(b + ORDER_BODY);
    sprOutfit->SetSortingOrder(b + ORDER_OUTFIT);
    sprHead->SetSortingOrder(b + ORDER_HEAD);
    sprEyes->SetSortingOrder(b + ORDER_EYES);
    // The mouth shares the order of the eyes, above the head and below the front hair.
    sprMouth->SetSortingOrder(b + ORDER_EYES);
    sprPupils->SetSortingOrder(b + ORDER_PUPILS);
    sprHairFront->SetSortingOrder(b + ORDER_HAIR_FRONT);
    sprAccessory->SetSortingOrder(b + ORDER_ACCESSORY);
    sprHandLeftHeldObject->SetSortingOrder(b + ORDER_HELD_LEFT);
    sprHandLeft->SetSortingOrder(b + ORDER_HANDS);
    sprHandRight->SetSortingOrder(b + ORDER_HANDS);
    sprHandRightHeldObject->SetSortingOrder(b + ORDER_HELD_RIGHT);
    sprDefendGraphic->SetSortingOrder(b + ORDER_DEFEND_GRAPHIC);
    for (ItemSprite* each : equipmentSprites) {
        const Item* item = each->targetItem;
        if (!item) continue;
        // The order follows the kind of item, not the hand holding it: armor lies over the outfit
        // and under the head, shields and flagged items lie over the fist at 10, and the rest lie
        // behind it.
        if (item->IsType(ItemType::ARMOR))
            each->SetOrderInLayer(b + ORDER_ARMOR);
        else if (item->IsType(ItemType::SHIELD) || item->FlagIsSet(ItemFlags::RENDERS_ABOVE_HAND))
            each->SetOrderInLayer(b + ORDER_HELD_RIGHT);
        else
            each->SetOrderInLayer(b + ORDER_HELD_LEFT);
    }
}

void CustomHumanSprite::SetDirection(Direction inDirection) {
    // Turned about the upright axis: the figure and everything it holds is mirrored.
    if (inDirection != Direction::RIGHT && inDirection != Direction::LEFT) return;
    glm::vec3 scale = transform.LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 1.5 turned left
    // twice is -1.5 both times, and turning right gives 1.5 again.
    scale.x = inDirection == Direction::RIGHT ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
}

// Relies on the ids stored by SetBody and SetOutfit, so the figure must be dressed first. Items
// join in only if they are already in equipmentSprites.
void CustomHumanSprite::LoadAdventureSprites() {
    const std::string gender = GenderName(SourceGender());
    const std::string body = "body_" + Number(bodyId) + "_" + gender;
    const std::string outfit = "outfit_" + Number(outfitId) + "_" + gender;
    sprBodyAtk1 = CharacterViews::GetSprite(CHARACTER, body + "_atk1");
    sprBodyAtk2 = CharacterViews::GetSprite(CHARACTER, body + "_atk2");
    sprOutfitAtk1 = CharacterViews::GetSprite(CHARACTER, outfit + "_atk1");
    sprOutfitAtk2 = CharacterViews::GetSprite(CHARACTER, outfit + "_atk2");
    for (ItemSprite* each : equipmentSprites) each->LoadAdventureSprites();
}

void CustomHumanSprite::UnloadAdventureSprites() {
    sprBodyAtk1 = sprBodyAtk2 = sprOutfitAtk1 = sprOutfitAtk2 = nullptr;
    for (ItemSprite* each : equipmentSprites) each->UnloadAdventureSprites();
}

void CustomHumanSprite::EnableInteraction() {
    // The box is made on the first call and reused afterwards; from then on SetBody keeps its size
    // in step with the body.
    if (!boxCollider2D) {
        const WorldRect bounds = sprBody->LocalBounds();
        boxCollider2D = &Collider2D::Box(sprBody->gameObject, {bounds.maxX - bounds.minX, bounds.maxY - bounds.minY},
                                         {(bounds.minX + bounds.maxX) / 2.f, (bounds.minY + bounds.maxY) / 2.f});
    }
    boxCollider2D->SetEnabled(true);
}

void CustomHumanSprite::DisableInteraction() {
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
}

glm::vec2 CustomHumanSprite::GetCenterPosition() const {
    const glm::vec3 at = transform.Position();
    // The middle is 0.25 above the sprite's position, half of the 0.5 that GetHeight reports.
    return {at.x, at.y + 0.25f};
}

glm::vec2 CustomHumanSprite::GetProjectileSpawnPosition() const {
    const glm::vec3 at = transform.Position();
    // The side comes from the record's direction value, not from the mirrored scale. With no
    // record the factor is 1, so a figure at (3, 1) launches from (3.2, 1.35).
    const float facing = targetCharacterData ? static_cast<float>(targetCharacterData->direction) : 1.f;
    return {at.x + 0.2f * facing, at.y + 0.35f};
}

// ---- Back to the pool

void CustomHumanSprite::OnReturned() {
    // Ice and stone come off before anything else, and every piece loses whatever tint it wore: the next
    // person to wear this sprite must not inherit a frozen look.
    if (isFrozen)
        Unfreeze();
    else if (isStone)
        UndoStone();
    for (SpriteRenderer* piece : PlainPieces()) piece->SetColor(Color::White());
    // These pieces are not among PlainPieces, since skin and pupils carry tints of their own, so
    // they are whitened separately.
    for (SpriteRenderer* piece : {sprBody, sprHead, sprHandLeft, sprHandRight, sprPupils})
        piece->SetColor(Color::White());
    // From here until the next SetCharacterData, Refresh throws and LoadEquipmentSprites does
    // nothing.
    targetCharacterData = nullptr;
    Show();
    // Takes back GiveBigHead, which would otherwise pass to the next person.
    headContainer->transform.SetLocalScale(1.f);
    // Routines stop before the pose is reset, or one still running could go on changing the pieces
    // afterwards.
    StopAllRoutines();
    curAnimationState = CharacterAnimation::NONE;
    SetPose(CharacterPose::IDLE_1);
    SetEyesOpen();
    // Also unloads the attack pictures of the worn items, so it has to run before they are
    // recycled and the list is emptied.
    UnloadAdventureSprites();
    // The shared recycler is used when the services and pools exist; otherwise a local one does
    // the same work. Both paths skip items no longer active in their pool, so none is returned
    // twice.
    if (GameServices::IsInstalled() && GameServices::Get().pools && GameServices::Get().pools->poolRecycler) {
        for (ItemSprite* each : equipmentSprites)
            if (each->IsActiveInPool()) GameServices::Get().pools->poolRecycler->Recycle(*each);
    } else {
        const ObjectPoolRecycler recycler;
        for (ItemSprite* each : equipmentSprites)
            if (each->IsActiveInPool()) recycler.Recycle(*each);
    }
    // Recycled items may soon belong to another figure, so no pointer to them may be kept.
    equipmentSprites.clear();
    sprCapeIdle = sprCapeAtk1 = sprCapeAtk2 = nullptr;
    sprCape->SetSprite(nullptr);
    SetAccessory(-1);
    sprHairBack->SetSprite(nullptr);
    ShowOutfit();
    sprHandLeftHeldObject->SetSprite(nullptr);
    sprHandRightHeldObject->SetSprite(nullptr);
    inputAdapter->ClearInputEvents();
    DisableInteraction();
    SetLayerOfTree(gameObject, GameContext::LAYER_DEFAULT);
    SetDirection(Direction::RIGHT);
    gameObject.SetParent(nullptr);
    // Set after leaving the parent, when the local position is the place in the scene itself.
    transform.SetLocalPosition(glm::vec3(0.f));
    gameObject.DontDestroyOnLoad();
}

std::vector<SpriteRenderer*> CustomHumanSprite::PlainPieces() const {
    return {sprCape, sprHairFront, sprHairBack, sprOutfit, sprAccessory, sprMouth};
}

}  // namespace brim
