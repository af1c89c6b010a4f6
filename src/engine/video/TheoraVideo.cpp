/*
 * Holds a whole film in memory as undecoded packets and turns them into pictures on demand. Open
 * reads the packets, gives the first three to the decoder as headers and keeps the rest as frames,
 * one packet to a frame, so that time multiplied by the frame rate is an index into them. FrameAt
 * brings the decoder up to that index, converts its output and keeps the picture for repeated
 * calls.
 */
#include "engine/video/TheoraVideo.h"

#include <algorithm>
#include <span>
#include <vector>

#include <SDL.h>
#include <theora/theoradec.h>

#include "engine/base/Files.h"
#include "engine/draw/Picture.h"

namespace {

using Packet = std::vector<unsigned char>;

constexpr size_t kHeaderPackets = 3;
constexpr long kReadBytes = 1 << 16;
constexpr unsigned kLargestSide = 4096;

// The packets of the file's first stream.
std::vector<Packet> ReadPackets(const std::filesystem::path& file) {
    const Files::File input = Files::Open(file, "rb");
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);

    std::vector<Packet> packets;
    // A file that did not open skips the loop, so the list comes back empty and Open returns null.
    for (size_t read = 1; input && read > 0;) {
        read = std::fread(ogg_sync_buffer(&sync, kReadBytes), 1, kReadBytes, input.get());
        ogg_sync_wrote(&sync, static_cast<long>(read));
        ogg_page page;
        for (int found = 0; (found = ogg_sync_pageout(&sync, &page)) != 0;) {
            if (found < 0) continue;
            // The stream starts with serial 0 and takes that of the first opening page;
            // ogg_stream_pagein then refuses the pages of other streams.
            if (packets.empty() && ogg_page_bos(&page)) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
            ogg_stream_pagein(&stream, &page);
            ogg_packet packet;
            for (int whole = 0; (whole = ogg_stream_packetout(&stream, &packet)) != 0;) {
                // A negative result marks a gap in the data. The bytes belong to the stream and
                // last only until it is used again, so they are copied.
                if (whole > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Borrows the bytes, which must outlive the packet.
ogg_packet View(Packet& bytes) {
    ogg_packet packet{};
    packet.packet = bytes.data();
    packet.bytes = std::ssize(bytes);
    packet.granulepos = -1;
    return packet;
}

bool IsKeyFrame(Packet& bytes) {
    ogg_packet packet = View(bytes);
    return th_packet_iskeyframe(&packet) == 1;
}

// Cuts the picture out of the padded 4:2:0 planes, and turns it into RGB.
Picture ToPicture(const th_info& info, const th_ycbcr_buffer planes) {
    std::vector<unsigned char> packed;
    for (const int plane : {0, 1, 2}) {
        const unsigned halved = plane == 0 ? 0 : 1;
        // The colour planes have half the size, rounded up: a picture 5 wide takes (5 + 1) >> 1 =
        // 3 bytes a row.
        const unsigned width = (info.pic_width + halved) >> halved, height = (info.pic_height + halved) >> halved;
        for (unsigned row = 0; row < height; ++row) {
            // Signed, so that a negative stride steps back through memory instead of wrapping
            // round.
            const std::ptrdiff_t line = (info.pic_y >> halved) + row;
            const unsigned char* first = planes[plane].data + line * planes[plane].stride + (info.pic_x >> halved);
            packed.insert(packed.end(), first, first + width);
        }
    }
    const int width = static_cast<int>(info.pic_width), height = static_cast<int>(info.pic_height);
    Picture picture{width, height, {}, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_IYUV, packed.data(), width, SDL_PIXELFORMAT_ARGB8888,
                      picture.pixels.data(), width * 4);
    return picture;
}

}  // namespace

struct TheoraVideo::Decoder {
    Decoder() { th_info_init(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        th_decode_free(context);
        th_info_clear(&info);
    }

    bool ReadHeaders(std::span<Packet> headers) {
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        const bool read = std::ranges::all_of(headers, [&](Packet& header) {
            ogg_packet packet = View(header);
            packet.b_o_s = &header == headers.data();
            return th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        });
        // ToPicture reads 4:2:0 planes alone. For anything else the context stays null, and Open
        // gives up.
        if (read && info.pixel_fmt == TH_PF_420 && std::max(info.frame_width, info.frame_height) <= kLargestSide) {
            context = th_decode_alloc(&info, setup);
        }
        th_setup_free(setup);
        th_comment_clear(&comment);
        return context != nullptr;
    }

    // A frame builds on those before it, back to the last key frame.
    void DecodeThrough(size_t wanted) {
        // With next at 5 and frame 7 wanted, the walk back stops at 5, and 5, 6 and 7 are decoded;
        // if 7 is a key frame, it alone is. A wanted frame before next goes back to its key frame,
        // or to 0.
        size_t first = wanted;
        while (first > 0 && first != next && !IsKeyFrame(frames[first])) --first;
        for (next = first; next <= wanted; ++next) {
            const ogg_packet packet = View(frames[next]);
            th_decode_packetin(context, &packet, nullptr);
        }
    }

    double FramesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

    th_info info;
    th_dec_ctx* context = nullptr;
    std::vector<Packet> frames;
    // The frame after the last one decoded. It starts at 0, which wanted + 1 cannot equal, so the
    // first FrameAt decodes.
    size_t next = 0;
};

TheoraVideo::TheoraVideo() : decoder_(std::make_unique<Decoder>()) {}
TheoraVideo::~TheoraVideo() = default;

std::unique_ptr<TheoraVideo> TheoraVideo::Open(const std::filesystem::path& file) {
    std::vector<Packet> packets = ReadPackets(file);
    std::unique_ptr<TheoraVideo> video(new TheoraVideo);
    // At least one frame must remain after the headers, or size() - 1 in FrameAt would wrap.
    if (packets.size() <= kHeaderPackets) return nullptr;
    if (!video->decoder_->ReadHeaders(std::span(packets).first(kHeaderPackets))) return nullptr;
    packets.erase(packets.begin(), packets.begin() + kHeaderPackets);
    video->decoder_->frames = std::move(packets);
    return video;
}

double TheoraVideo::Seconds() const {
    return static_cast<double>(decoder_->frames.size()) / decoder_->FramesPerSecond();
}

std::shared_ptr<const Picture> TheoraVideo::FrameAt(double seconds) {
    const auto last = static_cast<double>(decoder_->frames.size() - 1);
    // At 30 frames a second, 1.99 seconds give 59.7, so frame 59. Times past the end stay on the
    // last frame.
    const auto wanted = static_cast<size_t>(std::clamp(seconds * decoder_->FramesPerSecond(), 0.0, last));
    if (wanted + 1 == decoder_->next) return picture_;

    decoder_->DecodeThrough(wanted);
    th_ycbcr_buffer planes{};
    if (th_decode_ycbcr_out(decoder_->context, planes) == 0 && planes[0].data) {
        picture_ = std::make_shared<Picture>(ToPicture(decoder_->info, planes));
    }
    return picture_;
}
