#include "engine/assets/PageDecoder.h"

#include "engine/assets/TexturePage.h"

namespace brim {

PageDecoder::~PageDecoder() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
        next = 0;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void PageDecoder::DecodeAhead(std::shared_ptr<const TexturePage> inPage) {
    if (!inPage || !inPage->NeedsDecoding()) return;
    {
        std::lock_guard lock(mutex);
        if (stopping) return;
        queue.push_back(std::move(inPage));
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
}

std::size_t PageDecoder::QueuedCount() const {
    std::lock_guard lock(mutex);
    return queue.size() - next;
}

void PageDecoder::WaitUntilIdle() const {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return stopping || (!busy && next == queue.size()); });
}

void PageDecoder::Work() {
    // At the game's own priority: the game's thread waits for a page in the worker's hands when it must
    // draw it, and a worker put behind the frame would make that wait the longer on a busy processor.
    for (;;) {
        std::shared_ptr<const TexturePage> page;
        {
            std::unique_lock lock(mutex);
            busy = false;
            if (next == queue.size()) {
                // Everything given so far is done: the queue's storage goes with it.
                queue.clear();
                next = 0;
                idle.notify_all();
            }
            wake.wait(lock, [this] { return stopping || next < queue.size(); });
            if (stopping) {
                idle.notify_all();
                return;
            }
            page = std::move(queue[next++]);
            busy = true;
        }
        page->DecodeAhead();
    }
}

}  // namespace brim
