#pragma once

// Reads a named pipe to its end in a thread of its own. The reader is there from the start: the programs
// refuse a pipe that nobody reads.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

namespace suite_testing {

class PipeReader {
public:
    explicit PipeReader(const QString& fifo)
        : fd_(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this] {
              // The pipe shows nothing, not even its end, until a writer has opened it.
              pollfd ready{fd_, POLLIN, 0};
              char block[1 << 16];
              while (::poll(&ready, 1, -1) > 0) {
                  const ssize_t n = ::read(fd_, block, sizeof block);
                  if (n > 0)
                      received_.append(block, n);
                  else if (n == 0 || errno != EAGAIN)
                      break;
              }
          })
    {}
    ~PipeReader()
    {
        if (thread_.joinable())
            thread_.join();
        ::close(fd_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // What went through the pipe, once the writer has closed it.
    QByteArray Received()
    {
        thread_.join();
        return received_;
    }

private:
    int fd_;
    QByteArray received_;
    std::thread thread_;
};

}  // namespace suite_testing
