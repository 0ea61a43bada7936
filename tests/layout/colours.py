"""Colours are named by their palette ink (rt::ega): no game source writes one as a blue-green-red integer."""
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
RGB = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170), (170, 85, 0),
       (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255), (255, 85, 85), (255, 85, 255),
       (255, 255, 85), (255, 255, 255)]
PACKED = {b << 16 | g << 8 | r for r, g, b in RGB}
NUMBER = re.compile(r'(?<![\w.])(0[xX][0-9a-fA-F]+|\d+)(?![\w.])')
# Where a small number can only be a colour: in a statement that declares or makes a Colour, or handed to a
# colour setter.
COLOUR_STATEMENT = re.compile(r'\bColour\b[^;]*')
GIVEN = re.compile(r'(?:(?<![<>=!])=|\{|,)\s*(\d+)\b(?!\s*[.\w])')
MADE = re.compile(r'make_colour\([^)]*\)')  # red, green and blue, named as such
SETTER = re.compile(r'\b(?:draw_set_colour\(|blend\s*=)\s*(\d+)\b')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)  # comments and strings


def value(number):
    return int(number, 16) if number[:2] in ('0x', '0X') else int(number)


def faults(text, where='source'):
    """`where:line: the number` for each colour written as an integer."""
    found = []
    code = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)
    for n, line in enumerate(code.splitlines(), 1):
        numbers = [m.group(1) for m in NUMBER.finditer(line)]
        big = [v for v in numbers if value(v) >= 256 and value(v) in PACKED]
        given = [v for m in COLOUR_STATEMENT.finditer(MADE.sub('', line)) for v in GIVEN.findall(m.group(0))]
        small = [v for v in given + SETTER.findall(line) if int(v) < 256 and int(v) in PACKED]
        found += [f'{where}:{n}: {v}' for v in big + small]
    return found


class Colours(unittest.TestCase):
    def test_the_check_finds_integers_and_passes_names(self):
        fixture = '\n'.join([
            'constexpr rt::Colour white = 16777215, red = 170;',   # two faults
            'txt::draw_set_colour(5636095);',                      # one
            'look.blend = 0x5555ff;',                              # one
            'rt::Colour c = rt::palette_colours[rt::ega::white];',
            'timers[wait] = 170; // 16777215 in a comment is no colour',
            'const double far = 43520.5;',
            'constexpr rt::Colour grey = rt::make_colour(170, 170, 170); int k = n >= 0 ? n : 0;',
        ])
        self.assertEqual(faults(fixture), ['source:1: 16777215', 'source:1: 170', 'source:2: 5636095',
                                           'source:3: 0x5555ff'])

    def test_no_game_source_writes_a_colour_as_an_integer(self):
        bad = []
        for path in sorted((ROOT / 'src').rglob('*')):
            if path.suffix in ('.cpp', '.hpp') and path.relative_to(ROOT).as_posix() != 'src/runtime/colour.hpp':
                bad += faults(path.read_text(errors='ignore'), path.relative_to(ROOT).as_posix())
        self.assertEqual(bad, [])


if __name__ == '__main__':
    unittest.main()
