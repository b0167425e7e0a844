"""A small X11 core-protocol client over the display's Unix socket.

It does what no command-line tool does: it keeps one connection open to watch the root
window from before a program starts, and it sends the client messages that make a program or
the window manager answer from its event loop. Only the requests the driver needs are here.
"""

import select
import socket
import struct
import time
from dataclasses import dataclass

# Event codes and masks of the core protocol.
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
REPARENT_NOTIFY = 21
CONFIGURE_NOTIFY = 22
PROPERTY_NOTIFY = 28
CLIENT_MESSAGE = 33
PROPERTY_CHANGE = 0x400000
STRUCTURE_NOTIFY = 0x20000
SUBSTRUCTURE_NOTIFY = 0x80000
SUBSTRUCTURE_REDIRECT = 0x100000

# Request opcodes.
CREATE_WINDOW = 1
CHANGE_WINDOW_ATTRIBUTES = 2
INTERN_ATOM = 16
SEND_EVENT = 25

CW_EVENT_MASK = 0x800
INPUT_ONLY = 2
ERROR, REPLY = 0, 1


class ConnectionLost(Exception):
    pass


class XError(Exception):
    pass


@dataclass
class Rect:
    x: int
    y: int
    width: int
    height: int
    border: int

    def outer(self):
        """Left, top, width and height including the border, as a user sees the window."""
        return (self.x, self.y, self.width + 2 * self.border, self.height + 2 * self.border)


@dataclass
class Event:
    code: int
    window: int = 0
    rect: Rect = None
    parent: int = 0
    atom: int = 0
    data: tuple = ()


def _rect(event, offset):
    return Rect(*struct.unpack_from("<hhHHH", event, offset))


def parse_event(event):
    """The fields the driver reads; other events keep only their code."""
    code = event[0] & 0x7F
    if code == CREATE_NOTIFY:
        return Event(code, window=struct.unpack_from("<I", event, 8)[0], rect=_rect(event, 12))
    if code == CONFIGURE_NOTIFY:
        return Event(code, window=struct.unpack_from("<I", event, 8)[0], rect=_rect(event, 16))
    if code == MAP_NOTIFY:
        return Event(code, window=struct.unpack_from("<I", event, 8)[0])
    if code == REPARENT_NOTIFY:
        window, parent = struct.unpack_from("<II", event, 8)
        return Event(code, window=window, parent=parent)
    if code == PROPERTY_NOTIFY:
        window, atom = struct.unpack_from("<II", event, 4)
        return Event(code, window=window, atom=atom)
    if code == CLIENT_MESSAGE:
        window, atom = struct.unpack_from("<II", event, 4)
        return Event(code, window=window, atom=atom, data=struct.unpack_from("<5I", event, 12))
    return Event(code)


def _padded(data):
    return data + b"\0" * (-len(data) % 4)


class XConnection:
    def __init__(self, display):
        number = display.partition(":")[2].partition(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        self.sock.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
        status, _, _, length = struct.unpack("<BxHHH", self._read(8))
        setup = self._read(length * 4)
        if status != 1:
            raise ConnectionLost(f"the X server refused the connection: {setup!r}")
        self.id_base, self.id_mask = struct.unpack_from("<II", setup, 4)
        vendor_length, _, _, formats = struct.unpack_from("<HHBB", setup, 16)
        screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", setup, screen)[0]
        self.sequence = 0
        self.next_id = 0
        self.pending = []  # events read while waiting for a reply

    def close(self):
        self.sock.close()

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise ConnectionLost("the X server closed the connection")
            data += chunk
        return data

    def _send(self, request):
        self.sock.sendall(request)
        self.sequence = (self.sequence + 1) & 0xFFFF
        return self.sequence

    def _message(self):
        """The next whole message from the server: an event, an error or a reply."""
        head = self._read(32)
        if head[0] == REPLY:
            head += self._read(struct.unpack_from("<I", head, 4)[0] * 4)
        return head

    def _reply(self, sequence):
        while True:
            message = self._message()
            kind, seq = message[0], struct.unpack_from("<H", message, 2)[0]
            if kind == REPLY and seq == sequence:
                return message
            if kind == ERROR and seq == sequence:
                raise XError(f"X error {message[1]} for request {sequence}")
            if kind not in (ERROR, REPLY):
                self.pending.append(parse_event(message))

    def intern(self, name):
        data = name.encode("ascii")
        request = struct.pack("<BBHHxx", INTERN_ATOM, 0, 2 + (len(data) + 3) // 4, len(data))
        return struct.unpack_from("<I", self._reply(self._send(request + _padded(data))), 8)[0]

    def select_events(self, window, mask):
        self._send(struct.pack("<BxHIII", CHANGE_WINDOW_ATTRIBUTES, 4, window, CW_EVENT_MASK,
                               mask))

    def create_window(self, event_mask):
        """An unmapped input-only window of this client, a child of the root."""
        window = self.id_base | self.next_id
        self.next_id += 1
        self._send(struct.pack("<BBHIIhhHHHHIII", CREATE_WINDOW, 0, 9, window, self.root, 0, 0,
                               1, 1, 0, INPUT_ONLY, 0, CW_EVENT_MASK, event_mask))
        return window

    def send_client_message(self, destination, mask, window, message_type, data):
        event = struct.pack("<BBHII5I", CLIENT_MESSAGE, 32, 0, window, message_type,
                            *(list(data) + [0] * 5)[:5])
        self._send(struct.pack("<BBHII", SEND_EVENT, 0, 11, destination, mask) + event)

    def next_event(self, timeout):
        """The next event, or None when none comes within the timeout (seconds)."""
        deadline = time.monotonic() + timeout
        while not self.pending:
            left = max(deadline - time.monotonic(), 0)
            if not select.select([self.sock], [], [], left)[0]:
                return None
            message = self._message()
            # Errors can only answer requests without a reply, which nothing waits for.
            if message[0] not in (ERROR, REPLY):
                self.pending.append(parse_event(message))
        return self.pending.pop(0)
