/*
 * Checks UndoHistory, which keeps whole-image snapshots as undo and redo steps, each labelled with
 * text and the place (nav item, view, control id) of the change. Reset sets the starting picture,
 * and Record adds a step only when the picture differs from the current one. Undo and Redo take
 * the image as it stands and return the picture to show. RecordContinuation merges a further
 * change at the same place into the last step, and a constructor limit caps how many steps are
 * kept.
 */
#include "UndoHistory.h"

#include "ImageBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The defaults give steps that pass only a label the same place.
UndoStepInfo Info(const std::string& label, int navItemId = 9, int view = 1, int controlId = 5590)
{
    return {label, {navItemId, view, controlId}};
}

// An image that differs from base in one byte.
RadioImage Changed(RadioImage image, int offset, std::uint8_t value)
{
    // The image is taken by value, so the caller's copy is left unchanged.
    image[static_cast<std::size_t>(offset)] = value;
    return image;
}

class UndoHistoryTest : public ::testing::Test {
protected:
    // Each test starts with start as the current picture and no steps.
    void SetUp() override { history.Reset(start); }

    const RadioImage start = PatternImage(7);
    UndoHistory history;
};

TEST_F(UndoHistoryTest, APictureEqualToTheImageAsItStandsRecordsNothing)
{
    // Recording the current picture again returns false and adds no step.
    EXPECT_FALSE(history.Record(start, Info("SCAN Resume Time")));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(UndoHistoryTest, UndoGivesThePictureBeforeAndRedoThePictureAfter)
{
    const RadioImage after = Changed(start, 0x31, 0x0C);
    ASSERT_TRUE(history.Record(after, Info("SCAN Resume Time", 9, 1, 5590)));
    ASSERT_TRUE(history.CanUndo());
    EXPECT_EQ(history.NextUndo().label, "SCAN Resume Time");
    EXPECT_EQ(history.NextUndo().place.navItemId, 9);
    EXPECT_EQ(history.NextUndo().place.view, 1);
    EXPECT_EQ(history.NextUndo().place.controlId, 5590);

    // Undo is given the image as it stands and returns the picture from before the step.
    EXPECT_EQ(history.Undo(after), start);
    EXPECT_EQ(history.Current(), start);
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.CanRedo());
    EXPECT_EQ(history.NextRedo().label, "SCAN Resume Time");

    EXPECT_EQ(history.Redo(start), after);
    EXPECT_EQ(history.Current(), after);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(UndoHistoryTest, StepsAreTakenBackAndDoneAgainInOrder)
{
    std::vector<RadioImage> pictures{start};
    const std::vector<std::string> labels{"TX Power of USA 16", "SCAN Resume Time", "ATIS Code"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Each picture changes one more byte (100, 101, 102) on top of the last, so each step is
        // distinct.
        pictures.push_back(Changed(pictures.back(), 100 + static_cast<int>(i), 0x55));
        ASSERT_TRUE(history.Record(pictures.back(), Info(labels[i])));
    }
    for (std::size_t i = labels.size(); i > 0; --i) {
        EXPECT_EQ(history.NextUndo().label, labels[i - 1]);
        // Undo of pictures[i] gives pictures[i - 1], so three undos walk back to start.
        EXPECT_EQ(history.Undo(pictures[i]), pictures[i - 1]);
    }
    EXPECT_FALSE(history.CanUndo());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(history.NextRedo().label, labels[i]);
        EXPECT_EQ(history.Redo(pictures[i]), pictures[i + 1]);
    }
    EXPECT_FALSE(history.CanRedo());
    // After all the redos, all three steps can be undone again.
    EXPECT_EQ(history.UndoCount(), labels.size());
}

// Whatever the image became after the last step without a step of its own (a save settling the
// image) comes back with Redo.
TEST_F(UndoHistoryTest, RedoBringsBackTheImageAsItStoodWhenTheStepWasTakenBack)
{
    const RadioImage after = Changed(start, 10, 1);
    history.Record(after, Info("CH Enable of USA 16"));
    const RadioImage settled = Changed(after, 20, 2);
    // settled differs from after, yet Undo still returns start and keeps settled for Redo.
    EXPECT_EQ(history.Undo(settled), start);
    EXPECT_EQ(history.Redo(start), settled);
}

TEST_F(UndoHistoryTest, ANewStepAfterUndoLeavesNothingToRedo)
{
    const RadioImage first = Changed(start, 10, 1);
    history.Record(first, Info("first"));
    history.Undo(first);
    ASSERT_TRUE(history.CanRedo());
    // A new Record after Undo drops the redo step.
    EXPECT_TRUE(history.Record(Changed(start, 11, 1), Info("second")));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.NextUndo().label, "second");
}

TEST_F(UndoHistoryTest, ResetForgetsEveryStep)
{
    const RadioImage first = Changed(start, 10, 1);
    history.Record(first, Info("first"));
    history.Record(Changed(first, 11, 1), Info("second"));
    // One step is left on each side before Reset, so both undo and redo are checked as cleared.
    history.Undo(Changed(first, 11, 1));
    const RadioImage other = PatternImage(8);
    history.Reset(other);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Current(), other);
    // After Reset, other is the current picture, so recording it adds nothing.
    EXPECT_FALSE(history.Record(other, Info("nothing")));
}

TEST_F(UndoHistoryTest, UndoAndRedoWithoutAStepChangeNothing)
{
    // With no steps, Undo and Redo return the current picture and ignore the image passed in.
    EXPECT_EQ(history.Undo(PatternImage(9)), start);
    EXPECT_EQ(history.Redo(PatternImage(9)), start);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(UndoHistoryTest, FurtherChangesAtThePlaceOfTheLastStepJoinIt)
{
    const RadioImage one = Changed(start, 0x31, 1);
    const RadioImage two = Changed(start, 0x31, 2);
    ASSERT_TRUE(history.Record(one, Info("SCAN Resume Time", 9, 1, 5590)));
    EXPECT_TRUE(history.RecordContinuation(two, Info("SCAN Resume Time", 9, 1, 5590)));
    // The same picture offered again as a continuation changes nothing and returns false.
    EXPECT_FALSE(history.RecordContinuation(two, Info("SCAN Resume Time", 9, 1, 5590)));
    EXPECT_EQ(history.UndoCount(), 1u);
    // There is one merged step: Undo goes back to start and Redo to the last continuation.
    EXPECT_EQ(history.Undo(two), start);
    EXPECT_EQ(history.Redo(start), two);
}

// A box clicked on and off again leaves no step.
TEST_F(UndoHistoryTest, AContinuationBackToTheImageBeforeTheStepTakesTheStepAway)
{
    const RadioImage first = Changed(start, 1, 1);
    history.Record(first, Info("ATIS Code", 11, 2, 5601));
    const RadioImage on = Changed(first, 2, 1);
    history.Record(on, Info("USA of Usable ATIS CH Group", 11, 2, 5597));
    // Returning to first, the picture from before the checkbox step, removes that step, and the
    // ATIS Code step becomes the last one.
    EXPECT_TRUE(history.RecordContinuation(first, Info("USA of Usable ATIS CH Group", 11, 2, 5597)));
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.NextUndo().label, "ATIS Code");
    EXPECT_EQ(history.Current(), first);
}

// Only the place decides: a change elsewhere, or after something was taken back, is a step of
// its own.
TEST_F(UndoHistoryTest, AContinuationElsewhereOrAfterUndoIsAStepOfItsOwn)
{
    const RadioImage first = Changed(start, 1, 1);
    history.Record(first, Info("TX Power of USA 06", 22, 5, 5674));
    const RadioImage second = Changed(first, 2, 1);
    // A different navItemId makes this continuation a second step.
    EXPECT_TRUE(history.RecordContinuation(second, Info("TX Power of USA 07", 23, 5, 5674)));
    EXPECT_EQ(history.UndoCount(), 2u);

    history.Undo(second);
    const RadioImage third = Changed(first, 3, 1);
    // After the Undo, one step remains; this continuation is recorded as a new step, so the count
    // is back at 2, the redo step is gone and Undo returns first.
    EXPECT_TRUE(history.RecordContinuation(third, Info("TX Power of USA 06", 22, 5, 5674)));
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(third), first);
}

TEST(UndoHistoryLimit, TheOldestStepGoesBeyondTheMostKept)
{
    // Keeps at most three steps.
    UndoHistory history(3);
    RadioImage picture{};
    history.Reset(picture);
    for (int i = 1; i <= 5; ++i) {
        // Step i sets byte i to i, so the picture after step 2 has bytes 1 and 2 set.
        picture = Changed(picture, i, static_cast<std::uint8_t>(i));
        history.Record(picture, Info("step " + std::to_string(i)));
    }
    EXPECT_EQ(history.UndoCount(), 3u);
    RadioImage current = picture;
    for (int i = 5; i >= 3; --i) {
        EXPECT_EQ(history.NextUndo().label, "step " + std::to_string(i));
        // Walks back through steps 5, 4 and 3.
        current = history.Undo(current);
    }
    // Steps 1 and 2 are gone: the oldest picture kept is the one after step 2.
    EXPECT_EQ(current, Changed(Changed(RadioImage{}, 1, 1), 2, 2));
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
