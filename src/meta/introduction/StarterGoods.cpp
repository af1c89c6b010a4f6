/*
 * Turns a question and an answer into a drop constant and moves its goods into the warehouse. In a
 * first game each answer is also noted in the preferences, so that answering again can take the
 * earlier goods back first. Keep deletes the notes, which makes the goods final.
 */
#include "meta/introduction/StarterGoods.h"

#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"

namespace StarterGoods {
namespace {

constexpr int kAnswers = 3;

std::string AnswerKey(int question) {
    return Format("IntroductionAnswer{0}", question);
}

void TakeBack(int question, int answer) {
    for (const auto* entry : Data().GetDrops(Constant(ConstantOf(question, answer)))) {
        // Takes no more than is there: of a drop of 5 with 3 left, only 3 go.
        AddToWarehouse(entry->ItemID, -std::min(entry->DropNum, WarehouseCount(entry->ItemID)));
    }
}

}  // namespace

ConstantRun<int> ConstantOf(int question, int answer) {
    // Three answers to a question, counted from 0: question 2, answer 3 is entry 3 + 3 - 1 = 5.
    return constant::kAnswerDrops.At((question - 1) * kAnswers + answer - 1);
}

void Grant(int question, int answer) {
    if (!Market().IsFirstGame) return Data().Guide_GetDrop(ConstantOf(question, answer));

    Preferences& prefs = Game::Current().Prefs();
    const auto earlier = static_cast<int>(prefs.GetInt(AnswerKey(question)));
    // A value outside 1 to 3 is no earlier answer, so nothing is taken back.
    if (earlier >= 1 && earlier <= kAnswers) TakeBack(question, earlier);
    Data().Guide_GetDrop(ConstantOf(question, answer));
    // The note goes with the save, because a note without its goods would make a later answer take
    // back too much.
    Saves().SaveTogetherWith([&prefs, question, answer] { prefs.SetInt(AnswerKey(question), answer); });
}

void Keep() {
    Saves().SaveTogetherWith([] {
        for (int question = 1; question <= kQuestions; ++question)
            Game::Current().Prefs().DeleteKey(AnswerKey(question));
    });
}

}  // namespace StarterGoods
