/*
 * Builds the object tree of a layered human: a root, containers for body, head and hands, and
 * sprite renderers hung beneath them. Two helpers make a placed child, with or without a renderer,
 * and Build nests their calls, handing each parent to its children. Only the body and the eyes get
 * a picture here; the other renderers start without one.
 */
#include "presentation/characters/HumanSpriteTemplate.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/characters/CharacterViews.h"

namespace brim {

namespace {
GameObject& Piece(GameObject& inParent, const char* inName, glm::vec3 inAt = glm::vec3(0.f)) {
    GameObject& piece = inParent.AddChild(inName);
    piece.transform.SetLocalPosition(inAt);
    return piece;
}

SpriteRenderer& SpritePiece(GameObject& inParent, const char* inName, glm::vec3 inAt = glm::vec3(0.f)) {
    return Piece(inParent, inName, inAt).AddComponent<SpriteRenderer>();
}
}  // namespace

const HumanSpriteTemplate& HumanSpriteTemplate::Default() {
    // Made at the first call and shared by all later ones, read-only.
    static const HumanSpriteTemplate layout;
    return layout;
}

GameObject& HumanSpriteTemplate::Build(World& inWorld, const std::string& inName) const {
    GameObject& root = inWorld.Create(inName);
    GameObject& body = Piece(root, "body_container", bodyContainer);
    SpritePiece(body, "body_sprite").SetSprite(CharacterViews::GetSprite("character", initialBodySprite));
    SpritePiece(body, "outfit_sprite");
    GameObject& head = Piece(root, "head_container", headContainer);
    SpritePiece(head, "head_sprite");
    SpritePiece(head, "hair_front_sprite", hair);
    SpritePiece(head, "hair_back_sprite", hair);
    SpritePiece(head, "accessory_sprite", accessory);
    GameObject& eyes = Piece(head, "eyes_container", eyesContainer);
    SpritePiece(eyes, "eyes_sprite").SetSprite(CharacterViews::GetSprite("character", openEyesSprite));
    SpritePiece(eyes, "pupils_sprite");
    // The inner call makes the container and the outer one hangs the sprite in it, so moving the
    // container carries the picture along.
    SpritePiece(Piece(head, "mouth_container", mouthContainer), "mouth_1");
    SpritePiece(Piece(root, "hand_left_container", handLeftContainer), "hand_left_sprite");
    SpritePiece(Piece(root, "hand_right_container", handRightContainer), "hand_right_sprite");
    return root;
}

}  // namespace brim
