/*
 * Gives each distinct name its index in a growing list, held in one table for the whole process.
 * Nothing is ever removed, so ids and name references stay valid; the table has no lock.
 */
#include "engine/render/ShaderProperty.h"

#include <deque>
#include <unordered_map>

namespace brim {

namespace {

struct Names {
    std::deque<std::string> byId;  // stable addresses: the map's keys view into these
    std::unordered_map<std::string_view, int> ids;
};

Names& Table() {
    static Names names;
    return names;
}

}  // namespace

int ShaderProperty::Id(std::string_view inName) {
    Names& names = Table();
    if (auto found = names.ids.find(inName); found != names.ids.end()) return found->second;
    const int id = static_cast<int>(names.byId.size());
    names.byId.emplace_back(inName);
    // The key views the stored copy, not inName, whose characters may be gone after the call.
    names.ids.emplace(names.byId.back(), id);
    return id;
}

// An id that was never given out, -1 included, makes at() throw std::out_of_range.
const std::string& ShaderProperty::Name(int inId) { return Table().byId.at(static_cast<std::size_t>(inId)); }

}  // namespace brim
