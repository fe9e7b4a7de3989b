// Descriptions: texts for users, looked up through the host's localizer at each call.
#include <kivmediatypes/kivmediatypes.h>

#include <iostream>
#include <string_view>

using namespace kivmediatypes;
using kivcore::utility::UTF16to8;

// A host's translations: the key's path picks the text; anything unknown keeps the English.
struct GermanLocalizer : kivcore::config::Localizer {
    kivcore::UTF16String GetLocalizedString(const char* inKey) const override {
        const std::string_view key(inKey);
        if (key.starts_with("$$$/kivmediatypes/FieldType/UpperFirst=")) return u"Oberes Halbbild zuerst";
        return kivcore::config::DefaultTextOfKey(inKey);
    }
};

int main() {
    std::cout << UTF16to8(FrameRateDescription(kFrameRate_VideoNTSC)) << "\n";                  // 29.97fps
    std::cout << UTF16to8(PixelFormatDescription(kPixelFormat_BGRA_4444_8u)) << "\n";            // BGRA 4444 8u
    std::cout << UTF16to8(AudioChannelLayoutDescription(CreateBroadcast51ChannelLayout())) << "\n";
    // 5.1 (L, R, C, LFE, Ls, Rs)

    GermanLocalizer german;
    kivcore::config::Localizer::Install(&german);
    std::cout << UTF16to8(FieldTypeDescription(kFieldType_UpperFirst)) << "\n";  // Oberes Halbbild zuerst
    kivcore::config::Localizer::Install(nullptr);
}
