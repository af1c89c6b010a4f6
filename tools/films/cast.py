"""The two shopkeepers, seen from the front and standing on the origin, and what each film says about them."""
from dataclasses import dataclass

from day.props import BLUE, lantern
from things import *
from stage import layer

TROUSERS, SHOES, BLUSH, GINGER = "#3A3F5E", "#5E3D28", "#EE9478", "#E8913F"


@dataclass(frozen=True)
class Keeper:
    film: str
    woman: bool
    hair: str
    shirt: str
    captions: tuple


MAN = Keeper("IntroMan", False, "#33293A", "#7FA3CF", (
    "那晚，他替别人顶了个夜班。", "面刚泡上，球赛还剩三分钟。", "灰雾进了城，灯一片片灭了。", "他攥着拖把，一夜没敢合眼。",
    "那台老发电机，他拉了十七下。", "六个人循着光来，敲了敲门。", "“营业。进来吧，面还有。”"))
WOMAN = Keeper("IntroGirl", True, "#4A2F2C", CREAM, (
    "那晚，是她最后一个夜班。", "车票买好了，天一亮就回家。", "灰雾进了城，车再也没有来。", "她抱紧店里的猫，不敢出声。",
    "她把过年的灯笼，全点亮了。", "六个人循着光来，敲了敲门。", "“营业。进来吧，就当是家。”"))


def eyes(mood):
    if mood == "happy":
        return stroke("M-46-300q13-20 26 0M20-300q13-20 26 0", INK, 7)
    if mood == "strain":
        return stroke("M-46-316l24 11-24 10M46-316l-24 11 24 10", INK, 7)
    if mood == "afraid":
        return "".join(oval(x, -304, 19, 21, "#FFFDF6", 4) + disc(x + 8, -307, 7, INK, 0) for x in (-33, 33))
    return "".join(oval(x, -304, 9, 13, INK, 0) + disc(x + 3, -309, 3.6, CREAM, 0) for x in (-32, 32))


def face(keeper, mood):
    brows = {"afraid": "M-50-331l28-9M50-331l-28-9", "strain": "M-50-338l28 9M50-338l-28 9"}.get(
        mood, "M-46-329q13-8 26-2M46-329q-13-8-26-2")
    mouth = {
        "happy": path("M-20-278h40q-2 26-20 26t-20-26z", "#8A3F3C", 4) + oval(0, -259, 9, 5, BLUSH, 0),
        "afraid": stroke("M-18-264q6-9 12 0t12 0t12 0", INK, 5) + path("M72-340q18 26 0 30q-18-4 0-30z", "#A8DCE0", 3),
        "strain": rect(-22, -276, 44, 19, CREAM, 8, 4) + stroke("M-7-275v17M7-275v17", INK, 2.5),
    }.get(mood, stroke("M-15-272q15 15 30 0", INK, 5))
    own = faint(.8, oval(-55, -280, 14, 8, BLUSH, 0), oval(55, -280, 14, 8, BLUSH, 0))
    if not keeper.woman:
        own += stroke("M-36-256l1 4M-25-249l1 4M36-256l-1 4M25-249l-1 4M-5-244v3M8-244v3", dark(SKIN, .45), 3)
    return own + eyes(mood) + stroke(brows, keeper.hair, 4 if keeper.woman else 8) + stroke(
        "M-3-289q4 4 8 0", dark(SKIN, .4), 4) + mouth


def head(keeper, mood):
    hair, outline = keeper.hair, "M-88-316a88 82 0 1 0 176 0a88 82 0 1 0-176 0z"
    skull = (disc(-88, -300, 15, SKIN) + disc(88, -300, 15, SKIN) + path(outline, SKIN, 0) +
             clipped(outline, path("M62-400q34 120-40 170h80v-170z", dark(SKIN, .12), 0)) + path(outline, "none", 6))
    if keeper.woman:
        return "".join([
            path("M62-376q74-16 62 70q-8 34-38 48q14-54-28-76z", hair, 6), skull, face(keeper, mood),
            path("M-90-300q-16-116 90-116t90 116q-26-16-38-62q-44 28-116 20z", hair, 6),
            path("M-87-366q16-62 87-62t87 62q-87-50-174 0z", RED, 6), path("M62-412l32-36 12 36 36 8-44 26z", RED, 6),
            stroke("M-54-396q22-18 52-19", light(RED), 6)])
    return "".join([
        skull, face(keeper, mood),
        path("M-88-306q-20-54 4-84l-8-22 28 2 10-24 26 12 24-22 16 20 36-10-2 22q62 14 42 106l-14-12-6-36-26-10-10 12"
             "-26-14-22 14-14-12-36 12-8 34z", hair, 6), stroke("M-52-394q20-14 44-13", light(hair, .25), 6),
        group(rod("M0 0l34-40", AMBER, 6), at=(82, -300))])


def arm(keeper, side, elbow, hand):
    return rod(f"M{58 * side} -212L{elbow[0]} {elbow[1]}L{hand[0]} {hand[1]}", keeper.shirt, 30) + disc(*hand, 20, SKIN)


def body(keeper):
    badge = group(rect(-22, -12, 44, 24, AMBER, 5, 3), lettering(0, 6, 17, "店员"), at=(14, -186), turn=-4)
    return "".join([
        rect(-54, -104, 48, 90, TROUSERS, 8, 6), rect(6, -104, 48, 90, TROUSERS, 8, 6),
        path("M-72 0q0-30 28-30h40v30zM72 0q0-30-28-30h-40v30z", SHOES, 6),
        path("M-64-232q64-26 128 0l12 140h-152z", keeper.shirt, 6),
        path("M-42-208h84v40l32 12 6 84h-160l6-84 32-12z", TEAL, 6), path("M52-160l19 7 6 78h-22z", dark(TEAL), 0),
        stroke("M-36-208l-8-30M36-208l8-30", dark(TEAL), 11), rect(-30, -138, 60, 40, dark(TEAL), 9, 4), badge])


def ticket():
    return (rect(-62, -36, 124, 72, "#BFE0E4", 6) + rect(-59, 20, 118, 13, BLUE, 0, 0) + lettering(0, -8, 24, "05:40 开") +
            stroke("M-44 6h38l-8-6", INK, 3) + lettering(22, 15, 25, "家", RED))


def chopsticks():
    return rod("M20 6L-110-22M20-8L-110-32", WOOD, 3) + "".join(
        rod(f"M{x} -32q-12 22 0 44t0 44t0 40", LAMP, 4) for x in (-102, -90, -78))


def mop():
    strands = "".join(rod(f"M{6 * i} -330q{14 * i} -70 {20 * i} {-64 + 9 * i * i}", SAND, 13) for i in (-3, 3, -2, 2, -1, 1, 0))
    return rod("M0 90V-330", WOOD, 12) + strands + rect(-30, -340, 60, 26, RED, 7)


def held_cat():
    return "".join([
        rod("M40 70q50 30 34 70", GINGER, 15), oval(0, 44, 50, 54, GINGER), oval(0, 50, 24, 34, CREAM, 0),
        path("M-48-8l-6-56 34 20h40l34-20-6 56q-8 34-48 34t-48-34z", GINGER), stroke("M-10-42v11M0-42v15M10-42v11", dark(GINGER), 4),
        *[disc(x, -10, 12, LAMP, 3) + oval(x + 3, -11, 4, 8, INK, 0) for x in (-21, 21)],
        stroke("M-8 12q4 4 8-4q4 8 8 4M-38 6l-24-2M-38 13l-22 8M38 6l24-2M38 13l22 8", INK, 3)])


def arms(keeper, pose):
    def both(left, right, *held):
        return "".join(held) + arm(keeper, -1, *left) + arm(keeper, 1, *right)

    hip = ((-106, -166), (-68, -132))
    if pose == "supper":
        if keeper.woman:
            return both(((-100, -150), (-50, -134)), ((112, -168), (128, -226)), group(ticket(), at=(158, -268), turn=10))
        return both(((-100, -150), (-70, -130)), ((122, -176), (128, -228)), group(chopsticks(), at=(128, -216)))
    if pose == "hiding":
        if keeper.woman:
            return both(((-84, -140), (-24, -112)), ((84, -140), (26, -122)), group(held_cat(), at=(0, -182)))
        return both(((-70, -140), (40, -116)), ((112, -170), (76, -184)), group(mop(), at=(50, -134), turn=27))
    if pose == "stooping":
        return both(hip, ((104, -176), (140, -150)), group(lantern(0, 0, 1.5), at=(140, -44)) if keeper.woman else "")
    if pose == "reaching":
        return both(hip, ((120, -240), (150, -310)), group(lantern(0, 0, 1.5), at=(152, -194)) if keeper.woman else "")
    return both(hip, ((116, -204), (150, -256) if pose == "waving" else (126, -270)))


@layer((-170, -540, 470, 560), detail=1.5)
def figure(keeper, pose, mood):
    return body(keeper), head(keeper, mood), arms(keeper, pose)
