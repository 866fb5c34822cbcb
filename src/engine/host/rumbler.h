#pragma once

#include <memory>

namespace Engine {

/// The machine's vibration motor, where it has one.
class Rumbler {
public:
    Rumbler();
    ~Rumbler();

    bool IsPresent() const;

    /// `strength` is in 0..1.
    void Play(float strength, float seconds) const;

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

} // namespace Engine
