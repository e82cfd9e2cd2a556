/*
 * Plays a script of commands against a game run without a window, and fails at the first thing
 * that goes wrong. Run starts a GameHost, hands each command to Execute and ends the game
 * afterwards. Input commands put SDL events on the queue and step the game frame by frame; the
 * checking commands look objects up in the world by name and read what they show. Steps looks for
 * missing assets and texts after every frame, and a failure is a thrown runtime_error to which Run
 * adds the script line. The host pointer is the shared state to watch: it is null once the game
 * has ended, and restart fills it again.
 */
#include "brimhold-drive/Driver.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "base/SafeFile.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/ModuleId.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "menus/ScriptMenus.h"
#include "model/characters/ClassData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EnhancedItem.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "model/items/ItemTransactions.h"
#include "model/items/PlatingData.h"
#include "model/relics/Relic.h"
#include "online/backend/ImportCheck.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/ItemSprite.h"
#include "progression/story/StorySegment.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/GameServices.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UIManager.h"
#include "ui/system/UISystem.h"

namespace brim::drive {

namespace {
// Used when a command names no limit. Several failure messages spell it out as the literal "30",
// so the two must change together.
constexpr float DEFAULT_WAIT = 30.f;
// Script times are counted in frames at this rate, not by the clock, so a wait takes the same
// number of frames on a slow machine as on a fast one.
constexpr int STEPS_PER_SECOND = 60;

// Rounds up, so that any real wait gets at least one frame: 0.01 s is 0.6 of a frame and gives 1,
// 0.5 s gives 30, and 0 gives none. The small amount taken off first keeps a product that float
// rounding left a hair above a whole number from costing an extra frame.
int StepsFor(float inSeconds) { return static_cast<int>(std::ceil(inSeconds * STEPS_PER_SECOND - 1e-4f)); }

// The whole word must be the number: "5s" stops after one character and is refused, as is a
// negative time. A word with no number in front makes stof itself throw, and Run reports that with
// the script line just the same.
float Seconds(const std::string& inWord) {
    std::size_t used = 0;
    const float value = std::stof(inWord, &used);
    if (used != inWord.size() || value < 0.f) throw std::runtime_error("\"" + inWord + "\" is no number of seconds");
    return value;
}
}  // namespace

// Headless is forced whatever the caller's options say. The folder for pictures is made here only
// when one was named; with none, screenshots go to the working folder.
Driver::Driver(HostOptions inOptions, std::filesystem::path inShots)
    : options(std::move(inOptions)), shots(std::move(inShots)) {
    options.headless = true;
    if (!shots.empty()) std::filesystem::create_directories(shots);
}

Driver::~Driver() = default;

// Called for the first start and again by restart, which measures the save file anew. The single
// step also runs CheckHealth, so a missing asset or text in the very first frame already throws
// here.
void Driver::Start() {
    host = std::make_unique<GameHost>(options);
    // The first frame makes the module loader and the menu system, which the commands ask about, and
    // loads (and so writes) the save data: what the script does is measured from there.
    Steps(1);
    const std::filesystem::path save = DataFolder::Get() / SaveManager::FILE_NAME;
    saveExistedAtStart = std::filesystem::exists(save);
    // With no save file the earliest possible time stands in, so that any file written later
    // counts as newer when expect-saved compares against it.
    saveAtStart = saveExistedAtStart ? std::filesystem::last_write_time(save) : std::filesystem::file_time_type::min();
}

// Takes the save in two ways: the two files on disk as they are, and each of the three slots in
// memory turned to bytes. expect-save-kept takes a second one and compares them piece by piece, so
// the same state must give the same bytes both times.
Driver::KeptSave Driver::SaveAsItStands() const {
    SaveManager* saves = host->GetMain().GetSaveManager();
    if (!saves) throw std::runtime_error("there is no save data");
    KeptSave kept{.saveData = ReadTextFile(saves->GetSavePath()), .backup = ReadTextFile(saves->GetBackupSavePath())};
    for (int slot = 1; slot <= 3; ++slot) {
        const std::shared_ptr<SaveFile> file = saves->GetFile(slot);
        if (!file) {
            // An empty slot still gets an entry, so there are always three and index 0 is slot 1
            // in both of the saves compared. A file that turns up in a slot that was empty then
            // shows as a change.
            kept.slots.emplace_back();
            continue;
        }
        // The clock alone moves the file in play on (a minute played, the time it was last active);
        // those two aside, nothing may differ.
        const std::shared_ptr<SaveFile> copy = SaveFile::FromBytes(file->ToBytes());
        // The two values are cleared on a copy made through bytes; clearing them on the file
        // itself would change the very game that is being watched.
        copy->SetGameStat(GameStat::MINUTES_PLAYED, 0);
        copy->fileLastActiveAt = {};
        kept.slots.push_back(copy->ToBytes());
    }
    return kept;
}

// The disk of the data folder filled to its last byte, as a player's fills: only a small disk mounted
// for the run, so that a script run elsewhere never fills a real one.
void Driver::FillDisk() {
    // The size check comes before the filler file is opened, so on a disk that is too large
    // nothing is written at all. free-disk finds the filler by the same folder and name.
    const std::filesystem::path folder = DataFolder::Get();
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0)
        throw std::runtime_error("cannot measure the disk of " + folder.string());
    // Widened to 64 bits before the multiplication, so that the size of a large disk cannot wrap
    // round to a small number and slip under the limit.
    const std::uint64_t size = static_cast<std::uint64_t>(disk.f_blocks) * disk.f_frsize;
    if (size > MAX_FILLED_DISK_BYTES)
        throw std::runtime_error("the data folder's disk holds " + std::to_string(size) +
                                 " bytes; fill-disk fills only a small disk mounted for the run");
    // Opened for appending, so a second fill-disk adds to the filler already there and uses up
    // whatever has come free since.
    const int fd = ::open((folder / FILLER_NAME).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the filler file in " + folder.string());
    // A write that fails or falls short ends the inner loop and halves the piece: 4096, 2048, 1024
    // and so on down to 1, after which the division gives 0 and the filling ends. The refusal for
    // want of room is therefore the expected way out, not an error.
    std::vector<char> block(4096, '\0');
    // Large pieces first, then byte by byte, until the disk refuses even one.
    for (std::size_t piece = block.size(); piece > 0; piece /= 2)
        while (::write(fd, block.data(), piece) == static_cast<ssize_t>(piece)) {
        }
    ::fsync(fd);
    ::close(fd);
}

// May be called more than once: quit, the player's own leaving and the end of Run all come here,
// and with no host it does nothing. The game is told to quit before the host is destroyed, and the
// null pointer left behind is what the other methods read as "ended".
void Driver::Stop() {
    if (!host) return;
    host->Quit();
    host.reset();
}

// Commands run strictly in order and the first failure ends the script, wrapped with its line
// number and command name. Start and the last look for spilling texts lie outside that try, so
// their errors carry no script line.
void Driver::Run(const std::vector<Command>& inScript) {
    Start();
    for (const Command& each : inScript) {
        currentLine = each.line;
        try {
            // These three work without a running game: one only notes a name, one looks at the
            // file on disk, and restart makes a new host. That lets a script quit first and check
            // afterwards that the save was written.
            const bool needsGame =
                each.name != "allow-missing" && each.name != "expect-saved" && each.name != "restart";
            if (needsGame && !host) throw std::runtime_error("the game has ended");
            Execute(each);
            // Steps has already looked after each frame, but a command may make the game ask for
            // something without stepping it. This catches such a request on the line that caused
            // it rather than on the next one that steps.
            CheckHealth();
            // The player left (the exit button said yes): the game is over, as it would be on a desktop.
            if (host && host->GetApp().Quitting()) Stop();
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(each.line) + " (" + each.name + "): " + error.what());
        }
    }
    // Does nothing when the script or the player has already ended the game, since there is no
    // screen left to measure.
    CheckSpills("at the end");
    Stop();
}

// Puts two kinds of names into one list: an asset as "bundle/asset", a text as "text " and its id.
// CheckHealth tells them apart by that prefix, so the two must agree.
std::vector<std::string> MissingNames(GameHost& inHost) {
    Main& root = inHost.GetMain();
    std::vector<std::string> names;
    for (const MissingAsset& each : root.GetBundles().missingAssets.Entries())
        names.push_back(each.bundle + "/" + each.asset);
    if (const Locale* texts = root.GetLocale())
        for (const std::string& id : texts->MissingIds()) names.push_back("text " + id);
    return names;
}

// Throws for the first name that is not allowed. allow-missing excuses assets only: a missing text
// is tested first and throws without a look at the allowed names.
void Driver::CheckHealth() const {
    if (!host) return;
    for (const std::string& name : MissingNames(*host)) {
        if (name.starts_with("text "))
            throw std::runtime_error("the game asked for the missing text " + name.substr(5));
        if (!allowedMissing.contains(name)) throw std::runtime_error("the game asked for the missing asset " + name);
    }
}

namespace {
// Builds the path from the object upwards, putting each parent in front: a Label in a Box on a
// Canvas gives "Canvas/Box/Label".
std::string PathOf(const GameObject& inObject) {
    std::string path = inObject.Name();
    for (const GameObject* up = inObject.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

// Shown: its own colour and every group above it let it through.
bool Shown(const UIText& inText) {
    // Text below one hundredth of full opacity counts as unseen, which also covers one at the tail
    // of a fade. An empty text has nothing that could spill.
    if (inText.GetColor().a <= 0.01f || inText.GetText().empty()) return false;
    // The climb begins at the text's own object, so a group sitting beside the text counts too.
    // Groups that are switched off are passed over, and each of the others is judged by its own
    // alpha alone.
    for (const GameObject* up = &inText.gameObject; up; up = up->Parent())
        for (const CanvasGroup* group : up->GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled() && group->Alpha() <= 0.01f) return false;
    return true;
}
}  // namespace

// Collects each visible text that is larger than its box, over the canvases that are switched on.
// It only measures; whether a spill is fatal is decided in CheckSpills.
std::vector<TextSpill> SpillingTexts(GameHost& inHost) {
    World& world = inHost.GetApp().GetWorld();
    const Locale* texts = inHost.GetMain().GetLocale();
    // A canvas inside another is reached both by itself and through the outer one, so a text can
    // turn up twice. The set lets each be reported once.
    std::set<const UIText*> seen;
    std::vector<TextSpill> spills;
    for (Canvas* canvas : CanvasSystem::For(world).Canvases()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        for (UIText* text : canvas->gameObject.GetComponentsInChildren<UIText>()) {
            // The order matters: a text is entered in the set first, and its font is known to be
            // there before the text is asked for its spill further down.
            if (!seen.insert(text).second || !text->IsActiveAndEnabled() || !text->GetFont() || !Shown(*text)) continue;
            const glm::vec2 over = text->Spill();
            // Half a pixel is a rounding of the layout, not a spill the player sees.
            if (over.x < 0.5f && over.y < 0.5f) continue;
            // The id is filled in only when there is a locale to look the shown words up in;
            // Describe leaves out the brackets when it is empty.
            TextSpill spill{.path = PathOf(text->gameObject), .text = text->GetText(), .over = over};
            if (texts) spill.id = texts->IdShowing(text->GetText());
            spills.push_back(std::move(spill));
        }
    }
    return spills;
}

std::string Describe(const TextSpill& inSpill) {
    std::string line = inSpill.path;
    if (!inSpill.id.empty()) line += " (" + inSpill.id + ")";
    // The buffer holds just the two numbers and their fixed words. The text itself is appended as
    // a string afterwards, since it can be of any length. Sizes are rounded up, so 1.2 px reads as
    // 2.
    char pixels[64];
    std::snprintf(pixels, sizeof pixels, ": %.0f px too wide, %.0f px too tall: \"", std::ceil(inSpill.over.x),
                  std::ceil(inSpill.over.y));
    return line + pixels + inSpill.text + "\"";
}

// Run at each screenshot and at the end of the script, not on every frame. In strict mode the
// spills are gathered first and thrown together, so one run names all that are on screen;
// otherwise they are printed and the script goes on.
void Driver::CheckSpills(const std::string& inWhen) {
    if (!host) return;
    const Locale* texts = host->GetMain().GetLocale();
    // The language goes in front of each line so that runs of one script in several languages can
    // be told apart; "none" stands in when no locale or no language is set.
    const std::string language = texts && texts->curLang() ? LanguageCode(*texts->curLang()) : "none";
    std::string failures;
    for (const TextSpill& spill : SpillingTexts(*host)) {
        const std::string line = "[" + language + "] " + Describe(spill);
        if (spillStrict) {
            failures += "\n  " + line;
        } else if (spillsReported.insert(spill.path + "\n" + spill.text).second) {
            // Path and text together form the key, so a spill still there at the next screenshot
            // is not printed again, while the same box spilling with other words is.
            std::fprintf(stderr, "brimhold-drive: text spills %s: %s\n", inWhen.c_str(), line.c_str());
        }
    }
    if (!failures.empty()) throw std::runtime_error("text spills out of its box " + inWhen + ":" + failures);
}

// The one place that advances the game. Checking after each frame rather than after the batch
// stops a long wait at the frame where something turned out to be missing.
void Driver::Steps(int inCount) {
    for (int i = 0; i < inCount; ++i) {
        host->Step();
        CheckHealth();
    }
}

// Asks once before the first frame and once after the last, so 30 s means 1800 frames and up to
// 1801 questions. A condition that already holds costs no frame, and a limit of 0 s asks exactly
// once.
bool Driver::StepUntil(const std::function<bool()>& inDone, float inSeconds) {
    const int limit = StepsFor(inSeconds);
    for (int i = 0; i <= limit; ++i) {
        if (inDone()) return true;
        if (i < limit) Steps(1);
    }
    return false;
}

GameObject* Driver::Find(const std::string& inName) const { return host->GetApp().GetWorld().Find(inName); }

// Gives the point, in window pixels, at which the mouse must aim to hit an object. Interface
// elements go through their canvas's camera and scene objects through the main camera, since the
// two are not drawn by the same view.
glm::vec2 ScreenPointOf(GameHost& inHost, GameObject& inObject) {
    Window& window = inHost.GetWindow();
    const int width = window.Width(), height = window.Height();
    if (auto* rect = inObject.GetComponent<RectTransform>()) {
        Canvas* canvas = inObject.GetComponentInParent<Canvas>();
        if (!canvas) throw std::runtime_error(inObject.Name() + " is on no canvas");
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the box
        // wherever the pivot of the element sits.
        const auto corners = rect->WorldCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        return canvas->DrawCamera().WorldToScreen(centre, width, height);
    }
    GameObject* cameraObject = inHost.GetApp().GetWorld().Find("Main Camera");
    Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!camera) throw std::runtime_error("there is no main camera to aim through");
    // A scene object is aimed at in the middle of its click box, which may sit on a part of it (a
    // character's sprite, a chest's lid): its own box, else the first one of its parts that is on.
    Collider2D* collider = inObject.GetComponent<Collider2D>();
    // A box of its own that is switched off is no target either, so the parts are searched in that
    // case too. When none of them is on, the object's own box is kept if it has one.
    if (!collider || !collider->IsActiveAndEnabled())
        for (Collider2D* each : inObject.GetComponentsInChildren<Collider2D>())
            if (each->IsActiveAndEnabled()) {
                collider = each;
                break;
            }
    // The offset is a point in the box's own space, so it goes through the transform and follows
    // scaling and turning. An object with no click box at all is aimed at by its position.
    const glm::vec2 at = collider ? glm::vec2(collider->transform.TransformPoint(glm::vec3(collider->Offset(), 0.f)))
                                  : glm::vec2(inObject.transform.Position());
    return camera->View().WorldToScreen(at, width, height);
}

// The namespace has to be written out: inside the class the plain name finds this method and hides
// the free function that does the work. PushMouse below needs it for the same reason.
glm::vec2 Driver::ScreenPointOf(GameObject& inObject) const { return drive::ScreenPointOf(*host, inObject); }

// Motion and button events use different parts of the SDL event, so each kind fills its own. Any
// type other than motion is sent as the left button, pressed for SDL_MOUSEBUTTONDOWN and released
// otherwise. The event is only queued here; the game sees it at the next step.
void PushMouse(GameHost& inHost, glm::vec2 inAt, int inType) {
    SDL_Event event{};
    const Uint32 id = SDL_GetWindowID(inHost.GetWindow().Native());
    const int x = static_cast<int>(std::lround(inAt.x)), y = static_cast<int>(std::lround(inAt.y));
    if (inType == SDL_MOUSEMOTION) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = id;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = static_cast<Uint32>(inType);
        event.button.windowID = id;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = inType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void Driver::PushMouse(glm::vec2 inAt, int inType) { drive::PushMouse(*host, inAt, inType); }

// Move, press and release each get a frame of their own, so that the game sees the pointer arrive
// before the button goes down. The point is worked out once at the start, and the object is not
// touched after that, so a click that destroys it does no harm here.
void Driver::Click(GameObject& inObject) {
    const glm::vec2 at = ScreenPointOf(inObject);
    PushMouse(at, SDL_MOUSEMOTION);
    Steps(1);
    PushMouse(at, SDL_MOUSEBUTTONDOWN);
    Steps(1);
    PushMouse(at, SDL_MOUSEBUTTONUP);
    Steps(1);
}

// A full tap takes two frames, one with the key down and one with it up.
void Driver::PushKey(const std::string& inName) {
    PushKeyEdge(inName, true);
    PushKeyEdge(inName, false);
}

// Key names are SDL's own, such as "Escape" or "Space", and an unknown one throws before anything
// is queued. hold-key sends only the press, so the key stays down for the game until the script
// gives release-key with the same name.
void Driver::PushKeyEdge(const std::string& inName, bool inDown) {
    const SDL_Scancode code = SDL_GetScancodeFromName(inName.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw std::runtime_error("no key named \"" + inName + "\"");
    SDL_Event event{};
    event.type = inDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(host->GetWindow().Native());
    event.key.state = inDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&event);
    Steps(1);
}

void Driver::PushText(const std::string& inText) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(host->GetWindow().Native());
    // An SDL text event holds 32 bytes with the closing zero, and the copy stops there. A text of
    // up to 31 bytes arrives whole; letters outside ASCII take more than one byte each.
    SDL_strlcpy(event.text.text, inText.c_str(), sizeof(event.text.text));
    SDL_PushEvent(&event);
    Steps(1);
}

// An exchange save taken into the running game as the file menu's import takes one: the same check and
// refusal, the slot replaced and the save data written at once, the slot made the one the title shows,
// and the word sent round that a local file was replaced. The script then enters it as a player would.
void Driver::LoadSave(const std::vector<std::string>& inArgs) {
    // An absolute path is used as it stands. A relative one starts from the folder of saves if one
    // was set, else from the script's own folder, and not from the working folder.
    std::filesystem::path path = inArgs[0];
    if (path.is_relative()) path = (savesFolder.empty() ? scriptFolder : savesFolder) / path;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the save " + path.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::shared_ptr<SaveFile> imported = SaveFile::FromCompressedBytes(bytes);
    // The check comes before any slot is touched, so a refused save leaves both the game and the
    // disk as they were.
    if (const auto refusal = CheckImportedFile(*imported, GameContext::FILE_VERSION))
        throw std::runtime_error("the game refuses the save " + path.filename().string() + ": " +
                                 std::string(refusal->localeId));
    SaveManager* saves = host->GetMain().GetSaveManager();
    // Slot 1 is meant when the script names none. The slot must already hold a file, since the
    // import replaces one and does not fill an empty slot.
    const std::int32_t slot = inArgs.size() > 1 ? static_cast<std::int32_t>(std::stol(inArgs[1])) : 1;
    if (!saves || !saves->GetFile(slot)) throw std::runtime_error("there is no slot " + std::to_string(slot));
    saves->OverwriteSlotWithFile(slot, imported);
    if (const FileResult written = saves->SaveGameData(); !written)
        throw std::runtime_error("the imported save was not written: " + written.error);
    // The slot is asked again, so that the title is given the file the slot holds after the
    // replacement.
    saves->SetLastExaminedFile(saves->GetFile(slot));
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE);
    Steps(1);
}

namespace {
// The screen box of an interface element, window pixels, y down: its lower and upper corner.
std::pair<glm::vec2, glm::vec2> ScreenBoxOf(GameHost& inHost, GameObject& inObject, const RectTransform& inRect) {
    Canvas* canvas = inObject.GetComponentInParent<Canvas>();
    if (!canvas) throw std::runtime_error(inObject.Name() + " is on no canvas");
    const Window& window = inHost.GetWindow();
    const auto corners = inRect.WorldCorners();
    const glm::vec2 a = canvas->DrawCamera().WorldToScreen(corners[0], window.Width(), window.Height());
    const glm::vec2 b = canvas->DrawCamera().WorldToScreen(corners[2], window.Width(), window.Height());
    // World heights grow upwards and window pixels downwards, so the corners can swap places on
    // the way to the screen. Taking the smaller and larger of each coordinate puts the box in
    // order again for the comparison in ExpectHandOn.
    return {glm::min(a, b), glm::max(a, b)};
}

// The tutorial hand's fingertip lies on the object: inside an interface element's box, or on one of a
// scene object's click boxes as the main camera sees them.
void ExpectHandOn(GameHost& inHost, const std::string& inName) {
    // The fingertip is found by its full path, and the overlay's UIManager must say it is visible:
    // the objects may still be in the world after the hand has been put away.
    World& world = inHost.GetApp().GetWorld();
    GameObject* tip = world.Find("ui_tutorial_arrow/Hand Container/Img Hand/Hand Tip");
    GameObject* overlay = world.Find("ui_tutorial_arrow");
    const UIManager* pointer = overlay ? overlay->GetComponent<UIManager>() : nullptr;
    if (!tip || !pointer || !pointer->IsVisible()) throw std::runtime_error("the tutorial hand is not on screen");
    GameObject* target = world.Find(inName);
    if (!target) throw std::runtime_error("there is no " + inName + " for the hand to sit on");
    const glm::vec2 at = ScreenPointOf(inHost, *tip);
    char where[96];
    std::snprintf(where, sizeof where, "the hand's fingertip at %.0f, %.0f", at.x, at.y);
    if (auto* rect = target->GetComponent<RectTransform>()) {
        const auto [low, high] = ScreenBoxOf(inHost, *target, *rect);
        // The edges count as inside, so a tip lying exactly on the border passes.
        if (at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y) return;
        char box[96];
        std::snprintf(box, sizeof box, " (from %.0f, %.0f to %.0f, %.0f)", low.x, low.y, high.x, high.y);
        throw std::runtime_error(std::string(where) + " is off " + inName + box);
    }
    GameObject* cameraObject = world.Find("Main Camera");
    Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!camera) throw std::runtime_error("there is no main camera to look through");
    const Window& window = inHost.GetWindow();
    // Click boxes are tested in world coordinates, so the fingertip's window point is taken back
    // through the main camera rather than each box being brought to the screen.
    const glm::vec2 point = camera->View().ScreenToWorld(at, window.Width(), window.Height());
    std::vector<Collider2D*> boxes = target->GetComponentsInChildren<Collider2D>();
    // Keeps two failures apart: an object with no active click box at all, and a hand that misses
    // the boxes there are.
    bool any = false;
    for (Collider2D* box : boxes) {
        if (!box->IsActiveAndEnabled()) continue;
        any = true;
        if (box->OverlapPoint(point)) return;
    }
    if (!any) throw std::runtime_error(inName + " has no click box for the hand to sit on");
    throw std::runtime_error(std::string(where) + " is off every click box of " + inName);
}

// What the adventurer's weapon is drawn in: "plain", or the id of the plating whose colours it wears.
std::string WeaponLook(const CustomHumanSprite& inHuman) {
    // The first weapon found decides. Only the material for enhanced items can carry a plating;
    // with it, the drawn colour must equal a plating's mapping colour exactly. A colour that fits
    // none gives a phrase that is no plating's id, so ExpectHeld fails and names it.
    for (const ItemSprite* each : inHuman.equipmentSprites) {
        if (!each->targetItem || !each->targetItem->IsType(ItemType::WEAPON)) continue;
        const SpriteRenderer& drawn = *each->spriteRenderer;
        if (drawn.GetMaterial() != CharacterViews::GetMaterial(CharacterViews::MAT_ENHANCED_ITEM)) return "plain";
        for (const PlatingData& plating : PlatingData::platingData())
            if (drawn.GetColor() == ToColor(plating.mappingColor())) return plating.platingType();
        return "an unknown plating";
    }
    return "no weapon";
}

// Every drawn adventurer of that class (in the portraits, the street, a trip) holds a weapon drawn plain
// or in that plating's colours; at least one is drawn.
void ExpectHeld(GameHost& inHost, const std::string& inClass, const std::string& inLook) {
    World& world = inHost.GetApp().GetWorld();
    int seen = 0;
    for (GameObject* root : world.ActiveScene().Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (CustomHumanSprite* human : root->GetComponentsInChildren<CustomHumanSprite>()) {
            if (!human->targetCharacterData || human->targetCharacterData->id() != inClass) continue;
            // Counted so that the check cannot pass for want of anyone to look at: with no
            // adventurer of the class drawn, the command fails below.
            ++seen;
            const std::string look = WeaponLook(*human);
            if (look != inLook)
                throw std::runtime_error("a " + inClass + " holds a weapon drawn " +
                                         (look == "plain" ? "plain" : look) + ", not " + inLook);
        }
    }
    if (seen == 0) throw std::runtime_error("no " + inClass + " is drawn");
}
}  // namespace

// One branch for each command, chosen by its name. Arguments are read by position and mostly
// without a look at how many there are, so their number must be right before a command gets here.
// A branch reports failure by throwing, and Run adds the line.
void Driver::Execute(const Command& inCommand) {
    const std::string& what = inCommand.name;
    const auto& args = inCommand.args;
    if (what == "allow-missing") {
        allowedMissing.insert(args[0]);
    } else if (what.starts_with("server-")) {
        ServerCommand(inCommand);
    } else if (what == "wait") {
        Steps(StepsFor(Seconds(args[0])));
    } else if (what == "wait-for") {
        // The limit is read once before the waiting begins, so a malformed number fails at once
        // instead of after the wait.
        const float limit = args.size() > 1 ? Seconds(args[1]) : DEFAULT_WAIT;
        if (!StepUntil([&] { return Find(args[0]) != nullptr; }, limit))
            throw std::runtime_error(args[0] + " did not appear within " + (args.size() > 1 ? args[1] : "30") + " s");
    } else if (what == "wait-module") {
        const float limit = args.size() > 1 ? Seconds(args[1]) : DEFAULT_WAIT;
        ModuleLoader& loader = host->GetMain().GetModuleLoader();
        // Both halves are needed: the name alone could already match while the change to that
        // module is still under way.
        if (!StepUntil([&] { return loader.CurModuleId() == args[0] && !loader.IsSwitching(); }, limit))
            throw std::runtime_error("the module " + args[0] + " was not reached in time; the game is in " +
                                     std::string(loader.CurModuleId().empty() ? "none" : loader.CurModuleId()));
    } else if (what == "wait-switch") {
        const float limit = !args.empty() ? Seconds(args[0]) : DEFAULT_WAIT;
        ModuleLoader& loader = host->GetMain().GetModuleLoader();
        // First lets a change already running come to its end, then waits for a new one to begin.
        // Each half has the full limit, so the command may take twice that long. It returns when
        // the change starts; a script that needs the new module follows it with wait-module.
        const bool began = StepUntil([&] { return !loader.IsSwitching(); }, limit) &&
                           StepUntil([&] { return loader.IsSwitching(); }, limit);
        if (!began) throw std::runtime_error("no change of module began in time");
    } else if (what == "wait-visible") {
        const float limit = args.size() > 1 ? Seconds(args[1]) : DEFAULT_WAIT;
        // The object is looked up afresh on every frame, because the menu may be made only while
        // the script waits. One without a UIManager never counts as visible.
        const auto onScreen = [&] {
            GameObject* object = Find(args[0]);
            const UIManager* menu = object ? object->GetComponent<UIManager>() : nullptr;
            return menu && menu->IsVisible();
        };
        if (!StepUntil(onScreen, limit))
            throw std::runtime_error(args[0] + " did not come on screen within " + (args.size() > 1 ? args[1] : "30") +
                                     " s");
    } else if (what == "wait-quiet") {
        // Until the top corner has no announcement showing or waiting its turn.
        const float limit = args.empty() ? DEFAULT_WAIT : Seconds(args[0]);
        // With no services or no notification system yet there is nothing to wait for, and that
        // counts as quiet.
        const auto quiet = [&] {
            const UISystem* ui = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
            const UINotificationSystem* notes = ui ? ui->notificationSystem() : nullptr;
            return !notes || (notes->QueuedCount() == 0 && !notes->MainNotificationIsVisible() &&
                              !notes->MidscreenNotificationIsVisible());
        };
        if (!StepUntil(quiet, limit)) throw std::runtime_error("the announcements went on past the limit");
    } else if (what == "expect-visible" || what == "expect-hidden") {
        // An object that does not exist counts as hidden, so expect-hidden also passes for a menu
        // that was never made.
        GameObject* object = Find(args[0]);
        const UIManager* menu = object ? object->GetComponent<UIManager>() : nullptr;
        const bool visible = menu && menu->IsVisible();
        if (visible != (what == "expect-visible"))
            throw std::runtime_error(args[0] + (visible ? " is on screen" : " is not on screen"));
    } else if (what == "where") {
        GameObject* object = Find(args[0]);
        if (!object) throw std::runtime_error(args[0] + " is not there");
        const glm::vec2 at = ScreenPointOf(*object);
        // Stays 0 by 0 for a scene object, which has a point to aim at but no interface box to
        // measure.
        glm::vec2 size{0, 0};
        Canvas* canvas = object->GetComponentInParent<Canvas>();
        if (auto* rect = object->GetComponent<RectTransform>(); rect && canvas) {
            const auto corners = rect->WorldCorners();
            const Window& window = host->GetWindow();
            const CameraView& camera = canvas->DrawCamera();
            // The screen's downward y can make the height negative, hence the absolute value.
            size = glm::abs(camera.WorldToScreen(corners[2], window.Width(), window.Height()) -
                            camera.WorldToScreen(corners[0], window.Width(), window.Height()));
        }
        std::printf("where %s %d %d %d %d\n", args[0].c_str(), static_cast<int>(std::lround(at.x)),
                    static_cast<int>(std::lround(at.y)), static_cast<int>(std::lround(size.x)),
                    static_cast<int>(std::lround(size.y)));
        // Flushed at once, so that a program reading this output through a pipe gets the line now
        // and not when a buffer fills.
        std::fflush(stdout);
    } else if (what == "expect-hand-on") {
        ExpectHandOn(*host, args[0]);
    } else if (what == "expect-cursor") {
        if (args[0] != "hand" && args[0] != "arrow") throw std::runtime_error("expect-cursor takes hand or arrow");
        GameObject* cursor = Find("Canvas Cursor/Cursor");
        const UIImage* image = cursor ? cursor->GetComponent<UIImage>() : nullptr;
        if (!image || !image->GetSprite()) throw std::runtime_error("there is no mouse cursor on screen");
        // Only the sprite of that name counts as the hand; any other picture is taken for the
        // arrow.
        const bool hand = image->GetSprite()->name == "cursor_hover";
        if (hand != (args[0] == "hand"))
            throw std::runtime_error(std::string("the cursor shows the ") + (hand ? "hand" : "arrow") + ", not the " +
                                     args[0]);
    } else if (what == "expect-held") {
        ExpectHeld(*host, args[0], args[1]);
    } else if (what == "click") {
        GameObject* object = Find(args[0]);
        if (!object) throw std::runtime_error("there is no " + args[0] + " to click");
        Click(*object);
    } else if (what == "read-dialogue") {
        const float limit = !args.empty() ? Seconds(args[0]) : DEFAULT_WAIT;
        // Returns the box itself or null, so one question answers both whether a dialogue is
        // showing and what to click.
        const auto onScreen = [&] {
            GameObject* box = Find("UIDialogueBox");
            const UIManager* menu = box ? box->GetComponent<UIManager>() : nullptr;
            return menu && menu->IsVisible() ? box : nullptr;
        };
        if (!StepUntil([&] { return onScreen() != nullptr; }, limit))
            throw std::runtime_error("no dialogue came on screen within " + (args.empty() ? "30" : args[0]) + " s");
        // The longest dialogue of the story is well under a hundred lines.
        for (int line = 0; line < 100; ++line) {
            // The box is looked up again before each click, as the last click may have closed it,
            // which is how the command ends well. Each round takes 3 frames for the click and 30
            // of waiting, so a hundred of them come to 3300 frames, or 55 s of game time.
            GameObject* box = onScreen();
            if (!box) return;
            Click(*box);
            Steps(StepsFor(0.5f));
        }
        throw std::runtime_error("the dialogue did not close after a hundred clicks");
    } else if (what == "scroll") {
        GameObject* object = Find(args[0]);
        if (!object) throw std::runtime_error("there is no " + args[0] + " to scroll");
        const glm::vec2 at = ScreenPointOf(*object);
        // The pointer is brought over the object a frame earlier, so that the game knows what lies
        // under it when the wheel turns.
        PushMouse(at, SDL_MOUSEMOTION);
        Steps(1);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(host->GetWindow().Native());
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.y = std::stoi(args[1]);
        // SDL carries the turn both as a whole number and as a fraction. Both are filled alike, so
        // it makes no difference which one the game reads. A positive amount turns the wheel away
        // from the user.
        event.wheel.preciseY = static_cast<float>(event.wheel.y);
        event.wheel.mouseX = static_cast<int>(std::lround(at.x));
        event.wheel.mouseY = static_cast<int>(std::lround(at.y));
        SDL_PushEvent(&event);
        Steps(1);
    } else if (what == "point") {
        Window& window = host->GetWindow();
        // The two arguments are shares of the window and not pixels, so a script holds at any
        // window size: 0.5 0.25 in a window of 1280 by 720 points at 640, 180.
        const glm::vec2 at{std::stof(args[0]) * static_cast<float>(window.Width()),
                           std::stof(args[1]) * static_cast<float>(window.Height())};
        PushMouse(at, SDL_MOUSEMOTION);
        Steps(1);
    } else if (what == "key") {
        PushKey(args[0]);
    } else if (what == "hold-key") {
        PushKeyEdge(args[0], true);
    } else if (what == "release-key") {
        PushKeyEdge(args[0], false);
    } else if (what == "type") {
        PushText(args[0]);
    } else if (what == "expect") {
        if (!Find(args[0])) throw std::runtime_error("expected " + args[0] + ", which is not there");
    } else if (what == "expect-not") {
        if (Find(args[0])) throw std::runtime_error("expected no " + args[0] + ", but there is one");
    } else if (what == "expect-module") {
        const std::string_view current = host->GetMain().GetModuleLoader().CurModuleId();
        if (current != args[0])
            throw std::runtime_error("expected the module " + args[0] + ", not " + std::string(current));
    } else if (what == "expect-text" || what == "expect-text-holds") {
        GameObject* object = Find(args[0]);
        UIText* text = object ? object->GetComponent<UIText>() : nullptr;
        if (!text) throw std::runtime_error("there is no text " + args[0]);
        // expect-text wants the whole text to match to the letter; expect-text-holds is content
        // when the words occur somewhere in it.
        if (what == "expect-text" && text->GetText() != args[1])
            throw std::runtime_error(args[0] + " shows \"" + text->GetText() + "\", not \"" + args[1] + "\"");
        if (what == "expect-text-holds" && text->GetText().find(args[1]) == std::string::npos)
            throw std::runtime_error(args[0] + " shows \"" + text->GetText() + "\", without \"" + args[1] + "\"");
    } else if (what == "expect-says") {
        GameObject* object = Find(UIDialogueBox::MENU_TYPE_NAME);
        const UIDialogueBox* box = object ? object->GetComponent<UIDialogueBox>() : nullptr;
        if (!box || !box->IsVisible()) throw std::runtime_error("no character's dialogue is on screen");
        if (box->Speaker() != args[0])
            throw std::runtime_error("the dialogue is spoken by " + box->Speaker() + ", not " + args[0] + ": \"" +
                                     box->Text() + "\"");
        // The speaker must match exactly, but the words need only occur in the line, and without a
        // second argument any line by that speaker will do.
        if (args.size() > 1 && box->Text().find(args[1]) == std::string::npos)
            throw std::runtime_error(args[0] + " says \"" + box->Text() + "\", without \"" + args[1] + "\"");
    } else if (what == "expect-message") {
        GameObject* object = Find(UIDialogBox::MENU_TYPE_NAME);
        const UIDialogBox* box = object ? object->GetComponent<UIDialogBox>() : nullptr;
        if (!box || !box->IsVisible()) throw std::runtime_error("the dialog box is not on screen");
        if (box->Message().find(args[0]) == std::string::npos)
            throw std::runtime_error("the dialog box says \"" + box->Message() + "\", without \"" + args[0] + "\"");
    } else if (what == "fill-disk") {
        FillDisk();
    } else if (what == "free-disk") {
        // The error is thrown away so that free-disk can be given when there is no filler to
        // remove, as a script may do to tidy up.
        std::error_code ignored;
        std::filesystem::remove(DataFolder::Get() / FILLER_NAME, ignored);
    } else if (what == "expect-notification") {
        const UINotificationSystem* layer = GameServices::Get().uiSystem->notificationSystem();
        if (!layer || !layer->MainNotificationIsVisible()) throw std::runtime_error("no top notification is on screen");
        if (layer->MainNotificationText().find(args[0]) == std::string::npos)
            throw std::runtime_error("the top notification says \"" + layer->MainNotificationText() + "\", without \"" +
                                     args[0] + "\"");
    } else if (what == "expect-no-notification") {
        const UINotificationSystem* layer = GameServices::Get().uiSystem->notificationSystem();
        // Announcements still waiting their turn count as well, since they would come on screen a
        // moment later.
        if (layer && (layer->MainNotificationIsVisible() || layer->QueuedCount() > 0))
            throw std::runtime_error("a top notification is on screen or waiting: \"" + layer->MainNotificationText() +
                                     "\"");
    } else if (what == "expect-slider") {
        GameObject* object = Find(args[0]);
        Slider* slider = object ? object->GetComponentInChildren<Slider>(true) : nullptr;
        if (!slider) throw std::runtime_error("there is no slider " + args[0]);
        // Both bounds are allowed values, so giving the same number twice asks for exactly that
        // value.
        if (slider->Value() < std::stof(args[1]) || slider->Value() > std::stof(args[2]))
            throw std::runtime_error(args[0] + " stands at " + std::to_string(slider->Value()));
    } else if (what == "expect-saved") {
        // The file must be strictly newer than the time noted in Start, so a write in the first
        // frame does not count, nor does one made before the last restart.
        const std::filesystem::path save = DataFolder::Get() / SaveManager::FILE_NAME;
        if (!std::filesystem::exists(save) || std::filesystem::last_write_time(save) <= saveAtStart)
            throw std::runtime_error("the save data was not written");
    } else if (what == "keep-save") {
        // Kept in the driver and not in the host, so it outlives a restart and can be compared
        // with what the next start loads. A second keep-save replaces the first.
        keptSave = SaveAsItStands();
    } else if (what == "expect-save-kept") {
        if (!keptSave) throw std::runtime_error("no keep-save came before");
        const KeptSave now = SaveAsItStands();
        if (now.saveData != keptSave->saveData) throw std::runtime_error("the save data on disk changed");
        if (now.backup != keptSave->backup) throw std::runtime_error("the backup of the save data changed");
        if (!args.empty() && args[0] != "disk") throw std::runtime_error("expect-save-kept takes only \"disk\"");
        // With "disk" as the argument the loop does not run, and only the two files are compared.
        // That suits a script in which the game in memory is meant to move on while the disk stays
        // as it was.
        for (std::size_t i = 0; args.empty() && i < now.slots.size(); ++i)
            if (now.slots[i] != keptSave->slots[i])
                throw std::runtime_error("slot " + std::to_string(i + 1) + " changed in memory");
    } else if (what == "screenshot") {
        const std::filesystem::path file = (shots.empty() ? std::filesystem::path(".") : shots) / args[0];
        // Drawn before the check for spilling texts, so that in strict mode the picture is already
        // made when the spill is thrown.
        host->Draw(file);
        std::printf("%s\n", file.string().c_str());
        CheckSpills("at " + args[0]);
    } else if (what == "prepare-file") {
        SaveManager* saves = host->GetMain().GetSaveManager();
        std::shared_ptr<SaveFile> file = saves ? saves->GetFile(std::stoi(args[0])) : nullptr;
        if (!file) throw std::runtime_error("there is no file " + args[0]);
        // Started as entering it would start it: a file still marked new is wiped when the game starts again.
        if (file->IsNew()) file->StartFresh();
        // The second argument is one of two named beginnings or else the number of a dimension; a
        // word that is neither makes stoi throw. The arguments after it are applied in the order
        // given, on top of that state.
        if (args[1] == "opening") {
            // As the scripted first trip leaves a new file: its opening seen, one trip made, and the
            // town and its tutorial still ahead.
            file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
            file->AugmentGameStat(GameStat::DUNGEON_TRIPS, 1);
        } else if (args[1] == "first-trip") {
            // Where the town's tutorial sends the junkie down for the first time: the next trip is the
            // scripted one that teaches the first battle.
            file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
            file->AugmentGameStat(GameStat::DUNGEON_TRIPS, 1);
            file->CompleteCurStorySegmentAndMoveTo(StorySegment::FIRST_ADVENTURE_TRIP);
        } else {
            SetDimensionInFile(*file, std::stoi(args[1]), 0, 0.0);
        }
        for (std::size_t i = 2; i < args.size(); ++i) {
            if (args[i] == "portal") {
                file->SetFlag(Flag::PORTAL_IS_ACTIVE, true);
            } else if (args[i] == "dark-lord") {
                // The dimension's dark lord beaten as the rules record his fall: the castle cleared to
                // his battle and the story moved on to the journey out.
                file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE,
                                                          BigInteger(file->GetDarkLordFightBattleNum()));
                // Each further dimension lies 100 segments on: in dimension 1 this is TRAVEL_TO_D2
                // itself, in dimension 2 it is TRAVEL_TO_D2 + 100. The current dimension must
                // therefore be set before this word is reached, as it is above.
                file->CompleteCurStorySegmentAndMoveTo(StorySegment::TRAVEL_TO_D2 +
                                                       (file->GetCurDimension() - 1) * 100);
            } else if (args[i] == "settled") {
                // Long at home in the dimension: its arrival is behind the party and every word the
                // town's people have to say has been heard, so the street opens with nothing to read.
                const std::int32_t arrived = StorySegment::TRAVEL_TO_D2 + (file->GetCurDimension() - 2) * 100;
                // The arrival in dimension 2 is TRAVEL_TO_D2 and in dimension 3 it is 100 further
                // on, and the story moves 50 past it. A file anywhere else in the story keeps its
                // place, so "settled" after "dark-lord" does not undo the journey out.
                if (file->GetCurDimension() >= 2 && file->GetCurStorySegment() == arrived)
                    file->CompleteCurStorySegmentAndMoveTo(arrived + 50);
                for (NPCDialogueId dialogue : EnumValues<NPCDialogueId>())
                    file->MarkNPCDialogueComplete(static_cast<std::int32_t>(dialogue));
            } else {
                // Any word not known above is taken for the id of a purchase.
                file->AddPurchase(args[i]);
            }
        }
        saves->SaveGameData(false);
    } else if (what == "load-save") {
        LoadSave(args);
    } else if (what == "restart") {
        // The old host must be gone before Start makes the new one. Allowed names, spills already
        // reported and the kept save belong to the driver and stay.
        Stop();
        Start();
    } else if (what == "quit") {
        Stop();
    } else if (what == "open-menu") {
        // The first argument names the menu; the rest are passed on as a view into this command's
        // own list, without a copy.
        OpenMenuForScript(args[0], std::span<const std::string>(args).subspan(1));
        Steps(1);
    } else if (what == "give") {
        Give(args);
    } else if (what == "enter-file") {
        // The slot becomes the file in play where the script stands, as if its module had opened it.
        SaveManager& saves = *host->GetMain().GetSaveManager();
        const std::shared_ptr<SaveFile> file = saves.GetFile(static_cast<std::int32_t>(std::stol(args[0])));
        if (!file) throw std::runtime_error("there is no slot " + args[0]);
        saves.LoadFileForPlay(file);
        Steps(1);
    } else if (what == "trip") {
        SetOutOnTrip(args);
    } else if (what == "option") {
        SetOption(args);
    } else if (what == "expect-stat") {
        const std::shared_ptr<SaveFile> file = host->GetMain().GetSaveManager()->GetCurrentFile();
        if (!file) throw std::runtime_error("there is no file in play to count in");
        const auto stat = EnumFromName<GameStat>(args[0]);
        if (!stat) throw std::runtime_error("no game stat " + args[0]);
        const std::uint64_t counted = file->GetGameStat(*stat);
        const std::uint64_t low = std::stoull(args[1]);
        // Without an upper bound any count from the lower one up will do: "expect-stat
        // DUNGEON_TRIPS 1" passes at 1 or more, and with a second 1 it passes at exactly 1.
        const std::uint64_t high = args.size() > 2 ? std::stoull(args[2]) : UINT64_MAX;
        if (counted < low || counted > high)
            throw std::runtime_error(args[0] + " counts " + std::to_string(counted) + ", not " + args[1] +
                                     (args.size() > 2 ? " to " + args[2] : " or more"));
    }
}

// Describes the trip in GameContext::nextTrip and then asks for the dungeon module. Only one frame
// is stepped here, so a script that needs the dungeon ready waits for the module itself.
void Driver::SetOutOnTrip(const std::vector<std::string>& inArgs) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    const std::shared_ptr<SaveFile> file = saves.GetCurrentFile();
    if (!file) throw std::runtime_error("there is no file in play to set out with");
    const auto dungeon = EnumFromName<DungeonId>(inArgs[0]);
    if (!dungeon) throw std::runtime_error("no dungeon " + inArgs[0]);
    std::vector<std::string> classes;
    for (std::size_t i = 1; i < inArgs.size(); ++i) {
        const std::string& word = inArgs[i];
        // The words after the dungeon may come in any order and are told apart by their look: one
        // starting with a digit is the battle to start from, and whatever fits no other form is a
        // class. With no such number, startBattle is left as it stands.
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
            GameContext::nextTrip.startBattle = BigInteger(std::stoll(word));
        } else if (word == "auto" || word == "manual") {
            file->SetOption(Option::AUTO_COMBAT, static_cast<int>(word == "auto" ? OptionValue::ON : OptionValue::OFF));
        } else if (word.rfind("seed=", 0) == 0) {
            // Everything after the five characters of "seed=" is the number, so "seed=7" seeds the
            // dice with 7 and makes their rolls repeatable from there.
            RuleServices::Current().Dice().Seed(std::stoull(word.substr(5)));
        } else {
            classes.push_back(word);
        }
    }
    // The classes named matter only for an empty party; a party that already exists sets out as it
    // is. With none named, a lone nectar_junkie goes.
    if (file->GetParty().empty()) {
        if (classes.empty()) classes = {"nectar_junkie"};
        for (const std::string& id : classes) {
            if (!CharacterData::Exists(id)) throw std::runtime_error("no class " + id);
            // The class record is added before the member, and only when it is lacking, so the
            // progress of a class already known is not replaced.
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }
    }
    // Set before the module is asked for, so that the dungeon is already named when the change
    // begins.
    GameContext::nextTrip.dungeon = *dungeon;
    host->GetMain().GetModuleLoader().LoadModule(ModuleId::DUNGEON, LoadScreen::NONE, false);
    Steps(1);
}

void Driver::SetOption(const std::vector<std::string>& inArgs) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    const std::shared_ptr<SaveFile> file = saves.GetCurrentFile();
    if (!file) throw std::runtime_error("there is no file in play to set an option of");
    // Takes a name or a bare number: the caller tries the name first, and the number is read only
    // if that found nothing. A misspelt name therefore ends in stoi, which throws. The second
    // parameter is generic because options and their values are different enums.
    auto number = [](const std::string& inWord, auto inParsed) -> int {
        if (inParsed) return static_cast<int>(*inParsed);
        return std::stoi(inWord);
    };
    const int option = number(inArgs[0], EnumFromName<Option>(inArgs[0]));
    const int value = number(inArgs[1], EnumFromName<OptionValue>(inArgs[1]));
    file->SetOption(option, value);
    Steps(1);
}

// Changes the file in play directly and then steps one frame. Nothing is written to disk here, and
// the first argument picks what is given.
void Driver::Give(const std::vector<std::string>& inArgs) {
    SaveManager& saves = *host->GetMain().GetSaveManager();
    const std::shared_ptr<SaveFile> file = saves.GetCurrentFile();
    if (!file) throw std::runtime_error("there is no file in play to give to");
    const std::string& what = inArgs[0];
    // Fetches the number at a position and throws a readable message when the script left it out.
    // Branches call it only where they need it, as the position differs: 1 for gold, 2 after an
    // item's id.
    auto amount = [&](std::size_t inAt) -> std::int64_t {
        if (inArgs.size() <= inAt) throw std::runtime_error("give " + what + " needs an amount");
        return std::stoll(inArgs[inAt]);
    };
    if (what == "gold")
        file->AddGold(BigInteger(amount(1)));
    else if (what == "essence")
        file->AddEssence(BigInteger(amount(1)));
    else if (what == "caps")
        file->AddCaps(static_cast<std::int32_t>(amount(1)));
    else if (what == "credits")
        file->AddBattleCredits(static_cast<std::int32_t>(amount(1)));
    else if (what == "item")
        file->AddItem(inArgs[1], static_cast<std::int32_t>(amount(2)));
    else if (what == "relic")
        file->AddRelic(std::make_shared<Relic>(Relic::GetRelic(inArgs[1]).GetCopy()));
    else if (what == "purchase")
        file->AddPurchase(inArgs[1]);
    else if (what == "member") {
        // An adventurer of that class joins the party, wearing the given items in the first slots that take them.
        if (inArgs.size() < 2) throw std::runtime_error("give member needs a class");
        // As hiring does, the class's own record (its level and experience) comes with the first one.
        if (!file->HasClassData(inArgs[1])) file->AddClassData(inArgs[1]);
        // GetCopy hands back a base class pointer, so it is cast to the player's class, which has
        // the equipment slots. It is a copy that gets dressed; the shared data of the class stays
        // bare.
        auto member =
            std::dynamic_pointer_cast<PlayerCharacterData>(PlayerCharacterData::GetPlayerData(inArgs[1]).GetCopy());
        for (std::size_t i = 2; i < inArgs.size(); ++i) {
            // "ID", "ID*PLATING": plated by the blacksmith's own rule from its level-10 copy (the file is
            // given the copy and the price), and "+GEM" after either for each gem in its sockets.
            std::vector<std::string> gems;
            // Taken apart from the back, gems first and then the plating. "ID*PLATING+A+B" leaves
            // the gems A and B, then the plating, then the plain id.
            std::string id = inArgs[i];
            for (std::size_t plus = id.rfind('+'); plus != std::string::npos; plus = id.rfind('+')) {
                // The last gem is found first, so each one goes in at the front. That keeps the
                // order written, which decides the socket each gem gets.
                gems.insert(gems.begin(), id.substr(plus + 1));
                id.resize(plus);
            }
            if (const std::size_t star = id.find('*'); star != std::string::npos) {
                const std::string plating = id.substr(star + 1);
                const std::string levelled = id.substr(0, star) + "_" + std::to_string(Item::MAX_LEVEL_WITHOUT_PLATING);
                file->AddItem(levelled, 1);
                const Item& copy = *file->GetItem(levelled);
                // The price is handed over just before the plating takes place, so the rule itself
                // runs as in play and can still refuse for its own reasons, which the script is
                // then told.
                file->AddLootBundle(PlatingData::GetPlatingRequirement(plating, copy.rarity()));
                const ItemTransactions::PlateResult plated = ItemTransactions::Plate(*file, copy, plating);
                if (plated.refusal)
                    throw std::runtime_error(id + " cannot be plated: " + std::string(plated.refusal->localeId));
                // From here on the word stands for the plated item, so the search below finds the
                // one just made.
                id = plated.plated->id();
            }
            // The file's own item comes first, which is how a freshly plated one is found;
            // otherwise the item's catalogue entry supplies the type and id needed to fill a slot.
            const std::shared_ptr<Item> worn =
                file->FindItem(id) ? file->FindItem(id) : std::make_shared<Item>(Item::GetItem(id));
            auto slot = std::find_if(
                member->equipmentSlots().begin(), member->equipmentSlots().end(),
                [&](const EquipmentSlot& each) { return each.IsEmpty() && worn->IsType(each.itemType()); });
            if (slot == member->equipmentSlots().end())
                throw std::runtime_error(inArgs[1] + " has no free slot for " + inArgs[i]);
            // The slot is no longer empty after this, so a second item of the same type goes to
            // the next slot that takes it, or fails when there is none.
            slot->SetEquipment(worn->id());
            for (std::size_t g = 0; g < gems.size(); ++g) {
                // Each gem is put into the file before it is set, since SetGem is handed that file
                // along with the gem.
                file->AddItem(gems[g], 1);
                slot->SetGem(g, gems[g], *file);
            }
        }
        file->AddPartyMember(member);
        // Done last, once the new member and everything it wears belong to the party.
        file->UpdateEquipCounts();
    } else if (what == "mastery") {
        // A class's mastery experience grows as trips grow it, its level following: "give mastery thief 24".
        if (inArgs.size() < 3) throw std::runtime_error("give mastery needs a class and an amount");
        if (!file->HasClassData(inArgs[1])) file->AddClassData(inArgs[1]);
        ClassData& record = *file->GetClassData(inArgs[1]);
        // The level is worked out from the experience in the step after this, so the two calls
        // belong together and in this order.
        record.IncreaseMasteryXp(static_cast<double>(amount(2)));
        record.CalculateMasteryLevelAndStatBoost();
    } else if (what == "might") {
        // Every member of the party hits and lasts that many times as hard, for a script that must see
        // the last battles through: "give might 40".
        const double times = static_cast<double>(amount(1));
        // Multiplies what is there now, so it adds up over calls: 40 and then 2 makes 80 times.
        // Only members already in the party are changed; one who joins later has plain strength.
        for (const auto& member : file->GetParty())
            for (const StatKey key : {Stat::HP, Stat::ATK})
                member->baseStats().Set(key, member->baseStats().GetAsDouble(key) * times);
    } else if (what == "dimension")
        file->curDimension = static_cast<std::int32_t>(amount(1));
    else if (what == "flag")
        file->SetFlag(static_cast<std::int32_t>(amount(1)), true);
    else if (what == "tips-seen") {
        // The one-time tips of a trip and of the warp counted as seen, as a player far into the game has
        // seen them: a file the rules' own player carried there never showed one, for it plays unseen.
        for (Flag tip :
             {Flag::SEEN_ORE, Flag::SEEN_BACK_ATTACK, Flag::SEEN_AMBUSH, Flag::SEEN_ALT_PATH, Flag::SEEN_BURN,
              Flag::SEEN_POISON, Flag::SEEN_SLEEP, Flag::SEEN_STONE, Flag::SEEN_SPEED_DOWN, Flag::SEEN_LV_101,
              Flag::SEEN_ADVENTURE_KEY, Flag::SEEN_ESSENCE, Flag::SEEN_CAPS, Flag::SEEN_SOUL_ORB,
              Flag::SEEN_GEM_IN_DUNGEON, Flag::SEEN_AUTOCOMBAT_TIP, Flag::PRIMAL_WARP_EXPLAINED})
            file->SetFlag(static_cast<std::int32_t>(tip), true);
    } else if (what == "dialogue")
        file->MarkNPCDialogueComplete(static_cast<std::int32_t>(amount(1)));
    else if (what == "kill") {
        // That many of an enemy defeated, as the bestiary counts them: "give kill dragon 3".
        const EnemyCharacterData& enemy = EnemyCharacterData::GetEnemyData(inArgs[1]);
        // Counted one at a time, through the same call for each enemy. An amount of zero leaves
        // the count alone.
        for (long long i = 0; i < amount(2); ++i) file->IncrementEnemyKillCount(enemy.storageId);
    } else if (what == "stat") {
        // A game statistic set outright by its name: "give stat HIGHEST_DUNGEON_LEVEL 9999".
        const auto stat = EnumFromName<GameStat>(inArgs[1]);
        if (!stat) throw std::runtime_error("no game statistic " + inArgs[1]);
        file->SetGameStat(*stat, static_cast<std::uint64_t>(amount(2)));
    } else if (what == "quest") {
        // Into the quest log; "done" after the id completes every task at once.
        const auto id = static_cast<std::int32_t>(amount(1));
        // The quest must be in the log before it can be completed, so it is given first even when
        // "done" follows.
        file->GiveQuest(id);
        if (inArgs.size() > 2 && inArgs[2] == "done") file->GetQuest(id).ForceCompletion();
    } else if (what == "mail")
        file->SendLocalMailMessage(static_cast<std::int32_t>(amount(1)));
    else if (what == "best") {
        const auto dungeon = EnumFromName<DungeonId>(inArgs[1]);
        if (!dungeon) throw std::runtime_error("no dungeon " + inArgs[1]);
        file->UpdateHighestLevelCompletedIfHigher(*dungeon, BigInteger(amount(2)));
    } else if (what == "arena-visit") {
        // An arena trip began that many minutes ago: the desk makes the party wait out the rest.
        file->arenaLastEnteredAt = AddDuration(LocalNow(), -std::chrono::minutes(amount(1)));
    } else if (what == "waiting-credits") {
        // Battle credits earned while away, waiting in the premium hub to be collected.
        file->battleCreditsEarnedButNotCollected = static_cast<std::int32_t>(amount(1));
    } else if (what == "refill-taken") {
        // The free nectar refill was taken that many minutes ago (60 or more: it is ready again).
        file->freeRefillLastCollectedAt = AddDuration(LocalNow(), -std::chrono::minutes(amount(1)));
    } else if (what == "revive-ready") {
        // The team revive was last used long enough ago to be offered again.
        file->teamLastRevivedAt =
            AddDuration(LocalNow(), -std::chrono::minutes(GameContext::FREE_TEAM_REVIVE_WAIT_MINUTES + 1));
    } else if (what == "trips-until-ad") {
        // How many more eligible trips until the interstitial after one.
        file->adventuresUntilShowAd = static_cast<std::int32_t>(amount(1));
    } else if (what == "key-paths") {
        // Keys open every locked portal, none kept back for healing; "unknown" adds the chance in
        // percent of stepping through an open portal when no locked one is taken.
        AutoKeyAndPathSettings& settings = file->GetKeyAndPathSettings();
        settings.SetAllowedPaths({AltPathResult::FLAME_TRAP, AltPathResult::POISON_TRAP, AltPathResult::DROWSY_TRAP,
                                  AltPathResult::HEAL, AltPathResult::WARP, AltPathResult::BONUS_TREASURE,
                                  AltPathResult::MINE_SHAFT});
        settings.saveKeysForHealing = false;
        // A party's health cannot be above 100 percent, so this value puts the threshold out of
        // reach.
        settings.teamHPHealPercent = 101;
        // The number is required: leaving it out stops the script with the message from amount,
        // after the settings above are already changed.
        settings.percentageChanceToPickUnknownPath = static_cast<std::int32_t>(amount(1));
    } else {
        throw std::runtime_error("nothing called " + what + " can be given");
    }
    // One frame lets the running game take up the change before the next command looks at it. A
    // branch that threw does not get here.
    Steps(1);
}

}  // namespace brim::drive
