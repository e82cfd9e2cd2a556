#pragma once
// What a finished trip tells the world outside the game: the analytics service hears how far the player
// has come, and the save file is backed up. The rules only say what to send and when; the shell joins
// these hooks to the backend at start-up. A hook nobody joined sends nothing (tests, tools, the bench).

#include <functional>
#include <string>
#include <vector>

namespace brim {

class SaveFile;

// One custom analytics event: its name, its progress value as decimal text, and whether the file's gold
// and its dimension go with it.
struct TripEndCustomEvent {
    std::string name;
    std::string progress;
    bool includeGold = false;
    bool includeDimension = false;

    bool operator==(const TripEndCustomEvent&) const = default;
};

// The events sent when an ordinary trip of this file ends, in the order they are sent. The progress of
// the whole party and of each class goes out only on the first trip and on every fifth.
std::vector<TripEndCustomEvent> CustomEventsAtTripEnd(const SaveFile& inFile);

struct TripEndHooks {
    static inline std::function<void(const TripEndCustomEvent&)> reportCustomEvent;
    // Backs the file in play up to the platform's cloud when it is the main file, and to the save server
    // when its last upload is a day old or more.
    static inline std::function<void()> backUpCurrentFile;
};

}  // namespace brim
