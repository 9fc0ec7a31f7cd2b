/*
 * Keeps whole images on two stacks, undo and redo, around m_current, the image as it last stood.
 * Record pushes the old current image and clears redo. RecordContinuation folds a change made at
 * the same place into the last step. Undo and Redo both go through MoveStep, which swaps the
 * caller's image onto the other stack.
 */
#include "UndoHistory.h"

#include <algorithm>
#include <utility>

// A maxSteps of 0 becomes 1, so the newest step is always kept.
UndoHistory::UndoHistory(std::size_t maxSteps) : m_maxSteps(std::max<std::size_t>(maxSteps, 1)) {}

void UndoHistory::Reset(const RadioImage& picture)
{
    m_undo.clear();
    m_redo.clear();
    m_current = picture;
}

bool UndoHistory::Record(const RadioImage& picture, UndoStepInfo info)
{
    if (picture == m_current)
        return false;
    // The undo side keeps the image from before the change. Past m_maxSteps the oldest step leaves
    // from the front.
    m_undo.push_back({m_current, std::move(info)});
    if (m_undo.size() > m_maxSteps)
        m_undo.pop_front();
    m_redo.clear();
    m_current = picture;
    return true;
}

bool UndoHistory::RecordContinuation(const RadioImage& picture, UndoStepInfo info)
{
    // Falls back to Record when there is no last step, when something can be redone, or when the
    // last step was made at another place.
    if (m_undo.empty() || !m_redo.empty() || m_undo.back().info.place != info.place)
        return Record(picture, std::move(info));
    if (picture == m_current)
        return false;
    m_current = picture;
    // A change that returns to the image from before the last step leaves that step with nothing
    // to undo, so it goes. For example, a box clicked off, on and off again.
    if (m_undo.back().picture == picture)
        m_undo.pop_back();
    return true;
}

const RadioImage& UndoHistory::Undo(const RadioImage& current)
{
    return MoveStep(m_undo, m_redo, current);
}

const RadioImage& UndoHistory::Redo(const RadioImage& current)
{
    return MoveStep(m_redo, m_undo, current);
}

// The step leaves one side for the other, which keeps the image as it now stands in its place.
const RadioImage& UndoHistory::MoveStep(std::deque<Step>& from, std::deque<Step>& to, const RadioImage& current)
{
    if (from.empty())
        return m_current;
    Step step = std::move(from.back());
    from.pop_back();
    // The other side keeps the caller's image with the same info, so moving the step back restores
    // exactly that image.
    to.push_back({current, step.info});
    m_current = step.picture;
    return m_current;
}
