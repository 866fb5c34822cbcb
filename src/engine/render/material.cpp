/*
 * Keeps material properties in a list searched by name, and builds materials from their settings.
 * A getter that finds nothing returns an empty optional, so that the caller can fall back to
 * another source, as `Tint` does to the settings. The functions in `Materials` all build through
 * `Make`, so the constructor's check and its flags apply to each of them.
 */
#include "engine/render/material.h"

#include "engine/base/error.h"

#include <atomic>

namespace Engine {
namespace {

constexpr int MaskChannels = 8;

// Both flags only ever go from false to true, so they stay true after the last such material is
// gone.
std::atomic<bool> anyCutOut = false;
std::atomic<bool> anyLitTwoSided = false;

} // namespace

// A name holds one value, whatever its type: a float set where a colour was replaces the colour,
// and `FindColor` then finds nothing.
void MaterialProperties::set(std::string_view name, Value value) {
    for (auto& [key, stored] : _entries) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    _entries.emplace_back(name, value);
}

template <class T>
std::optional<T> MaterialProperties::find(std::string_view name) const {
    for (const auto& [key, stored] : _entries) {
        if (const T* value = std::get_if<T>(&stored); value && key == name) {
            return *value;
        }
    }
    return std::nullopt;
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    set(name, value);
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    set(name, value);
}

void MaterialProperties::SetKeyword(std::string_view name, bool isOn) {
    set(name, isOn);
}

std::optional<Color> MaterialProperties::FindColor(std::string_view name) const {
    return find<Color>(name);
}

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    return find<float>(name);
}

std::optional<bool> MaterialProperties::FindKeyword(std::string_view name) const {
    return find<bool>(name);
}

// `Copy` does not run this body, nor need it: the settings it copies have passed the check and
// raised the flags already, and only their picture can change later.
Material::Material(MaterialSettings settings) : _settings(std::move(settings)) {
    if (_settings.MaskChannel < 0 || _settings.MaskChannel >= MaskChannels) {
        Raise("There is no mask channel {}", _settings.MaskChannel);
    }
    if (_settings.AlphaCutoff > 0) {
        anyCutOut = true;
    }
    if (_settings.Lit && _settings.TwoSided) {
        anyLitTwoSided = true;
    }
}

Color Material::Tint() const {
    return FindColor(MaterialKeys::Tint).value_or(_settings.Tint);
}

namespace Materials {

MaterialPtr Make(MaterialSettings settings) {
    return std::make_shared<Material>(std::move(settings));
}

MaterialPtr Lit(Color tint) {
    return Make({.Tint = tint});
}

MaterialPtr Unlit(Color tint) {
    return Make({.Tint = tint, .Lit = false});
}

MaterialPtr Transparent(Color tint) {
    return Make({.Tint = tint, .Blend = BlendMode::Alpha});
}

MaterialPtr ContactShadow() {
    return Make({.Lit = false, .Blend = BlendMode::Alpha, .TwoSided = true, .Decal = true});
}

// A channel outside 0 to 7, such as 8, raises in the constructor.
MaterialPtr Mask(int channel) {
    return Make({.Lit = false, .TwoSided = true, .Decal = true, .Masking = MaskRole::Mask, .MaskChannel = channel});
}

MaterialPtr Wiped(int channel, TexturePtr picture) {
    return Make({.Picture = std::move(picture),
                 .Blend = BlendMode::Alpha,
                 .Decal = true,
                 .Masking = MaskRole::Wiped,
                 .MaskChannel = channel});
}

bool AnyCutOut() {
    return anyCutOut;
}

bool AnyLitTwoSided() {
    return anyLitTwoSided;
}

} // namespace Materials

} // namespace Engine
