# Taking a test: the attempt's rules and controller (answers, autosave,
# timing, submit) build into AppCore; the screen's controller, the listening
# section, the passage highlighter and the QML into App.
target_sources(AppCore PRIVATE
    features/tests/attempt_rules.h features/tests/attempt_rules.cpp
    features/tests/attempt_clock.h features/tests/attempt_clock.cpp
    features/tests/attempt_controller.h features/tests/attempt_controller.cpp
    features/tests/trend_geometry.h features/tests/trend_geometry.cpp
    features/tests/results_rules.h features/tests/results_rules.cpp
    features/tests/test_rows.h
    features/tests/test_entries.h features/tests/test_entries.cpp)
target_sources(App PRIVATE
    features/tests/test_rows_qml.h
    features/tests/tests_screen_rows.h
    features/tests/attempt_rows.h
    features/tests/listening_controller.h features/tests/listening_controller.cpp
    features/tests/attempt_screen_controller.h features/tests/attempt_screen_controller.cpp
    features/tests/passage_highlighter.h features/tests/passage_highlighter.cpp
    features/tests/ielts_target_controller.h features/tests/ielts_target_controller.cpp
    features/tests/trend_painter.h features/tests/trend_painter.cpp
    features/tests/tests_tab_controller.h features/tests/tests_tab_controller.cpp
    features/tests/result_controller.h features/tests/result_controller.cpp
    features/tests/course_tests_controller.h features/tests/course_tests_controller.cpp
    features/tests/progress_controller.h features/tests/progress_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/tests/AttemptScreen.qml
    features/tests/AttemptBody.qml
    features/tests/AttemptHeader.qml
    features/tests/AttemptCountdown.qml
    features/tests/AttemptBottomBar.qml
    features/tests/AttemptNavButton.qml
    features/tests/ProgressStrip.qml
    features/tests/SaveChip.qml
    features/tests/ReviewFlag.qml
    features/tests/QuestionView.qml
    features/tests/OptionTile.qml
    features/tests/NumericAnswer.qml
    features/tests/BlankInputs.qml
    features/tests/PassageCard.qml
    features/tests/IeltsPassage.qml
    features/tests/ListeningBar.qml
    features/tests/PaletteSheet.qml
    features/tests/PaletteTile.qml
    features/tests/PaletteLegend.qml
    features/tests/SubmitSheet.qml
    features/tests/BottomSheet.qml
    features/tests/TargetSheet.qml
    features/tests/BandChip.qml
    features/tests/DatePicker.qml
    features/tests/TrendChart.qml
    features/tests/TestsTab.qml
    features/tests/TestsSnapshot.qml
    features/tests/TestsDesk.qml
    features/tests/TestDeskRow.qml
    features/tests/TestCard.qml
    features/tests/TestRow.qml
    features/tests/AttemptTile.qml
    features/tests/StartSheet.qml
    features/tests/CourseTestsScreen.qml
    features/tests/SeriesCard.qml
    features/tests/TestLine.qml
    features/tests/ResultScreen.qml
    features/tests/ResultHero.qml
    features/tests/QuestionReview.qml
    features/tests/AnswerLine.qml
    features/tests/AnalysisSections.qml
    features/tests/TopicRow.qml
    features/tests/WeakTopics.qml
    features/tests/ProgressScreen.qml
    features/tests/IeltsProgressCard.qml)
