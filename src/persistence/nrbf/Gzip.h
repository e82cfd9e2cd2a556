#pragma once
// Gzip (RFC 1952) for the single-slot exchange form. Decompression is bounded: bytes from outside
// may claim to unpack to anything, and we stop at the limit rather than believe them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brim::persist {

inline constexpr std::size_t kMaxUnpackedBytes = 16u << 20;

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> inBytes);
// nullopt for anything that is not one whole gzip stream, or that unpacks beyond inLimit bytes.
std::optional<std::vector<std::uint8_t>> GzipDecompress(std::span<const std::uint8_t> inBytes,
                                                        std::size_t inLimit = kMaxUnpackedBytes);

}  // namespace brim::persist
