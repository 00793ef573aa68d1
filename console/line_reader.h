// Cuts a byte stream into lines. Shared by every console so that line ends
// are handled alike everywhere.
#ifndef QUORVANE_CONSOLE_LINE_READER_H_
#define QUORVANE_CONSOLE_LINE_READER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

class LineReader {
 public:
  // Fills up to `size` bytes at `buffer` and returns how many it filled;
  // 0 means the input has ended. Errors are the source's to throw.
  using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

  explicit LineReader(Source source,
                      std::size_t chunkSize = std::size_t{64} * 1024);

  // Reads the next line, less its LF and a CR right before that LF.
  // Returns false once the input has ended and no bytes are left; bytes
  // after the last LF form a last line of their own.
  bool readLine(std::string& line);

 private:
  bool refill();

  Source source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace quorvane

#endif  // QUORVANE_CONSOLE_LINE_READER_H_
