#!/usr/bin/env bash
# Plays the coaching's staff in the chats against the sample backend, through
# its teacher control (which answers callers on the same machine only). Chats
# are those of coaching DEMO unless QV_COACHING names another.
#
#   scripts/chat.sh list                      the coaching's chats (id, title, kind, status)
#   scripts/chat.sh status CHAT_ID            the chat: members (online or not), the last message
#   scripts/chat.sh say CHAT_ID [TEXT [STAFF_ID]]
#                                             a message from the chat's teacher (its first
#                                             staff member unless STAFF_ID names another),
#                                             pushed on the chat hub to its members
#   scripts/chat.sh drop [STUDENT_ID]         drops the student's chat hub connections
#                                             (Asha, stu-asha, by default), as a failing
#                                             network would
#
# Useful chats: chat-doubts-asha (Asha's doubts), chat-batch-morning (her batch
# group), chat-announcements (teachers only), chat-priya (Asha and Priya).
#
# The backend is http://127.0.0.1:$QV_SAMPLE_BACKEND_PORT (8787 by default);
# QV_SAMPLE_BACKEND_URL names another address on this machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/teacher-control.sh"
control="$base/teacher/chat"
coaching="${QV_COACHING:-DEMO}"

[ $# -ge 1 ] || usage
step="$1"
shift
case "$step" in
list) call -G --data-urlencode "coaching=$coaching" "$control" ;;
status) call -G --data-urlencode "coaching=$coaching" "$control/${1:?a chat id}" ;;
say)
    chat="${1:?a chat id}"
    pairs=(--data-urlencode "coaching=$coaching")
    [ -n "${2:-}" ] && pairs+=(--data-urlencode "text=$2")
    [ -n "${3:-}" ] && pairs+=(--data-urlencode "staffId=$3")
    call -G -X POST "${pairs[@]}" "$control/$chat/message"
    ;;
drop) call -G -X POST --data-urlencode "coaching=$coaching" --data-urlencode "studentId=${1:-stu-asha}" \
    "$control/drop" ;;
*) usage ;;
esac
