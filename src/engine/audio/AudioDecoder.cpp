/*
 * Feeds pending clips to worker threads through a queue sorted by file size. Decode inserts and
 * wakes a worker; Work takes from the back, then reads and decodes without the mutex, so new
 * requests are not held up. The mutex guards the queue and stopping, which the destructor sets to
 * end both waiting and decoding.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "base/SafeFile.h"

namespace brim {

AudioDecoder::~AudioDecoder() {
    std::vector<Job> abandoned;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        abandoned.swap(queue);
    }
    wake.notify_all();
    // A worker in mid-stream sees stopping at its next piece and fails its own clip; only the jobs
    // swapped out above are left to fail here.
    for (std::thread& worker : workers) worker.join();
    for (Job& job : abandoned) job.clip->Fail("abandoned");
}

void AudioDecoder::Decode(std::shared_ptr<AudioClip> inClip, std::string inPath, std::uintmax_t inSizeHint) {
    {
        std::lock_guard lock(mutex);
        if (stopping) {
            inClip->Fail("abandoned");
            return;
        }
        Job job{.clip = std::move(inClip), .path = std::move(inPath), .size = inSizeHint};
        // Larger files towards the front: workers take from the back.
        auto at = std::upper_bound(queue.begin(), queue.end(), job.size,
                                   [](std::uintmax_t inSize, const Job& inEach) { return inSize > inEach.size; });
        // With sizes 900, 300 and 40 queued, a new 300 lands between the old 300 and 40, so among
        // equals the newest is taken first.
        queue.insert(at, std::move(job));
        while (workers.size() < WORKERS) workers.emplace_back([this] { Work(); });
    }
    // No wake-up is lost when both workers are busy, since each looks at the queue before it
    // sleeps.
    wake.notify_one();
}

std::size_t AudioDecoder::QueuedCount() const {
    std::lock_guard lock(mutex);
    return queue.size();
}

void AudioDecoder::Work() {
#ifdef __linux__
    // Behind the game's thread: on a busy processor the frame comes first and the decode a moment later.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Tested before the queue, so that stopping wins over work still waiting.
            if (stopping) return;
            job = std::move(queue.back());
            queue.pop_back();
        }
        auto bytes = ReadWholeFile(job.path);
        if (!bytes) {
            job.clip->Fail("the file is missing or unreadable");
            continue;
        }
        // Asked between pieces, so the mutex is held only for a moment and never during decoding.
        job.clip->DecodeInto(*bytes, [this] {
            std::lock_guard lock(mutex);
            return !stopping;
        });
    }
}

}  // namespace brim
