#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

struct PolylinePoint {
    Vec2 Position;
    Color Tint;          ///< Multiplies the line's colour.
    float Thickness = 1; ///< Multiplies the line's thickness.
};

struct PolylineFields {
    std::vector<PolylinePoint> _points;
    Color _color;
    float _thickness = 1;
};

/// A flat band with round ends and corners in its object's XY plane. Unless given a material, it is unlit and solid.
class Polyline : public Authored<PolylineFields, MeshRenderer> {
public:
    const std::vector<PolylinePoint>& Points() const { return _points; }
    void SetPoints(std::vector<PolylinePoint> points);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// Built when it is first needed after a change.
    MeshPtr PosedMesh() const override;

protected:
    void OnCreate() override;

private:
    mutable MeshPtr _band;
};

} // namespace Engine
