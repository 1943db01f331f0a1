import QtQuick
import Quorvel

// The error view for each kind of failure, with and without a router, and
// the asynchronous view while it loads.
Sheet {
    id: sheet

    readonly property real column: Math.min(sheet.width - 48, 360)

    title: "Error views"

    Section {
        caption: "Network failure, with router and retry"
        ErrorView {
            width: sheet.column
            height: 380
            error: Kit.failure(Kit.Offline)
            retryable: true
            router: sheet.router
        }
    }
    Section {
        caption: "Ended sign-in, retry given (not offered)"
        ErrorView {
            width: sheet.column
            height: 380
            error: Kit.failure(Kit.SessionEnded)
            retryable: true
            router: sheet.router
        }
    }
    Section {
        caption: "Unusable server answer (HTTP 502)"
        ErrorView {
            width: sheet.column
            height: 380
            error: Kit.failure(Kit.UnusableAnswer)
            retryable: true
            router: sheet.router
        }
    }
    Section {
        caption: "Server's own message"
        ErrorView {
            width: sheet.column
            height: 380
            error: Kit.failure(Kit.ServerMessage, sheet.t("This test is closed.", "यह टेस्ट बंद हो चुका है।"))
            retryable: true
        }
    }
    Section {
        caption: "AsyncView loading (40, 150, 150)"
        AsyncView {
            width: sheet.column
            height: 420
            heights: [40, 150, 150]
        }
    }
}
