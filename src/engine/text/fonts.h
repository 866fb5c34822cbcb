#pragma once

#include "engine/text/typeface.h"

#include <map>

namespace Engine {

/// The run's typefaces, from fonts.json in the content directory.
class Fonts {
public:
    /// The typeface of the current language. It lives as long as the run.
    static const Typeface& Current();
    static const Typeface& For(const std::string& language);

    /// Chooses the regional letter forms ("ja", "zh-TW"). Texts that are showing follow.
    static void SetLanguage(const std::string& language);

private:
    std::string _language = "en";
    std::map<std::string, Typeface> _typefaces;
};

} // namespace Engine
