#pragma once
// Diagnostics. Trace writes only in the development environment; tests may capture the lines.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace brim {

class Trace {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view inLine);
    template <typename... Args>
    static void Format(fmt::format_string<Args...> inFormat, Args&&... inArgs) {
        if (IsEnabled()) Write(fmt::format(inFormat, std::forward<Args>(inArgs)...));
    }

    static bool IsEnabled();
    static void SetEnabled(bool inEnabled);
    // Replaces where lines go (stderr by default); returns the previous sink.
    static Sink SetSink(Sink inSink);
};

}  // namespace brim
