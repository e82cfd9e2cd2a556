#pragma once
// Capitals for the short shouted labels of the HUD (the automatic-combat switch) in every alphabet the
// Latin and Cyrillic face draws; other scripts have no case and pass through.

#include <string>
#include <string_view>

namespace brim {

std::string UpperCaseLabel(std::string_view inText);

}  // namespace brim
