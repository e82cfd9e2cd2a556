#include "menus/ScriptMenus.h"

#include <functional>
#include <stdexcept>

#include "menus/warp/UIMenuWarp.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

using Opener = std::function<void(std::span<const std::string>)>;

struct Row {
    const char* name;
    Opener open;
};

UISystem& Menus() { return *GameServices::Get().uiSystem; }

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {.name = "UIMenuWarp", .open = [](std::span<const std::string>) { Menus().RequestMenu<UIMenuWarp>(); }},
    };
    return rows;
}

}  // namespace

void OpenMenuForScript(std::string_view inName, std::span<const std::string> inWords) {
    for (const Row& row : Rows())
        if (inName == row.name) {
            row.open(inWords);
            return;
        }
    throw std::runtime_error("no menu \"" + std::string(inName) + "\" can be opened from a script");
}

std::vector<std::string> ScriptMenuNames() {
    std::vector<std::string> names;
    for (const Row& row : Rows()) names.emplace_back(row.name);
    return names;
}

}  // namespace brim
