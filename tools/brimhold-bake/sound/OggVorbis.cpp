/*
 * Turns interleaved float samples into an Ogg Vorbis stream in memory and back again. Encoding
 * passes samples through the Vorbis analysis state into blocks, blocks into packets and packets
 * into Ogg pages, whose bytes are appended to the result. Decoding lets vorbisfile pull bytes
 * through a read callback over a cursor in the caller's span, which must stay alive until the call
 * returns.
 */
#include "brimhold-bake/sound/OggVorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "brimhold-bake/sound/Synth.h"

namespace brim::bake {

std::vector<std::uint8_t> EncodeOggVorbis(std::span<const float> inSamples, int inChannels, float inQuality,
                                          std::uint32_t inSerial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, inChannels, kSampleRate, inQuality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask clears the top bit, so the serial fits a non-negative int.
    ogg_stream_init(&stream, static_cast<int>(inSerial & 0x7FFFFFFF));

    std::vector<std::uint8_t> out;
    ogg_page page;
    auto append = [&](const ogg_page& inPage) {
        out.insert(out.end(), inPage.header, inPage.header + inPage.header_len);
        out.insert(out.end(), inPage.body, inPage.body + inPage.body_len);
    };
    {
        // Vorbis needs its three header packets first, in this order. Flushing them closes their
        // last page, so the audio starts on a fresh one.
        ogg_packet header, headerComment, headerCode;
        vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &headerComment);
        ogg_stream_packetin(&stream, &headerCode);
        while (ogg_stream_flush(&stream, &page) != 0) append(page);
    }
    const std::size_t frames = inSamples.size() / inChannels;
    constexpr std::size_t kChunk = 4096;
    // The loop makes one more pass after the last samples to signal the end: 10000 frames go in as
    // 4096, 4096, 1808 and then 0. An empty clip sends just the 0.
    for (std::size_t at = 0;; at += kChunk) {
        const std::size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n > 0) {
            // The encoder wants one array per channel, so the interleaved samples are split here.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < inChannels; ++c) buffer[c][i] = inSamples[(at + i) * inChannels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end of the stream
        // One chunk may complete several blocks or none, so each stage is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Follows the contract of fread: it returns whole items, and 0 once the cursor reaches the end of
// the bytes.
std::size_t Read(void* outData, std::size_t inSize, std::size_t inCount, void* inSource) {
    auto* file = static_cast<MemoryFile*>(inSource);
    const std::size_t n = std::min(inSize * inCount, file->bytes.size() - file->at);
    std::memcpy(outData, file->bytes.data() + file->at, n);
    file->at += n;
    return inSize ? n / inSize : 0;
}

}  // namespace

DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> inBytes) {
    MemoryFile file{inBytes};
    OggVorbis_File vf;
    // Without a seek callback vorbisfile treats the source as a plain forward stream, and without
    // a close callback it leaves the bytes to the caller.
    const ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) throw std::runtime_error("not Ogg Vorbis");
    DecodedAudio out;
    const vorbis_info* info = ov_info(&vf, -1);
    out.channels = info->channels;
    out.sampleRate = static_cast<int>(info->rate);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // The count is in frames, not single floats, and pcm points at buffers that belong to the
        // decoder, so the samples are copied out before the next read.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error("a damaged Ogg Vorbis stream");
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return out;
}

}  // namespace brim::bake
