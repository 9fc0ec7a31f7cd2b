#pragma once

#include "RadioImage.h"

#include <cstddef>
#include <deque>
#include <string>

// Where a change was made, so that taking it back can show the user the same place: the
// navigation item that was shown, the view (ViewKind) and the view's control (its dialog control
// id).
struct UndoPlace {
    int navItemId = 0;
    int view = 0;
    int controlId = 0;

    bool operator==(const UndoPlace&) const = default;
};

// What one step changed, in the words of the view where it was made ("TX Power of USA 16"), and
// where.
struct UndoStepInfo {
    std::string label;
    UndoPlace place;
};

// The edit history of one document: a picture of the whole image before every step that can be
// taken back, and after every step that was taken back and can be done again. The image is small
// enough for a whole picture per step.
//
// The history knows the image as it stood at the last Reset, Record, Undo or Redo. A picture that
// equals it records no step.
class UndoHistory {
public:
    static constexpr std::size_t kDefaultMaxSteps = 1000;

    explicit UndoHistory(std::size_t maxSteps = kDefaultMaxSteps);

    // Forgets every step: the document was replaced as a whole and now stands as picture.
    void Reset(const RadioImage& picture);

    // The image after a change: a step, when it differs from the image as it last stood, and
    // then nothing can be done again any more. Beyond the most steps kept, the oldest goes.
    // True when a step was recorded.
    bool Record(const RadioImage& picture, UndoStepInfo info);

    // The image after a further change made at the place of the last step, as one step with it
    // (a list stepped through with the arrow keys, a box clicked twice): the last step now
    // leads to picture, and goes when picture is the image as it was before it. Otherwise, when
    // the last step was made elsewhere or something can be done again, the same as Record.
    // True when a step was recorded or changed.
    bool RecordContinuation(const RadioImage& picture, UndoStepInfo info);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    std::size_t UndoCount() const { return m_undo.size(); }

    // The step that Undo or Redo would take; only while CanUndo or CanRedo.
    const UndoStepInfo& NextUndo() const { return m_undo.back().info; }
    const UndoStepInfo& NextRedo() const { return m_redo.back().info; }

    // Takes the last step back: current is the image as it now stands, kept so that Redo brings
    // it back. Gives the image as it was before the step (with no step, Current() unchanged).
    const RadioImage& Undo(const RadioImage& current);
    // Does the last step taken back again. Gives the image as it was after it (with no step,
    // Current() unchanged).
    const RadioImage& Redo(const RadioImage& current);

    // The image as it stood at the last Reset, Record, Undo or Redo.
    const RadioImage& Current() const { return m_current; }

private:
    struct Step {
        RadioImage picture;  // before the step on the undo side, after it on the redo side
        UndoStepInfo info;
    };

    const RadioImage& MoveStep(std::deque<Step>& from, std::deque<Step>& to, const RadioImage& current);

    std::size_t m_maxSteps;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    RadioImage m_current{};
};
