#!/usr/bin/env bash
# Plays the teacher of a live test against the sample backend, through its
# teacher control (which answers callers on the same machine only).
#
#   scripts/live-test.sh start [MATERIAL_ID [TEST_ID]]
#       starts a live test in a live class and invites the class; by default
#       "Live quiz: friction" in "Newton's laws" (mat-phy-newton-live), which
#       is on air from the backend's start
#   scripts/live-test.sh invite | advance | lock | reveal | finish | cancel
#       steps the newest test: invite the class again; the next question (the
#       current one is closed and revealed first; after the last, the end);
#       close answers; reveal the answer with each student's score and rank;
#       reveal and end with each student's result and badge; cancel
#   scripts/live-test.sh status
#   scripts/live-test.sh without-lag | with-lag
#       removes "AnswerWithLag" and "ReportLag" from the live-test hub (the
#       app then answers with "Answer" and stops its lag reports), or puts
#       them back
#
# The backend is http://127.0.0.1:$QV_SAMPLE_BACKEND_PORT (8787 by default);
# QV_SAMPLE_BACKEND_URL names another address on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/teacher-control.sh"
control="$base/teacher/live-test"

[ $# -ge 1 ] || usage
step="$1"
shift
case "$step" in
start)
    query="materialId=${1:-mat-phy-newton-live}&testId=${2:-test-phy-live-friction}"
    call -X POST "$control/start?$query"
    ;;
invite | advance | lock | reveal | finish | cancel)
    call -X POST "$control/$step"
    ;;
status)
    call "$control"
    ;;
without-lag)
    call -X POST "$control/lag-methods?on=false"
    ;;
with-lag)
    call -X POST "$control/lag-methods?on=true"
    ;;
*)
    usage
    ;;
esac
