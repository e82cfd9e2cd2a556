/*
 * Feeds hand-made SDL events through the platform layer and checks the engine input events that
 * come out. The small builder functions fill in SDL structs, and the fixture's Step translates
 * them against a fixed window size, then begins an input step and returns what was queued. Input
 * and translator live as long as the test, so held keys, fingers and focus carry over from one
 * Step to the next. Key translation is also checked directly as a table, and the last test goes
 * through SDL's real event queue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/KeyTranslation.h"
#include "engine/platform/PlatformEvents.h"

namespace brim::test {
namespace {

using Kind = InputEvent::Kind;

// A window of 100 by 50 units drawn at twice the density.
const WindowMetrics HIGH_DENSITY{.windowSize = {100, 50}, .drawableSize = {200, 100}};

// Each test gets a fresh input and translator, so finger ids and the quit flag start clean.
class PlatformEventsTest : public ::testing::Test {
protected:
    // Translates the events and hands back what the input queue makes of them in one step.
    std::vector<InputEvent> Step(std::initializer_list<SDL_Event> inEvents) {
        for (const SDL_Event& event : inEvents) events.Translate(event, HIGH_DENSITY, input);
        auto taken = input.BeginStep();
        // Copied into a vector of its own, so a result stays comparable after a later step has
        // begun.
        return {taken.begin(), taken.end()};
    }

    Input input;
    PlatformEvents events;
};

// Passing SDL_TOUCH_MOUSEID as inWhich makes it a mouse event that SDL derived from a touch; the
// default 0 stands for a real mouse.
SDL_Event Motion(int inX, int inY, Uint32 inWhich = 0) {
    SDL_Event event{};
    // SDL_Event is a union whose members all start with the type, so filling in one member also
    // sets event.type.
    event.motion = SDL_MouseMotionEvent{.type = SDL_MOUSEMOTION, .which = inWhich, .x = inX, .y = inY};
    return event;
}
SDL_Event Button(Uint32 inType, Uint8 inButton, int inX, int inY, Uint32 inWhich = 0) {
    SDL_Event event{};
    event.button = SDL_MouseButtonEvent{.type = inType, .which = inWhich, .button = inButton, .x = inX, .y = inY};
    return event;
}
// SDL gives finger positions as fractions of the window from 0 to 1, with y pointing down, not in
// window units as for the mouse.
SDL_Event Finger(Uint32 inType, SDL_FingerID inFinger, float inX, float inY) {
    SDL_Event event{};
    event.tfinger = SDL_TouchFingerEvent{.type = inType, .touchId = 1, .fingerId = inFinger, .x = inX, .y = inY};
    return event;
}
SDL_Event KeyEvent(Uint32 inType, SDL_Scancode inPlace, SDL_Keycode inSymbol, Uint16 inModifiers = 0,
                   Uint8 inRepeat = 0) {
    SDL_Event event{};
    event.key = SDL_KeyboardEvent{.type = inType,
                                  .repeat = inRepeat,
                                  .keysym = SDL_Keysym{.scancode = inPlace, .sym = inSymbol, .mod = inModifiers}};
    return event;
}
// The size fields data1 and data2 stay zero, so a size reported by the translator can't have come
// from the event.
SDL_Event WindowEvent(Uint8 inWhat) {
    SDL_Event event{};
    event.window = SDL_WindowEvent{.type = SDL_WINDOWEVENT, .event = inWhat};
    return event;
}

TEST_F(PlatformEventsTest, MouseBecomesDrawablePixelsFromTheBottomLeft) {
    SDL_Event wheel{};
    // Only the precise amounts are set; the whole-number ones stay zero, so the expected 1.5 can't
    // come from them.
    wheel.wheel = SDL_MouseWheelEvent{.type = SDL_MOUSEWHEEL,
                                      .direction = SDL_MOUSEWHEEL_FLIPPED,
                                      .preciseX = 0.f,
                                      .preciseY = 1.5f,
                                      .mouseX = 99,
                                      .mouseY = 49};
    const auto stepped = Step({Motion(0, 0), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20),
                               Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20),
                               Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 20), wheel});
    // Five events go in and four come out, because the extra X1 button has no counterpart and is
    // dropped.
    ASSERT_EQ(stepped.size(), 4u);
    EXPECT_EQ(stepped[0].kind, Kind::POINTER_MOVE);
    EXPECT_EQ(stepped[0].pointerId, InputEvent::MOUSE_POINTER);
    EXPECT_EQ(stepped[0].position, glm::vec2(1.f, 99.f));  // the top-left unit's centre
    EXPECT_EQ(stepped[1].kind, Kind::POINTER_DOWN);
    EXPECT_EQ(stepped[1].button, PointerButton::RIGHT);
    // Unit (10, 20) has its centre at (10.5, 20.5), which doubles to (21, 41); counted from the
    // bottom of 100 pixels, y is 59.
    EXPECT_EQ(stepped[1].position, glm::vec2(21.f, 59.f));
    EXPECT_EQ(stepped[2].kind, Kind::POINTER_UP);
    EXPECT_EQ(stepped[3].kind, Kind::WHEEL);
    EXPECT_EQ(stepped[3].scroll, glm::vec2(0.f, -1.5f));  // a flipped wheel turns back
    EXPECT_EQ(stepped[3].position, glm::vec2(199.f, 1.f));
}

TEST_F(PlatformEventsTest, FingersGetSmallIdsAndTheMouseSdlMakesOfThemIsDropped) {
    auto stepped = Step({Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 42, 0.5f, 1.f),
                         Motion(25, 12, SDL_TOUCH_MOUSEID),
                         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 25, 12, SDL_TOUCH_MOUSEID),
                         Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f), Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f),
                         Finger(SDL_FINGERMOTION, 7, 0.1f, 0.1f)});  // a finger never seen going down
    // Of seven events, the two marked as touch mouse and the motion of unknown finger 7 are
    // dropped. Keeping the derived mouse events would count the same touch twice.
    ASSERT_EQ(stepped.size(), 4u);
    EXPECT_EQ(stepped[0].pointerId, 0);
    // A quarter of 200 is 50, and a quarter down from the top of 100 leaves 75. Fingers get no
    // half-unit shift, unlike the mouse.
    EXPECT_EQ(stepped[0].position, glm::vec2(50.f, 75.f));
    EXPECT_EQ(stepped[1].pointerId, 1);
    EXPECT_EQ(stepped[1].position, glm::vec2(100.f, 0.f));
    EXPECT_EQ(stepped[2].kind, Kind::POINTER_MOVE);
    EXPECT_EQ(stepped[3].kind, Kind::POINTER_UP);
    EXPECT_EQ(stepped[3].pointerId, 0);

    // The first finger's id is free again for the next touch.
    stepped = Step({Finger(SDL_FINGERDOWN, 5, 0.f, 0.f)});
    ASSERT_EQ(stepped.size(), 1u);
    EXPECT_EQ(stepped[0].pointerId, 0);
    // Finger 42 was never lifted and still holds id 1; the new finger is the second touch.
    EXPECT_EQ(input.Touches().size(), 2u);
}

TEST_F(PlatformEventsTest, OnAPhoneTheMouseActsAsTheFinger) {
    input.SetMouseActsAsTouch(true);
    // The motion alone makes no touch; the press does, with id 0 like a first finger.
    Step({Motion(50, 25), Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 25)});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].id, 0);
    EXPECT_EQ(input.Touches()[0].position, glm::vec2(101.f, 49.f));
}

TEST(KeyTranslationTest, LettersByLayoutAndEverythingElseByPlace) {
    struct Case {
        SDL_Scancode place;
        SDL_Keycode symbol;
        Key expected;
    };
    // A symbol that is a Latin letter decides the key; otherwise the physical place does. That is
    // why the Q place with symbol a gives A, while the 1 place with an ampersand gives NUM_1. Keys
    // without an engine counterpart give UNKNOWN.
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, Key::A},
        {SDL_SCANCODE_Q, SDLK_a, Key::A},              // a French layout's A sits where Q is elsewhere
        {SDL_SCANCODE_F, 0x430, Key::F},               // a Cyrillic layout: the letter by its place
        {SDL_SCANCODE_1, SDLK_AMPERSAND, Key::NUM_1},  // the French number row still chooses skill 1
        {SDL_SCANCODE_0, SDLK_0, Key::NUM_0},
        {SDL_SCANCODE_KP_7, SDLK_KP_7, Key::KEYPAD_7},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::KEYPAD_ENTER},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::ESCAPE},
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, Key::UNKNOWN},
        {SDL_SCANCODE_F12, SDLK_F12, Key::F12},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, Key::RIGHT_SHIFT},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, Key::BACKQUOTE},
        {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, Key::UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateKey(SDL_Keysym{.scancode = c.place, .sym = c.symbol}), c.expected)
            << SDL_GetScancodeName(c.place);
    }
    // Left and right variants fold into one flag each, and lock states such as num lock are left
    // out.
    EXPECT_EQ(TranslateModifiers(KMOD_LSHIFT | KMOD_RCTRL), MOD_SHIFT | MOD_CTRL);
    EXPECT_EQ(TranslateModifiers(KMOD_RALT | KMOD_LGUI | KMOD_NUM), MOD_ALT | MOD_SUPER);
}

TEST_F(PlatformEventsTest, KeysTextAndTheShiftKey) {
    SDL_Event typed{};
    typed.text.type = SDL_TEXTINPUT;
    // SDL's text buffer is a fixed array of 32 bytes. These two characters take 2 and 3 bytes in
    // UTF-8, plus the terminator, so the copy fits.
    std::strcpy(typed.text.text, "ϴ한");
    auto stepped = Step({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT),
                         KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_3, SDLK_3, KMOD_LSHIFT),
                         KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_3, SDLK_3, KMOD_LSHIFT, 1),
                         KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK), typed});
    // Caps lock translates to UNKNOWN and queues nothing, which leaves four of the five events.
    ASSERT_EQ(stepped.size(), 4u);
    EXPECT_EQ(stepped[1].key, Key::NUM_3);
    EXPECT_EQ(stepped[1].modifiers, MOD_SHIFT);
    EXPECT_FALSE(stepped[1].repeat);
    EXPECT_TRUE(stepped[2].repeat);
    EXPECT_EQ(stepped[3].kind, Kind::TEXT);
    EXPECT_EQ(stepped[3].text, "ϴ한");
    EXPECT_TRUE(input.Modifiers() & MOD_SHIFT);

    // The key-up carries no modifier flags, and shift must no longer be reported after it.
    Step({KeyEvent(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT)});
    EXPECT_FALSE(input.Modifiers() & MOD_SHIFT);
}

TEST_F(PlatformEventsTest, WindowEventsAreReportedApart) {
    std::vector<glm::ivec2> sizes;
    auto listening = events.onResized.Connect([&](glm::ivec2 inSize) { sizes.push_back(inSize); });
    auto stepped = Step({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowEvent(SDL_WINDOWEVENT_MOVED)});
    EXPECT_TRUE(stepped.empty());
    // The listener gets the drawable size, 200 by 100, not the window's 100 by 50. A single entry
    // also shows that the move event did not report a resize.
    EXPECT_EQ(sizes, std::vector<glm::ivec2>{glm::ivec2(200, 100)});
    EXPECT_FALSE(events.QuitRequested());

    // The key is held down first, so that the focus loss below has something to release.
    Step({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a)});
    EXPECT_TRUE(events.HasFocus());
    stepped = Step({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(stepped.size(), 1u);
    EXPECT_EQ(stepped[0].kind, Kind::FOCUS_LOST);
    EXPECT_FALSE(input.KeyHeld(Key::A));
    EXPECT_FALSE(events.HasFocus());
    EXPECT_TRUE(Step({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}).empty());
    EXPECT_TRUE(events.HasFocus());

    Step({WindowEvent(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(events.QuitRequested());
    // The first translator already reports a quit from the window's close, so SDL_QUIT needs a
    // fresh one to show its own effect.
    PlatformEvents other;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.Translate(quit, HIGH_DENSITY, input);
    EXPECT_TRUE(other.QuitRequested());
}

TEST(PlatformEventsPumpTest, EventsPushedIntoSdlArriveThroughThePump) {
    // Stopping here is harmless as nothing has been set up yet. The later checks are EXPECTs,
    // which carry on after a failure, so the matching SDL_QuitSubSystem is still reached.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    PlatformEvents events;
    Input input;
    SDL_Event key = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&key);
    SDL_PushEvent(&quit);
    events.PollEvents(input);
    input.BeginStep();
    EXPECT_TRUE(input.KeyPressed(Key::ESCAPE));
    EXPECT_TRUE(events.QuitRequested());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace brim::test
