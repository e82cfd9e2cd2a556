// The driver's commands for the stand-in server a run plays against.

#include <fstream>
#include <stdexcept>

#include "base/SafeFile.h"
#include "brimhold-drive/Driver.h"
#include "brimhold-server/StandInServer.h"
#include "online/http/WireFormat.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "shell/Main.h"

namespace brim::drive {

namespace {
// Appending ends the text with a newline, so each call adds one line; otherwise the file is
// replaced by exactly the text given.
void Write(const std::filesystem::path& inPath, const std::string& inText, bool inAppend) {
    std::filesystem::create_directories(inPath.parent_path());
    std::ofstream out(inPath, inAppend ? std::ios::app : std::ios::trunc);
    out << inText << (inAppend ? "\n" : "");
    // A failed open is caught here too, since it leaves the stream failed and the insertions do
    // not clear that.
    if (!out) throw std::runtime_error("cannot write " + inPath.string());
}
}  // namespace

void Driver::ServerCommand(const Command& inCommand) {
    const auto& args = inCommand.args;
    if (!standIn) throw std::runtime_error(inCommand.name + " needs a run with --stand-in");
    if (inCommand.name == "server-fault") {
        const auto fault = ParseServerFault(args[0]);
        if (!fault) throw std::runtime_error("no such fault: " + args[0]);
        standIn->SetFault(*fault);
    } else if (inCommand.name == "server-file") {
        const std::filesystem::path relative(args[0]);
        // Joining an absolute path would discard standInFolder, and ".." could climb out of it.
        // The search is on plain text, so a name like "a..b" is refused as well.
        if (relative.is_absolute() || args[0].find("..") != std::string::npos)
            throw std::runtime_error("a server file lies inside its folder: " + args[0]);
        const auto text = ReadTextFile(scriptFolder / args[1]);
        if (!text) throw std::runtime_error("cannot read " + (scriptFolder / args[1]).string());
        Write(standInFolder / relative, *text, false);
    } else if (inCommand.name == "server-mail") {
        SaveManager* saves = host->GetMain().GetSaveManager();
        // Without a save manager the pointer stays null, so that case shares the error for an
        // empty slot.
        std::shared_ptr<SaveFile> file = saves ? saves->GetFile(std::stoi(args[0])) : nullptr;
        if (!file) throw std::runtime_error("no save file in slot " + args[0]);
        // Mail is filed by the save's guid, not its slot; two commands for one save leave two
        // lines.
        Write(standInFolder / "mail" / (GuidText(file->guid) + ".txt"), args[1], true);
    }
}

}  // namespace brim::drive
