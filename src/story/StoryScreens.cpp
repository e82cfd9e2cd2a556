/*
 * Keeps the one shared set of hooks, empty until filled.
 */
#include "story/StoryScreens.h"

namespace brim {

StoryScreens& StoryScreens::Get() {
    static StoryScreens screens;
    return screens;
}

}  // namespace brim
