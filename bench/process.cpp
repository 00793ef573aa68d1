/*
 * Runs a command as a child process with its standard streams redirected, and reports its exit
 * status, wall time and processor time. Both runners set up descriptors, spawn the child, close
 * their own copies of the child's ends and then reap it. One feeds input and collects both outputs
 * while the child runs; the other loads the input into the pipe beforehand, so the parent only
 * waits. The remaining helpers wrap a command to record its peak memory, read that figure back,
 * and take a median.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace quorvane::bench {

Pipe::Pipe() {
  // Close-on-exec keeps these descriptors out of the child, which gets only the duplicates made on
  // its standard streams. Were the write end of its own input inherited, the child would never see
  // end of input.
  if (::pipe2(fds_, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
}

Pipe::~Pipe() {
  closeRead();
  closeWrite();
}

void Pipe::closeEnd(int end) {
  if (fds_[end] >= 0) {
    ::close(fds_[end]);
    // The -1 marks the end as closed, so the destructor skips ends already closed by hand.
    fds_[end] = -1;
  }
}

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double secondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) +
         static_cast<double>(time.tv_usec) / 1e6;
}

// This process's environment, with LC_ALL=locale instead of its locale
// variables when a locale is given.
std::vector<char*> childEnvironment(std::vector<std::string>& storage,
                                    const std::string& locale) {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (locale.empty() || (std::strncmp(*entry, "LC_", 3) != 0 &&
                           std::strncmp(*entry, "LANG=", 5) != 0)) {
      storage.emplace_back(*entry);
    }
  }
  if (!locale.empty()) {
    storage.push_back("LC_ALL=" + locale);
  }
  // The extra slot stays null and ends the list. The pointers lead into storage, so they are taken
  // only once it has stopped growing, and the caller must keep it alive until the spawn.
  std::vector<char*> pointers(storage.size() + 1, nullptr);
  std::transform(storage.begin(), storage.end(), pointers.begin(),
                 [](std::string& entry) { return entry.data(); });
  return pointers;
}

// Starts `command` with the file actions given. A benchmark may ignore
// SIGPIPE; the child gets it back as it would from a shell.
pid_t spawn(const std::vector<std::string>& command, const std::string& locale,
            const posix_spawn_file_actions_t& actions) {
  std::vector<char*> argv(command.size() + 1, nullptr);
  std::transform(
      command.begin(), command.end(), argv.begin(),
      [](const std::string& word) { return const_cast<char*>(word.c_str()); });
  std::vector<std::string> storage;
  std::vector<char*> envp = childEnvironment(storage, locale);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  // The error number is the return value, not errno. The program is looked up on PATH, and command
  // must hold at least its name.
  const int failure = posix_spawnp(&pid, argv[0], &actions, &attributes,
                                   argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  if (failure != 0) {
    throw std::runtime_error("cannot start " + command[0] + ": " +
                             std::strerror(failure));
  }
  return pid;
}

// Waits for `pid` and fills in the run's status, processor time and wall
// time since `start`.
void finish(pid_t pid, Clock::time_point start, ProcessRun& run) {
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, where getrusage would lump together all children
  // reaped so far.
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.seconds = secondsSince(start);
  run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  // A child killed by a signal has no exit status and is reported as -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes one read of at most 64 KiB, so the caller can return to its other streams, and tells
// whether the stream is still open. End of file and errors other than EINTR count as closed.
bool drainInto(int fd, std::string& into) {
  char chunk[64 * 1024];
  const ssize_t count = ::read(fd, chunk, sizeof chunk);
  if (count > 0) {
    into.append(chunk, static_cast<std::size_t>(count));
  }
  return count > 0 || (count < 0 && errno == EINTR);
}

// Feeds `input` and collects both output streams at the same time.
void pump(const std::string& input, Pipe& in, Pipe& out, Pipe& err,
          ProcessRun& run) {
  ::fcntl(in.write(), F_SETFL, O_NONBLOCK);
  std::size_t sent = 0;
  if (input.empty()) {
    in.closeWrite();
  }
  bool outOpen = true;
  bool errOpen = true;
  // Ends once both outputs are closed, even if some input is still unsent.
  while (outOpen || errOpen) {
    pollfd fds[3] = {{out.read(), POLLIN, 0},
                     {err.read(), POLLIN, 0},
                     {in.write(), POLLOUT, 0}};
    // poll skips a negative descriptor and reports no events for it, so a finished stream cannot
    // wake the loop again.
    fds[0].fd = outOpen ? out.read() : -1;
    fds[1].fd = errOpen ? err.read() : -1;
    fds[2].fd = in.write();
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("poll failed");
    }
    // Tests for any event, not just POLLIN: a hang-up with no data left may arrive as POLLHUP
    // alone, and the read that follows finds the end.
    if (fds[0].revents != 0) {
      outOpen = drainInto(out.read(), run.out);
    }
    if (fds[1].revents != 0) {
      errOpen = drainInto(err.read(), run.err);
    }
    // The write end is non-blocking, so a full pipe gives a short count instead of stalling while
    // the child waits for its output to be drained. If 100000 bytes are due and 65536 are taken,
    // the next round offers the other 34464.
    if ((fds[2].revents & POLLOUT) != 0) {
      const ssize_t count =
          ::write(in.write(), input.data() + sent, input.size() - sent);
      if (count > 0) {
        sent += static_cast<std::size_t>(count);
      }
      // EPIPE: the child ended without reading all of its input.
      if (sent == input.size() ||
          (count < 0 && errno != EAGAIN && errno != EINTR)) {
        in.closeWrite();
      }
    } else if (fds[2].revents != 0) {
      in.closeWrite();  // The child closed its input early.
    }
  }
}

}  // namespace

ProcessRun runFed(const std::vector<std::string>& command,
                  const std::string& locale, const std::string& input,
                  std::size_t outReserve) {
  ProcessRun run;
  run.out.reserve(outReserve);
  Pipe in;
  Pipe out;
  Pipe err;
  // Taken before the spawn, so the wall time includes starting the process.
  const auto start = Clock::now();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write(), STDERR_FILENO);
  pid_t pid = 0;
  try {
    pid = spawn(command, locale, actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Without these closes the parent would itself hold the output pipes open, and pump would never
  // see them end.
  in.closeRead();
  out.closeWrite();
  err.closeWrite();
  pump(input, in, out, err, run);
  // Reaped only after pumping, since a child blocked on a full output pipe could not exit.
  finish(pid, start, run);
  return run;
}

// The input must fit in the pipe's capacity, because nothing reads it until the child starts.
// Standard output is discarded and standard error goes to errPath, so the result's text fields
// stay empty.
ProcessRun runPrefilled(const std::vector<std::string>& command,
                        const std::string& input, const std::string& errPath) {
  Pipe in;
  if (::write(in.write(), input.data(), input.size()) !=
      static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("cannot fill the input pipe");
  }
  in.closeWrite();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ProcessRun run;
  const auto start = Clock::now();
  pid_t pid = 0;
  try {
    pid = spawn(command, "", actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
  in.closeRead();
  finish(pid, start, run);
  return run;
}

// The report goes to its own file, apart from the command's standard error; %M is the peak
// resident size in KiB.
std::vector<std::string> underTime(const std::vector<std::string>& command,
                                   const std::string& reportPath) {
  std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o",
                                    reportPath};
  timed.insert(timed.end(), command.begin(), command.end());
  return timed;
}

long peakKiBFrom(const std::string& reportPath) {
  std::ifstream report(reportPath);
  long kib = -1;
  // GNU time puts a message line first when the command fails or is killed, so such a report also
  // ends up here.
  if (!(report >> kib) || kib < 0) {
    throw std::runtime_error("/usr/bin/time gave no peak memory");
  }
  return kib;
}

// Sorts its own copy; values must not be empty. For 4, 1, 3, 2 the middle index is 2 and the
// result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle]
                                : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace quorvane::bench
