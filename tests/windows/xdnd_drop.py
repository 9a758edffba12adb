"""A file dropped on an X window as a file manager drops it: the XDND
protocol's source side (enter, position, drop, the file's URI handed over
as text/uri-list when the target asks, finished), so that a program under
wine is given the drop the way the desktop gives it.

drop(window_id, path) returns whether the target accepted the drop and
said it was finished; it waits `seconds` at most."""
import time
import urllib.parse

from Xlib import X, display
from Xlib.protocol import event

VERSION = 5


def drop(window_id, path, seconds=10):
    d = display.Display()
    try:
        return _drop(d, window_id, path, seconds)
    finally:
        d.close()


def _drop(d, window_id, path, seconds):
    atom = d.intern_atom
    root = d.screen().root
    source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    target = d.create_resource_object("window", window_id)
    aware = target.get_full_property(atom("XdndAware"), X.AnyPropertyType)
    if aware is None:
        return False
    version = min(VERSION, aware.value[0])
    selection, uri_list = atom("XdndSelection"), atom("text/uri-list")
    source.set_selection_owner(selection, X.CurrentTime)
    uri = ("file://" + urllib.parse.quote(path) + "\r\n").encode()

    def send(name, data):
        message = event.ClientMessage(window=target, client_type=atom(name),
                                      data=(32, (data + [0] * 5)[:5]))
        target.send_event(message, event_mask=0)
        d.flush()

    geometry = target.get_geometry()
    origin = target.translate_coords(root, 0, 0)  # the root's origin, in the target's
    x = -origin.x + geometry.width // 2
    y = -origin.y + geometry.height // 2

    send("XdndEnter", [source.id, version << 24, uri_list])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, atom("XdndActionCopy")])
    dropped = False
    deadline = time.time() + seconds
    while time.time() < deadline:
        if not d.pending_events():
            time.sleep(0.02)
            continue
        e = d.next_event()
        if e.type == X.SelectionRequest:
            # The target asks for the file, at any step: it is handed over.
            answer = e.property if e.target == uri_list else X.NONE
            if answer != X.NONE:
                e.requestor.change_property(e.property, uri_list, 8, uri)
            notify = event.SelectionNotify(time=e.time, requestor=e.requestor,
                                           selection=e.selection, target=e.target,
                                           property=answer)
            e.requestor.send_event(notify, event_mask=0)
            d.flush()
        elif e.type == X.ClientMessage and e.client_type == atom("XdndStatus"):
            if not dropped:
                if not e.data[1][1] & 1:
                    send("XdndLeave", [source.id])
                    return False
                send("XdndDrop", [source.id, 0, X.CurrentTime])
                dropped = True
        elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
            return True
    return False
