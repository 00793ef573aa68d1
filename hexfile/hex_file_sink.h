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
#include "hexfile/hex_file.h"
#include "hexfile/hex_store.h"
#include "records/block_sink.h"

namespace quorvane {

class HexFileSink : public BlockSink {
 public:
  // `path`: the file as the command line named it, for the messages.
  // `saveEachBlock`: save every block as it comes, for a person watching.
  HexFileSink(HexStore& store, Console& console, std::string path,
              bool saveEachBlock);

  // Makes sure every save will be possible: the file may be replaced, its
  // lock made, and it is a valid hex file (or none yet). False, having
  // said why on the error stream, when it cannot be used. Throws
  // OutputFailure.
  bool check();

  void take(Block block) override;
  void finish() override { save(); }

  // Says what each save saved on standard error rather than standard
  // output, for a run whose standard output carries something else.
  void saySavesOnErrorStream() { savesOnErrorStream_ = true; }

  // Saves the blocks gathered so far, if any, into the file as it is on
  // disk now, and says how many bytes it saved. Throws SinkFailure, having
  // said why, and OutputFailure.
  void save();

 private:
  std::string patchedFile();
  void sayStaleLockCleared();
  void say(std::string text);
  template <typename Build>
  void sayBuilt(const Build& build);
  template <typename Build>
  [[noreturn]] void failBuilt(const Build& build);
  void sayOutOfMemory();
  [[noreturn]] void failOutOfMemory();
  std::string shownPath(std::string_view path);
  std::string cannotUse(const HexStoreFailure& failure);
  std::string saveFailure(const HexStoreFailure& failure);
  std::string lineError(const HexError& error);

  HexStore& store_;
  Console& console_;
  std::string path_;
  bool saveEachBlock_;
  bool savesOnErrorStream_ = false;
  std::vector<Block> pending_;
  std::size_t pendingBytes_ = 0;
};

}  // namespace quorvane

#endif  // QUORVANE_HEXFILE_HEX_FILE_SINK_H_
