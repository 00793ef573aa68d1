/*
 * Serves lines out of one reused chunk buffer, asking the source for more only once every buffered
 * byte has been handed out.
 */
#include "console/line_reader.h"

#include <cstring>
#include <utility>

namespace quorvane {

LineReader::LineReader(Source source, std::size_t chunkSize)
    : source_(std::move(source)), buffer_(chunkSize) {}

bool LineReader::readLine(std::string& line) {
  line.clear();
  bool gotBytes = false;
  for (;;) {
    if (begin_ == end_ && !refill()) {
      return gotBytes;
    }
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* newline = std::memchr(start, '\n', available);
    if (newline == nullptr) {
      // No LF yet, so the line goes on in the next chunk: "ab" then "c\n" gives "abc".
      line.append(start, available);
      begin_ = end_;
      gotBytes = true;
      continue;
    }
    const std::size_t length = static_cast<const char*>(newline) - start;
    line.append(start, length);
    begin_ += length + 1;
    // Tested on the joined line, since CR and LF may arrive in different chunks.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    return true;
  }
}

bool LineReader::refill() {
  if (ended_) {
    return false;
  }
  begin_ = 0;
  end_ = source_(buffer_.data(), buffer_.size());
  ended_ = end_ == 0;
  return !ended_;
}

}  // namespace quorvane
