// Starting a process for a benchmark, feeding it its input and timing it:
// the plumbing the benchmark harnesses share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane::bench {

// A pipe whose ends close with it (close-on-exec, so that only the ends a
// child is given reach it).
class Pipe {
 public:
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  [[nodiscard]] int read() const { return fds_[0]; }
  [[nodiscard]] int write() const { return fds_[1]; }
  void closeRead() { closeEnd(0); }
  void closeWrite() { closeEnd(1); }

 private:
  void closeEnd(int end);
  int fds_[2];
};

struct ProcessRun {
  double seconds = 0;     // wall time, from the start to the end
  double cpuSeconds = 0;  // user and system time, the process's own
  int status = -1;        // its exit status; -1 when a signal ended it
  std::string out;        // collected by runFed only
  std::string err;
};

// Runs `command` (argv[0] a path, or a name looked up in PATH) to its end,
// `input` fed into its standard input through a pipe while its standard
// output and error are collected, so that no pipe fills up and stalls it.
// The child's locale is `locale` (LC_ALL, every LC_ and LANG variable of
// this process left out), whoever runs the benchmark; `outReserve` bytes
// are reserved for its output. Timed from before the start to the end.
ProcessRun runFed(const std::vector<std::string>& command,
                  const std::string& locale, const std::string& input,
                  std::size_t outReserve);

// Runs `command` to its end with this process's environment, `input`
// written whole into its input pipe before it starts (it must fit in the
// pipe, so that writing it is not timed), standard output to /dev/null and
// standard error to the file `errPath`.
ProcessRun runPrefilled(const std::vector<std::string>& command,
                        const std::string& input, const std::string& errPath);

// `command` under /usr/bin/time, which writes the peak resident memory
// into `reportPath`. The rusage of a child that a benchmark starts would
// not do: a child carries the peak of the memory it was copied from until
// its exec, and a benchmark holds its input and expected output.
std::vector<std::string> underTime(const std::vector<std::string>& command,
                                   const std::string& reportPath);
// The peak in KiB that /usr/bin/time wrote into `reportPath`.
long peakKiBFrom(const std::string& reportPath);

double median(std::vector<double> values);

}  // namespace quorvane::bench
