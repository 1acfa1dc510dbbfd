#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <thread>

namespace telvor::testing {

// Reads everything written into a FIFO while it lives. It holds both ends open until finish(),
// so a writer never waits for a reader, and a writer that replaced the FIFO instead of writing
// into it makes finish() return nothing rather than hang.
class FifoReader {
  public:
    explicit FifoReader(const QByteArray& path)
        : readEnd_(::open(path.constData(), O_RDONLY | O_NONBLOCK)),
          writeEnd_(::open(path.constData(), O_WRONLY)) {
        ::fcntl(readEnd_, F_SETFL, ::fcntl(readEnd_, F_GETFL) & ~O_NONBLOCK);
        reader_ = std::thread([this] {
            char buffer[65536];
            for (ssize_t n; (n = ::read(readEnd_, buffer, sizeof buffer)) > 0;) {
                received_.append(buffer, n);
            }
        });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Closes the own write end and gives what came until the last writer closed.
    const QByteArray& finish() {
        if (reader_.joinable()) {
            ::close(writeEnd_);
            reader_.join();
            ::close(readEnd_);
        }
        return received_;
    }

  private:
    int readEnd_;
    int writeEnd_;
    QByteArray received_;
    std::thread reader_;
};

}  // namespace telvor::testing
