#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace sf {

/// A file operation failed. The text is one line that names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileError(const std::string& text, std::string reason) : std::runtime_error(text), reason_(std::move(reason)) {}

    /// The system's reason alone, such as "No space left on device"; the whole text when there is none.
    std::string Reason() const { return reason_.empty() ? what() : reason_; }

private:
    std::string reason_;
};

/// Whole-file operations that never leave half a file behind. All throw FileError.
namespace files {

bool Exists(const std::string& path);
/// The file's bytes; nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Writes beside the file, syncs and renames, so that the file is at every moment the old one or the new one.
void Replace(const std::string& path, std::string_view bytes);
/// Renames a damaged file to a name that is not taken yet, and gives that name.
std::string SetAside(const std::string& path);
/// False when there was no such file.
bool Remove(const std::string& path);

enum class WriteStep { Create, Write, Sync, Rename };
/// For tests: asked before each step of Replace, which fails when the answer is true. Empty to stop asking.
void SetWriteFault(std::function<bool(WriteStep)> fails);

}  // namespace files

/// The folder of the player's data, held by one copy of the game at a time.
class DataFolder {
public:
    /// Another running copy holds the folder.
    class InUse : public FileError {
    public:
        using FileError::FileError;
    };

    /// Creates, checks and locks the folder. Throws FileError.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// $XDG_DATA_HOME/shatterfield, or that variable's usual place under the home folder.
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }
    /// The path of a file directly in the folder. Throws FileError for a name that would lead anywhere else.
    std::string PathOf(std::string_view name) const;

private:
    std::string path_;
    int lock_ = -1;
};

}  // namespace sf
