"""What the sound, music and font bakers share: error reports that point into a source, and outputs that
appear whole or not at all."""
import json
import os
import sys
import traceback


class SourceError(Exception):
    """A fault in a source file, reported as file:line: reason."""

    def __init__(self, path, line, reason):
        super().__init__(f'{path}:{line}: error: {reason}')
        self.path, self.line, self.reason = path, line, reason


def where_in(path, exc):
    """The line of `path` that was running when `exc` was raised, or None."""
    if isinstance(exc, SyntaxError) and exc.filename and os.path.samefile(exc.filename, path):
        return exc.lineno
    line = None
    for frame in traceback.extract_tb(exc.__traceback__):
        try:
            if os.path.samefile(frame.filename, path):
                line = frame.lineno
        except OSError:
            pass
    return line


class Outputs:
    """Files written beside their final names and moved into place together once everything succeeded."""

    def __init__(self):
        self.pending = []

    def path(self, final):
        tmp = f'{final}.part{os.getpid()}'
        self.pending.append((tmp, final))
        return tmp

    def write_json(self, final, data):
        with open(self.path(final), 'w', encoding='utf-8') as f:
            json.dump(data, f, indent=1, ensure_ascii=False, sort_keys=False)
            f.write('\n')

    def commit(self):
        # The index (json) goes last, so a reader never finds an index whose files are missing.
        for tmp, final in sorted(self.pending, key=lambda p: p[1].endswith('.json')):
            os.replace(tmp, final)
        self.pending = []

    def abandon(self):
        for tmp, _ in self.pending:
            if os.path.exists(tmp):
                os.remove(tmp)
        self.pending = []


def remove_quietly(*paths):
    for p in paths:
        try:
            os.remove(p)
        except FileNotFoundError:
            pass


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)
