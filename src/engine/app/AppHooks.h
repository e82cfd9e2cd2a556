#pragma once
// What the renderer and the platform plug into the app. The app knows neither: it asks the frame
// drawer to draw when a picture is wanted and the event source for the player's input before each step.

namespace brim {

class Input;
class World;

class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    // Draws the world as it stands after the last step and presents it.
    virtual void DrawFrame(World& inWorld) = 0;
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // Pushes every event that arrived since the last call into ioInput.
    virtual void PollEvents(Input& ioInput) = 0;
    // The window was closed or the system asked the game to end.
    virtual bool QuitRequested() const = 0;
    // The game's window has the player's attention (a source without a window always has it).
    virtual bool HasFocus() const { return true; }
};

}  // namespace brim
