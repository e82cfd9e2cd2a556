#pragma once
// Decodes picture pages away from the game's thread, ahead of their first drawing, so that a screen that
// opens on large pages does not hold its first frames up while they are decoded: a worker reads and
// decodes each page handed to DecodeAhead, and the game's thread, when it first draws the page, only
// hands the pixels to the graphics card. A page is whole whenever it is asked for: one the worker has
// not reached yet is decoded there and then by the thread that asks (the worker skips it later), one the
// worker is decoding is waited for. A file that cannot be read is reported by the first ask after the
// worker found it so, as if that ask had read it (see TexturePage).
//
// The worker starts with the first page and runs at the game's own priority. Destroying
// the decoder lets the page in hand finish and drops the rest of the queue: those pages are decoded when
// first drawn, as without a decoder.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brim {

class TexturePage;

class PageDecoder {
public:
    PageDecoder() = default;
    ~PageDecoder();
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;

    // Queues the page to be decoded; a page decoded, on the card or queued already costs nothing more.
    void DecodeAhead(std::shared_ptr<const TexturePage> inPage);
    // Pages queued and not yet taken by the worker.
    std::size_t QueuedCount() const;
    // Waits until the worker has decoded every page queued so far.
    void WaitUntilIdle() const;

private:
    void Work();

    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable idle;
    std::vector<std::shared_ptr<const TexturePage>> queue;  // taken from the front, in the order given
    std::size_t next = 0;                                   // the first page of the queue not yet taken
    bool busy = false;                                      // the worker has a page in hand
    bool stopping = false;
    std::thread worker;
};

}  // namespace brim
