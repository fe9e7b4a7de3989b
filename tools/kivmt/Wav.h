// WAV files for kivmt's LTC verbs: a reader that refuses what it cannot read with a one-line reason
// and hands out one channel's samples in blocks, and a writer of mono PCM or float files. Only the files
// named on the command line are opened; the library itself works on buffers.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace kivmt {

// The sample encodings kivmt reads and writes.
enum class WavEncoding { kPCM16, kPCM24, kPCM32, kFloat32 };

// The text of an encoding: "16-bit PCM", "24-bit PCM", "32-bit PCM", "32-bit float".
const char* WavEncodingText(WavEncoding inEncoding);

// A RIFF WAVE file being read. The constructor throws UsageError ("FILE: not a WAV file: ...") for a file
// that cannot be opened, that is no RIFF WAVE file, whose format chunk is missing or malformed, whose
// encoding is none of the four, or whose data chunk is missing or runs past the end of the file.
class WavReader {
public:
    explicit WavReader(const std::string& inPath);

    std::uint32_t SampleRate() const { return mSampleRate; }
    std::uint32_t Channels() const { return mChannels; }
    WavEncoding Encoding() const { return mEncoding; }
    std::uint64_t Frames() const { return mFrames; }

    // Reads the next at most inMaxFrames frames of channel inChannel into outSamples: 16-bit samples as
    // int16 values, 24- and 32-bit PCM as 24-bit values in int32 (32-bit PCM loses its low 8 bits),
    // float as float (in outFloat). Returns the frames read; 0 at the end.
    std::size_t ReadInt16(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<std::int16_t>& outSamples);
    std::size_t ReadInt24(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<std::int32_t>& outSamples);
    std::size_t ReadFloat(std::uint32_t inChannel, std::size_t inMaxFrames, std::vector<float>& outSamples);

private:
    std::size_t ReadBlock(std::size_t inMaxFrames);

    std::string mPath;
    std::ifstream mFile;
    std::uint32_t mSampleRate = 0;
    std::uint32_t mChannels = 0;
    std::uint32_t mBytesPerSample = 0;
    WavEncoding mEncoding = WavEncoding::kPCM16;
    std::uint64_t mFrames = 0;
    std::uint64_t mFramesLeft = 0;
    std::vector<unsigned char> mBlock;
};

// A mono WAV file being written: a header, the samples in order, and at Finish the sizes. Throws
// UsageError when the file cannot be created or written, or when the data outgrows the 32-bit sizes of
// a RIFF file.
class WavWriter {
public:
    WavWriter(const std::string& inPath, std::uint32_t inSampleRate, WavEncoding inEncoding);
    void Write(const std::int16_t* inSamples, std::size_t inCount);
    void Write(const std::int32_t* inSamples, std::size_t inCount);  // 24-bit values
    void Write(const float* inSamples, std::size_t inCount);
    // Writes the sizes into the header and checks that everything reached the file.
    void Finish();

private:
    void Put(const std::vector<unsigned char>& inBytes);
    void Take(std::size_t inCount);

    std::string mPath;
    std::ofstream mFile;
    WavEncoding mEncoding = WavEncoding::kPCM16;
    std::uint32_t mBytesPerSample = 2;
    std::uint64_t mDataBytes = 0;
    std::vector<unsigned char> mBytes;
};

}  // namespace kivmt
