/*
 * Lets `mkdtemp` pick an unused name, which it writes over the X's in place, and create the folder
 * in the same step.
 */
#include "engine/base/temporary_directory.h"

#include "engine/base/error.h"

#include <cstdlib>

namespace Engine {

TemporaryDirectory::TemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "run-XXXXXX";
    if (!mkdtemp(path.data())) {
        Raise("Cannot make the folder {}", path);
    }
    _path = path;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Given an error code, `remove_all` does not throw when it cannot delete something; a throw
    // from a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
