// Where the dialogue hands each block of records it printed, besides the
// console: the bytes and the address of the first.
#ifndef QUORVANE_RECORDS_BLOCK_SINK_H_
#define QUORVANE_RECORDS_BLOCK_SINK_H_

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quorvane {

struct Block {
  std::uint32_t address = 0;
  std::vector<std::uint8_t> bytes;
};

// A sink could not keep what it was given. It has said why on the error
// stream; the run ends with status 1.
class SinkFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BlockSink {
 public:
  virtual ~BlockSink() = default;
  // One printed block. Throws SinkFailure.
  virtual void take(Block block) = 0;
  // The input has ended: nothing more comes. Throws SinkFailure.
  virtual void finish() = 0;

  // A block that was printed, or refused, but not given to the sink: the
  // run still ends with status 1, so that a batch shows it.
  void miss() { missed_ = true; }
  [[nodiscard]] bool missedAny() const { return missed_; }

 private:
  bool missed_ = false;
};

}  // namespace quorvane

#endif  // QUORVANE_RECORDS_BLOCK_SINK_H_
