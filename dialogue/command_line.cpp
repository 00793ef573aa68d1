#include "dialogue/command_line.h"

#include <string>
#include <utility>

#include "console/say.h"
#include "dialogue/dialogue.h"
#include "texts/texts.h"

namespace quorvane {
namespace {

constexpr std::string_view kHexOption = "--hex";
constexpr std::string_view kHexOptionWithValue = "--hex=";

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

constexpr OptionHelp kDialogueOptions[] = {
    {"--hex", "FILE", texts::kTakesFileName, texts::kDialogueHexHelp},
    {"--help", "", "", texts::kHelpOptionHelp},
    {"--version", "", "", texts::kVersionOptionHelp},
};

CommandLine usageError(std::string_view argument, UsageProblem problem) {
  return {Action::kUsageError, std::nullopt, std::string(argument),
          std::move(problem)};
}

CommandLine usageError(std::string_view argument, UsageFault fault,
                       std::string_view option) {
  return usageError(argument, UsageProblem{fault, std::string(option), {}, {}});
}

// An argument that is no option of the dialogue: a command's name
// mistyped when it comes first, else one argument too many.
CommandLine unknownArgument(const std::vector<std::string_view>& arguments,
                            std::size_t at) {
  const std::string_view argument = arguments[at];
  if (startsWith(argument, "-") && argument.size() > 1) {
    return usageError(argument, unknownOption(argument, kDialogueOptions));
  }
  return usageError(argument,
                    at == 0 && !argument.empty() ? UsageFault::kUnknownCommand
                                                 : UsageFault::kStrayArgument,
                    argument);
}

// --version alone, or a usage error beside others, naming the first
// argument that does not belong: the one after it when it comes first,
// else itself.
CommandLine standingAlone(Action action,
                          const std::vector<std::string_view>& arguments,
                          std::size_t at) {
  if (arguments.size() == 1) {
    return CommandLine{action, std::nullopt, {}, {}};
  }
  return usageError(arguments[at == 0 ? 1 : at], UsageFault::kStandsAlone,
                    arguments[at]);
}

// -h or --help where an option may stand, whatever else is given, as
// every command takes it; after a separate --hex it is the file's name,
// as --hex takes it below.
bool asksForHelp(const std::vector<std::string_view>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--help" || arguments[i] == "-h") {
      return true;
    }
    if (arguments[i] == kHexOption && i + 1 < arguments.size() &&
        !startsWith(arguments[i + 1], "--")) {
      ++i;
    }
  }
  return false;
}

// Writes `text` to the stream, flushes it, and returns `status`; 1 when
// it cannot be written, which is said on standard error while that still
// takes text.
template <typename Write>
int answer(Console& console, Write write, int status) {
  try {
    write();
    console.flush();
    return status;
  } catch (const OutputFailure&) {
    tryToSay(console, texts::kOutputFailure);
    return 1;
  }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  if (asksForHelp(arguments)) {
    return CommandLine{Action::kHelp, std::nullopt, {}, {}};
  }
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view file;
    if (argument == "--version") {
      return standingAlone(Action::kVersion, arguments, i);
    }
    if (argument == kHexOption) {
      if (i + 1 == arguments.size() || startsWith(arguments[i + 1], "--")) {
        return usageError(argument, UsageFault::kMissingValue, kHexOption);
      }
      file = arguments[++i];
    } else if (startsWith(argument, kHexOptionWithValue)) {
      file = argument.substr(kHexOptionWithValue.size());
    } else {
      return unknownArgument(arguments, i);
    }
    if (line.hexFile) {
      return usageError(argument, UsageFault::kGivenTwice, kHexOption);
    }
    if (file.empty()) {
      return usageError(argument, UsageFault::kMissingValue, kHexOption);
    }
    // The file is read and rewritten in place: standard input is no such
    // file, nor is standard output.
    if (file == "-") {
      return usageError(argument, UsageFault::kNotAStream, kHexOption);
    }
    line.hexFile = std::string(file);
  }
  return line;
}

std::vector<std::string_view> argumentsOf(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.emplace_back(argv[i]);
  }
  return arguments;
}

OptionTable dialogueOptions() { return kDialogueOptions; }

int showHelp(Console& console, std::string_view help) {
  return answer(
      console, [&console, help] { console.writeOut(help); }, 0);
}

int showVersion(Console& console, std::string_view version) {
  return answer(
      console,
      [&console, version] {
        std::string line(texts::kProgramName);
        line.append(" ").append(version).push_back('\n');
        console.writeOut(line);
      },
      0);
}

int showUsageText(Console& console, std::string_view text) {
  return answer(
      console, [&console, text] { console.writeErr(text); }, 2);
}

int showUsageError(Console& console, std::string_view argument,
                   std::string_view reason) {
  std::string text(texts::kBadArgumentsPrefix);
  text.append(console.systemText(argument))
      .append(texts::kBadArgumentsSuffix)
      .append(reason)
      .append(texts::kUsage)
      .append(texts::kSeeHelpPrefix)
      .append("--help\n");
  return showUsageText(console, text);
}

int showCommandUsageError(Console& console, std::string_view argument) {
  std::string text(texts::kBadArgumentsPrefix);
  text.append(console.systemText(argument))
      .append(texts::kBadArgumentsSuffix)
      .append(texts::kUsage)
      .append(texts::kCommandsUsage);
  return showUsageText(console, text);
}

}  // namespace quorvane
