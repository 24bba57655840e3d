"""Icons for buttons and counters."""
from lib.icons import ICONS
from lib.kit import at, coin, gem, heart

SIZE = 64


def draw(sheet):
    def add(name, icon):
        sheet.add(f"Ui/{name}", SIZE, SIZE, icon, origin="centre")

    for name, paint in ICONS.items():
        add(name, paint())
    sheet.new_page()  # The top bar swells these in the middle of a run.
    add("coin", at(0, 0, coin(), s=1.08))
    add("heart", at(0, -2, heart(), s=1.08))
    add("gem", at(0, -2, gem(), s=.86))
