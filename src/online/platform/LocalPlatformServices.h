#pragma once
// LocalPlatformServices: the phone platform's services kit and the analytics facility as this game
// keeps them, in the data folder and nowhere else: game-service sign-in, a cloud key-value store, the
// achievements reported and the custom events sent. Nothing leaves the machine.
//
//   platform/signed-in          present once the player signed in to the game services
//   platform/web-portal-signed-in  present while the player is logged in on the game's web page (web only)
//   platform/cloud/<key>        one value of the cloud store
//   platform/achievements.txt   the platform ids reported, one a line, each once
//   platform/store-reviews.txt  one line for every time the store's review prompt was presented
//   platform/analytics.jsonl    custom events, one JSON object a line; kept below MAX_ANALYTICS_BYTES
//                               by moving the older half aside

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context/Platform.h"

namespace brim {

class LocalPlatformServices {
public:
    static constexpr std::size_t MAX_ANALYTICS_BYTES = 256u << 10;

    LocalPlatformServices(std::filesystem::path inDataFolder, Platform inPlatform);

    // The game services exist only on the phones.
    bool GameServicesAvailable() const;
    bool SignedIn() const;
    // Signs in where the services exist; false elsewhere or when the folder cannot be written.
    bool SignIn();
    // The web page that hosts the game logs the player in outside it; only the web platform has one.
    bool WebPortalSignedIn() const;

    // False when the value could not be kept; a key is a plain name, never a path.
    bool WriteCloud(std::string_view inKey, std::span<const std::uint8_t> inBytes);
    std::optional<std::vector<std::uint8_t>> ReadCloud(std::string_view inKey) const;

    // Reports full progress; empty on success, else the error.
    std::string ReportAchievement(std::string_view inPlatformId);
    std::vector<std::string> ReportedAchievements() const;

    // The store's own review prompt, presented at once (the phones only): false where there is none.
    bool PresentStoreReviewPrompt();
    int StoreReviewPromptsPresented() const;

    // Values are numbers or text; the line is written at once.
    void RecordEvent(std::string_view inName, const std::map<std::string, std::string>& inText,
                     const std::map<std::string, std::int32_t>& inNumbers);
    std::filesystem::path AnalyticsPath() const { return folder / "analytics.jsonl"; }

private:
    static bool IsPlainName(std::string_view inName);

    std::filesystem::path folder;
    Platform platform;
};

}  // namespace brim
