#pragma once

namespace Pellbrook::Day {

/// What the levels of one day tell the day itself.
class DayCustomize {
public:
    /// For a level that shows a result of its own in place of the confetti and the result screen.
    void SkipResult() { _isResultSkipped = true; }
    bool IsResultSkipped() const { return _isResultSkipped; }

private:
    bool _isResultSkipped = false;
};

} // namespace Pellbrook::Day
