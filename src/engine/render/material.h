#pragma once

#include "engine/math/color.h"
#include "engine/render/blend_mode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// The properties and keywords that the renderer reads.
namespace MaterialKeys {
/// Multiplies the vertex colours, alpha included. White when unset.
inline constexpr std::string_view Tint = "_Color";
/// Multiplies the lit colour. 1 when unset.
inline constexpr std::string_view Brightness = "_Brightness";
/// With the keyword `Emission` on, the surface glows with its own colour times this one.
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view Emission = "_EMISSION";
} // namespace MaterialKeys

/// Colours, numbers and keywords by name.
class MaterialProperties {
public:
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetKeyword(std::string_view name, bool isOn);

    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<bool> FindKeyword(std::string_view name) const;

    bool IsEmpty() const { return _entries.empty(); }

private:
    using Value = std::variant<Color, float, bool>;

    void set(std::string_view name, Value value);
    template <class T>
    std::optional<T> find(std::string_view name) const;

    std::vector<std::pair<std::string, Value>> _entries;
};

/// A surface's part in wiping. A mask covers the pixels where it would be seen in front of the opaque surfaces.
enum class MaskRole {
    None,
    Mask,     ///< Is not seen itself.
    Wiped,    ///< Is seen except where a mask covers it: dirt.
    Revealed, ///< Is seen only where a mask covers it: foam, a wet sheen.
};

struct MaterialSettings {
    Color Tint;         ///< The first value of "_Color".
    TexturePtr Picture; ///< Multiplies the vertex colours.
    bool Lit = true;
    bool Fogged = true;
    BlendMode Blend = BlendMode::Opaque; ///< Only opaque surfaces hide what is drawn later, and cast shadows.
    bool TwoSided = false;
    bool DepthTest = true; ///< When false it shows through whatever is drawn before it.
    bool Decal = false;    ///< Lies on another surface and wins against it.
    float AlphaCutoff = 0; ///< Pixels with less alpha than this are left out.
    /// Lower queues draw first. Within a queue: opaque surfaces, masks, decals, then the rest from back to front.
    int Queue = 0;
    MaskRole Masking = MaskRole::None;
    int MaskChannel = 0; ///< 0..7. A mask acts only on surfaces of its own channel.
};

/// How a surface is drawn. Colour, gloss and self-light come from the mesh's vertices, so most need only the default.
class Material : public MaterialProperties {
public:
    explicit Material(MaterialSettings settings = {});

    const MaterialSettings& Settings() const { return _settings; }
    void SetPicture(TexturePtr picture) { _settings.Picture = std::move(picture); }

    Color Tint() const;
    void SetTint(Color tint) { SetColor(MaterialKeys::Tint, tint); }

    /// A material of its own, to be changed without touching the others who use this one.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    MaterialSettings _settings;
};

using MaterialPtr = std::shared_ptr<Material>;

/// Each call makes a new material. Those with equal settings and properties are still drawn together.
namespace Materials {
MaterialPtr Make(MaterialSettings settings = {});
MaterialPtr Lit(Color tint = Colors::White);
MaterialPtr Unlit(Color tint = Colors::White);
/// Lit and see-through by the vertices' alpha: glass, water.
MaterialPtr Transparent(Color tint = Colors::White);
/// Unlit and see-through by the vertices' alpha, lying on the ground: the dark patch under a thing.
MaterialPtr ContactShadow();
MaterialPtr Mask(int channel = 0);
/// A lit, see-through layer on another surface, which masks of that channel wipe away.
MaterialPtr Wiped(int channel = 0, TexturePtr picture = {});

/// Whether a material made so far leaves out the pixels below an alpha, or is lit on both of its sides. Few do, and
/// the renderer readies the shaders for those only once one is made. Any thread may ask.
bool AnyCutOut();
bool AnyLitTwoSided();
} // namespace Materials

} // namespace Engine
