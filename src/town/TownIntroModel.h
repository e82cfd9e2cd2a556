#pragma once
// TownIntroModel: marks the intact town of the opening scene, drawn over the ruined one; the town-intro
// module finds it, photographs it and hides it, so that the photograph can fade away over the ruins.

#include "engine/scene/Component.h"

namespace brim {

class TownIntroModel : public Component {};

}  // namespace brim
