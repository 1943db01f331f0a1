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

    // What a day of the strip was, in words.
    function dayState(day) {
        switch (day.state) {
        case "done":
            return day.isToday ? qsTr("today, done") : qsTr("done");
        case "frozen":
            return qsTr("freeze used");
        case "missed":
            return qsTr("missed");
        case "today":
            return qsTr("today, not done yet");
        default:
            return qsTr("no study");
        }
    }
    // The day strip as a reader says it: each day's full name and what it
    // was, where the strip shows a letter and a dot.
    readonly property string stripLine: {
        Kit.language;
        const locale = Qt.locale(Kit.language === "hi" ? "hi_IN" : "en_US");
        const said = [];
        for (const day of streak.days) {
            const weekday = locale.dayName(day.date.getDay(), Locale.LongFormat);
            said.push(qsTr("%1 %2", "a weekday and what it was").arg(weekday).arg(dayState(day)));
        }
        return said.length > 0 ? qsTr("Streak this week: %1").arg(said.join(", ")) : "";
    }
    // All the card shows besides the streak and the hint (its name): today's
    // minutes against the goal, the freeze and the strip.
    readonly property string cardDetail: {
        Kit.language;
        const parts = [qsTr("%1 of %2 min today").arg(streak.minutes).arg(streak.goal), freeze, stripLine];
        return parts.filter(part => part !== "").join(". ");
    }
}
