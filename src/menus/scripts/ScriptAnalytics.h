#pragma once
// How far a player has taken the nectar scripts, as the script screens tell the analytics service: one
// "nectar_script_use" event with a progress value, without gold or dimension. The shell joins the hook to
// the backend at start-up; a hook nobody joined sends nothing (tests, tools, the bench).

#include <functional>
#include <string>

namespace brim {

struct ScriptAnalytics {
    static inline std::function<void(const std::string& inProgress)> reportScriptUse;

    static void Report(const std::string& inProgress) {
        if (reportScriptUse) reportScriptUse(inProgress);
    }
};

}  // namespace brim
