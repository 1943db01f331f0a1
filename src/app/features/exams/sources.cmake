# Taking a test: the attempt's rules and controller (answers, autosave,
# timing, submit) build into AppCore; the screen's controller, the listening
# section, the passage highlighter and the QML into App.
target_sources(AppCore PRIVATE
    features/exams/attempt_rules.h features/exams/attempt_rules.cpp
    features/exams/attempt_clock.h features/exams/attempt_clock.cpp
    features/exams/attempt_controller.h features/exams/attempt_controller.cpp
    features/exams/trend_geometry.h features/exams/trend_geometry.cpp
    features/exams/results_rules.h features/exams/results_rules.cpp
    features/exams/test_rows.h
    features/exams/test_entries.h features/exams/test_entries.cpp)
target_sources(App PRIVATE
    features/exams/test_rows_qml.h
    features/exams/tests_screen_rows.h
    features/exams/attempt_rows.h
    features/exams/listening_controller.h features/exams/listening_controller.cpp
    features/exams/attempt_screen_controller.h features/exams/attempt_screen_controller.cpp
    features/exams/passage_highlighter.h features/exams/passage_highlighter.cpp
    features/exams/ielts_target_controller.h features/exams/ielts_target_controller.cpp
    features/exams/trend_painter.h features/exams/trend_painter.cpp
    features/exams/tests_tab_controller.h features/exams/tests_tab_controller.cpp
    features/exams/result_controller.h features/exams/result_controller.cpp
    features/exams/course_tests_controller.h features/exams/course_tests_controller.cpp
    features/exams/progress_controller.h features/exams/progress_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/exams/AttemptScreen.qml
    features/exams/AttemptBody.qml
    features/exams/AttemptHeader.qml
    features/exams/AttemptCountdown.qml
    features/exams/AttemptBottomBar.qml
    features/exams/AttemptNavButton.qml
    features/exams/ProgressStrip.qml
    features/exams/SaveChip.qml
    features/exams/ReviewFlag.qml
    features/exams/QuestionView.qml
    features/exams/OptionTile.qml
    features/exams/NumericAnswer.qml
    features/exams/BlankInputs.qml
    features/exams/PassageCard.qml
    features/exams/IeltsPassage.qml
    features/exams/ListeningBar.qml
    features/exams/PaletteSheet.qml
    features/exams/PaletteTile.qml
    features/exams/PaletteLegend.qml
    features/exams/SubmitSheet.qml
    features/exams/TargetSheet.qml
    features/exams/TrendChart.qml
    features/exams/TestsTab.qml
    features/exams/TestsSnapshot.qml
    features/exams/TestsDesk.qml
    features/exams/TestDeskRow.qml
    features/exams/TestCard.qml
    features/exams/TestRow.qml
    features/exams/AttemptTile.qml
    features/exams/StartSheet.qml
    features/exams/CourseTestsScreen.qml
    features/exams/SeriesCard.qml
    features/exams/TestLine.qml
    features/exams/ResultScreen.qml
    features/exams/ResultHero.qml
    features/exams/QuestionReview.qml
    features/exams/AnswerLine.qml
    features/exams/AnalysisSections.qml
    features/exams/TopicRow.qml
    features/exams/WeakTopics.qml
    features/exams/ProgressScreen.qml
    features/exams/IeltsProgressCard.qml)
