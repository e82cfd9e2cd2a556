/*
 * Stores text in a process-wide copy and also in SDL's clipboard when video is initialised;
 * reading prefers SDL's text and otherwise returns the copy.
 */
#include "engine/device/Clipboard.h"

#include <SDL.h>

namespace brim {

namespace {
std::string& OwnCopy() {
    static std::string text;
    return text;
}

bool SystemClipboardIsThere() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::SetText(std::string_view inText) {
    OwnCopy() = std::string(inText);
    if (SystemClipboardIsThere()) SDL_SetClipboardText(OwnCopy().c_str());
}

std::string Clipboard::GetText() {
    if (SystemClipboardIsThere() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string result = text != nullptr ? text : "";
        // SDL allocated this string, so SDL must free it.
        SDL_free(text);
        return result;
    }
    return OwnCopy();
}

}  // namespace brim
