/*
 * Loads the tables, has the save seeded, and answers lookups for texts, colours, icons, drops and
 * customer speech. Init has to load the tables before the seeding steps, because those read them
 * through Data(). Many of the lookups turn an enum or a number into a caption or colour and have a
 * fixed fallback for values they do not know. Random picks go through Random, either directly or
 * by way of GetRandom and ListRandom.
 */
#include "core/tables/DataManager.h"

#include <algorithm>

#include "core/dialogs/TipsManager.h"
#include "core/save/Warehouse.h"
#include "core/tables/Config.h"
#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"

namespace {

namespace text {
constexpr int kArcher = 10237;
constexpr int kThrower = 10238;
constexpr int kShieldGuard = 10239;
constexpr int kCollector = 10260;
// The district names are consecutive rows, six in all, and Get_District adds its argument to the
// first. Both ends must move together with the table.
constexpr int kFirstDistrict = 11024;
constexpr int kLastDistrict = 11029;
}  // namespace text

// Both ends can be drawn, so each id from 1001 to 1040 needs a row in the speech table.
constexpr int kFirstSpeechRow = 1001;
constexpr int kLastSpeechRow = 1040;
// A line of up to 15 characters is shown whole. A longer one keeps its first 13 and gains three
// dots, so 16 characters become 13 and the dots.
constexpr size_t kLongestBubble = 15;
constexpr size_t kShortenedBubble = 13;

}  // namespace

DataManager& Data() {
    return DataManager::Instance();
}

void DataManager::Init() {
    try {
        SetEntity(Game::Current().AssetDir() / "tables");
        ChuSHiHuaItem();
        ChuShiHuaYuanGong();
    } catch (const DataError& error) {
        // A table that cannot be used leaves nothing to play with, so the data error goes on as a
        // fatal one with the same message.
        throw FatalError(error.what());
    }
    // Every start shows the portraits, whatever the switch was left at.
    Game::Current().Prefs().SetInt("ShowHead", 1);
}

const std::string& DataManager::GetLanguageName(int NameID) const {
    // The function returns a reference, so the fallback is static and outlives the call.
    static const std::string kUntranslated = "没有该名字";
    return CurrentLanguage == LanguageType::Chinese ? MultlingualEntity.At(NameID).Chinese : kUntranslated;
}

std::string DataManager::GetYuanGongName(int NameID) const {
    // The fallback carries the id, and the name table is not consulted for it.
    if (CurrentLanguage != LanguageType::Chinese) return Format("没有该名字:{0}", NameID);
    return GetYuanGongNameData(NameID).ChineseName;
}

int DataManager::GetRandom(int min, int max) {
    // randbit leaves out its upper bound, so 1 is added: GetRandom(1, 3) asks for the range 1 to 4
    // and yields 1, 2 or 3.
    return randbit(min, max + 1);
}

int DataManager::randbit(int min, int max) {
    return Random::Range(min, max);
}

// The list is taken by value, so a caller that does not move its list in keeps its own order.
std::vector<const StaffRecruitData*> DataManager::ListRandom(std::vector<const StaffRecruitData*> list) {
    Random::Shuffle(list);
    return list;
}

std::vector<const DropConfigData*> DataManager::DropGroup(int group) const {
    return mDropConfig.Where([&](const auto& entry) { return entry.DropGroup == group; });
}

std::vector<const DropConfigData*> DataManager::GetDrops(int dropID) const {
    // The drop row gives the count first and the group second: 2 and 7 mean two entries of group
    // 7.
    const std::vector<int> countAndGroup = Util::ParseStringToIntList(DropEntity.At(dropID).DropType1);
    if (countAndGroup.size() < 2) throw DataError(fmt::format("drop {} names no count and group", dropID));
    // A negative count becomes 0 before the conversion to an unsigned type, where it would turn
    // into a huge number.
    const size_t count = std::max(countAndGroup[0], 0);

    auto entries = DropGroup(countAndGroup[1]);
    Util::Check(entries.size() >= count, "表格数据配少了");
    // Resizing to a larger count would append null pointers, so a group that is too small is
    // returned whole and in sheet order.
    if (entries.size() < count) return entries;
    // Shuffling and then cutting draws without repetition, since each entry stands in the list
    // once.
    Random::Shuffle(entries);
    entries.resize(count);
    return entries;
}

void DataManager::Guide_GetDrop(const ConstantRun<int>& constant) const {
    // The constant's value is a drop id, not an item or an amount. Each entry drawn brings its own
    // item and number.
    for (const auto* entry : GetDrops(Constant(constant))) AddToWarehouse(entry->ItemID, entry->DropNum);
}

std::string DataManager::Item_Colour(int type, std::string_view Str) {
    switch (type) {
        case 1: return Format("<color=#FFFFFF>{0}</color>", Str);
        case 2: return Format("<color=#24DF00>{0}</color>", Str);
        case 3: return Format("<color=#CD8600>{0}</color>", Str);
        // An unknown type loses the text as well as the colour.
        default: return "";
    }
}

std::string DataManager::Get_District(int Type) const {
    // Types 0 to 5 have a name. The check keeps other values from reading unrelated rows of the
    // text table.
    if (Type < 0 || Type > text::kLastDistrict - text::kFirstDistrict) return "";
    return GetLanguageName(text::kFirstDistrict + Type);
}

std::string DataManager::GetPaiQianInfo(YuanGongStat state) {
    switch (state) {
        case YuanGongStat::KongXian: return std::string(Config::KongXian);
        case YuanGongStat::PaiQianDuiLie: return std::string(Config::PaiQianDuiLie);
        case YuanGongStat::PaiQianZhong: return std::string(Config::PaiQianZhong);
        default: return std::string(Config::XiuXi);
    }
}

std::string DataManager::AtkTypeCover(EM_AtkType emAtkType) const {
    switch (emAtkType) {
        case EM_AtkType::gong: return GetLanguageName(text::kArcher);
        case EM_AtkType::pao: return GetLanguageName(text::kThrower);
        case EM_AtkType::dao: return GetLanguageName(text::kShieldGuard);
        case EM_AtkType::collect: return GetLanguageName(text::kCollector);
    }
    return "";
}

std::string DataManager::AtkType_Icon(EM_AtkType emAtkType) {
    switch (emAtkType) {
        case EM_AtkType::gong: return "Icons/Archer";
        case EM_AtkType::pao: return "Icons/Gunner";
        case EM_AtkType::dao: return "Icons/Defense";
        case EM_AtkType::collect: return "Icons/Collecter";
    }
    return "";
}

Colour DataManager::Career(int CareerType) {
    switch (CareerType) {
        case 10110: return Colour::Bytes(255, 255, 255);
        case 10120: return Colour::Bytes(149, 242, 4);
        case 10130: return Colour::Bytes(200, 167, 240);
        case 10140: return Colour::Bytes(255, 255, 0);
        // An unknown code gets a colour with all four channels at 0.
        default: return {0, 0, 0, 0};
    }
}

bool DataManager::Get_Bulllbe_Chance() const {
    return GetRandom(0, 100) <= Constant(constant::kSpeechChance);
}

std::string DataManager::Get_Bullbe_Text(bool Buy) const {
    const BubbleTextData& speech = BubbleTextEntity.At(GetRandom(kFirstSpeechRow, kLastSpeechRow));
    const std::string& line = GetLanguageName(Buy ? speech.Buy : speech.Roast);
    // The tip is written before the line is shortened, so it holds the full text even when the
    // bubble does not.
    TipsManager::Tip("顾客：" + line, EM_TipColor::yellow);
    // Length is measured in characters because a Chinese character takes several bytes in UTF-8,
    // and a cut by bytes could split one.
    return CharacterCount(line) <= kLongestBubble ? line : FirstCharacters(line, kShortenedBubble) + "...";
}
