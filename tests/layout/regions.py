"""Game code gives particle regions through fx::aim and fx::burst (left, top, right, bottom): only those helpers hand
the runtime its own left, right, top, bottom order."""
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CALL = re.compile(r'\bparticle_emitter_region\s*\(')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)  # comments and strings
OWNERS = ('src/runtime/', 'src/effects/burst.cpp')


def faults(text, where='source'):
    """`where:line` for each call of the runtime's region setter."""
    code = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)
    return [f'{where}:{n}' for n, line in enumerate(code.splitlines(), 1) if CALL.search(line)]


class Regions(unittest.TestCase):
    def test_the_check_finds_calls_and_passes_the_helpers(self):
        fixture = '\n'.join([
            'rt::particle_emitter_region(e, x - 3, x + 3, y - 3, y + 3, shape, spread);',  # a fault
            'fx::aim(e, fx::rectangle(x - 3, y - 3, x + 3, y + 3));',
            '// rt::particle_emitter_region(e, 0, 1, 0, 1) in a comment',
            '    particle_emitter_region (e,',                                           # a fault
            'void emitter_region();',
        ])
        self.assertEqual(faults(fixture), ['source:1', 'source:4'])

    def test_only_the_effects_helpers_give_the_runtime_a_region(self):
        bad = []
        for path in sorted((ROOT / 'src').rglob('*')):
            where = path.relative_to(ROOT).as_posix()
            if path.suffix in ('.cpp', '.hpp') and not where.startswith(OWNERS):
                bad += faults(path.read_text(errors='ignore'), where)
        self.assertEqual(bad, [])


if __name__ == '__main__':
    unittest.main()
