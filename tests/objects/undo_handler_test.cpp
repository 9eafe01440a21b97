#include "objects/undo_handler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Tag : CUndoPayload {
    explicit Tag(int tagId) : id(tagId) {}
    int id;
};

// A participant that records action kind 1 (at once or as a drag), numbering its steps 1, 2, ...
// so that a sequence of calls can be read back as the state of its lists.
class Recorder : public CUndoHandler {
public:
    ~Recorder() override { ClearAll(); }

    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data) override
    {
        CUndoHandler::AddUndoStep(actionKind, std::move(data));
        if (actionKind != 1) return false;
        PushUndoStep(NewStep());
        return true;
    }
    void BeginUndoStep(int actionKind) override
    {
        CUndoHandler::BeginUndoStep(actionKind);
        if (actionKind == 1) SetPendingStep(NewStep());
    }
    void Undo() override
    {
        if (auto step = TakeNewestUndoStep()) PushRedoStep(std::move(step));
    }
    void Redo() override
    {
        if (auto step = TakeNewestRedoStep()) PushUndoStep(std::move(step));
    }
    void DeleteUndoStep(std::unique_ptr<CUndoStep> step, bool undoSide) override
    {
        if (step) deleted += std::to_string(step->GetDataAs<Tag>()->id) + (undoSide ? "u " : "r ");
        CUndoHandler::DeleteUndoStep(std::move(step), undoSide);
    }

    // One letter per call: a add(1), x add(other kind), b begin(1), B begin(other kind),
    // c commit, C cancel, u undo, r redo, U drop oldest undo, R drop oldest redo,
    // p pop undo, P pop redo, k clear all. Results of add and commit are logged as T or F.
    void Run(const std::string& calls)
    {
        for (char call : calls) {
            switch (call) {
            case 'a': results += AddUndoStep(1, nullptr) ? 'T' : 'F'; break;
            case 'x': results += AddUndoStep(7, std::make_unique<Tag>(0)) ? 'T' : 'F'; break;
            case 'b': BeginUndoStep(1); break;
            case 'B': BeginUndoStep(7); break;
            case 'c': results += CommitPendingStep() ? 'T' : 'F'; break;
            case 'C': CancelPendingStep(); break;
            case 'u': Undo(); break;
            case 'r': Redo(); break;
            case 'U': DropOldestUndoStep(); break;
            case 'R': DropOldestRedoStep(); break;
            case 'p': PopUndoStep(); break;
            case 'P': PopRedoStep(); break;
            case 'k': ClearAll(); break;
            default: ADD_FAILURE() << "unknown call " << call;
            }
        }
    }

    // "undo | redo | pending" with the step numbers newest first.
    std::string Lists()
    {
        std::string text;
        auto drain = [&](auto take) {
            while (auto step = take()) text += std::to_string(step->template GetDataAs<Tag>()->id) + ' ';
        };
        drain([&] { return TakeNewestUndoStep(); });
        text += "| ";
        drain([&] { return TakeNewestRedoStep(); });
        text += "| ";
        if (const CUndoStep* pending = GetPendingStep()) text += std::to_string(static_cast<const Tag*>(pending->GetData())->id);
        return text;
    }

    std::string deleted;
    std::string results;

private:
    std::unique_ptr<CUndoStep> NewStep()
    {
        return std::make_unique<CUndoStep>(2, std::make_unique<Tag>(m_nNext++), QStringLiteral("undo"), QStringLiteral("redo"));
    }
    int m_nNext = 1;
};

struct SequenceCase {
    const char* calls;
    const char* lists;
    const char* deleted;
    const char* results;
};

class UndoSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(UndoSequence, LeavesTheListsAsRecorded)
{
    const SequenceCase& c = GetParam();
    Recorder recorder;
    recorder.Run(c.calls);
    EXPECT_EQ(recorder.Lists(), c.lists) << c.calls;
    EXPECT_EQ(recorder.deleted, c.deleted) << c.calls;
    EXPECT_EQ(recorder.results, c.results) << c.calls;
}

INSTANTIATE_TEST_SUITE_P(Participant, UndoSequence, ::testing::Values(
    // Steps are added at the head; undo and redo move the newest step between the lists.
    SequenceCase{"aaa", "3 2 1 | | ", "", "TTT"},
    SequenceCase{"aaau", "2 1 | 3 | ", "", "TTT"},
    SequenceCase{"aaauur", "2 1 | 3 | ", "", "TTT"},
    // Undo and redo on empty lists do nothing.
    SequenceCase{"ur", "| | ", "", ""},
    // Committing without a pending step keeps the redo steps and reports that nothing was recorded.
    SequenceCase{"aauc", "1 | 2 | ", "", "TTF"},
    // Committing a pending step drops the redo steps first.
    SequenceCase{"aaub", "1 | 2 | 3", "", "TT"},
    SequenceCase{"aaubc", "3 1 | | ", "2r ", "TTT"},
    // A kind the participant does not record still drops the pending step and every redo step.
    SequenceCase{"aauubx", "| | ", "3u 1r 2r ", "TTF"},
    // Beginning twice leaves only the second snapshot; a kind that builds nothing still drops it.
    SequenceCase{"bb", "| | 2", "1u ", ""},
    SequenceCase{"bB", "| | ", "1u ", ""},
    SequenceCase{"bC", "| | ", "1u ", ""},
    // Recording at once cancels the pending step.
    SequenceCase{"ba", "2 | | ", "1u ", "T"},
    // Clearing both lists leaves the pending step where it is.
    SequenceCase{"aaubk", "| | 3", "1u 2r ", "TT"},
    // Only the drops take from the tail; popping takes the newest.
    SequenceCase{"aaaU", "3 2 | | ", "1u ", "TTT"},
    SequenceCase{"aaap", "2 1 | | ", "3u ", "TTT"},
    SequenceCase{"aaauuR", "1 | 2 | ", "3r ", "TTT"},
    SequenceCase{"aaauuP", "1 | 3 | ", "2r ", "TTT"},
    SequenceCase{"UpRP", "| | ", "", ""}));

TEST(UndoParticipant, ThirtyOneGroupsKeepTheThirtyNewestSteps)
{
    Recorder recorder;
    // The document drops the oldest step of every participant named by the group it discards.
    for (int action = 0; action < 31; ++action) recorder.Run("a");
    recorder.Run("U");
    EXPECT_EQ(recorder.GetUndoCount(), 30u);
    EXPECT_EQ(recorder.deleted, "1u ");
    EXPECT_EQ(recorder.PeekUndoStep()->GetDataAs<Tag>()->id, 31);
}

TEST(UndoStep, KeepsItsFourValues)
{
    CUndoStep step(19, std::make_unique<Tag>(5), QStringLiteral("元に戻す"), QStringLiteral("繰り返す"));
    EXPECT_EQ(step.GetType(), 19);
    EXPECT_EQ(step.GetDataAs<Tag>()->id, 5);
    EXPECT_EQ(step.GetUndoText(), QStringLiteral("元に戻す"));
    EXPECT_EQ(step.GetRedoText(), QStringLiteral("繰り返す"));
    CUndoStep empty(10, nullptr, {}, {});
    EXPECT_EQ(empty.GetData(), nullptr);
}

} // namespace
