"""What the two bakers share: import paths, depfiles and error reports."""
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOT = os.path.dirname(TOOLS)
for path in (os.path.join(TOOLS, 'art'), os.path.join(TOOLS, 'rooms')):
    if path not in sys.path:
        sys.path.insert(0, path)


def project_files():
    """The project's own Python files loaded so far: what an output depends on besides its source."""
    files = set()
    for module in list(sys.modules.values()):
        path = getattr(module, '__file__', None)
        if path and os.path.realpath(path).startswith(ROOT + os.sep) and path.endswith('.py'):
            files.add(os.path.realpath(path))
    return sorted(files)


def write_depfile(depfile, output, extra=()):
    from .sheet import write_atomic
    esc = lambda p: p.replace('\\', '\\\\').replace(' ', '\\ ')
    deps = sorted(set(project_files()) | set(extra))
    write_atomic(depfile, f'{esc(output)}: {" ".join(esc(d) for d in deps)}\n'.encode())


def report(path, line, reason):
    where = os.path.relpath(path, ROOT) if os.path.realpath(path).startswith(ROOT) else path
    print(f'{where}:{line or 1}: error: {reason}', file=sys.stderr)
