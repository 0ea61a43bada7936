"""The runtime includes no game header, and only the platform layer includes SDL or OpenAL."""
import pathlib
import re
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
GAME = ('core/', 'effects/', 'text/', 'combat/', 'heroes/', 'world/', 'monsters/', 'ui/', 'hub/', 'missions/',
        'content/')
DEVICES = re.compile(r'^(SDL2?/|SDL\.h|AL/|al\.h|alc\.h)')


def includes(folder):
    for path in sorted((ROOT / folder).rglob('*')):
        if path.suffix in ('.cpp', '.hpp', '.h'):
            for name in INCLUDE.findall(path.read_text(errors='ignore')):
                yield path.relative_to(ROOT), name


class Layering(unittest.TestCase):
    def test_runtime_knows_no_game(self):
        bad = [f'{p}: {n}' for p, n in includes('src/runtime') if n.startswith(GAME) or DEVICES.match(n)]
        self.assertEqual(bad, [])

    def test_only_the_platform_touches_devices(self):
        for folder in ('src/runtime', 'src/core', 'src/combat', 'src/heroes', 'src/world', 'src/monsters', 'src/ui',
                       'src/hub', 'src/missions', 'src/content', 'src/effects', 'src/text', 'tools/drive'):
            if (ROOT / folder).exists():
                bad = [f'{p}: {n}' for p, n in includes(folder) if DEVICES.match(n)]
                self.assertEqual(bad, [], folder)

    def test_the_checker_sees_a_fault(self):
        self.assertTrue(DEVICES.match('SDL2/SDL.h') and DEVICES.match('AL/al.h'))
        self.assertTrue('core/globals.hpp'.startswith(GAME))


if __name__ == '__main__':
    sys.exit(unittest.main())
