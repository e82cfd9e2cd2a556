#pragma once
// The device's own identifier: 32 lower-case hexadecimal digits drawn at random the first time the game
// runs in a data folder and kept there in the file "device_id". It names this installation to the
// outside services and in feedback mails; it is never derived from the hardware.

#include <filesystem>
#include <string>

namespace brim {

class DeviceId {
public:
    static constexpr const char* FILE_NAME = "device_id";

    // The id kept in inFolder; a missing or damaged file gets a new id, written safely. When the folder
    // cannot be written the new id still serves this run (and the failure is traced).
    static std::string LoadOrCreate(const std::filesystem::path& inFolder);

    static bool IsWellFormed(std::string_view inId);
    // 128 fresh random bits from the operating system.
    static std::string Generate();
};

}  // namespace brim
