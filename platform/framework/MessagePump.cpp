/*
 * Drives the posted-message queue from Qt's event loop: its wake descriptor triggers delivery, and
 * the dispatcher's signal before blocking gives idle time.
 */
#include "platform/framework/MessagePump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include "platform/base/MessageQueue.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"

namespace {

// Stops idle work from re-entering itself when OnIdle runs a nested event loop.
bool g_inIdle = false;

void RunIdle() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || g_inIdle) {
        return;
    }
    g_inIdle = true;
    app->OnIdle(0);
    g_inIdle = false;
}

}  // namespace

void MessagePump::Install() {
    // The application owns the notifier; the guarded pointer turns null with it, so a later
    // application gets a new one.
    static QPointer<QSocketNotifier> notifier;
    if (notifier != nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    notifier = new QSocketNotifier(MessageQueue::Instance().WakeFd(), QSocketNotifier::Read,
                                   QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { DeliverQueued(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { RunIdle(); });
    }
}

int MessagePump::DeliverQueued() {
    MessageQueue& queue = MessageQueue::Instance();
    // Cleared before popping, so a message posted during the drain can raise the wake again.
    queue.ClearWake();
    int delivered = 0;
    MSG msg;
    while (queue.TryPop(msg)) {
        AfxDeliverMessage(msg);
        ++delivered;
    }
    return delivered;
}
