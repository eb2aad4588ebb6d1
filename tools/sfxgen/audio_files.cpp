/*
 * Turns float samples into complete sound files in memory, then puts them on disk in one go.
 * EncodeWav lays out the header and samples by hand through the little-endian Put helpers, while
 * EncodeOggVorbis feeds libvorbis in chunks and gathers its packets into pages. Neither encoder
 * touches the disk, so file errors come from WriteBytes alone.
 */
#include "audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfx {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
// Low half first, as WAV numbers are little-endian: 0x00010002 goes out as 02 00 01 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Clamping comes first because a value past full scale would not fit the 16-bit result. Scaling by
// 32767 treats both ends alike: 1 gives 32767, -1 gives -32767, and 0.5 rounds up to 16384.
int16_t ToPcm16(float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

// Any fixed number serves: a stream's serial only has to be unique within
// a chained file, and a random one would make every build differ.
constexpr int kOggSerial = 0x54724C6E;

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Buffer& samples, int channels, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the RIFF tag and the size field itself, 8 of the 44 header bytes. For
    // 100 mono samples dataBytes is 200, this field is 236 and the file is 244 bytes long.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) Put16(out, static_cast<uint16_t>(ToPcm16(s)));
    return out;
}

std::vector<uint8_t> EncodeOggVorbis(const Buffer& samples, int channels, int rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, 0.4f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "trickline sfxgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kOggSerial);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // A flush, unlike pageout, closes a page before it is full. Vorbis needs that here, since
    // audio has to start on a fresh page after the three headers.
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) AppendPage(out, page);

    const long frames = static_cast<long>(samples.size()) / channels;
    constexpr long kChunk = 4096;
    // 10000 frames go in as 4096, 4096 and 1808, then one more pass with a count of 0 tells the
    // encoder to finish and drains its last blocks. Empty input goes straight to that last pass.
    for (long at = 0;;) {
        const long count = std::min(kChunk, frames - at);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(count));
            for (long i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[static_cast<size_t>((at + i) * channels + c)];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(count));  // 0 marks the end
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // The null packet leaves output to the bitrate manager: addblock hands it the block,
            // and flushpacket gives back whatever packets are ready.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) AppendPage(out, page);
            }
        }
        if (count == 0) break;
        at += count;
    }
    while (ogg_stream_flush(&os, &page)) AppendPage(out, page);
    // The block goes before the encoder state it was set up on, and the info goes last because
    // that state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test pushes out buffered bytes, so a failed open, write or final flush
    // all end in the same error. A folder that could not be made shows up here too, as a failed
    // open.
    out.close();
    if (out) return true;
    error = "cannot write " + file.string();
    return false;
}

}  // namespace sfx
