#pragma once

#include "engine/text/typeface.h"

#include <map>

namespace Engine {

/// The run's typefaces, from fonts.json in the content directory.
class Fonts {
public:
    Fonts();

    /// The typeface of the current language. It lives as long as the run.
    static const Typeface& Current();
    static const Typeface& For(const std::string& language);

    /// Chooses the regional letter forms ("ja", "zh_TW"). Until it is called they follow the system's locale.
    static void SetLanguage(const std::string& language);

private:
    std::string _language;
    std::map<std::string, Typeface> _typefaces;
};

} // namespace Engine
