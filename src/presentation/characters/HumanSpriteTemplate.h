#pragma once
// HumanSpriteTemplate: the layout of the layered human, the one ready-made figure every human sprite is
// a copy of. Pieces are placed against the point between the feet (x forward, y up, world units); the
// numbers follow the art's own layout of the figure, so that a head drawn at its centre sits on the
// shoulders and a weapon drawn about its grip lands in the fist.
//
// Build makes the object tree under a new root with the piece paths the human sprite expects:
//   body_container/{body_sprite, outfit_sprite}
//   head_container/{head_sprite, hair_front_sprite, hair_back_sprite, accessory_sprite,
//                   eyes_container/{eyes_sprite, pupils_sprite}, mouth_container/mouth_1}
//   hand_left_container/hand_left_sprite, hand_right_container/hand_right_sprite

#include <glm/vec3.hpp>
#include <string>

namespace brim {

class GameObject;
class World;

struct HumanSpriteTemplate {
    glm::vec3 bodyContainer{0.f, 0.f, 0.f};
    glm::vec3 headContainer{0.f, 0.39f, 0.f};
    glm::vec3 hair{0.f, 0.02f, 0.f};
    // One pixel under the hair: the sprite lifts its headwear that pixel, so that it rides on the hair.
    glm::vec3 accessory{0.f, 0.01f, 0.f};
    glm::vec3 eyesContainer{0.05f, 0.f, 0.f};
    glm::vec3 mouthContainer{0.06f, -0.06f, 0.f};
    // The weapon hand in front, the shield hand behind.
    glm::vec3 handLeftContainer{0.11f, 0.17f, 0.f};
    glm::vec3 handRightContainer{-0.10f, 0.17f, 0.f};
    // What the body shows before any character is bound (also the click box's first size).
    std::string initialBodySprite = "body_1_male_idle";
    std::string openEyesSprite = "eyes_open";

    // The resource the game builds its human sprites from.
    static const HumanSpriteTemplate& Default();

    // The figure's object tree, named inName, with sprite renderers on the pieces.
    GameObject& Build(World& inWorld, const std::string& inName) const;
};

}  // namespace brim
