#pragma once
// Every file the program writes is written here, whole or not at all: the
// new content goes into a private file beside the target, every write
// checked for its full size, then to the disk (checked too), and only then
// is that file renamed over the target in one step (same folder). Until
// then the target is as it was; on any fault it stays so and the private
// file is removed. New files are created where nothing stands yet and never
// through a link, so a link planted at a name is replaced or refused, never
// written through.
//
// Faults are FileError: 3026 when the disk is full (no space left, a quota,
// a limit on the size of files), with the standard text naming the target;
// 75 (path/file access error) with the reason otherwise; 58 when a new
// file's name is taken.
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace orvandi {

// Creates `path` as a new, empty file that only its owner may read and
// write. Nothing may stand at that name, not even a link to nowhere:
// FileError 58 when something does.
void createNewFile(const std::string& path);

// A file written in pieces and put in place whole:
//
//     ReplacingFile file(path);        // the private file made beside it
//     for (...) file.write(line);      // each piece checked
//     file.commit();                   // to the disk, then renamed over path
//
// Whatever stands at the target is replaced, never written through: a link
// there is replaced by the file. A file already there keeps its permissions
// (one that may not be written is refused at once, and left as it was); a
// new one gets those of any new file. Dropped without commit (a fault, a
// change of mind), the private file is removed and the target untouched.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& target);
    explicit ReplacingFile(const QString& target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    const std::string& target() const { return target_; }
    void write(std::string_view bytes);
    void write(const QByteArray& bytes) { write(std::string_view(bytes.constData(), bytes.size())); }
    // The file in place of the target, with exactly what was written.
    void commit();
    // The same, only where nothing stands at the target: FileError 58 when
    // something does (it is left as it is).
    void commitNew();

private:
    // Writes the bytes to the private file; on a fault it is dropped.
    void writeOut(std::string_view bytes);
    void flushBuffer();
    void finishWriting();
    void discard() noexcept;
    [[noreturn]] void failWriting(const char* what, int error);

    std::string target_;
    std::string private_;
    std::string buffer_;
    int fd_ = -1;
    bool keepMode_ = false;
    unsigned mode_ = 0;
};

// Makes `bytes` the content of the file `target`, as ReplacingFile does.
void writeFileReplacing(const std::string& target, std::string_view bytes);
void writeFileReplacing(const QString& target, const QByteArray& bytes);

}  // namespace orvandi
