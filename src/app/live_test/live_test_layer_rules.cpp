/*
 * Decides, from its arguments alone, how the live test is laid out and what a key press does. The
 * route test feeds the choice of mode, and the key's option index feeds the choice of action.
 */
#include "live_test/live_test_layer_rules.h"

#include <Qt>

namespace qv {

bool onLiveClassRoute(const QString &location)
{
    // The query is cut off first, so only the path counts; "/live" without the closing slash does
    // not match.
    return location.section(QLatin1Char('?'), 0, 0).startsWith(QLatin1String("/live/"));
}

LiveTestMode liveTestMode(bool onLiveClass, double width, double height)
{
    if (!onLiveClass)
        return LiveTestMode::Page;
    // Width is tested before shape: 1200 x 1600 is Desk although it is higher than wide. Below
    // 1000, a square window falls through to Dock.
    if (width >= 1000)
        return LiveTestMode::Desk;
    if (width > height)
        return LiveTestMode::Band;
    return LiveTestMode::Dock;
}

QString liveTestModeName(LiveTestMode mode)
{
    switch (mode) {
    case LiveTestMode::Page:
        return QStringLiteral("page");
    case LiveTestMode::Dock:
        return QStringLiteral("dock");
    case LiveTestMode::Band:
        return QStringLiteral("band");
    case LiveTestMode::Desk:
        return QStringLiteral("desk");
    }
    return QStringLiteral("page");
}

int optionIndexForKey(int key)
{
    // The keypad's digits carry the same key codes (with the keypad
    // modifier) as the row above the letters.
    if (key >= Qt::Key_1 && key <= Qt::Key_4)
        return key - Qt::Key_1;
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        return key - Qt::Key_A;
    return -1;
}

LiveKeyAction liveTestKeyAction(const LiveTestState &state, int key, bool autoRepeat, bool editingText)
{
    using Kind = LiveKeyAction::Kind;
    // The question must be known to exist before its type is read, so the order of these tests
    // matters.
    if (autoRepeat || editingText || !state.open() || state.submitted || !state.question
        || state.question->type == QLatin1String("NUMERIC"))
        return {};
    const bool multi = state.question->type == QLatin1String("MCQ_MULTI");
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return multi && !state.selected.isEmpty() ? LiveKeyAction{Kind::SendSelection, {}} : LiveKeyAction{};
    const int index = optionIndexForKey(key);
    // The key may point past the options: D gives 3, which a question with three options (0 to 2)
    // does not have.
    if (index < 0 || index >= state.question->options.size())
        return {};
    return {multi ? Kind::Toggle : Kind::Answer, state.question->options.at(index).id};
}

} // namespace qv
