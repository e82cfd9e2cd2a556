#pragma once
// The operating system's own mouse pointer. The game hides it while it draws its own cursor and shows
// it again where the player touches the screen instead.

namespace brim {

class SystemCursor {
public:
    // Nothing happens without a display; the answer is then false.
    static bool SetVisible(bool inVisible);
    static bool IsVisible();
};

}  // namespace brim
