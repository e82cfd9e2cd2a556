/*
 * Turns identifiers, digests and form parts into the text that goes over the wire. GuidText and
 * ParseGuidText share one byte order table, so one undoes the other. A multipart body takes two
 * calls in order: RandomBoundary on the parts, then BuildMultipart with the same parts and that
 * boundary.
 */
#include "online/http/WireFormat.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace brim {

namespace {
constexpr std::string_view kHex = "0123456789abcdef";

void AppendHex(std::string& ioText, std::uint8_t inByte) {
    ioText += kHex[inByte >> 4];
    ioText += kHex[inByte & 15];
}

// Upper-case digits give -1 as well, so ParseGuidText refuses them.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Where each text byte pair lands in the stored bytes.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
}  // namespace

// Stored bytes that begin 01 02 03 04 come out as 04030201, because the first text pair is taken
// from index 3; from the ninth pair on the order is the stored one.
std::string GuidText(const persist::Guid& inGuid) {
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        AppendHex(text, inGuid.bytes[kTextOrder[i]]);
    }
    return text;
}

std::optional<persist::Guid> ParseGuidText(std::string_view inText) {
    // 32 digits and 4 dashes. With the length fixed, the reads below stay inside the text without
    // further checks.
    if (inText.size() != 36) return std::nullopt;
    persist::Guid guid;
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            if (inText[at++] != '-') return std::nullopt;
        }
        const int high = HexValue(inText[at]), low = HexValue(inText[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        guid.bytes[kTextOrder[i]] = static_cast<std::uint8_t>(high * 16 + low);
        at += 2;
    }
    return guid;
}

std::string Md5Hex(std::span<const std::uint8_t> inBytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(inBytes.data(), inBytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    for (unsigned int i = 0; i < length; ++i) AppendHex(text, digest[i]);
    return text;
}

MultipartBody BuildMultipart(const std::vector<MultipartPart>& inParts, const std::string& inBoundary) {
    MultipartBody result;
    result.contentType = "multipart/form-data; boundary=" + inBoundary;
    for (const MultipartPart& part : inParts) {
        result.body += "--" + inBoundary + "\r\n";
        result.body += "Content-Disposition: form-data; name=\"" + part.name + "\"";
        if (!part.fileName.empty()) result.body += "; filename=\"" + part.fileName + "\"";
        result.body += "\r\nContent-Type: " + part.contentType + "\r\n\r\n";
        result.body += part.content;
        result.body += "\r\n";
    }
    // The last part's own CR LF above is the one that begins the closing delimiter.
    result.body.resize(result.body.size() - (inParts.empty() ? 0 : 2));
    result.body += "\r\n--" + inBoundary + "--";
    return result;
}

std::string RandomBoundary(const std::vector<MultipartPart>& inParts) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        unsigned char bytes[40];
        // Throws instead of falling back to another source, so callers have to expect an
        // exception.
        if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no secure random source");
        std::string boundary;
        for (unsigned char b : bytes) boundary += alphabet[b % alphabet.size()];
        bool clash = false;
        // A part that contained the boundary could be cut short by the reader, so a clash in any
        // part's content starts a fresh draw.
        for (const MultipartPart& part : inParts) clash = clash || part.content.find(boundary) != std::string::npos;
        if (!clash) return boundary;
    }
}

}  // namespace brim
