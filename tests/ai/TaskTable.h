#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "AnalysisTable.h"
#include "ai/HeartAIStrategies.h"
#include "ai/HeartsAITasks.h"
#include "ai/HeartsAITrace.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/Status.h"
#include "platform/bt/TreeLoader.h"

// The bot of AnalysisTable running its tree tasks, one node at a time, loaded from XML
// text with every bot task registered. Its configuration: the passing plan PassQOfSpades
// then LowDiamonds, the trick strategies Void and PlayLowest, highest cards by default.
class TaskTable : public AnalysisTable {
protected:
    void SetUp() override {
        AnalysisTable::SetUp();
        HeartAIStrategies strategies;
        strategies.PassingStrats = std::make_shared<HeartAIStrategies::PassStrategyList>(
            HeartAIStrategies::PassStrategyList{PassStrategy::PassQOfSpades,
                                                PassStrategy::LowDiamonds});
        strategies.TrickStrategies = std::make_shared<HeartAIStrategies::TrickStrategyList>(
            HeartAIStrategies::TrickStrategyList{TrickStrategy::Void, TrickStrategy::PlayLowest});
        strategies.PassDefaultCardRangeHighest = true;
        values.SetStrats(strategies);
    }

    void TearDown() override {
        HeartsAITrace::DEBUG_AI_TRACE.enableDebug = false;
        AnalysisTable::TearDown();
    }

    // `node` as the only node of a tree, on its second line.
    static std::unique_ptr<platform::bt::BehaviourTree> Load(std::string_view node) {
        const std::string text = "<Tree name=\"Test\">\n" + std::string(node) + "\n</Tree>";
        return platform::bt::TreeLoader(HeartsAITaskRegistry()).FromText(text, "ai/test.xml");
    }

    platform::bt::Status Run(std::string_view node) { return Load(node)->Tick(blackboard); }

    // A passing request offering `hand`.
    void PassRequest(std::string_view hand) {
        offered = Cards(store, hand);
        values.UpdateValues(offered, nullptr, true);
    }

    // Cards `seat` has taken in this hand's tricks.
    void Take(int seat, std::string_view cards) {
        seats[static_cast<std::size_t>(seat)]->ReceiveCardsForDiscardPile(Cards(store, cards));
    }

    // Both switches of the bots' trace on; TearDown turns them off again.
    static void TraceOn() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        HeartsAITrace::DEBUG_AI_TRACE.enableDebug = true;
    }
};
