import QtQuick
import Quorvel

// The streak's texts, made when read so a language switch changes them.
QtObject {
    required property StreakController streak

    function days(n) {
        return n === 1 ? qsTr("1 day") : qsTr("%1 days").arg(n);
    }
    readonly property string streakLine: {
        Kit.language;
        return streak.current === 0 ? qsTr("Start a streak today") : days(streak.current);
    }
    readonly property string hint: {
        Kit.language;
        switch (streak.hintKind) {
        case 0:
            return qsTr("Goal met — streak safe 🔥");
        case 1:
            return qsTr("%1 min more to today’s goal").arg(streak.hintMinutes);
        case 2:
            return qsTr("Study %1 min today to start a streak").arg(streak.hintMinutes);
        default:
            return qsTr("Study %1 more min to keep your streak").arg(streak.hintMinutes);
        }
    }
    readonly property string freeze: {
        Kit.language;
        return streak.freeze === 1 ? qsTr("1 freeze ready this week")
             : streak.freeze === 2 ? qsTr("Freeze used this week") : "";
    }
    readonly property string ofGoal: {
        Kit.language;
        return qsTr("of %1 min").arg(streak.goal);
    }
}
