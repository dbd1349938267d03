#include <QLibrary>
#include <QtTest>

#include <sanitizer/lsan_interface.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

// The sanitizer run's leak check in a process whose threads hold thread-local blocks of a library
// loaded with dlopen, as Qt WebEngine's threads do. A block that starts 16 bytes into a page is
// the one GCC 12's runtime mistakes for a block with an old glibc header.
class TestLeakCheck final : public QObject
{
    Q_OBJECT

private slots:
    void threadStorageOfLoadedLibrary();
};

namespace {

using Words = void** (*)();
using Release = void (*)();

// One thread that keeps an allocation only in the library's thread-local storage, and stays until
// it is let go when its block lies where the runtime's guess falls.
class Holder final
{
public:
    Holder(Words words, Release release)
        : m_thread([this, words, release] { run(words, release); })
    {
    }
    ~Holder()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Q_DISABLE_COPY(Holder)

    // Whether the thread's block starts 16 bytes into a page, once the thread has looked.
    bool blockAtPageStart()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_looked; });
        return m_atPageStart;
    }

private:
    void run(Words words, Release release)
    {
        const bool atPageStart = reinterpret_cast<std::uintptr_t>(words()) % 4096 == 16;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_atPageStart = atPageStart;
        m_looked = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_release || !m_atPageStart; });
        release();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_looked = false;
    bool m_atPageStart = false;
    bool m_release = false;
    std::thread m_thread;
};

} // namespace

void TestLeakCheck::threadStorageOfLoadedLibrary()
{
    QLibrary library(
        qEnvironmentVariable("HARLUNE_TEST_BIN_DIR") + QStringLiteral("/libharlune_thread_storage.so"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    const auto words = reinterpret_cast<Words>(library.resolve("harlune_thread_words"));
    const auto release = reinterpret_cast<Release>(library.resolve("harlune_release_thread_words"));
    QVERIFY(words && release);
    // Threads come and go until one's block lies there; blocks are 64 bytes apart to the allocator,
    // so about one thread in 64.
    std::unique_ptr<Holder> holder;
    for (int tries = 0; tries < 20000 && !holder; ++tries) {
        auto next = std::make_unique<Holder>(words, release);
        if (next->blockAtPageStart())
            holder = std::move(next);
    }
    QVERIFY2(holder, "no thread-local block started 16 bytes into a page");
    // The check runs to its end and finds nothing lost: the thread still holds its allocation.
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
}

QTEST_GUILESS_MAIN(TestLeakCheck)
#include "tst_leakcheck.moc"
