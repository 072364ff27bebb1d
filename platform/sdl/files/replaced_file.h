// Files the game writes for the player (screenshots, recordings) without ever destroying one:
// the new content goes into a temporary file beside the target and is renamed into place only
// when every byte of it was written, so a failed or interrupted write leaves the old file as
// it was. The temporary file of a process killed outright stays behind until the same target
// is written again: then every one of a process that no longer exists is removed. An existing
// target is replaced only when it is a file of the same kind, never through a symbolic link at its
// last step. Everything is done through the target's folder, opened before (see
// output_folders.h): the path names the file in messages, and its last part names it in that
// folder, wherever the folder's own path leads by then.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// What an existing file must be for a write to replace it.
enum class Replaces {
    Png,        // a screenshot: a PNG file
    Recording,  // a recording: a file whose first line names it as one
};

// Empty when `path` (in the open folder `folder`) is missing or may be replaced by a file of
// that kind; otherwise why not.
std::string check_replaceable(int folder, const std::string& path, Replaces kind);

// A file being written: bytes go to the temporary file; `commit` checks the target again and
// renames the temporary file over it. Dropped without a commit, the temporary file goes.
class ReplacedFile {
  public:
    // `folder`: the target's folder, open for as long as this object lives.
    ReplacedFile(int folder, std::string path, Replaces kind);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Creates the temporary file; false with error() when the target may not be replaced or
    // the folder cannot be written.
    bool open();
    // False once any write has failed (the first failure is kept in error()).
    bool write(std::string_view bytes);
    // Flushes, closes and renames into place; false with error() on any failure.
    bool commit();
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

  private:
    bool fail(const std::string& what, int err);
    void discard();
    int folder_ = -1;
    std::string path_;
    std::string name_;  // in the folder
    Replaces kind_;
    std::string temp_;  // in the folder
    int fd_ = -1;
    std::string error_;
};

// The whole of `bytes` as `path` in the open folder `folder`; an error message, empty on
// success.
std::string replace_file(int folder, const std::string& path, std::string_view bytes,
                         Replaces kind);

// The first line of every recording.
inline constexpr std::string_view kRecordingMark = "# parlour input recording";

}  // namespace platform
