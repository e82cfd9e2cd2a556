#pragma once
// Decodes sounds away from the game's thread, so that neither a music of a few minutes nor an effect's
// first play holds a frame up. Two workers read and decode the files given to Decode into their pending
// clips: the smaller files first, so that an effect asked for while a music decodes is ready within a
// frame or two; the music starts when its clip is ready. The workers run at a lower priority than the
// game's thread.
//
// The workers start with the first request. Destroying the decoder abandons what is still queued or half
// decoded: those clips fail, so that nobody waits for them for ever.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace brim {

class AudioDecoder {
public:
    static constexpr std::size_t WORKERS = 2;

    AudioDecoder() = default;
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // Queues the file at inPath (inSizeHint bytes, for the order) to be decoded into inClip.
    void Decode(std::shared_ptr<AudioClip> inClip, std::string inPath, std::uintmax_t inSizeHint);
    // Requests queued and not yet taken by a worker.
    std::size_t QueuedCount() const;

private:
    struct Job {
        std::shared_ptr<AudioClip> clip;
        std::string path;
        std::uintmax_t size = 0;
    };

    void Work();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::vector<Job> queue;  // kept with the smallest file last, taken from the back
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace brim
