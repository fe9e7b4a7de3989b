// kivcore::config::Localizer: the process's lookup of localized text.
//
//   auto text = kivcore::config::Localizer::Get().GetLocalizedString("$$$/app/Group/Key=Hello");  // u"Hello"
//   auto filled = kivcore::ZString("$$$/app/Group/Count=@0 channels", u"6");                      // u"6 channels"
//
// A key is "$$$/", a path, "=" and the built-in English text. The built-in localizer answers that
// English text; a host installs its own to translate.
#pragma once

#include <kivcore/Export.h>
#include <kivcore/Strings.h>

namespace kivcore {

namespace config {

class KIVCORE_API Localizer {
public:
    virtual ~Localizer();
    virtual UTF16String GetLocalizedString(const char* inKey) const = 0;

    // The installed localizer, or the built-in one. Safe to call from any thread.
    static Localizer& Get();
    // Installs inLocalizer (not owned; it must outlive its use); nullptr restores the built-in one.
    static void Install(Localizer* inLocalizer);

protected:
    Localizer() = default;
    Localizer(const Localizer&) = default;
    Localizer& operator=(const Localizer&) = default;
};

// The built-in answer for a key: the text after its first "=", or the whole key when it has none.
KIVCORE_API UTF16String DefaultTextOfKey(const char* inKey);

}  // namespace config

// The localized text of inKey with "@0".."@9" replaced by the arguments.
KIVCORE_API UTF16String ZString(const char* inKey,
                                const UTF16String& in0 = {}, const UTF16String& in1 = {},
                                const UTF16String& in2 = {}, const UTF16String& in3 = {},
                                const UTF16String& in4 = {}, const UTF16String& in5 = {},
                                const UTF16String& in6 = {}, const UTF16String& in7 = {},
                                const UTF16String& in8 = {}, const UTF16String& in9 = {});

}  // namespace kivcore
