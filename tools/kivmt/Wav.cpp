// WAV files: RIFF chunks read and written byte by byte in little-endian order, on every platform.
#include "Wav.h"

#include "Args.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

namespace kivmt {
namespace {

// A path given in UTF-8 (kivmt's arguments are UTF-8 on every platform, see Entry.cpp).
std::filesystem::path PathOf(const std::string& inPath) {
    // A path built from char8_t text is read as UTF-8 everywhere, whereas one built from plain
    // char uses the platform's narrow encoding, which on Windows need not be UTF-8.
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(inPath.data()), inPath.size()));
}

// Needs four readable bytes at p. Each byte is widened to unsigned before its shift, since a
// promoted int shifted by 24 could reach the sign bit. The result does not depend on the host's
// byte order.
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// The size of one sample of one channel; both 32-bit encodings leave the switch and share the 4
// below.
std::uint32_t BytesOf(WavEncoding inEncoding) {
    switch (inEncoding) {
        case WavEncoding::kPCM16: return 2;
        case WavEncoding::kPCM24: return 3;
        case WavEncoding::kPCM32:
        case WavEncoding::kFloat32: break;
    }
    return 4;
}

constexpr std::uint16_t kFormatPCM = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

const char* WavEncodingText(WavEncoding inEncoding) {
    switch (inEncoding) {
        case WavEncoding::kPCM16: return "16-bit PCM";
        case WavEncoding::kPCM24: return "24-bit PCM";
        case WavEncoding::kPCM32: return "32-bit PCM";
        case WavEncoding::kFloat32: break;
    }
    return "32-bit float";
}

// Walks the chunks until it finds the samples and returns with the stream at their first byte,
// where ReadBlock carries on. The format chunk has to come before the data chunk, because the
// frame count is computed from its fields.
WavReader::WavReader(const std::string& inPath) : mPath(inPath) {
    // Does not return: it throws each time. The checks below depend on that, as the code after
    // them uses the values they have just tested.
    const auto refuse = [&](const std::string& inReason) -> void {
        throw UsageError("'" + mPath + "': not a WAV file kivmt reads: " + inReason);
    };
    std::error_code error;
    const std::filesystem::path path = PathOf(inPath);
    if (!std::filesystem::is_regular_file(path, error)) {
        throw UsageError("'" + mPath + "': no such file (or not a regular file)");
    }
    // The size bounds the chunk lengths below, which come from the file and may claim more than it
    // holds.
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    if (error) throw UsageError("'" + mPath + "': cannot be read");
    mFile.open(path, std::ios::binary);
    if (!mFile) throw UsageError("'" + mPath + "': cannot be opened");

    unsigned char header[12];
    if (!mFile.read(reinterpret_cast<char*>(header), 12)) refuse("shorter than a RIFF header");
    if (std::memcmp(header, "RF64", 4) == 0) refuse("an RF64 file (over 4 GB)");
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) refuse("no RIFF WAVE header");

    bool haveFormat = false;
    // Counts the bytes consumed so far, the 12 of the header included. It has to move with every
    // read and seek, since the room left in the file is computed from it.
    std::uint64_t at = 12;
    for (;;) {
        unsigned char chunk[8];
        // The walk ends at a data chunk or with a refusal; running out of chunks lands here, and
        // haveFormat tells which one is missing.
        if (!mFile.read(reinterpret_cast<char*>(chunk), 8)) refuse(haveFormat ? "no data chunk" : "no format chunk");
        at += 8;
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat) refuse("two format chunks");
            // The fields read below take up 16 bytes, and 1024 is the size of the buffer that
            // receives the chunk.
            if (size < 16 || size > 1024) refuse("a format chunk of " + std::to_string(size) + " bytes");
            unsigned char format[1024];
            if (!mFile.read(reinterpret_cast<char*>(format), size)) refuse("a format chunk cut short");
            std::uint16_t tag = U16(format);
            mChannels = U16(format + 2);
            mSampleRate = U32(format + 4);
            const std::uint16_t blockAlign = U16(format + 12);
            const std::uint16_t bits = U16(format + 14);
            if (tag == kFormatExtensible) {
                if (size < 40) refuse("an extensible format chunk without its subformat");
                // An extensible chunk keeps the actual sample format in the first two bytes of its
                // subformat, at offset 24. From here on tag is handled like that of a plain chunk.
                tag = U16(format + 24);
            }
            if (mChannels == 0) refuse("no channels");
            if (tag == kFormatPCM && bits == 16) {
                mEncoding = WavEncoding::kPCM16;
            } else if (tag == kFormatPCM && bits == 24) {
                mEncoding = WavEncoding::kPCM24;
            } else if (tag == kFormatPCM && bits == 32) {
                mEncoding = WavEncoding::kPCM32;
            } else if (tag == kFormatFloat && bits == 32) {
                mEncoding = WavEncoding::kFloat32;
            } else {
                refuse("samples of format " + std::to_string(tag) + " with " + std::to_string(bits) +
                       " bits (kivmt reads 16-, 24- and 32-bit PCM and 32-bit float)");
            }
            mBytesPerSample = BytesOf(mEncoding);
            // The readers step through the data by channels times sample size, so the file has to
            // agree: stereo 24-bit needs 2 * 3 = 6 bytes a frame.
            if (blockAlign != mChannels * mBytesPerSample) refuse("a block size that does not match its channels and bits");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) refuse("a data chunk before the format chunk");
            // std::min keeps the unsigned subtraction from wrapping when at lies beyond the file's
            // size; the room left is then 0.
            if (size > fileSize - std::min(fileSize, at)) {
                refuse("a data chunk of " + std::to_string(size) + " bytes in a file that holds " +
                       std::to_string(fileSize - std::min(fileSize, at)) + " more");
            }
            const std::uint32_t block = mChannels * mBytesPerSample;
            // The divisor cannot be zero, as zero channels were refused and a sample has at least
            // 2 bytes. With 6-byte frames, 12 bytes make 2 frames and 13 are refused.
            if (size % block != 0) refuse("a data chunk that ends inside a frame");
            mFrames = mFramesLeft = size / block;
            return;
        } else {
            // Any other chunk (LIST, fact, bext, ...) is skipped, with its pad byte.
            const std::uint64_t skip = std::uint64_t{size} + (size & 1u);
            // Seeking past the end of a file need not fail by itself, so the length is tested
            // first. The sum is 64-bit because the largest 32-bit size plus its pad byte would
            // wrap to 0.
            if (skip > fileSize - std::min(fileSize, at)) refuse("a chunk that runs past the end of the file");
            mFile.seekg(static_cast<std::streamoff>(skip), std::ios::cur);
            at += skip;
            continue;
        }
        // Only the format chunk gets here. Chunks start at even offsets, so one of 17 bytes is
        // followed by a pad byte that its size does not count.
        at += size;
        if ((size & 1u) != 0) {
            mFile.seekg(1, std::ios::cur);
            ++at;
        }
    }
}

// Loads the next frames with all their channels into mBlock, from which the Read methods pick one
// channel. The position is shared: each call uses up its frames for every channel, so a second
// channel cannot be fetched by calling again.
std::size_t WavReader::ReadBlock(std::size_t inMaxFrames) {
    // The minimum is taken in 64 bits, so a long file's count is not cut down before the
    // comparison.
    const std::size_t frames = static_cast<std::size_t>(std::min<std::uint64_t>(mFramesLeft, inMaxFrames));
    mBlock.resize(frames * mChannels * mBytesPerSample);
    if (frames != 0 && !mFile.read(reinterpret_cast<char*>(mBlock.data()), static_cast<std::streamsize>(mBlock.size()))) {
        throw UsageError("'" + mPath + "': the data cannot be read");
    }
    mFramesLeft -= frames;
    return frames;
}

// Expects a kPCM16 file and an inChannel below Channels(); neither is checked here. outSamples is
// resized to the frames read, so it is empty at the end of the data.
std::size_t WavReader::ReadInt16(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<std::int16_t>& outSamples) {
    const std::size_t frames = ReadBlock(inMaxFrames);
    outSamples.resize(frames);
    const std::size_t stride = std::size_t{mChannels} * mBytesPerSample;
    for (std::size_t i = 0; i < frames; ++i) {
        // Samples are interleaved: in 16-bit stereo the stride is 4, so frame 3 of channel 1
        // starts at byte 3 * 4 + 1 * 2 = 14.
        outSamples[i] = static_cast<std::int16_t>(U16(&mBlock[i * stride + inChannel * mBytesPerSample]));
    }
    return frames;
}

// Serves both kPCM24 and kPCM32, so that callers get one value range for the two. The encoding and
// the channel are the caller's to check.
std::size_t WavReader::ReadInt24(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<std::int32_t>& outSamples) {
    const std::size_t frames = ReadBlock(inMaxFrames);
    outSamples.resize(frames);
    const std::size_t stride = std::size_t{mChannels} * mBytesPerSample;
    for (std::size_t i = 0; i < frames; ++i) {
        const unsigned char* p = &mBlock[i * stride + inChannel * mBytesPerSample];
        // The top three bytes, sign-extended: a 24-bit value either way.
        const unsigned char* top = mEncoding == WavEncoding::kPCM32 ? p + 1 : p;
        const std::uint32_t bits = static_cast<std::uint32_t>(top[0]) | static_cast<std::uint32_t>(top[1]) << 8 |
                                   static_cast<std::uint32_t>(top[2]) << 16;
        // Subtracting 2^24 when bit 23 is set extends the sign: 0xFFFFFF becomes 16777215 -
        // 16777216 = -1, and 0x800000 becomes -8388608.
        outSamples[i] = static_cast<std::int32_t>(bits) - ((bits & 0x800000u) != 0 ? 0x1000000 : 0);
    }
    return frames;
}

// Expects a kFloat32 file, as it takes four bytes a sample and uses them as a float's bit pattern
// without converting a number.
std::size_t WavReader::ReadFloat(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<float>& outSamples) {
    const std::size_t frames = ReadBlock(inMaxFrames);
    outSamples.resize(frames);
    const std::size_t stride = std::size_t{mChannels} * mBytesPerSample;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint32_t bits = U32(&mBlock[i * stride + inChannel * mBytesPerSample]);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        outSamples[i] = value;  // NaN and infinities are the decoder's to ignore
    }
    return frames;
}

// Replaces an existing file and writes a 44-byte header with both sizes zero. Finish fills them in
// at offsets 4 and 40, so a change to the header's layout has to be carried over there.
WavWriter::WavWriter(const std::string& inPath, std::uint32_t inSampleRate, WavEncoding inEncoding)
    : mPath(inPath), mEncoding(inEncoding), mBytesPerSample(BytesOf(inEncoding)) {
    mFile.open(PathOf(inPath), std::ios::binary | std::ios::trunc);
    if (!mFile) throw UsageError("'" + mPath + "': cannot be created");
    std::vector<unsigned char> header;
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    Put32(header, 0);  // the sizes are written at Finish
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The length of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(header, 16);
    Put16(header, inEncoding == WavEncoding::kFloat32 ? kFormatFloat : kFormatPCM);
    Put16(header, 1);
    Put32(header, inSampleRate);
    // Bytes per second; with one channel, 48000 Hz at 24 bits gives 48000 * 3 = 144000. For the
    // same reason the block size below is just one sample.
    Put32(header, inSampleRate * mBytesPerSample);
    Put16(header, static_cast<std::uint16_t>(mBytesPerSample));
    Put16(header, static_cast<std::uint16_t>(mBytesPerSample * 8));
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    Put32(header, 0);
    Put(header);
}

void WavWriter::Put(const std::vector<unsigned char>& inBytes) {
    if (!mFile.write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()))) {
        throw UsageError("'" + mPath + "': cannot be written");
    }
}

// Runs before the samples are written, so data that would not fit is refused before it reaches the
// file. The 64 bytes kept free cover the 36 header bytes and the pad byte that Finish adds to the
// RIFF size, which therefore cannot overflow.
void WavWriter::Take(std::size_t inCount) {
    mDataBytes += std::uint64_t{inCount} * mBytesPerSample;
    if (mDataBytes > std::numeric_limits<std::uint32_t>::max() - 64) {
        throw UsageError("'" + mPath + "': the signal outgrows a WAV file's 4 GB: make it shorter");
    }
}

// The sample type picks the overload and the encoding is not compared with it. This one belongs to
// kPCM16: Take counts mBytesPerSample for each sample, while two bytes are written.
void WavWriter::Write(const std::int16_t* inSamples, std::size_t inCount) {
    Take(inCount);
    mBytes.clear();
    for (std::size_t i = 0; i < inCount; ++i) Put16(mBytes, static_cast<std::uint16_t>(inSamples[i]));
    Put(mBytes);
}

void WavWriter::Write(const std::int32_t* inSamples, std::size_t inCount) {
    Take(inCount);
    mBytes.clear();
    for (std::size_t i = 0; i < inCount; ++i) {
        const auto bits = static_cast<std::uint32_t>(inSamples[i]);
        if (mEncoding == WavEncoding::kPCM32) {
            // Moves the 24-bit value to the top of the 32-bit sample with a zero low byte, the one
            // ReadInt24 drops: -1 is stored as 0xFFFFFF00.
            Put32(mBytes, bits << 8);
        } else {
            // Writes the low three bytes, lowest first, and leaves out the top one, which only
            // repeats the sign of a value within 24 bits: -2 becomes FE FF FF.
            for (int b = 0; b < 3; ++b) mBytes.push_back(static_cast<unsigned char>(bits >> (8 * b)));
        }
    }
    Put(mBytes);
}

void WavWriter::Write(const float* inSamples, std::size_t inCount) {
    Take(inCount);
    mBytes.clear();
    for (std::size_t i = 0; i < inCount; ++i) {
        std::uint32_t bits = 0;
        // Copies the bit pattern unchanged, so the samples are neither scaled nor clipped. Each
        // takes four bytes, which fits kFloat32.
        std::memcpy(&bits, &inSamples[i], sizeof bits);
        Put32(mBytes, bits);
    }
    Put(mBytes);
}

// Call it once, after the last Write: it moves the write position into the header and closes the
// file. Until then the header's sizes stay zero.
void WavWriter::Finish() {
    const auto data = static_cast<std::uint32_t>(mDataBytes);
    // The pad byte has to go out before the seeks below, while the position is still at the end of
    // the data.
    if ((data & 1u) != 0) Put({0});
    std::vector<unsigned char> size;
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36, but counts the pad byte.
    // Three data bytes give 36 + 3 + 1 = 40 in a file of 48, while the data chunk's own size stays
    // 3.
    Put32(size, 36 + data + (data & 1u));
    mFile.seekp(4);
    Put(size);
    size.clear();
    Put32(size, data);
    mFile.seekp(40);
    Put(size);
    // The stream buffers its output, so an error such as a full disk may show up only when it is
    // flushed; testing the stream before this would miss it.
    mFile.flush();
    if (!mFile) throw UsageError("'" + mPath + "': cannot be written");
    mFile.close();
}

}  // namespace kivmt
