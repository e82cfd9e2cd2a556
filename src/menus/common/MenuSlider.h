#pragma once
// The settings slider the volume rows share: a sunken track, a gold fill up to the value and a knob,
// 0 to 100, 150 px wide. The player presses anywhere on the track or drags the knob.

#include <string>

namespace brim {

class GameObject;
class Slider;

Slider& AddMenuSliderTo(GameObject& inParent, const std::string& inName, float inX, float inY, float inValue);

}  // namespace brim
