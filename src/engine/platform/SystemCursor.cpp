/*
 * Shows, hides and queries SDL's mouse cursor, answering false while SDL's video subsystem is not
 * initialised.
 */
#include "engine/platform/SystemCursor.h"

#include <SDL.h>

namespace brim {

bool SystemCursor::SetVisible(bool inVisible) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_ShowCursor(inVisible ? SDL_ENABLE : SDL_DISABLE) >= 0;
}

bool SystemCursor::IsVisible() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

}  // namespace brim
