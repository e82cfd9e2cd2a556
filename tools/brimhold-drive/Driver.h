#pragma once
// The driver: runs the real game on a window with no display and a virtual clock, and plays a script
// through the platform's own pointer and key events, as a player would. A step that throws, a picture,
// sound or text the game asks for and does not have, or a wait that never ends fails the run with the
// script's line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brimhold-drive/Script.h"
#include "shell/GameHost.h"

namespace brim {
class GameObject;
class StandInServer;
}  // namespace brim

namespace brim::drive {

// What the driver and the monkey share: where an object stands in the window (pixels, y down), the
// platform's own pointer events, and the names of the pictures, sounds and texts the game asked for and
// did not have ("bundle/name" for an asset, the id for a text).
glm::vec2 ScreenPointOf(GameHost& inHost, GameObject& inObject);
void PushMouse(GameHost& inHost, glm::vec2 inAt, int inType);
std::vector<std::string> MissingNames(GameHost& inHost);

// A label on screen whose laid-out lines reach past its box even after it shrank to fit.
struct TextSpill {
    std::string path;  // the object's path from its root, as "expect" and "click" take it
    std::string id;    // the text's id when its shown text is one of the language's texts as it stands
    std::string text;
    glm::vec2 over{0.f};  // pixels too wide, too tall
};
// Every live label on an active canvas, shown (not faded out nor emptied), that spills out of its box.
std::vector<TextSpill> SpillingTexts(GameHost& inHost);
std::string Describe(const TextSpill& inSpill);

class Driver {
public:
    Driver(HostOptions inOptions, std::filesystem::path inShots);
    ~Driver();

    // Runs the script; the first failure throws std::runtime_error naming its line.
    void Run(const std::vector<Command>& inScript);

    // The stand-in for the outside services that a run may play against (--stand-in), and its folder;
    // the "server-" commands fail without one.
    StandInServer* standIn = nullptr;
    std::filesystem::path standInFolder;
    // Where "server-file" finds the files it copies: beside the script.
    std::filesystem::path scriptFolder;
    // Where "load-save" finds the single-slot saves it imports when the name given is relative: the
    // campaign saves of the rules' own player (--saves), else beside the script.
    std::filesystem::path savesFolder;
    // A label spilling out of its box (checked at each screenshot and at the end) fails the run; off, the
    // spills are only listed on the error stream, each once.
    bool spillStrict = false;

private:
    void Execute(const Command& inCommand);
    void Start();
    void Stop();
    void Steps(int inCount);
    // Steps until inDone or inSeconds of game time have passed; false on the time running out.
    bool StepUntil(const std::function<bool()>& inDone, float inSeconds);
    GameObject* Find(const std::string& inName) const;
    glm::vec2 ScreenPointOf(GameObject& inObject) const;  // window pixels, y down
    void PushMouse(glm::vec2 inAt, int inType);
    void Click(GameObject& inObject);  // pointer onto it, pressed and released there
    void PushKey(const std::string& inName);
    // One edge of a key: down (held until its release) or up.
    void PushKeyEdge(const std::string& inName, bool inDown);
    void PushText(const std::string& inText);
    void Give(const std::vector<std::string>& inArgs);
    void SetOutOnTrip(const std::vector<std::string>& inArgs);
    void SetOption(const std::vector<std::string>& inArgs);
    void CheckHealth() const;
    void CheckSpills(const std::string& inWhen);
    void ServerCommand(const Command& inCommand);
    void LoadSave(const std::vector<std::string>& inArgs);
    void FillDisk();
    static constexpr const char* FILLER_NAME = "disk-filler";
    static constexpr std::uint64_t MAX_FILLED_DISK_BYTES = 64ull << 20;

    HostOptions options;
    std::filesystem::path shots;
    std::unique_ptr<GameHost> host;
    std::set<std::string> allowedMissing;
    // What "keep-save" remembered: the save data and its backup as they lay on disk, then each slot's
    // bytes as the game held them, the clock's own changes aside.
    struct KeptSave {
        std::optional<std::string> saveData, backup;
        std::vector<std::vector<std::uint8_t>> slots;
        bool operator==(const KeptSave&) const = default;
    };
    KeptSave SaveAsItStands() const;
    std::optional<KeptSave> keptSave;
    std::filesystem::file_time_type saveAtStart{};
    bool saveExistedAtStart = false;
    int currentLine = 0;
    std::set<std::string> spillsReported;
};

}  // namespace brim::drive
