/*
 * Hooks two signals of Qt's event loop: the queue's wake runs DeliverQueued, and the dispatcher's
 * aboutToBlock runs RunIdle. Install sets up both, and does nothing while its notifier exists.
 */
#include "platform/framework/MessagePump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

#include "platform/base/MessageQueue.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"

namespace {

bool g_inIdle = false;

void RunIdle() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || g_inIdle) {
        return;
    }
    // OnIdle may run an event loop of its own, which would announce idle time again; the flag
    // stops that from recursing.
    g_inIdle = true;
    app->OnIdle(0);
    g_inIdle = false;
}

}  // namespace

void MessagePump::Install() {
    // The queue's wake as the system gives it: a descriptor on Linux, an
    // event object on Windows (which socket notifiers cannot watch).
#ifdef Q_OS_WIN
    using Notifier = QWinEventNotifier;
#else
    using Notifier = QSocketNotifier;
#endif
    // The application object owns the notifier. The QPointer turns null when it is deleted, so a
    // later application gets a new one.
    static QPointer<Notifier> notifier;
    if (notifier != nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    const std::intptr_t wake = MessageQueue::Instance().Wake().Native();
#ifdef Q_OS_WIN
    notifier = new Notifier(reinterpret_cast<Qt::HANDLE>(wake), QCoreApplication::instance());
#else
    notifier = new Notifier(static_cast<qintptr>(wake), QSocketNotifier::Read,
                            QCoreApplication::instance());
#endif
    QObject::connect(notifier, &Notifier::activated, [] { DeliverQueued(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { RunIdle(); });
    }
}

int MessagePump::DeliverQueued() {
    MessageQueue& queue = MessageQueue::Instance();
    // Cleared before the queue is emptied: a message posted after the last TryPop then signals
    // anew, whereas clearing last could wipe its signal and leave it waiting.
    queue.ClearWake();
    int delivered = 0;
    MSG msg;
    while (queue.TryPop(msg)) {
        AfxDeliverMessage(msg);
        ++delivered;
    }
    return delivered;
}
