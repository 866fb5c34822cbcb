/*
 * Looks up typefaces by language, loading each on its first request and keeping it in a map. Map
 * nodes stay put, so references handed out earlier survive the loading of further languages.
 */
#include "engine/text/fonts.h"

#include "engine/assets/assets.h"
#include "engine/runtime/application.h"

namespace Engine {

const Typeface& Fonts::Current() {
    return For(Service<Fonts>()._language);
}

const Typeface& Fonts::For(const std::string& language) {
    auto& typefaces = Service<Fonts>()._typefaces;
    auto found = typefaces.find(language);
    if (found == typefaces.end()) {
        found = typefaces.emplace(language, Typeface::Load(Assets::PathOf("fonts.json"), language)).first;
    }
    return found->second;
}

void Fonts::SetLanguage(const std::string& language) {
    Service<Fonts>()._language = language;
}

} // namespace Engine
