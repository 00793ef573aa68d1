/*
 * Reads a named file or standard input through a DisplayFileReader and turns the problem it
 * reports into a refusal. Bad lines in a batch do not refuse it as long as one line is good: they
 * travel in the sheet's badLines, and sayBadLines() names them when the caller asks.
 */
#include "commands/display_file.h"

#include <string_view>
#include <utility>

#include "commands/named_file.h"
#include "console/say.h"
#include "hexfile/hex_texts.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

std::string_view batchProblemText(BatchLineProblem::Kind kind) {
  switch (kind) {
    case BatchLineProblem::Kind::kNotNumber:
      return texts::kBatchNotNumber;
    case BatchLineProblem::Kind::kNotCharacter:
      return texts::kBatchNotCharacter;
    case BatchLineProblem::Kind::kNoBytes:
      break;
  }
  // Shared by kNoBytes and the end of the function, so that every path returns a text.
  return texts::kBatchNoBytes;
}

}  // namespace

DisplaySheet readDisplayFile(Console& console, Platform& platform,
                             const std::string& path,
                             DisplayFileReader::BeyondArea beyondArea) {
  DisplayFileReader reader;
  // Must come before the first piece, since the reader hands on bytes beyond the area while it
  // takes the text.
  reader.setBeyondArea(std::move(beyondArea));
  // Standard input ("-") is read as a file is, a block at a time: the same
  // bytes, the same lines and the same answer.
  readNamedFilePieces(
      console, platform, path,
      [&reader](std::string_view piece) { reader.take(piece); });
  // The first three cases have no break and rely on refuseNamedFile() not returning; otherwise one
  // refusal would run into the next.
  switch (reader.finish()) {
    case DisplayFileReader::Problem::kBinary:
      refuseNamedFile(console, path, texts::kBinaryFile);
    case DisplayFileReader::Problem::kBlank:
      refuseNamedFile(console, path, texts::kEmptyFile);
    case DisplayFileReader::Problem::kNoDisplayLines:
      refuseNamedFile(console, path, texts::kNoDisplayLines);
    case DisplayFileReader::Problem::kHexLine:
      // Carries the line number and the problem, which the reader holds only after kHexLine.
      tryToSay(console, hexLineErrorText(console, path, reader.hexError()));
      throw FileRefused{};
    case DisplayFileReader::Problem::kNone:
      break;
  }
  return reader.sheet();
}

bool sayBadLines(Console& console, const DisplaySheet& sheet,
                 const std::string& path) {
  std::string text;
  for (const BatchLineProblem& problem : sheet.badLines) {
    text.assign(texts::kBatchFilePrefix)
        .append(console.systemText(path))
        .append(texts::kHexLineAt)
        .append(std::to_string(problem.line))
        .append(texts::kHexLineSeparator)
        .append(batchProblemText(problem.kind));
    tryToSay(console, text);
  }
  return sheet.badLines.empty();
}

}  // namespace quorvane
