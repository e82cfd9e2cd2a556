/*
 * Keeps the state of platform services as plain files in one folder: marker files for sign-in, one
 * file per cloud key, and line-based files for achievements, review prompts and events. Questions
 * are answered from disk each time, so the state lasts from run to run. The platform given at
 * construction decides whether game services or the web portal sign-in can be there at all.
 */
#include "online/platform/LocalPlatformServices.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/SafeFile.h"

namespace brim {

namespace fs = std::filesystem;

LocalPlatformServices::LocalPlatformServices(fs::path inDataFolder, Platform inPlatform)
    : folder(std::move(inDataFolder) / "platform"), platform(inPlatform) {}

bool LocalPlatformServices::GameServicesAvailable() const {
    return platform == Platform::GOOGLE_PLAY || platform == Platform::IOS;
}

bool LocalPlatformServices::SignedIn() const {
    // With an error code the check does not throw; a folder that cannot be read counts as not
    // signed in.
    std::error_code error;
    return GameServicesAvailable() && fs::exists(folder / "signed-in", error);
}

bool LocalPlatformServices::WebPortalSignedIn() const {
    std::error_code error;
    return platform == Platform::WEB && fs::exists(folder / "web-portal-signed-in", error);
}

bool LocalPlatformServices::SignIn() {
    if (!GameServicesAvailable()) return false;
    std::error_code error;
    // A failure here needs no check of its own, because the write that follows then fails and
    // gives the result.
    fs::create_directories(folder, error);
    return static_cast<bool>(ReplaceFile(folder / "signed-in", std::string_view("yes\n")));
}

// Names become file names, so dots and separators are kept out: save_1 passes, ../save and
// save.dat do not.
bool LocalPlatformServices::IsPlainName(std::string_view inName) {
    if (inName.empty() || inName.size() > 64) return false;
    for (char c : inName)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

bool LocalPlatformServices::WriteCloud(std::string_view inKey, std::span<const std::uint8_t> inBytes) {
    if (!IsPlainName(inKey)) return false;
    std::error_code error;
    fs::create_directories(folder / "cloud", error);
    return static_cast<bool>(ReplaceFile(folder / "cloud" / std::string(inKey), inBytes));
}

std::optional<std::vector<std::uint8_t>> LocalPlatformServices::ReadCloud(std::string_view inKey) const {
    if (!IsPlainName(inKey)) return std::nullopt;
    return ReadWholeFile(folder / "cloud" / std::string(inKey));
}

std::vector<std::string> LocalPlatformServices::ReportedAchievements() const {
    std::vector<std::string> ids;
    if (auto text = ReadTextFile(folder / "achievements.txt")) {
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            // Skips empty lines; a last line without a line break still counts.
            if (end > start) ids.push_back(text->substr(start, end - start));
            start = end + 1;
        }
    }
    return ids;
}

std::string LocalPlatformServices::ReportAchievement(std::string_view inPlatformId) {
    if (!SignedIn()) return "not signed in";
    if (!IsPlainName(inPlatformId)) return "not an achievement id";
    std::vector<std::string> ids = ReportedAchievements();
    // Reporting again is a success and leaves the file as it is; an empty string is the sign of
    // success.
    if (std::find(ids.begin(), ids.end(), inPlatformId) != ids.end()) return {};
    std::string text;
    for (const std::string& id : ids) text += id + "\n";
    text += std::string(inPlatformId) + "\n";
    const FileResult written = ReplaceFile(folder / "achievements.txt", std::string_view(text));
    return written ? std::string() : written.error;
}

bool LocalPlatformServices::PresentStoreReviewPrompt() {
    if (!GameServicesAvailable()) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream prompts(folder / "store-reviews.txt", std::ios::app);
    // One line per prompt, because StoreReviewPromptsPresented counts the line breaks.
    prompts << "presented\n";
    return static_cast<bool>(prompts);
}

int LocalPlatformServices::StoreReviewPromptsPresented() const {
    int count = 0;
    if (auto text = ReadTextFile(folder / "store-reviews.txt"))
        count = static_cast<int>(std::count(text->begin(), text->end(), '\n'));
    return count;
}

void LocalPlatformServices::RecordEvent(std::string_view inName, const std::map<std::string, std::string>& inText,
                                        const std::map<std::string, std::int32_t>& inNumbers) {
    nlohmann::json line = {{"event", std::string(inName)}};
    for (const auto& [key, value] : inText) line[key] = value;
    // Numbers go in last, so a key present in both maps keeps its number, and a key named event
    // replaces the name set above.
    for (const auto& [key, value] : inNumbers) line[key] = value;
    std::error_code error;
    fs::create_directories(folder, error);
    // Past half the limit the log is renamed over the previous old one, so the two together stay
    // near MAX_ANALYTICS_BYTES while recent events are kept.
    if (fs::exists(AnalyticsPath(), error) && fs::file_size(AnalyticsPath(), error) > MAX_ANALYTICS_BYTES / 2) {
        fs::rename(AnalyticsPath(), folder / "analytics.old.jsonl", error);
    }
    std::ofstream(AnalyticsPath(), std::ios::app) << line.dump() << '\n';
}

}  // namespace brim
