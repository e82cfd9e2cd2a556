#include "brimhold-drive/Monkey.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>) && defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define BRIMHOLD_MONKEY_SANITIZED 1
#endif
#endif

#include "base/Random.h"
#include "brimhold-drive/Driver.h"
#include "engine/app/App.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/input/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "menus/debug/UIMenuDebug.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/title/UIMenuTitle.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/GameServices.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/input/GameInputModule.h"
#include "ui/system/UISystem.h"

#ifdef BRIMHOLD_MONKEY_SANITIZED
// What the system's graphics and sound libraries keep until the process ends is theirs, not the game's.
// These match only blocks whose stack still names the library, so the driver is held loaded for the
// whole of a life (HoldGraphicsDriver).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgallium\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libLLVM\nleak:libdbus\nleak:libfontconfig\n"
           "leak:swrast_dri\nleak:libglapi\n";
}

// The leak check keeps its own table of each thread's dynamically loaded thread-local blocks, filled by
// watching the lookups of them, and scans what it holds. In a long run that table came to hold a range
// of nonsense on the game's thread (starting a few kilobytes into the address space, some hundred
// gigabytes long), and the check died reading it; the same seed played again ran clean. In every other
// check of those runs the table held nothing to scan: such blocks are ordinary heap blocks, reached
// through the thread's own record, so the table adds nothing to what the check can reach, and without
// it the check cannot read a range it made up.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace brim::drive {

namespace {

// A life's own exit code for a fault it found and wrote out; any other failure is the game's own end.
constexpr int FAULT_EXIT = 42;

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class LifeEnd { CLOSE, TERMINATE, KILL };
const char* EndName(LifeEnd inEnd) {
    switch (inEnd) {
        case LifeEnd::CLOSE:
            return "the window closed";
        case LifeEnd::TERMINATE:
            return "a termination signal";
        case LifeEnd::KILL:
            return "a hard kill";
    }
    return "";
}

struct Life {
    int index = 0;
    std::uint64_t firstStep = 0;
    std::uint64_t steps = 0;
    LifeEnd end = LifeEnd::CLOSE;
};

// The last actions of a life, written out with a fault (and with a sanitizer's report, which ends the
// process before any handler of ours could run). Never destroyed: a report may come after the statics go.
std::deque<std::string>& recentActions = *new std::deque<std::string>;
void WriteRecentActions() {
    std::fprintf(stderr, "brimhold-drive: the monkey's last actions, oldest first:\n");
    for (const std::string& each : recentActions) std::fprintf(stderr, "  %s\n", each.c_str());
}

void DieNow(int) { ::kill(::getpid(), SIGKILL); }

// Loads the graphics driver once for the life and keeps it to the end. Otherwise the exit button, which
// starts the game again in the same life, closes the last window and so unloads the driver, whose blocks
// (128 bytes of its bookkeeping) the checker then finds with no library left to name them by: no
// suppression could tell them from the game's own.
void HoldGraphicsDriver() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;  // the game's own window says why
    // The same kind of context the window asks for, so that the same client library is loaded.
    Window::AskForPreferredContext();
    SDL_GL_LoadLibrary(nullptr);
}

struct Size {
    int width, height;
    const char* name;
};
constexpr std::array<Size, 8> SIZES = {{
    {.width = 1320, .height = 742, .name = "16:9"},
    {.width = 1280, .height = 720, .name = "16:9"},
    {.width = 1024, .height = 768, .name = "4:3"},
    {.width = 800, .height = 600, .name = "4:3"},
    {.width = 1720, .height = 737, .name = "21:9"},
    {.width = 1260, .height = 540, .name = "21:9"},
    {.width = 220, .height = 124, .name = "tiny"},
    {.width = 360, .height = 640, .name = "upright"},
}};

constexpr std::array<const char*, 24> KEYS = {
    "Escape", "Escape", "Escape", "Return", "Return", "Space",     "1", "2", "3", "4", "5", "6",
    "Up",     "Down",   "Left",   "Right",  "Tab",    "Backspace", "A", "E", "Q", "S", "W", "F11"};
constexpr std::array<const char*, 8> TEXTS = {
    "Ada", "Øyvind", "名前", "Brúnó", "\xF0\x9F\x90\x92", "a name far longer than any box should hold", "'\"\\%s", " "};

// One life of the game: started, played and ended as the life says.
class Player {
public:
    Player(const MonkeyOptions& inOptions, const Life& inLife)
        : options(inOptions),
          life(inLife),
          dice(inOptions.seed * 0x9E3779B97F4A7C15ull + std::uint64_t(inLife.index) * 7919u) {}

    void Play() {
        Open();
        for (std::uint64_t i = 0; i < life.steps; ++i) {
            step = life.firstStep + i;
            Act();
            if (host->GetApp().Quitting()) Reopen("the player left by the exit button");
        }
        switch (life.end) {
            case LifeEnd::CLOSE:
                PushWindowClose();
                break;
            case LifeEnd::TERMINATE:
                GameHost::RequestTermination();
                break;
            case LifeEnd::KILL:
                KillSoon();
                break;
        }
        // The close or the termination is seen on the next step; a kill lands wherever the game stands.
        for (int i = 0; life.end == LifeEnd::KILL || i < 3; ++i) {
            if (life.end == LifeEnd::KILL)
                Act();
            else
                Frames(1);
            if (host->GetApp().Quitting()) break;
        }
        if (!host->GetApp().Quitting()) throw Fault("the game did not end on " + std::string(EndName(life.end)));
        host->Quit();
#ifdef BRIMHOLD_MONKEY_SANITIZED
        // Leaks are looked for while the game and the graphics driver still stand, so that the driver's
        // own blocks carry its name (and pass, above); once it is unloaded at exit they are nameless.
        if (__lsan_do_recoverable_leak_check() != 0) throw Fault("the sanitizer found leaks (above)");
#endif
        host.reset();
    }

    // The picture of the screen where a fault was found.
    void Snapshot() {
        if (!host) return;
        const std::filesystem::path file = (options.shots.empty() ? std::filesystem::path(".") : options.shots) /
                                           ("monkey-fault-" + std::to_string(options.seed) + ".png");
        try {
            host->Draw(file);
            std::fprintf(stderr, "brimhold-drive: the screen at the fault is in %s\n", file.string().c_str());
        } catch (const std::exception&) {
        }
    }

    std::uint64_t Step() const { return step; }

private:
    // ---- Starting and ending

    void Open() {
        host = std::make_unique<GameHost>(options.host);
        // What outside pages the game would hand to the desktop are only noted: a monkey opens no browser.
        UIMenuOptions::openUrl = [this](const std::string& inUrl) { Note("the game opened " + inUrl); };
        // The game as a player has it: without the developer's corner on the title, whose menu writes
        // files no play could reach (every upgrade on a file still in the first tutorial) and so finds
        // faults no player could meet.
        UIMenuTitle::openDebugMenu = nullptr;
        Frames(1);
        SaveManager* saves = host->GetMain().GetSaveManager();
        if (!saves) throw Fault("the first frame made no save manager");
        if (!saves->refusal().empty())
            throw Fault("the data folder was refused after " + previousEnd() + ": " + saves->refusal());
        if (!saves->GameDataHasBeenLoaded()) throw Fault("the save data was not loaded after " + previousEnd());
        if (saves->keptAside())
            throw Fault("the save data left by " + previousEnd() + " did not load; it was kept aside as " +
                        saves->keptAside()->first.string());
        lastScreen.clear();
        sameScreenFor = backsTried = clicksTried = 0;
    }

    std::string previousEnd() const {
        return life.index == 0 && step == life.firstStep ? std::string("the start") : "the last life's end";
    }

    void Reopen(const std::string& inWhy) {
        Note(inWhy + "; the game starts again");
        host->Quit();
        host.reset();
        Open();
    }

    void PushWindowClose() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        event.window.windowID = SDL_GetWindowID(host->GetWindow().Native());
        SDL_PushEvent(&event);
        Note("close the window");
    }

    void KillSoon() {
        struct sigaction action {};
        action.sa_handler = DieNow;
        sigaction(SIGALRM, &action, nullptr);
        itimerval timer{};
        timer.it_value.tv_usec = dice.Range(500, 60000);
        setitimer(ITIMER_REAL, &timer, nullptr);
        Note("kill in " + std::to_string(timer.it_value.tv_usec) + " us");
    }

    // ---- The checks

    void Frames(int inCount) {
        for (int i = 0; i < inCount; ++i) {
            host->Step();
            CheckMissing();
        }
    }

    void CheckMissing() {
        for (const std::string& name : MissingNames(*host)) {
            if (Allowed(name)) continue;
            if (name.starts_with("text ")) throw Fault("the game asked for the missing text " + name.substr(5));
            throw Fault("the game asked for the missing asset " + name);
        }
    }

    // An allowed name stands as it is, or ends in '*' for every name that begins so.
    bool Allowed(const std::string& inName) const {
        return std::any_of(
            options.allowedMissing.begin(), options.allowedMissing.end(), [&](const std::string& inEach) {
                return inEach == inName ||
                       (inEach.ends_with('*') && inName.starts_with(inEach.substr(0, inEach.size() - 1)));
            });
    }

    // The screen as the player knows it: the module, whether it is changing, the menus in order and
    // whether each shows, and the boxes.
    std::string Screen() const {
        Main& root = host->GetMain();
        ModuleLoader& loader = root.GetModuleLoader();
        std::string screen(loader.CurModuleId());
        if (loader.IsSwitching()) screen += ">";
        UISystem* ui = GameServices::Get().uiSystem;
        if (!ui) return screen;
        for (UIManager* menu : ui->ActiveMenus()) {
            screen += "|" + menu->gameObject.Name();
            if (!menu->IsVisible()) screen += "~";
        }
        if (ui->GetActiveDialogBox()) screen += "|dialog";
        if (ui->GetActiveDialogueBox()) screen += "|dialogue";
        if (ui->ChainIsRunning()) screen += "|chain";
        return screen;
    }

    // Why the back key may pass the top menu by.
    std::string TopMenuState() const {
        UISystem* ui = GameServices::Get().uiSystem;
        UIManager* top = ui ? ui->GetTopMenu() : nullptr;
        if (!top) return "";
        return top->gameObject.Name() + (top->isPresented ? " (presented" : " (not presented") +
               (top->navigationIsEnabled ? ", navigable" : ", not navigable") +
               (top->btnClose ? ", a close button" : "") + (top->btnBacking ? ", a backing that closes" : "") + ")";
    }

    // Whether a tutorial holds the pointer, and to what.
    std::string PointerHold() const {
        const GameInputModule* input = GameServices::Get().customInputModule;
        if (!input || !input->PointerHitsAreRestricted()) return "";
        std::string names;
        for (const std::string& each : input->AllowedNames()) names += (names.empty() ? "" : ", ") + each;
        return "; the pointer is held to " + (names.empty() ? std::string("nothing by name") : names);
    }

    void CheckStuck(bool inWasBack, bool inWasClick) {
        if (UISystem* ui = GameServices::Get().uiSystem; ui && ui->GetActiveMenu<UIMenuDebug>())
            throw Fault("the developer's menu opened, which a player's game does not have");
        const std::string screen = Screen();
        if (screen != lastScreen || screen.find('>') != std::string::npos) {
            lastScreen = screen;
            screenCameWith = recentActions.empty() ? std::string("the start") : recentActions.back();
            sameScreenFor = backsTried = clicksTried = 0;
            return;
        }
        ++sameScreenFor;
        backsTried += inWasBack;
        clicksTried += inWasClick;
        if (sameScreenFor >= options.stuckAfter && backsTried >= 10 && clicksTried >= 30)
            throw Fault("the screen " + screen + " cannot be left: " + std::to_string(sameScreenFor) + " actions, " +
                        std::to_string(backsTried) + " of them the back key and " + std::to_string(clicksTried) +
                        " clicks on what takes them, changed nothing since " + screenCameWith +
                        (TopMenuState().empty() ? "" : "; the top menu is " + TopMenuState()) + PointerHold());
    }

    // ---- The actions

    void Note(std::string inWhat) {
        recentActions.push_back(std::to_string(step) + ": " + std::move(inWhat));
        while (recentActions.size() > 40) recentActions.pop_front();
    }

    glm::vec2 WindowSize() const {
        return {static_cast<float>(host->GetWindow().Width()), static_cast<float>(host->GetWindow().Height())};
    }

    // What takes a click now: the interactable selectables on a lit canvas, and the colliders of the
    // street and the field, each with its name.
    std::vector<std::pair<glm::vec2, std::string>> Targets() {
        std::vector<std::pair<glm::vec2, std::string>> found;
        const glm::vec2 size = WindowSize();
        World& world = host->GetApp().GetWorld();
        auto add = [&](GameObject& inObject) {
            const glm::vec2 at = ScreenPointOf(*host, inObject);
            if (at.x >= 0.f && at.y >= 0.f && at.x < size.x && at.y < size.y) found.emplace_back(at, inObject.Name());
        };
        for (const Scene* scene : {static_cast<const Scene*>(&world.ActiveScene()), &world.Survivors()}) {
            for (GameObject* root : scene->Roots()) {
                if (!root->ActiveInHierarchy()) continue;
                for (Selectable* each : root->GetComponentsInChildren<Selectable>()) {
                    if (!each->IsActiveAndEnabled() || !each->IsInteractable()) continue;
                    const Canvas* canvas = each->gameObject.GetComponentInParent<Canvas>();
                    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
                    add(each->gameObject);
                }
                for (Collider2D* each : root->GetComponentsInChildren<Collider2D>())
                    if (each->IsActiveAndEnabled() && !each->gameObject.GetComponentInParent<Canvas>())
                        add(each->gameObject);
            }
        }
        return found;
    }

    glm::vec2 Anywhere() {
        const glm::vec2 size = WindowSize();
        return {dice.Range(-4.f, size.x + 4.f), dice.Range(-4.f, size.y + 4.f)};
    }

    std::string Where(glm::vec2 inAt) const {
        return std::to_string(std::lround(inAt.x)) + "," + std::to_string(std::lround(inAt.y));
    }

    void Click(glm::vec2 inAt) {
        PushMouse(*host, inAt, SDL_MOUSEMOTION);
        Frames(1);
        PushMouse(*host, inAt, SDL_MOUSEBUTTONDOWN);
        Frames(dice.Range(1, 4));
        PushMouse(*host, inAt, SDL_MOUSEBUTTONUP);
        Frames(1);
    }

    void Drag(glm::vec2 inFrom, glm::vec2 inTo) {
        PushMouse(*host, inFrom, SDL_MOUSEMOTION);
        Frames(1);
        PushMouse(*host, inFrom, SDL_MOUSEBUTTONDOWN);
        Frames(1);
        const int moves = dice.Range(2, 9);
        for (int i = 1; i <= moves; ++i) {
            PushMouse(*host, inFrom + (inTo - inFrom) * (static_cast<float>(i) / static_cast<float>(moves)),
                      SDL_MOUSEMOTION);
            Frames(1);
        }
        PushMouse(*host, inTo, SDL_MOUSEBUTTONUP);
        Frames(1);
    }

    void Finger(SDL_FingerID inFinger, Uint32 inType, glm::vec2 inAt) {
        const glm::vec2 size = WindowSize();
        SDL_Event event{};
        event.type = inType;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = inFinger;
        event.tfinger.x = std::clamp(inAt.x / size.x, 0.f, 1.f);
        event.tfinger.y = std::clamp(inAt.y / size.y, 0.f, 1.f);
        event.tfinger.pressure = 1.f;
        event.tfinger.windowID = SDL_GetWindowID(host->GetWindow().Native());
        SDL_PushEvent(&event);
    }

    // Two fingers down together, one of them moving, lifted in either order.
    void TwoFingers(glm::vec2 inFirst, glm::vec2 inSecond) {
        Finger(1, SDL_FINGERDOWN, inFirst);
        Frames(dice.Range(0, 2));
        Finger(2, SDL_FINGERDOWN, inSecond);
        Frames(1);
        Finger(2, SDL_FINGERMOTION, inSecond + glm::vec2(dice.Range(-40.f, 40.f), dice.Range(-40.f, 40.f)));
        Frames(1);
        const bool firstUpFirst = dice.Range(0, 2) == 0;
        Finger(firstUpFirst ? 1 : 2, SDL_FINGERUP, firstUpFirst ? inFirst : inSecond);
        Frames(dice.Range(0, 3));
        Finger(firstUpFirst ? 2 : 1, SDL_FINGERUP, firstUpFirst ? inSecond : inFirst);
        Frames(1);
    }

    void Key(const char* inName) {
        const SDL_Scancode code = SDL_GetScancodeFromName(inName);
        for (Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_KEYUP}}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(host->GetWindow().Native());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = code;
            event.key.keysym.sym = SDL_GetKeyFromScancode(code);
            SDL_PushEvent(&event);
            Frames(1);
        }
    }

    void Text(const char* inText) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(host->GetWindow().Native());
        SDL_strlcpy(event.text.text, inText, sizeof(event.text.text));
        SDL_PushEvent(&event);
        Frames(1);
    }

    void Wheel(glm::vec2 inAt, int inNotches) {
        PushMouse(*host, inAt, SDL_MOUSEMOTION);
        Frames(1);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(host->GetWindow().Native());
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.y = inNotches;
        event.wheel.preciseY = static_cast<float>(inNotches);
        event.wheel.mouseX = static_cast<int>(std::lround(inAt.x));
        event.wheel.mouseY = static_cast<int>(std::lround(inAt.y));
        SDL_PushEvent(&event);
        Frames(1);
    }

    bool OnPhone() const {
        return options.host.launch.platform == Platform::GOOGLE_PLAY || options.host.launch.platform == Platform::IOS;
    }

    void Act() {
        bool wasBack = false, wasClick = false;
        const int roll = dice.Range(0, 1000);
        if (roll < 450) {
            auto targets = Targets();
            if (!targets.empty()) {
                const auto& [at, name] =
                    targets[static_cast<std::size_t>(dice.Range(0, static_cast<int>(targets.size())))];
                const glm::vec2 jittered = at + glm::vec2(dice.Range(-3.f, 3.f), dice.Range(-3.f, 3.f));
                Note("click " + name + " at " + Where(jittered));
                if (OnPhone() && dice.Range(0, 3) == 0) {
                    Finger(1, SDL_FINGERDOWN, jittered);
                    Frames(dice.Range(1, 4));
                    Finger(1, SDL_FINGERUP, jittered);
                    Frames(1);
                } else {
                    Click(jittered);
                }
                wasClick = true;
            } else {
                Note("wait for something to click");
                Frames(dice.Range(5, 30));
            }
        } else if (roll < 570) {
            const glm::vec2 at = Anywhere();
            Note("click anywhere at " + Where(at));
            Click(at);
        } else if (roll < 620) {
            const glm::vec2 from = Anywhere(), to = Anywhere();
            Note("drag " + Where(from) + " to " + Where(to));
            Drag(from, to);
        } else if (roll < 640) {
            const glm::vec2 at = Anywhere();
            const int notches = dice.Range(-5, 6);
            Note("wheel " + std::to_string(notches) + " at " + Where(at));
            Wheel(at, notches);
        } else if (roll < 720) {
            const bool phoneBack = OnPhone() && dice.Range(0, 2) == 0;
            Note(phoneBack ? "the phone's back key" : "the back key");
            Key(phoneBack ? "AC Back" : "Escape");
            wasBack = true;
        } else if (roll < 800) {
            const char* key = KEYS[static_cast<std::size_t>(dice.Range(0, static_cast<int>(KEYS.size())))];
            Note(std::string("key ") + key);
            Key(key);
            wasBack = std::string_view(key) == "Escape";
        } else if (roll < 815) {
            const char* text = TEXTS[static_cast<std::size_t>(dice.Range(0, static_cast<int>(TEXTS.size())))];
            Note(std::string("type \"") + text + "\"");
            Text(text);
        } else if (roll < 830 && OnPhone()) {
            const glm::vec2 first = Anywhere(), second = Anywhere();
            Note("two fingers at " + Where(first) + " and " + Where(second));
            TwoFingers(first, second);
        } else if (roll < 836) {
            const Size& size = SIZES[static_cast<std::size_t>(dice.Range(0, static_cast<int>(SIZES.size())))];
            Note("resize to " + std::to_string(size.width) + "x" + std::to_string(size.height) + " (" + size.name +
                 ")");
            host->GetWindow().SetSize(size.width, size.height);
            Frames(2);
        } else if (roll < 838) {
            Note("draw the frame");
            host->Draw();
        } else {
            const int frames = dice.Range(10, 240);
            Note("wait " + std::to_string(frames) + " frames");
            Frames(frames);
        }
        Frames(dice.Range(1, 6));
        CheckStuck(wasBack, wasClick);
    }

    const MonkeyOptions& options;
    Life life;
    Random dice;
    std::unique_ptr<GameHost> host;
    std::uint64_t step = 0;
    std::string lastScreen, screenCameWith;
    int sameScreenFor = 0, backsTried = 0, clicksTried = 0;
};

// ---- The parent: the lives in their own processes

// A life that went well ends here, past the check at exit, which would blame the game for what the
// unloaded graphics driver keeps.
[[noreturn]] void EndProcess() {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

// Runs inBody in a child process; the child's exit status.
template <typename Body>
int InChild(Body inBody) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no process for the game's life");
    if (child == 0) std::exit(inBody());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost the game's life");
    return status;
}

int PlayLife(const MonkeyOptions& inOptions, const Life& inLife) {
#ifdef BRIMHOLD_MONKEY_SANITIZED
    __sanitizer_set_death_callback(WriteRecentActions);
#endif
    HoldGraphicsDriver();
    Player player(inOptions, inLife);
    try {
        player.Play();
        EndProcess();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold-drive: monkey fault at step %llu (life %d): %s\n",
                     static_cast<unsigned long long>(player.Step()), inLife.index, error.what());
        WriteRecentActions();
        player.Snapshot();
        std::fflush(stderr);
        ::_exit(FAULT_EXIT);  // past the check at exit, as in EndProcess
    }
}

// A file as a player who reached the middle of the dimensions, or the primal land, would hold it, with
// a party that has earned its keep.
int PrepareFile(const MonkeyOptions& inOptions) {
    try {
        GameHost host(inOptions.host);
        host.Step();
        SaveManager& saves = *host.GetMain().GetSaveManager();
        std::shared_ptr<SaveFile> file = saves.GetFile(1);
        const bool late = inOptions.from == MonkeyStart::LATE;
        SetDimensionInFile(*file, late ? 11 : 5, late ? 30 : 12, late ? 8000.0 : 2500.0);
        for (const char* id : {"darkmage", "nurse", "thief"}) {
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
        if (!saves.SaveGameData(false).ok) throw std::runtime_error("the prepared file could not be saved");
        host.Quit();
        EndProcess();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold-drive: the monkey's starting file could not be made: %s\n", error.what());
        return FAULT_EXIT;
    }
}

std::string Describe(int inStatus) {
    if (WIFEXITED(inStatus)) return "exited with " + std::to_string(WEXITSTATUS(inStatus));
    if (WIFSIGNALED(inStatus)) return std::string("died of ") + strsignal(WTERMSIG(inStatus));
    return "stopped";
}

}  // namespace

int RunMonkey(const MonkeyOptions& inOptions) {
    if (inOptions.host.dataFolder.empty()) {
        std::fprintf(stderr, "brimhold-drive: the monkey needs a data folder of its own (--data-dir)\n");
        return 2;
    }
    std::error_code ignored;
    std::filesystem::remove_all(inOptions.host.dataFolder, ignored);
    std::filesystem::create_directories(inOptions.host.dataFolder, ignored);
    if (!inOptions.shots.empty()) std::filesystem::create_directories(inOptions.shots, ignored);

    if (inOptions.from != MonkeyStart::NEW) {
        const int status = InChild([&] { return PrepareFile(inOptions); });
        if (status != 0) return 1;
    }

    Random plan(inOptions.seed);
    std::uint64_t done = 0;
    int kills = 0, closes = 0, terminations = 0;
    std::vector<Life> lives;
    for (int index = 0; done < inOptions.steps; ++index) {
        Life life{.index = index, .firstStep = done};
        life.steps = std::min<std::uint64_t>(inOptions.steps - done, static_cast<std::uint64_t>(plan.Range(200, 2500)));
        const bool last = done + life.steps >= inOptions.steps;
        const int roll = plan.Range(0, 100);
        life.end = last ? LifeEnd::CLOSE : roll < 50 ? LifeEnd::KILL : roll < 85 ? LifeEnd::CLOSE : LifeEnd::TERMINATE;
        const int status = InChild([&] { return PlayLife(inOptions, life); });
        const bool killedAsPlanned = life.end == LifeEnd::KILL && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (status != 0 && !killedAsPlanned) {
            if (!(WIFEXITED(status) && WEXITSTATUS(status) == FAULT_EXIT))
                std::fprintf(stderr,
                             "brimhold-drive: monkey fault in life %d (steps %llu to %llu, to end by %s): the game %s "
                             "(a sanitizer's report or a library's own message stands above)\n",
                             index, static_cast<unsigned long long>(life.firstStep),
                             static_cast<unsigned long long>(life.firstStep + life.steps), EndName(life.end),
                             Describe(status).c_str());
            std::fprintf(
                stderr,
                "brimhold-drive: repeat with --monkey --seed %llu --steps %llu (and the same --platform and --from)\n",
                static_cast<unsigned long long>(inOptions.seed), static_cast<unsigned long long>(inOptions.steps));
            return 1;
        }
        kills += life.end == LifeEnd::KILL;
        closes += life.end == LifeEnd::CLOSE;
        terminations += life.end == LifeEnd::TERMINATE;
        done += life.steps;
    }
    // What the last life left must load too.
    const Life check{.index = -1, .firstStep = done, .steps = 0, .end = LifeEnd::CLOSE};
    if (InChild([&] { return PlayLife(inOptions, check); }) != 0) return 1;
    std::printf(
        "brimhold-drive: the monkey played %llu steps in %d lives (%d hard kills, %d closes, %d terminations) "
        "with no fault\n",
        static_cast<unsigned long long>(done), kills + closes + terminations, kills, closes, terminations);
    return 0;
}

}  // namespace brim::drive
