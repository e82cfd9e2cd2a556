/*
 * Passes each line to one process-wide sink while tracing is on, and drops it otherwise.
 */
#include "base/Trace.h"

#include <cstdio>

namespace brim {

namespace {
#if defined(BRIMHOLD_DEVELOPMENT)
bool enabled = true;
#else
bool enabled = false;
#endif

// Built on first use, so a line written during another file's static initialisation still finds a
// sink.
Trace::Sink& CurrentSink() {
    static Trace::Sink sink = [](std::string_view inLine) {
        std::fwrite(inLine.data(), 1, inLine.size(), stderr);
        std::fputc('\n', stderr);
    };
    return sink;
}
}  // namespace

void Trace::Write(std::string_view inLine) {
    if (enabled) CurrentSink()(inLine);
}
bool Trace::IsEnabled() { return enabled; }
void Trace::SetEnabled(bool inEnabled) { enabled = inEnabled; }
Trace::Sink Trace::SetSink(Sink inSink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(inSink);
    return previous;
}

}  // namespace brim
