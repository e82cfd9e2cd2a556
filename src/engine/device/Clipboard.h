#pragma once
// The system clipboard. Without a display (a scripted or headless run) the game keeps its own
// clipboard for the process, so that copying a code and pasting it back still works there.

#include <string>
#include <string_view>

namespace brim {

class Clipboard {
public:
    static void SetText(std::string_view inText);
    static std::string GetText();
};

}  // namespace brim
