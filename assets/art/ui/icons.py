"""Icons for buttons and counters."""
from lib.icons import ICONS
from lib.kit import at, coin, gem, heart

SIZE = 64


def draw(sheet):
    icons = {name: paint() for name, paint in ICONS.items()}
    icons.update(coin=at(0, 0, coin(), s=1.08), heart=at(0, -2, heart(), s=1.08),
                 gem=at(0, -2, gem(), s=.86))
    for name, icon in icons.items():
        sheet.add(f"Ui/{name}", SIZE, SIZE, icon, origin="centre")
