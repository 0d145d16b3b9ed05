#pragma once
// The one place that knows the platform: standard input, output and error as bytes, whether
// input is a terminal, and the arguments as UTF-8.

#include <string>
#include <vector>

#include "console/byte_streams.h"

namespace console {

// A file descriptor read or written as bytes, with no text-mode translation on any platform.
class FileDescriptorStream : public ByteSource, public ByteSink {
  public:
    explicit FileDescriptorStream(int fd) : fd_(fd) {}
    Transfer Read(std::span<char> buffer) override;
    Transfer Write(std::string_view bytes) override;

  private:
    int fd_;
};

// A file read as bytes, from its UTF-8 name; closed when it goes.
class InputFile : public ByteSource {
  public:
    explicit InputFile(const std::string& name);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The system's error number when the file could not be opened, else 0.
    int OpenError() const { return openError_; }
    Transfer Read(std::span<char> buffer) override;

  private:
    int fd_;
    int openError_ = 0;
};

// Standard input, output and error in binary mode, where the platform has another.
void UseBinaryStandardStreams();

// A write to a pipe whose reader has gone fails with EPIPE, and is reported with exit status 3
// as every failed write is, instead of SIGPIPE ending the program silently (as on Windows,
// which has no such signal).
void ReportBrokenPipes();

bool StandardInputIsTerminal();

// The arguments after the program name, in UTF-8; on Windows from the wide command line.
std::vector<std::string> Utf8Arguments(int argc, char* argv[]);

}  // namespace console
