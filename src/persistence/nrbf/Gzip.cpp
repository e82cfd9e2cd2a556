/*
 * Packs and unpacks whole gzip streams in memory through zlib. Compression gives deflate one
 * worst-case buffer and finishes in a single call, while decompression goes through a fixed chunk
 * so that the limit is tested before each append. Neither keeps state between calls.
 */
#include "persistence/nrbf/Gzip.h"

#include <zlib.h>

namespace brim::persist {

std::vector<std::uint8_t> GzipCompress(std::span<const std::uint8_t> inBytes) {
    z_stream stream{};
    // 15 window bits + 16 asks zlib for a gzip header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // deflateBound needs the initialised stream, and its worst-case size is what lets one Z_FINISH
    // call reach Z_STREAM_END.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(inBytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(inBytes.data());
    stream.avail_in = static_cast<uInt>(inBytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::bad_alloc();
    return out;
}

std::optional<std::vector<std::uint8_t>> GzipDecompress(std::span<const std::uint8_t> inBytes, std::size_t inLimit) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(inBytes.data());
    stream.avail_in = static_cast<uInt>(inBytes.size());
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        // With a limit of 20000, the first full chunk of 16384 fits and a second, making 32768,
        // stops the loop; exactly 20000 bytes would pass.
        if (out.size() + produced > inLimit) {
            result = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_DATA_ERROR;  // input ended before the stream did
            break;
        }
    }
    // Input left over after the trailer, even a second gzip member, also makes the result nullopt.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace brim::persist
