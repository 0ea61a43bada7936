"""Errors in a room source, reported as file:line: reason."""
import os
import sys
import traceback


class RoomError(Exception):
    """A fault in a room source. `line` is the source line that caused it, when known."""

    def __init__(self, reason, line=None):
        super().__init__(reason)
        self.reason = reason
        self.line = line


_source = {'path': None}


def set_source(path):
    """The file whose lines errors and placed things are tied to."""
    _source['path'] = os.path.realpath(path) if path else None


def source_path():
    return _source['path']


def caller_line():
    """The line of the room source that is running the current vocabulary call, or None."""
    path = _source['path']
    if path is None:
        return None
    frame = sys._getframe(1)
    while frame is not None:
        if os.path.realpath(frame.f_code.co_filename) == path:
            return frame.f_lineno
        frame = frame.f_back
    return None


def line_of_exception(exc, path):
    """The deepest line of `path` in an exception's traceback (or of a syntax error in it)."""
    if isinstance(exc, RoomError) and exc.line:
        return exc.line
    if isinstance(exc, SyntaxError) and exc.filename and os.path.realpath(exc.filename) == os.path.realpath(path):
        return exc.lineno
    line = None
    for frame in traceback.extract_tb(exc.__traceback__):
        if os.path.realpath(frame.filename) == os.path.realpath(path):
            line = frame.lineno
    return line


def fail(reason):
    """Raise a RoomError tied to the source line that made the current call."""
    raise RoomError(reason, caller_line())
