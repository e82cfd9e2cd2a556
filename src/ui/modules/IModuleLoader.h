#pragma once
// How a screen asks for another scene module. The shell's module loader is the one implementation: it
// covers the screen, tears the old module down, passes through the loader scene (where one bundle is
// flushed and, with a FULL load screen, the loading bottle shows for half a second) and fades the new
// module in when it reports ready. Modules are named by their ModuleId, so no screen needs the shell.

#include <string_view>

namespace brim {

enum class LoadScreen { NONE = 0, FULL = 1 };

class IModuleLoader {
public:
    virtual ~IModuleLoader() = default;

    // Asks for a switch to the module inModuleId (a ModuleId value). inFlushBundles flushes the bundle
    // "audio" on the way instead of "not_atlassed". A request while a switch is under way is ignored.
    virtual void LoadModule(std::string_view inModuleId, LoadScreen inLoadScreen, bool inFlushBundles) = 0;
    // The id of the current module; empty before the first switch.
    virtual std::string_view CurModuleId() const = 0;
    // True from a request until the new module has reported ready.
    virtual bool IsSwitching() const = 0;
};

}  // namespace brim
