#include "dialogue/command_line.h"

#include <string>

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

CommandLine usageError(std::string_view argument) {
  return {Action::kUsageError, std::nullopt, std::string(argument)};
}

// The one argument that stands alone, or a usage error beside others,
// naming the first argument that does not belong: the one after it when
// it comes first, else itself.
CommandLine standingAlone(Action action,
                          const std::vector<std::string_view>& arguments,
                          std::size_t at) {
  if (arguments.size() == 1) {
    return CommandLine{action, std::nullopt, {}};
  }
  return usageError(arguments[at == 0 ? 1 : at]);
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
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::string_view file;
    if (argument == "--help") {
      return standingAlone(Action::kHelp, arguments, i);
    }
    if (argument == "--version") {
      return standingAlone(Action::kVersion, arguments, i);
    }
    if (argument == kHexOption) {
      if (i + 1 == arguments.size() || startsWith(arguments[i + 1], "--")) {
        return usageError(argument);
      }
      file = arguments[++i];
    } else if (startsWith(argument, kHexOptionWithValue)) {
      file = argument.substr(kHexOptionWithValue.size());
    } else {
      return usageError(argument);
    }
    if (file.empty() || line.hexFile) {
      return usageError(argument);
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

int showHelp(Console& console) {
  return answer(
      console,
      [&console] {
        console.writeOut(std::string(texts::kUsage)
                             .append(texts::kCommandsUsage)
                             .append(texts::kHelp));
      },
      0);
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

namespace {

int sayUsageError(Console& console, std::string_view argument,
                  std::string_view commandsUsage) {
  return answer(
      console,
      [&console, argument, commandsUsage] {
        std::string text(texts::kBadArgumentsPrefix);
        text.append(console.systemText(argument))
            .append(texts::kBadArgumentsSuffix)
            .append(texts::kUsage)
            .append(commandsUsage);
        console.writeErr(text);
      },
      2);
}

}  // namespace

int showUsageError(Console& console, std::string_view argument) {
  return sayUsageError(console, argument, {});
}

int showCommandUsageError(Console& console, std::string_view argument) {
  return sayUsageError(console, argument, texts::kCommandsUsage);
}

}  // namespace quorvane
