// The host error.
#include <kivcore/Error.h>

namespace kivcore::config {

// Turns a failure into a C++ exception: ThrowError builds an Error from its arguments and throws
// it, and what() answers the stored key, not localized text. A null key is stored as an empty
// string.
Error::Error(int inLevel, const char* inKey, unsigned inCode, int inSubCode, bool inFlag,
             const ReplacementValue& in0, const ReplacementValue& in1, const ReplacementValue& in2,
             const ReplacementValue& in3)
    : mKey(inKey != nullptr ? inKey : ""),
      mLevel(inLevel),
      mCode(inCode),
      mSubCode(inSubCode),
      mFlag(inFlag),
      mValues{in0, in1, in2, in3} {}

Error::~Error() = default;

// The pointer stays valid only while this Error lives.
const char* Error::what() const noexcept { return mKey.c_str(); }

void ThrowError(int inLevel, const char* inKey, unsigned inCode, int inSubCode, bool inFlag,
                const ReplacementValue& in0, const ReplacementValue& in1, const ReplacementValue& in2,
                const ReplacementValue& in3) {
    throw Error(inLevel, inKey, inCode, inSubCode, inFlag, in0, in1, in2, in3);
}

}  // namespace kivcore::config
