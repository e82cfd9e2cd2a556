#pragma once
// The small pieces of the wire that every online request shares: a slot's identifier as text, MD5
// digests, and multipart/form-data bodies.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/Archive.h"

namespace brim {

// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12, the first three groups read as the
// little-endian numbers the identifier stores.
std::string GuidText(const persist::Guid& inGuid);
std::optional<persist::Guid> ParseGuidText(std::string_view inText);

std::string Md5Hex(std::span<const std::uint8_t> inBytes);

struct MultipartPart {
    std::string name;
    std::string fileName;  // empty: no file name
    std::string contentType;
    std::string content;
};

struct MultipartBody {
    std::string contentType;  // "multipart/form-data; boundary=..."
    std::string body;
};

// The parts in order, then the closing delimiter. The boundary must not occur in any part.
MultipartBody BuildMultipart(const std::vector<MultipartPart>& inParts, const std::string& inBoundary);
// 40 letters and digits from the system's secure source, drawn again while it occurs in a part.
std::string RandomBoundary(const std::vector<MultipartPart>& inParts);

}  // namespace brim
