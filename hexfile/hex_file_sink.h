// Puts the printed blocks into the display's hex file: checked as the run
// starts, then saved block by block at a terminal, or gathered and saved
// a few at a time when the input is a pipe or a file.
#ifndef QUORVANE_HEXFILE_HEX_FILE_SINK_H_
#define QUORVANE_HEXFILE_HEX_FILE_SINK_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "hexfile/hex_store.h"
#include "records/block_sink.h"

namespace quorvane {

class HexFileSink : public BlockSink {
 public:
  // `saveEachBlock`: save every block as it comes, for a person watching.
  HexFileSink(HexStore& store, Console& console, bool saveEachBlock);

  // Reads and checks the file as it is now. False, having said why on the
  // error stream, when the file cannot be used.
  bool check();

  void take(Block block) override;
  void finish() override { save(); }

  // Saves the blocks gathered so far, if any, into the file as it is on
  // disk now, and says how many bytes it saved. Throws SinkFailure.
  void save();

 private:
  std::string patchedFile();
  void fail(std::string_view reason);

  HexStore& store_;
  Console& console_;
  bool saveEachBlock_;
  std::vector<Block> pending_;
  std::size_t pendingBytes_ = 0;
};

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_FILE_SINK_H_
