#pragma once
// Replacing a file by a new one without a moment in which neither exists:
// the new file's data written to the disk, given the old file's
// permissions, and renamed over the old file in one step (same folder).
// Faults are FileError 75 (path/file access error) with the reason.
#include <string>

namespace orvandi {

// Writes a file's data through to the disk.
void flushFile(const std::string& path);

// Gives `replacement` the permissions of `target` and renames it over
// `target`; the folder's entry is then written to the disk too. On a fault
// both files are as they were.
void replaceFile(const std::string& replacement, const std::string& target);

}  // namespace orvandi
