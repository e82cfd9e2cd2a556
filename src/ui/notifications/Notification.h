#pragma once
// A message for the top-right notification panel: its kind (which picks the icon), its text, already in
// the player's language, and what the icon shows (a pet id, an achievement number, a class id, or empty).
// SAVE_DATA tells that saving stopped working, or works again.

#include <string>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(NotificationType, int, QUEST = 0, PET = 1, ACHIEVEMENT = 2, CLASS = 3, BATTLE_CREDITS = 4,
          NEW_CRAFTING_RECIPES = 5, SAVE_DATA = 6)

struct Notification {
    NotificationType type = NotificationType::QUEST;
    std::string message;
    std::string referenceId;
};

}  // namespace brim
