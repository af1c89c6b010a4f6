"""The game's name, standing on its last shelf, and the age badge."""
from . import goods
from gradients import glow
from shapes import AMBER, CREAM, INK, LAMP, RED, STEEL, TEAL, WOOD, dark, disc, group, light, path, rect, stroke


def words(text, x, y, size, paint, spacing=0):
    return (f'<text x="{x}" y="{y}" font-family="Smiley Sans" font-size="{size}" letter-spacing="{spacing}" '
            f'text-anchor="middle" {paint}>{text}</text>')


def block_letters(text, x, y, size, top, bottom):
    name = f"letters{size}"
    return "\n".join([
        f'<linearGradient id="{name}" x2="0" y2="1"><stop offset=".56" stop-color="{top}"/>'
        f'<stop offset=".56" stop-color="{bottom}"/></linearGradient>',
        *[words(text, x + depth // 2, y + depth, size, f'fill="{INK}" stroke-width="30"', 8) for depth in (0, 8, 16)],
        *[words(text, x + depth // 2, y + depth, size, f'fill="{dark(RED, .2)}" stroke="{dark(RED, .2)}" stroke-width="7"', 8)
          for depth in (5, 9, 13)],
        words(text, x, y, size, f'fill="url(#{name})" stroke="url(#{name})" stroke-width="{size // 100 * 3 - 1}"', 8),
    ])


def logo():
    bracket = path("M0 0h20v14l50 0-50 52v14h-20z", dark(STEEL, .4), 6)
    tag = group(stroke("M-120-40v44M120-40v44", CREAM, 4), rect(-190, -6, 380, 82, TEAL, 16, 6),
                rect(-179, 5, 358, 60, "none", 9, 0), stroke("M-172 6h150", light(TEAL), 4),
                words("LAST AISLE", 0, 55, 56, f'fill="{CREAM}" stroke="none"', 8), disc(-168, 36, 6, CREAM, 3),
                disc(168, 36, 6, CREAM, 3), at=(500, 412), turn=-2)
    return "\n".join([
        glow(500, 250, 500, 250, "#F2A93B", .2),
        group(bracket, at=(110, 362)), group(bracket, at=(890, 362), flip=True), tag,
        path("M24 340h930l22 12-14 8 14 20H24z", WOOD, 7), stroke("M38 350h640", light(WOOD), 5),
        stroke("M90 367h180m60-3h90m240 4h200", dark(WOOD, .4), 4),
        block_letters("最后的", 256, 304, 168, CREAM, "#E4D3AE"), block_letters("货架", 706, 292, 256, LAMP, AMBER),
        group(goods.tin(RED), at=(112, 160), turn=-4, scale=1.1), group(goods.bottle(TEAL), at=(232, 160), turn=-2, scale=1.05),
        group(stroke("M0 0q-2-30 4-46", INK, 12), stroke("M0 0q-2-30 4-46", "#7FA650", 5),
              path("M3-40q-34 4-40-28q34-4 40 28zM4-44q2-34 40-34q0 34-40 34z", "#7FA650"), at=(106, 92), turn=-4, scale=.9),
    ])


def age_badge():
    return "\n".join([
        rect(6, 6, 138, 168, CREAM, 20, 6), rect(16, 16, 118, 104, AMBER, 12, 4),
        words("16+", 73, 96, 76, f'fill="{INK}" stroke="none"'),
        f'<text x="75" y="157" font-family="Noto Sans CJK SC" font-weight="bold" font-size="30" text-anchor="middle" '
        f'fill="{INK}" stroke="none">适龄提示</text>',
    ])
