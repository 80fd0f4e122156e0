#pragma once
// Replacing a file by a new one without a moment in which neither exists:
// the new file's data written to the disk, given the old file's
// permissions, and renamed over the old file in one step (same folder).
// New files are created where nothing stands yet and never through a link,
// so a link planted at a name is replaced or refused, never written through.
// Faults are FileError 75 (path/file access error) with the reason, 58 when
// a new file's name is taken.
#include <string>
#include <string_view>

namespace orvandi {

// Writes a file's data through to the disk.
void flushFile(const std::string& path);

// Gives `replacement` the permissions of `target` and renames it over
// `target`; the folder's entry is then written to the disk too. On a fault
// both files are as they were.
void replaceFile(const std::string& replacement, const std::string& target);

// Creates `path` as a new, empty file that only its owner may read and
// write. Nothing may stand at that name, not even a link to nowhere:
// FileError 58 when something does.
void createNewFile(const std::string& path);

// Makes `bytes` the content of the file `target`: they are written beside it
// under a private name, to the disk, and that file is renamed over `target`.
// Whatever stands at `target` is replaced, never written through: a link
// there is replaced by the file. A file already there keeps its permissions
// (one that may not be written is refused, and left as it was); a new one
// gets those of any new file. On a fault `target` is as it was and the
// private file is gone.
void writeFileReplacing(const std::string& target, std::string_view bytes);

}  // namespace orvandi
