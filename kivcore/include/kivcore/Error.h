// kivcore::config::Error: the host's error, raised by ThrowError.
//
//   try { ... } catch (const kivcore::config::Error& e) { e.GetKey(); }
#pragma once

#include <kivcore/Export.h>
#include <kivcore/Strings.h>

#include <exception>
#include <string>

namespace kivcore::config {

// A value substituted into the text of an error; empty by default.
class KIVCORE_API ReplacementValue {
public:
    ReplacementValue() = default;
    explicit ReplacementValue(UTF16String inText) : mText(std::move(inText)) {}
    const UTF16String& GetText() const noexcept { return mText; }

private:
    UTF16String mText;
};

class KIVCORE_API Error : public std::exception {
public:
    Error(int inLevel, const char* inKey, unsigned inCode, int inSubCode, bool inFlag,
          const ReplacementValue& in0, const ReplacementValue& in1,
          const ReplacementValue& in2, const ReplacementValue& in3);
    ~Error() override;

    // The localization key of the error ("$$$/…=English text").
    const char* GetKey() const noexcept { return mKey.c_str(); }
    const char* what() const noexcept override;
    int GetLevel() const noexcept { return mLevel; }
    unsigned GetCode() const noexcept { return mCode; }
    int GetSubCode() const noexcept { return mSubCode; }
    bool GetFlag() const noexcept { return mFlag; }
    const ReplacementValue& GetReplacement(int inIndex) const noexcept { return mValues[inIndex & 3]; }

private:
    std::string mKey;
    int mLevel;
    unsigned mCode;
    int mSubCode;
    bool mFlag;
    ReplacementValue mValues[4];
};

// Raises Error with these arguments; never returns.
[[noreturn]] KIVCORE_API void ThrowError(int inLevel, const char* inKey, unsigned inCode, int inSubCode,
                                         bool inFlag, const ReplacementValue& in0, const ReplacementValue& in1,
                                         const ReplacementValue& in2, const ReplacementValue& in3);

}  // namespace kivcore::config
