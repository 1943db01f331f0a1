#!/usr/bin/env bash
# Plays the teacher in the room of a live class against the sample backend,
# through its teacher control (which answers callers on the same machine only).
# Every step acts on "Newton's laws" (mat-phy-newton-live, on air from the
# backend's start) unless QV_LIVE_CLASS names another live class.
#
#   scripts/live-room.sh status
#   scripts/live-room.sh say [TEXT]          a message from the teacher
#   scripts/live-room.sh answer [TEXT]       answers the oldest open doubt
#   scripts/live-room.sh delete MESSAGE_ID
#   scripts/live-room.sh pin [MESSAGE_ID]    the teacher's newest message by default
#   scripts/live-room.sh unpin
#   scripts/live-room.sh poll [QUESTION [A|B|C]]
#   scripts/live-room.sh close-poll          closes the newest open poll, with results
#   scripts/live-room.sh slow [SECONDS]      slow mode (10 s by default; 0 turns it off)
#   scripts/live-room.sh chat-off | chat-on
#   scripts/live-room.sh block [STUDENT_ID [SECONDS]]
#                                            Asha (stu-asha) for a minute by default;
#                                            0 seconds blocks until unblocked
#   scripts/live-room.sh unblock [STUDENT_ID]
#   scripts/live-room.sh lower-hands
#   scripts/live-room.sh invite [STUDENT_ID] invites to talk (Asha by default)
#   scripts/live-room.sh end-talk
#   scripts/live-room.sh end                 ends the class now
#
# An invitation waits 30 s for the student. Once it is accepted, the app
# POSTs SDP offers to the backend's media endpoint at
# /live/talks/<talk>/publish (its microphone) and /listen (the teacher's
# voice, a tone the backend plays), answered by a webrtcbin of the backend's
# own, and DELETEs both when the talk ends; `status` shows the talk
# (ACCEPTED, then LIVE) and `end-talk` ends it with its voice.
#
# The backend is http://127.0.0.1:$QV_SAMPLE_BACKEND_PORT (8787 by default);
# QV_SAMPLE_BACKEND_URL names another address on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/teacher-control.sh"
control="$base/teacher/live-room"
class="${QV_LIVE_CLASS:-mat-phy-newton-live}"

# POST one step with the class and the given name=value pairs, encoded.
post() {
    local step="$1"
    shift
    local pairs=(--data-urlencode "materialId=$class")
    for pair in "$@"; do
        [ -n "${pair#*=}" ] && pairs+=(--data-urlencode "$pair")
    done
    call -G -X POST "${pairs[@]}" "$control/$step"
}

[ $# -ge 1 ] || usage
step="$1"
shift
case "$step" in
status) call -G --data-urlencode "materialId=$class" "$control" ;;
say | answer) post "$step" "text=${1:-}" ;;
delete) post delete "messageId=${1:?a message id}" ;;
pin) post pin "messageId=${1:-}" ;;
poll) post poll "question=${1:-}" "options=${2:-}" ;;
slow) post slow "seconds=${1:-10}" ;;
chat-off) post chat on=false ;;
chat-on) post chat on=true ;;
block) post block "studentId=${1:-}" "seconds=${2:-60}" ;;
unblock | invite) post "$step" "studentId=${1:-}" ;;
unpin | close-poll | lower-hands | end-talk | end) post "$step" ;;
*) usage ;;
esac
