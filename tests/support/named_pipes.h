// Named pipes in place of files, for tests that the program never waits on one. Should
// the code under test open a pipe for reading after all, it would wait for a writer
// forever; finishesWithoutWaiting then plays that writer, so that the test fails instead
// of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace ambon::test {

inline bool makeNamedPipe(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// Runs work; true when it finished within the time without anyone writing into the
// pipes.
inline bool finishesWithoutWaiting(const std::function<void()>& work,
                                   const std::vector<std::filesystem::path>& pipes,
                                   std::chrono::seconds patience = std::chrono::seconds(20)) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool inTime = done;
    // Each open of a pipe for writing, closed again at once, ends one reader's wait.
    while (!done) {
        for (const auto& pipe : pipes) {
            int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    return inTime;
}

}  // namespace ambon::test
