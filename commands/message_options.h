// The command line of `quorvane message`.
#ifndef QUORVANE_COMMANDS_MESSAGE_OPTIONS_H_
#define QUORVANE_COMMANDS_MESSAGE_OPTIONS_H_

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/command_help.h"
#include "commands/message_input.h"
#include "commands/options.h"

namespace quorvane {

// What a message line is written as: its character numbers, their slots,
// or the slots' first addresses.
enum class MessageValue { kNumber, kSlot, kAddress };

struct MessageOptions {
  std::vector<std::string> maps;  // read in order
  MessageSource source;
  MessageValue value = MessageValue::kNumber;
  bool cSource = false;  // --format c
  // --missing N: the number written for a character the map lacks.
  std::optional<int> missing;
};

// The help of message, its usage line and its table of options.
CommandHelp messageCommandHelp();

// Reads the arguments after "message": --map, and exactly one of TEXT,
// --from FILE and "-" (standard input, as --from -); each option at most
// once. A usage error says what is wrong.
std::variant<MessageOptions, UsageProblem> parseMessageOptions(
    const std::vector<std::string_view>& arguments);

}  // namespace quorvane

#endif  // QUORVANE_COMMANDS_MESSAGE_OPTIONS_H_
