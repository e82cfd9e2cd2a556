#pragma once
// The few things every item screen reaches for: the file in play, the texts, the builder and the menus,
// and the yellow of emphasised numbers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/GlobalEvent.h"
#include "core/rules/Refusal.h"
#include "engine/scene/Color.h"
#include "presentation/backdrop/ViewColors.h"

namespace brim {

class BigInteger;
class GameObject;
class Locale;
class SaveFile;
class UIBuilder;
class UISystem;

namespace ItemMenus {

inline constexpr Color YELLOW = ToColor(GameContext::COLOR_YELLOW);

SaveFile& File();
Locale& Texts();
UIBuilder& Builder();
UISystem& Menus();
std::string Text(std::string_view inId, std::vector<std::string> inParams = {});
// A number with the language's thousands separators.
std::string Number(const BigInteger& inValue);
// The refusal as an OK dialog.
void Refuse(const Refusal& inRefusal);
void PlaySound(std::string_view inName);
void Broadcast(GlobalEventName inEvent, std::vector<std::string> inParams = {}, GameObject* inSource = nullptr);

}  // namespace ItemMenus

}  // namespace brim
