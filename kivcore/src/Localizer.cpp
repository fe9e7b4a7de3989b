// The process localizer: the built-in one answers a key's English text; a host may install its own.
#include <kivcore/Localizer.h>

#include <atomic>
#include <cstring>

namespace kivcore {
namespace config {
namespace {

// Answers localized text through one process-wide localizer: ZString asks Localizer::Get() for the
// key's text, then puts the arguments into its placeholders. Until a host installs its own, the
// built-in one answers from the key itself.
class BuiltInLocalizer final : public Localizer {
public:
    UTF16String GetLocalizedString(const char* inKey) const override { return DefaultTextOfKey(inKey); }
};

BuiltInLocalizer& BuiltIn() {
    static BuiltInLocalizer sBuiltIn;
    return sBuiltIn;
}

constinit std::atomic<Localizer*> sInstalled{nullptr};

}  // namespace

Localizer::~Localizer() = default;

Localizer& Localizer::Get() {
    // The acquire load pairs with the release store in Install, so a thread that sees the pointer
    // also sees the object it points to fully built.
    Localizer* installed = sInstalled.load(std::memory_order_acquire);
    return installed != nullptr ? *installed : BuiltIn();
}

// Storing null brings the built-in localizer back.
void Localizer::Install(Localizer* inLocalizer) { sInstalled.store(inLocalizer, std::memory_order_release); }

UTF16String DefaultTextOfKey(const char* inKey) {
    if (inKey == nullptr) return {};
    // Splits at the first '=', so "a=b=c" gives "b=c".
    const char* equals = std::strchr(inKey, '=');
    return utility::UTF8to16(equals != nullptr ? equals + 1 : inKey);
}

}  // namespace config

UTF16String ZString(const char* inKey, const UTF16String& in0, const UTF16String& in1, const UTF16String& in2,
                    const UTF16String& in3, const UTF16String& in4, const UTF16String& in5,
                    const UTF16String& in6, const UTF16String& in7, const UTF16String& in8,
                    const UTF16String& in9) {
    const UTF16String localized = config::Localizer::Get().GetLocalizedString(inKey);
    return utility::ReplaceInString(localized, in0, in1, in2, in3, in4, in5, in6, in7, in8, in9);
}

}  // namespace kivcore
