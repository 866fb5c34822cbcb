#pragma once

namespace Engine {

/// How a surface joins what is already drawn behind it.
enum class BlendMode { Opaque, Alpha, Additive };

} // namespace Engine
