/*
 * Command-line entry to the gallery: it checks the arguments, then draws the chosen sheets into
 * the output directory. Bad usage gives exit code 2, and an error in the log gives failure.
 */
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace {

using namespace Pellbrook::Gallery;

constexpr int BadUsage = 2;

int printUsage() {
    fmt::print(stderr, "Usage: pellbrook-gallery OUTDIR [sheet...]\nWrites pictures of the game's art. Sheets:");
    for (const Sheet& sheet : Sheets) {
        fmt::print(stderr, " {}", sheet.Name);
    }
    fmt::print(stderr, "\n");
    return BadUsage;
}

bool isSheet(std::string_view name) {
    return std::ranges::count(Sheets, name, &Sheet::Name) > 0;
}

void drawSheets(const std::filesystem::path& directory, std::span<const std::string_view> names) {
    std::filesystem::create_directories(directory);
    HeadlessHost host;
    for (const Sheet& sheet : Sheets) {
        // No names means all sheets. The table sets the order, not the command line, and a name
        // given twice is drawn once.
        if (names.empty() || std::ranges::count(names, sheet.Name) > 0) {
            Studio studio(host, directory);
            sheet.Draw(studio);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.front().starts_with('-')) {
        return printUsage();
    }
    const auto names = std::span(arguments).subspan(1);
    // Names are checked before drawing, so a misspelt one leaves no directory or partial output
    // behind.
    if (!std::ranges::all_of(names, isSheet)) {
        return printUsage();
    }
    try {
        drawSheets(arguments.front(), names);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Counts logged errors, so one that a sheet logs without throwing fails the run too.
    return Log::Count(Log::Level::Error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
