/*
 * Takes in log lines while it lives and sorts them by level into three lists. On destruction, what
 * is left among the errors and warnings becomes test failures; infos never do.
 */
#pragma once

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace Engine {

/// Collects the log. An error or warning that the test has not taken fails it.
class LogCapture {
public:
    ~LogCapture() {
        for (const std::string& line : _errors) {
            ADD_FAILURE() << "Logged error: " << line;
        }
        for (const std::string& line : _warnings) {
            ADD_FAILURE() << "Logged warning: " << line;
        }
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(_infos, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
    // Declared last, so that the lists exist before a line can arrive and outlive the redirect, as
    // members are destroyed in reverse order.
    Log::Redirect _redirect{[this](Log::Level level, std::string_view line) {
        (level == Log::Level::Error ? _errors : level == Log::Level::Warning ? _warnings : _infos).emplace_back(line);
    }};
};

} // namespace Engine
