#!/usr/bin/env python3
"""Writes the circuit diagram of every test code as an SVG file beside this script.

The SVG files are the artwork the build renders (281 x 130, the place the
settings pages give a diagram); this script only keeps the 29 drawings
consistent with each other. Edit the table or the drawing helpers and run it
again, or edit a single SVG by hand.

Colours: black for the circuit, red for the measured path (measuring point,
meter, lead to earth), yellow for cut and blue for coag as on the detail panel.
"""

import os

WIDTH, HEIGHT = 281, 130
FONT = 'font-family="Arial"'
RED = "#d00000"

# Terminals of the ESU output and the electrode nodes.
TERM_X = 68
UPPER_Y = 44
LOWER_Y = 76
NODE_X = 110


class Circuit:
    """One diagram. kind: 'power', 'leak' (load between the electrodes or none),
    'active-load' (load from the active electrode to earth)."""

    def __init__(self, code, figure, kind, bipolar, coag, referenced=None,
                 measured=None, load=True, external=False):
        self.code = code
        self.figure = figure
        self.kind = kind
        self.bipolar = bipolar
        self.coag = coag
        self.referenced = referenced  # None: not stated (power codes)
        self.measured = measured      # 'upper' or 'lower' electrode
        self.load = load
        self.external = external


def power(code):
    bipolar = code[1] == '1'
    return Circuit(code, '106' if bipolar else '105', 'power', bipolar, code[2] == '2',
                   external=code[3] == '2')


CIRCUITS = [power(c) for c in ("0110", "0120", "0210", "0220", "0112", "0122", "0212", "0222")]
for code in ("1111", "1112", "1121", "1122", "2111", "2112", "2121", "2122"):
    CIRCUITS.append(Circuit(code, '104', 'leak', True, code[2] == '2', code[0] == '2',
                            'lower' if code[3] == '2' else 'upper'))
for code in ("1211", "1212", "1221", "1222"):
    CIRCUITS.append(Circuit(code, '103', 'leak', False, code[2] == '2', False,
                            'lower' if code[3] == '2' else 'upper', load=False))
for code in ("2211", "2221"):
    CIRCUITS.append(Circuit(code, '102', 'active-load', False, code[2] == '2', True, 'upper'))
for code in ("2212", "2222"):
    CIRCUITS.append(Circuit(code, '101', 'leak', False, code[2] == '2', True, 'lower'))
# Additional configurations without an IEC figure: earth-isolated bipolar
# measured at the first electrode (2114 without the load), and the
# earth-referenced monopolar circuit measured at the neutral electrode.
CIRCUITS.append(Circuit("2113", None, 'leak', True, False, False, 'upper'))
CIRCUITS.append(Circuit("2114", None, 'leak', True, False, False, 'upper', load=False))
CIRCUITS.append(Circuit("2115", None, 'leak', True, False, False, 'upper'))
CIRCUITS.append(Circuit("2213", None, 'leak', False, False, True, 'lower'))
CIRCUITS.append(Circuit("2223", None, 'leak', False, True, True, 'lower'))


class Svg:
    def __init__(self):
        self.items = []

    def add(self, s):
        self.items.append(s)

    def line(self, x1, y1, x2, y2, colour="black", width=1.5, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.add(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
                 f'stroke-width="{width}"{d}/>')

    def path(self, d, colour="black", width=1.5, fill="none"):
        self.add(f'<path d="{d}" stroke="{colour}" stroke-width="{width}" fill="{fill}"/>')

    def rect(self, x, y, w, h, stroke="black", fill="none", width=1.5, dash=None, rx=0):
        d = f' stroke-dasharray="{dash}"' if dash else ''
        self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" stroke="{stroke}" '
                 f'stroke-width="{width}" fill="{fill}"{d}/>')

    def circle(self, cx, cy, r, stroke="black", fill="white", width=1.5):
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" stroke="{stroke}" stroke-width="{width}" '
                 f'fill="{fill}"/>')

    def text(self, x, y, s, size=9, anchor="middle", colour="black", bold=False):
        weight = ' font-weight="bold"' if bold else ''
        self.add(f'<text x="{x}" y="{y}" {FONT} font-size="{size}"{weight} fill="{colour}" '
                 f'text-anchor="{anchor}">{s}</text>')

    def dot(self, x, y, colour="black", r=2.5):
        self.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" stroke="none"/>')

    def earth(self, x, y, colour="black"):
        """Earth symbol whose lead ends at (x, y)."""
        self.line(x - 7, y, x + 7, y, colour)
        self.line(x - 4.5, y + 3, x + 4.5, y + 3, colour)
        self.line(x - 2, y + 6, x + 2, y + 6, colour)

    def resistor(self, x, y1, y2, colour="black", dash=None):
        """Vertical resistor (IEC box) from y1 to y2 centred on x."""
        mid = (y1 + y2) / 2
        self.line(x, y1, x, mid - 10, colour)
        self.rect(x - 5, mid - 10, 10, 20, stroke=colour, fill="white", dash=dash)
        self.line(x, mid + 10, x, y2, colour)

    def meter(self, x, y, label, colour=RED):
        self.circle(x, y, 9, stroke=colour)
        self.text(x, y + 3, label, size=8, colour=colour, bold=True)

    def svg(self):
        body = "\n  ".join(self.items)
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n  {body}\n</svg>\n')


def draw_esu(s, c):
    s.rect(8, 22, 60, 80, fill="#eeeeee")
    s.text(38, 35, "ESU", size=12, bold=True)
    # Generator with its two output leads to the terminals.
    s.circle(52, 60, 8)
    s.path("M 46 60 Q 49 54 52 60 T 58 60", width=1.2)
    s.line(52, 52, 52, UPPER_Y)
    s.line(52, UPPER_Y, TERM_X, UPPER_Y)
    s.line(52, 68, 52, LOWER_Y)
    s.line(52, LOWER_Y, TERM_X, LOWER_Y)
    s.circle(TERM_X, UPPER_Y, 2.5)
    s.circle(TERM_X, LOWER_Y, 2.5)
    # Output mode badge, coloured as on the detail panel.
    if c.coag:
        s.rect(11, 54, 31, 13, stroke="none", fill="#0000ff", width=0)
        s.text(26.5, 64, "COAG", size=9, colour="white", bold=True)
    else:
        s.rect(11, 54, 31, 13, stroke="none", fill="#ffff00", width=0)
        s.text(26.5, 64, "CUT", size=9, bold=True)
    if c.referenced is not None:
        s.text(30, 90, "EARTH", size=7)
        s.text(30, 98, "REF." if c.referenced else "ISOLATED", size=7)
    # Protective earth of the enclosure.
    s.line(20, 102, 20, 110, width=1)
    s.earth(20, 110)
    if c.referenced:
        # The output referenced to earth through a capacitor.
        s.line(60, LOWER_Y, 60, 83)
        s.line(55, 83, 65, 83, width=2)
        s.line(55, 87, 65, 87, width=2)
        s.line(60, 87, 60, 110)
        s.dot(60, LOWER_Y, r=2)
        s.earth(60, 110)


def draw_electrodes(s, c):
    def pen(y, label, above):
        # A hand piece: the lead, the grip and the tip at the node.
        s.line(TERM_X + 2.5, y, 86, y)
        s.rect(86, y - 3.5, 15, 7, fill="#cccccc", width=1.2, rx=1.5)
        s.path(f"M 101 {y - 3} L {NODE_X} {y} L 101 {y + 3} Z", width=1.2, fill="#888888")
        s.text(95, y - 8 if above else y + 15, label, size=8)

    def plate(y, label):
        s.line(TERM_X + 2.5, y, 100, y)
        s.rect(100, y - 9, 6, 18, fill="#888888", width=1.2)
        s.line(106, y, NODE_X, y)
        s.text(103, y + 19, label, size=8)

    if c.bipolar:
        pen(UPPER_Y, "ELECTRODE 1", True)
        pen(LOWER_Y, "ELECTRODE 2", False)
    else:
        pen(UPPER_Y, "ACTIVE", True)
        plate(LOWER_Y, "NEUTRAL")


def draw_power(s, c):
    right = 262
    if c.external:
        # The load is outside; the analyser measures the current through it
        # with its current transformer.
        s.rect(128, 24, 62, 70, dash="4,3", width=1)
        s.text(132, 33, "ANALYSER", size=7, anchor="start")
        s.line(NODE_X, UPPER_Y, 236, UPPER_Y)
        s.add(f'<ellipse cx="160" cy="{UPPER_Y}" rx="4" ry="10" stroke="{RED}" '
              f'stroke-width="2" fill="none"/>')
        s.text(160, UPPER_Y + 22, "CT", size=8, colour=RED, bold=True)
        s.line(NODE_X, LOWER_Y, 236, LOWER_Y)
        s.resistor(236, UPPER_Y, LOWER_Y, dash="3,2")
        s.text(248, 57, "EXT.", size=8, anchor="start")
        s.text(248, 67, "LOAD", size=8, anchor="start")
    else:
        # The analyser's own load, set by the user, with the meter in series.
        s.rect(128, 24, right - 128, 70, dash="4,3", width=1)
        s.text(132, 33, "ANALYSER", size=7, anchor="start")
        s.line(NODE_X, UPPER_Y, 156, UPPER_Y)
        s.meter(165, UPPER_Y, "W")
        s.line(174, UPPER_Y, 215, UPPER_Y, RED)
        s.line(NODE_X, LOWER_Y, 215, LOWER_Y)
        s.resistor(215, UPPER_Y, LOWER_Y)
        s.text(226, 57, "LOAD", size=8, anchor="start")
        s.text(226, 67, "(SET)", size=8, anchor="start")
    s.text(200 if c.external else 170, 116, "OUTPUT POWER", size=8, colour=RED)


def draw_leakage(s, c):
    meter_x = 232
    measured_y = UPPER_Y if c.measured == 'upper' else LOWER_Y
    other_y = LOWER_Y if c.measured == 'upper' else UPPER_Y
    if c.kind == 'active-load':
        # The load from the active electrode to earth, the meter below it.
        s.line(NODE_X, UPPER_Y, meter_x, UPPER_Y, RED)
        s.resistor(meter_x, UPPER_Y, 76, RED)
        s.text(meter_x - 10, 63, "LOAD", size=8, anchor="end")
        s.meter(meter_x, 85, "mA")
        s.line(meter_x, 94, meter_x, 108, RED)
        s.earth(meter_x, 108, RED)
        s.text(meter_x - 12, 88, "LEAKAGE", size=8, anchor="end", colour=RED)
    else:
        load_x = 150
        if c.load:
            s.line(NODE_X, other_y, load_x, other_y)
            s.resistor(load_x, UPPER_Y, LOWER_Y)
            s.text(load_x + 10, 58, "LOAD", size=8, anchor="start")
            s.text(load_x + 10, 68, "(SET)", size=8, anchor="start")
            s.dot(load_x, measured_y, RED, r=2)
        s.line(NODE_X, measured_y, meter_x, measured_y, RED)
        meter_y = 66 if measured_y == UPPER_Y else 90
        s.line(meter_x, measured_y, meter_x, meter_y - 9, RED)
        s.meter(meter_x, meter_y, "mA")
        s.line(meter_x, meter_y + 9, meter_x, 108, RED)
        s.earth(meter_x, 108, RED)
        s.text(meter_x - 12, meter_y + 3, "LEAKAGE", size=8, anchor="end", colour=RED)
    # The measuring point: the electrode whose leakage is measured.
    s.circle(NODE_X, measured_y, 3.5, stroke=RED, fill=RED, width=1)


def draw(c):
    s = Svg()
    # Opaque paper first: the frame alone would leave its corners transparent.
    s.rect(0, 0, WIDTH, HEIGHT, stroke="none", fill="white", width=0)
    s.rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, width=1)
    s.text(5, 13, f"TEST CODE {c.code}", size=10, anchor="start", bold=True)
    s.text(WIDTH - 5, 13, f"IEC 601-2-2 FIG. {c.figure}" if c.figure else "NO IEC FIGURE",
           size=9, anchor="end")
    draw_esu(s, c)
    draw_electrodes(s, c)
    if c.kind == 'power':
        draw_power(s, c)
    else:
        draw_leakage(s, c)
        s.circle(118, 121, 3, stroke=RED, fill=RED, width=1)
        s.text(125, 124, "MEASURING POINT", size=8, anchor="start", colour=RED)
    return s.svg()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assert len(CIRCUITS) == 29 and len({c.code for c in CIRCUITS}) == 29
    for c in CIRCUITS:
        with open(os.path.join(here, f"{c.code}.svg"), "w", encoding="utf-8") as f:
            f.write(draw(c))


if __name__ == "__main__":
    main()
