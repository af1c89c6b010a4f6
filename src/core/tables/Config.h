/*
 * Holds fixed texts and colours as compile-time constants, so using one needs no table and no
 * loaded save. Some texts are complete, while others are patterns whose numbered placeholders the
 * caller fills in. The text of a pattern and the order of its arguments therefore have to change
 * together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/base/Colour.h"

// Preference keys, tags, clip names and the captions that are not in the text table.
struct Config {
    // Where one of these names serves as a preference key, its text is part of the stored data:
    // after a change, values saved under the old text are no longer found.
    static constexpr std::string_view ConfigName = "config";
    static constexpr std::string_view MarketInfo = "MarketInfo";
    static constexpr std::string_view LoginUserIDInfo = "LoginUserIDInfo";
    static constexpr std::string_view JianZhaoBattleInfo = "JianZhaoBattleInfo";
    static constexpr std::string_view AnNiuClick = "按键点击";
    static constexpr std::string_view ShootPao = "炮弹发射";
    static constexpr std::string_view ShootJian = "弓箭发射";
    static constexpr std::string_view JinJie = "进阶";
    static constexpr std::string_view ManJi = "满级";
    static constexpr std::string_view ShengJi = "升级";
    // GetPaiQianInfo picks among this caption, the two dispatch captions below and XiuXi, which
    // stands for every state that is not one of the first three.
    static constexpr std::string_view KongXian = "空闲";
    static constexpr std::string_view PaiQianDuiLie = "派遣队列";
    static constexpr std::string_view PaiQianZhong = "派遣中";
    static constexpr std::string_view XiuXi = "恢复中";
    static constexpr std::string_view PaiQian = "派遣";
    static constexpr std::string_view MarketHp = "Market";
    static constexpr std::string_view PaoTai = "PaoTai";
    // The placeholders are numbered by argument: 3 and 10 give 员工上限(3/10).
    static constexpr std::string_view YuanGongShangXian = "员工上限({0}/{1})";
    static constexpr std::string_view PaiQianName = "派遣队{0}";
    static constexpr std::string_view PaiQianTime = "剩余{0}天";
    static constexpr std::string_view XuanZeYuanGong = "选择员工";
    static constexpr std::string_view HpShow = "{0}/{1}";
    static constexpr std::string_view HuoJiaInfo = "超市{0}级\n解锁";
    static constexpr std::string_view WeiBaiFang = "未摆放货物";
    static constexpr std::string_view ShouQing = "已出售";
    static constexpr std::string_view LuCheng = "探索时间:{0}";
    static constexpr std::string_view WuPingZhongShu = "物品种数:{0}";
    static constexpr std::string_view WuPingZhongLei = "物品种类:{0}";
    // The second argument is shown in green behind a plus sign, so 12 and 3 read as 12 and +3. The
    // line break at the end belongs to the text, so this line and the next two can be joined
    // without a separator.
    static constexpr std::string_view DuiWuTanSuo = "队伍探索能力:  {0}  <color=#4FE602>+{1}</color>\n";
    static constexpr std::string_view DuiWuShouJi = "队伍收集能力:  {0}  <color=#4FE602>+{1}</color>\n";
    static constexpr std::string_view DuiWuFangYu = "队伍防御能力:  {0}  <color=#4FE602>+{1}</color>\n";
    static constexpr std::string_view DuiWuTime = "预计完成时间:  {0} ";
    static constexpr std::string_view TxtMarketLevel = "超市等级:";
    static constexpr std::string_view TxtMarketHp = "超市血量{0}/{1}";
    static constexpr std::string_view TxtYuanGongNumber = "员工数量:{0}/{1}";
    static constexpr std::string_view TxtFangYuNumber = "防御塔数量:{0}";
    static constexpr std::string_view GeZiYiZhanYong = "格子已占用";
    static constexpr std::string_view JinBiBuZhu = "金币不足";
    static constexpr std::string_view CaiLiaoBuZhu = "材料不足";
    static constexpr std::string_view JianZhaoChaocu = "建筑超过最大建筑值";
    static constexpr std::string_view KanjiaShibai = "砍价失败";
    static constexpr std::string_view JixuKanjia = "继续砍价";
    static constexpr std::string_view KaiShiKanJia = "开始砍价";
    static constexpr std::string_view FangChenMi = "今天已经玩很久啦，明天再玩吧！";
    static constexpr std::string_view CustomerIn = "顾客进入了超市";
    // The goods come first and the income second.
    static constexpr std::string_view CustomerBuy = "顾客购买了{0},进账{1}";

    static constexpr Colour colorWhite{1, 1, 1, 1};
    // Bytes takes channels from 0 to 255, whereas the braced colours around it give them as
    // fractions from 0 to 1.
    static constexpr Colour colorNoSelect = Colour::Bytes(202, 178, 148);
    static constexpr Colour colorOrange{1, 0.5f, 0, 1};

    // By ChaoShiType.
    static constexpr std::array<std::string_view, 6> ChaoShiTypeList{"营业准备", "开始营业", "打烊",
                                                                     "开始战斗", "战斗中",   "拆除"};
};
