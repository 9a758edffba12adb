// Running Qt's event loop in tests the way the application runs it: a real
// loop at level 1, so that posted messages are pre-translated and idle time
// (the toolbar's update handlers) comes round.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace testloop {

// Runs the loop until `done` or `timeoutMs`; returns `done()`.
inline bool RunUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

inline void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

// Runs `work` from inside the loop, as a handler would run.
inline void InsideLoop(const std::function<void()>& work) {
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        work();
        loop.quit();
    });
    loop.exec();
}

}  // namespace testloop
