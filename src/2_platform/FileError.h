#pragma once
// The fault of a file the program reads or writes, with the old platform's
// error number, so that callers and messages tell faults apart as the old
// program did: 58 file already exists, 75 path/file access error, 3026
// disk full. The headers of the functions that throw it (FileReplace.h,
// RegularFile.h, ImageCanvas.h) include it.
#include <stdexcept>
#include <string>

namespace orvandi {

class FileError : public std::runtime_error {
public:
    FileError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace orvandi
