/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents.
 */
#include "drive/Scratch.h"

#include <cstdlib>
#include <filesystem>

namespace sf {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "shatterfield-XXXXXX") {
    // `mkdtemp` writes the final name over the X's in `path_` itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("no temporary folder can be made");
}

ScratchFolder::~ScratchFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sf
