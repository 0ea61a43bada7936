"""Artifacts are read by their names (art::): no game source reads one by its number outside the artifact table."""
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The readers of an artifact: the combat rule, the gunners' short form, and the equipped flags themselves.
BY_NUMBER = re.compile(r'(?<![\w.])(?:(?:combat::)?artifact|(?:gunners::)?a)\(\s*\d+\s*\)|item_active\s*\[\s*\d+\s*\]')
# The same readers given a plain name, and a name given a number: a constant that hides the number.
BY_NAME = re.compile(r'(?<![\w.])(?:(?:combat::)?artifact|(?:gunners::)?a)\(\s*([a-z_]\w*)\s*\)|item_active\s*\[\s*([a-z_]\w*)\s*\]')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)  # comments and strings
TABLES = {'src/core/artifact_ids.hpp', 'src/combat/artifacts.hpp'}


def faults(text, where='source'):
    """`where:line: the read` for each artifact read by its number."""
    code = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)
    found = [f'{where}:{n}: {m.group(0)}' for n, line in enumerate(code.splitlines(), 1)
             for m in BY_NUMBER.finditer(line)]
    names = {m.group(1) or m.group(2) for m in BY_NAME.finditer(code)}
    for name in sorted(names):
        for m in re.finditer(r'\b' + name + r'\s*=\s*\d+\b', code):
            found.append(f'{where}:{code.count(chr(10), 0, m.start()) + 1}: {m.group(0)}')
    return found


class Artifacts(unittest.TestCase):
    def test_the_check_finds_numbers_and_passes_names(self):
        fixture = '\n'.join([
            'damage = 2 + gunners::a(41) + a( 25 );',              # two faults
            'if (combat::artifact(23)) level += 1;',               # one
            'const bool on = g::item_active[57] != 0;',            # one
            'damage = 2 + gunners::a(art::blessed_shotshells);',
            'if (artifact(art::mystic_tome) && timers[3] == 0) return; // artifact(23) in a comment',
            'const double r = area(12);',
            'constexpr int fire_blessing = 19, tome = art::mystic_tome;',  # one, read below
            'if (combat::artifact(fire_blessing) || artifact(tome)) hp += 8;',
        ])
        self.assertEqual(faults(fixture), ['source:1: gunners::a(41)', 'source:1: a( 25 )',
                                           'source:2: combat::artifact(23)', 'source:3: item_active[57]',
                                           'source:7: fire_blessing = 19'])

    def test_no_game_source_reads_an_artifact_by_number(self):
        bad = []
        for path in sorted((ROOT / 'src').rglob('*')):
            where = path.relative_to(ROOT).as_posix()
            if path.suffix in ('.cpp', '.hpp') and where not in TABLES:
                bad += faults(path.read_text(errors='ignore'), where)
        self.assertEqual(bad, [])


if __name__ == '__main__':
    unittest.main()
