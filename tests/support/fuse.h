// Kills the process in the middle of what SQLite writes, to find what a kill leaves behind.
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>

namespace lumenwick {

// For as long as it lives, counts the bytes that SQLite writes on this thread, and kills the
// process as soon as `length` of them are out, be that in the middle of a page.
class Fuse {
 public:
  explicit Fuse(int length) : _length(length) {
    _lit = this;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(Write));
  }
  ~Fuse() { _lit = nullptr; }

  int burnt() const { return _burnt; }

 private:
  static ssize_t Write(int file, const void* bytes, std::size_t size, off64_t offset) {
    if (!_lit) return pwrite64(file, bytes, size, offset);
    const std::size_t left = _lit->_length - _lit->_burnt;
    const ssize_t written = pwrite64(file, bytes, std::min(size, left), offset);
    _lit->_burnt += written;
    if (_lit->_burnt == _lit->_length) raise(SIGKILL);
    return written;
  }

  static inline thread_local Fuse* _lit = nullptr;

  int _length;
  int _burnt = 0;
};

}  // namespace lumenwick
