// MessagePump — joins the posted-message queue and idle processing to Qt's
// event loop on the user-interface thread.
//
// Whenever the queue signals, every waiting message is delivered with
// AfxDeliverMessage (so the application's PreTranslateMessage sees it first
// unless a modal loop runs). Whenever the event loop is about to wait, the
// application's OnIdle runs once (toolbar update handlers). Install is called
// by the first window that is created; it needs a QApplication.
#pragma once

class MessagePump {
  public:
    // Idempotent; user-interface thread.
    static void Install();
    // Delivers what is queued now; returns how many messages were delivered.
    static int DeliverQueued();
};
