#include "console/standard_streams.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
// clang-format off
#include <windows.h>
#include <shellapi.h>  // after windows.h, which it needs
// clang-format on
#else
#include <signal.h>  // sigaction, POSIX
#include <unistd.h>
#endif

namespace console {
namespace {

#ifdef _WIN32
constexpr std::size_t kLargestTransfer = INT_MAX;
int ReadBytes(int fd, char* data, std::size_t size) {
    return _read(fd, data, static_cast<unsigned>(size));
}
// A pipe whose reader has gone is EPIPE, "Broken pipe", as on POSIX systems: Windows reports it
// as ERROR_NO_DATA (the pipe is being closed), which not every C runtime makes EPIPE. (Wine
// reports other errors, which stay as they are.)
int WriteBytes(int fd, const char* data, std::size_t size) {
    const int written = _write(fd, data, static_cast<unsigned>(size));
    if (written < 0) {
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
            error == ERROR_PIPE_NOT_CONNECTED) {
            errno = EPIPE;
        }
    }
    return written;
}
#else
constexpr std::size_t kLargestTransfer = SSIZE_MAX;
ssize_t ReadBytes(int fd, char* data, std::size_t size) { return read(fd, data, size); }
ssize_t WriteBytes(int fd, const char* data, std::size_t size) { return write(fd, data, size); }
#endif

// The result of a read or write call, an interrupted call retried.
template <typename Call>
Transfer Retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return {static_cast<std::size_t>(result), 0};
        if (errno != EINTR) return {0, errno};
    }
}

#ifdef _WIN32
int OpenForReading(const std::string& name) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), size);
    return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
}
int Close(int fd) { return _close(fd); }
#else
int OpenForReading(const std::string& name) { return open(name.c_str(), O_RDONLY | O_CLOEXEC); }
int Close(int fd) { return close(fd); }
#endif

#ifdef _WIN32
std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.pop_back();  // the terminating NUL
    return converted;
}
#endif

}  // namespace

Transfer FileDescriptorStream::Read(std::span<char> buffer) {
    const std::size_t size = std::min(buffer.size(), kLargestTransfer);
    return Retried([&] { return ReadBytes(fd_, buffer.data(), size); });
}

InputFile::InputFile(const std::string& name) : fd_(OpenForReading(name)) {
    if (fd_ < 0) openError_ = errno;
}

InputFile::~InputFile() {
    if (fd_ >= 0) Close(fd_);
}

Transfer InputFile::Read(std::span<char> buffer) { return FileDescriptorStream(fd_).Read(buffer); }

Transfer FileDescriptorStream::Write(std::string_view bytes) {
    const std::size_t size = std::min(bytes.size(), kLargestTransfer);
    return Retried([&] { return WriteBytes(fd_, bytes.data(), size); });
}

#ifdef _WIN32

void UseBinaryStandardStreams() {
    for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

void ReportBrokenPipes() {}

// A console, not merely a character device: _isatty also holds for NUL.
bool StandardInputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::vector<std::string> Utf8Arguments(int, char*[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

#else

void UseBinaryStandardStreams() {}

void ReportBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool StandardInputIsTerminal() { return isatty(0) == 1; }

std::vector<std::string> Utf8Arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif

}  // namespace console
