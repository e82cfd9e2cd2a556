/*
 * Loads the stored id, or draws a new one and tries to store it. LoadOrCreate accepts file
 * contents only after trimming and a format check, and otherwise falls through to Generate.
 */
#include "engine/device/DeviceId.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

#include "base/SafeFile.h"
#include "base/Trace.h"

namespace brim {

namespace {
// Each byte becomes two digits, giving 32 characters.
constexpr std::size_t ID_BYTES = 16;

// Trims the end only, so a trailing newline does not make an id invalid.
std::string Trimmed(std::string inText) {
    while (!inText.empty() && (inText.back() == '\n' || inText.back() == '\r' || inText.back() == ' ')) {
        inText.pop_back();
    }
    return inText;
}
}  // namespace

bool DeviceId::IsWellFormed(std::string_view inId) {
    return inId.size() == ID_BYTES * 2 && std::all_of(inId.begin(), inId.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string DeviceId::Generate() {
    std::array<std::uint8_t, ID_BYTES> bytes{};
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for, or be interrupted by a signal; the loop
    // continues from what is already filled.
    while (filled < bytes.size()) {
        ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("The operating system gave no random bytes for the device id");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string id;
    id.reserve(ID_BYTES * 2);
    for (std::uint8_t byte : bytes) {
        // High half first: 0xa7 becomes "a7".
        id += DIGITS[byte >> 4];
        id += DIGITS[byte & 0xf];
    }
    return id;
}

std::string DeviceId::LoadOrCreate(const std::filesystem::path& inFolder) {
    const std::filesystem::path path = inFolder / FILE_NAME;
    if (auto text = ReadTextFile(path)) {
        std::string id = Trimmed(std::move(*text));
        if (IsWellFormed(id)) return id;
        Trace::Format("Device id file {} is damaged; making a new id", path.string());
    }
    std::string id = Generate();
    // A failed write is only traced, so the next run will not find this id.
    if (FileResult written = ReplaceFile(path, std::string_view(id)); !written) {
        Trace::Format("Could not keep the device id: {}", written.error);
    }
    return id;
}

}  // namespace brim
